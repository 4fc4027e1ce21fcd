// The NF-e TX2 of a 50-note lot of 20 items each, against its tag queries run bare through sqlite3_step
// (the very texts the driver runs, prepared once, every column of every row read). Both in one run,
// interleaved.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BareQueries.h"
#include "bench/support/Interleaved.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "startup/StartUp.h"
#include "tests/support/NFeTeste.h"

namespace {

constexpr int kNotas = 50;
constexpr int kItens = 20;
constexpr int kPrimeira = 1000;

struct Fixture {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    TManagerAPI* api = nullptr;
    TTX2NFe* tx2 = nullptr;
    std::unique_ptr<bench::BareQueries> bare;
    std::vector<std::vector<double>> itens; // per note

    Fixture() {
        dir = (std::filesystem::temp_directory_path() / ("notas_bench_tx2_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        hostdb::HostOptions o;
        o.path = dir + "/tx2.db";
        o.rolePassword = "BENCH0ROLE1PASSWORD2ABCDEFGHIJ";
        o.settingsPath = dir + "/notas.ini";
        conn = hostdb::OpenHostDatabase(o);
        sqlite3_exec(db::sqlite::RawHandle(*conn), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        conn->Execute("INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Alfa', "
                      "'12.345.678/0001-95')");
        conn->Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (1, 'M')");
        nfeteste::Prepara(*conn);
        conn->StartTransaction();
        for (int n = 0; n < kNotas; ++n)
            nfeteste::AdicionaNota(*conn, {.id = kPrimeira + n, .itens = kItens});
        conn->Commit();
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetDatabaseName("Data_Base");
        database->SetHandle(conn->Handle());
        api = rtl::NewOwned<TManagerAPI>(owner.get());
        api->codigoEmpresa = 1;
        api->carregarParametros();
        tx2 = rtl::NewOwned<TTX2NFe>(owner.get(), false);
        tx2->Q_Parametros = api->Q_Parametros;
        tx2->lblAmbiente = "Homologação";
        for (int n = 0; n < kNotas; ++n) {
            itens.emplace_back();
            for (int k = 1; k <= kItens; ++k)
                itens.back().push_back((kPrimeira + n) * 100 + k);
        }
        // One build fixes every parameter the queries carry besides the note and the item.
        Gera(kPrimeira);
        bare = std::make_unique<bench::BareQueries>(*conn, *tx2);
    }
    ~Fixture() {
        bare.reset();
        owner.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
    }
    size_t Gera(int id) {
        TNFe nota;
        nota.id_nota = id;
        tx2->gerarTX2NFe(nota);
        std::unique_ptr<rtl::TStringList> lista(nota.NFe);
        return static_cast<size_t>(lista->Count());
    }
    // One tag query bare for a note or an item.
    size_t Roda(const std::string& nome, int nota, double item) {
        return bare->Run(nome, {{"ID_NOTA", nota}, {"ID_NOTA_FISCAL", nota}, {"ID_ITEM_NOTA", item}});
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double bestBare = std::numeric_limits<double>::max();
double bestTX2 = std::numeric_limits<double>::max();

const char* const kCabecalho[] = {"Q_TagsNFe",
                                  "Q_TagsNFeRefComplementoEntrada",
                                  "Q_nfRef_Exportacao_indireta",
                                  "Q_TagsNFeRefDevolucao",
                                  "Q_TagsNFeRefEntradaDocumentos",
                                  "Q_TagsNFeRefSaidaDocumentos",
                                  "Q_TagsNFeRefECF",
                                  "Q_TagsNFeRefCupom",
                                  "Q_TagsNFeRefNotasProdutor",
                                  "Q_TagsNFeRefDevolucaoExportIndireta",
                                  "Q_TagsNFeFatura",
                                  "Q_TagsNFeDuplicatas",
                                  "Q_TagsNFeExportacao",
                                  "Q_ObsCont",
                                  "Q_TagsNFeAutorizaXML",
                                  "Q_TagsNFeItem",
                                  "Q_TagsNFePagamentoCartao",
                                  "Q_ParteNFe",
                                  "Q_Parte_YB"};
const char* const kItem[] = {"Q_TagsNFeItemDI",
                             "Q_TagsNFeItemDIAdicoes",
                             "Q_TagsNFeItemCredPresumido",
                             "Q_TagsNFeItemExportacao",
                             "Q_DetExportIndireta",
                             "Q_buscaDrawBack",
                             "Q_TagsNFeItemIndicadorOrigemCombustivel",
                             "Q_TagsNfeItemRastro"};

void BM_TagQueriesBare(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        size_t bytes = 0;
        for (int n = 0; n < kNotas; ++n) {
            for (const char* q : kCabecalho)
                bytes += f.Roda(q, kPrimeira + n, 0);
            for (double item : f.itens[static_cast<size_t>(n)])
                for (const char* q : kItem)
                    bytes += f.Roda(q, kPrimeira + n, item);
        }
        benchmark::DoNotOptimize(bytes);
        bestBare =
            std::min(bestBare, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

void BM_TX2Lot(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        size_t linhas = 0;
        for (int n = 0; n < kNotas; ++n)
            linhas += f.Gera(kPrimeira + n);
        benchmark::DoNotOptimize(linhas);
        bestTX2 =
            std::min(bestTX2, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            startup::StartUp();
            fixture();
            // Interleaved: each side runs a few times in turn.
            for (int round = 0; round < 3; ++round) {
                benchmark::RegisterBenchmark(("BM_TagQueriesBare/" + std::to_string(round)).c_str(),
                                             BM_TagQueriesBare)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(2);
                benchmark::RegisterBenchmark(("BM_TX2Lot/" + std::to_string(round)).c_str(), BM_TX2Lot)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(2);
            }
        },
        [] {
            if (bestBare < std::numeric_limits<double>::max() && bestTX2 < std::numeric_limits<double>::max())
                bench::PrintGoal("edoc_tx2_lot", bestTX2 / bestBare, 1.3);
        });
}
