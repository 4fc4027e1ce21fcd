// The TX2 of one 30-item receipt (card payment), against the statements its build ran (the tag queries,
// the receipt's company, model, category and e-mail, the technical notes' dates), recorded through the
// driver and run again bare through sqlite3_step: the very texts the driver runs, prepared once, bound to
// the recorded values, every column of every row read. Both in one run, interleaved.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/Interleaved.h"
#include "bench/support/RecordedStatements.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "hostdb/DemoPDV.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "startup/StartUp.h"

namespace {

constexpr int kItensCupom = 30;
constexpr double kCupom = hostdb::kCupomCartao;
constexpr int kRodadas = 20;

struct FixtureNFCe {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<TDM_PontoVenda> pdv;
    db::TFDConnection* conexao = nullptr;
    db::TFDQuery* parametros = nullptr;
    TTX2NFCe* tx2 = nullptr;
    std::unique_ptr<bench::BareReplay> bare;
    size_t gravado = 0; // what the receipt's build ran

    FixtureNFCe() {
        dir = (std::filesystem::temp_directory_path() / ("notas_bench_nfce_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        hostdb::HostOptions o;
        o.path = dir + "/nfce.db";
        o.rolePassword = "BENCH0ROLE1PASSWORD2ABCDEFGHIJ";
        o.settingsPath = dir + "/notas.ini";
        conn = hostdb::OpenHostDatabase(o);
        sqlite3_exec(db::sqlite::RawHandle(*conn), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        conn->Execute(
            "INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES (1,"
            " 'Alfa', '12.345.678/0001-95', 'Campinas', 'SP')");
        conn->Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, EDOC_HOST, EDOC_PORTA,"
                      " EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR)"
                      " VALUES (1, 'M', '127.0.0.1', 1, 'G', 'u', 's', '|')");
        conn->StartTransaction();
        hostdb::FillDemoPDV(*conn);
        // The card receipt grows to 30 items, copies of its first one.
        for (int k = 4; k <= kItensCupom; ++k)
            conn->Execute(
                "INSERT INTO DURNA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO,"
                " DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_NCM, CODIGO_BARRA, CODIGO_NATUREZA_OPERACAO,"
                " DESCRICAO_NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO, VALOR_TOTAL,"
                " ICMS_CST, ICMS_BASE_CALCULO, ICMS_ALIQUOTA, ICMS_VALOR, PIS_CST, PIS_VALOR, COFINS_CST,"
                " COFINS_VALOR, VALOR_APROXIMADO_TRIBUTOS)"
                " SELECT 100 + :K, ID_CUPOM, :K, CODIGO_PRODUTO || :K, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                " CODIGO_NCM, CODIGO_BARRA, CODIGO_NATUREZA_OPERACAO, DESCRICAO_NATUREZA_OPERACAO,"
                " QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO, VALOR_TOTAL, ICMS_CST, ICMS_BASE_CALCULO,"
                " ICMS_ALIQUOTA, ICMS_VALOR, PIS_CST, PIS_VALOR, COFINS_CST, COFINS_VALOR,"
                " VALOR_APROXIMADO_TRIBUTOS FROM DURNA_PDV.CUPOM_ITEM"
                " WHERE ID_CUPOM = :C AND SEQUENCIAL_INS = 1",
                {{"K", k}, {"C", kCupom}});
        conn->Commit();
        bench::InstallRecordingDriver(); // the data layer's connections only
        owner = std::make_unique<rtl::TComponent>(nullptr);
        conexao = rtl::NewOwned<db::TFDConnection>(owner.get());
        conexao->SetHandle(conn->Handle());
        pdv = std::make_unique<TDM_PontoVenda>();
        pdv->FDConnection = conexao;
        DM_PontoVenda = pdv.get();
        parametros = rtl::NewOwned<db::TFDQuery>(owner.get());
        parametros->SetConnection(conexao);
        parametros->SQL().SetText(NFCeSQL::ParametrosPDV);
        parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        parametros->ParamByName("SEQUENCIAL_PDV").SetAsFloat(hostdb::kDemoPDV);
        parametros->Open();
        tx2 = rtl::NewOwned<TTX2NFCe>(owner.get(), false);
        bare = std::make_unique<bench::BareReplay>(*conn);
        bench::StartRecording();
        if (Gera() < kItensCupom * 3)
            std::abort();
        gravado = bare->Add(bench::StopRecording());
    }
    ~FixtureNFCe() {
        bare.reset();
        DM_PontoVenda = nullptr;
        pdv.reset();
        owner.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
    }
    size_t Gera() {
        rtl::TStringList lista;
        TNFCe nfce;
        nfce.id_NFCe = kCupom;
        nfce.NFCe = &lista;
        nfce.TipoEnvio = teNFCE;
        tx2->gerarTX2NFCe(nfce, *parametros, "Homologacao", [](const std::string&) {});
        return static_cast<size_t>(lista.Count());
    }
    size_t Bare() { return bare->Run(gravado); }
};

FixtureNFCe& fixtureNFCe() {
    static FixtureNFCe f;
    return f;
}

bench::Sides lados;

void BM_ReceiptTX2(benchmark::State& state) {
    auto& f = fixtureNFCe();
    bench::Interleave(
        state, lados, [] {},
        [&] {
            size_t b = 0;
            for (int i = 0; i < kRodadas; ++i)
                b += f.Bare();
            benchmark::DoNotOptimize(b);
        },
        [&] {
            size_t n = 0;
            for (int i = 0; i < kRodadas; ++i)
                n += f.Gera();
            benchmark::DoNotOptimize(n);
        });
}

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            startup::StartUp();
            fixtureNFCe();
            benchmark::RegisterBenchmark("BM_ReceiptTX2", BM_ReceiptTX2)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(8);
        },
        [] {
            if (lados.Measured())
                bench::PrintGoal("edoc_nfce_tx2", lados.second / lados.first, 1.5);
        });
}
