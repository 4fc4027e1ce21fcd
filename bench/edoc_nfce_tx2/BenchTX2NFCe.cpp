// The TX2 of one 30-item receipt (card payment), against the limit of the job: the data the receipt
// needs, each table read once by one set-based statement keyed on the receipt (its company, parties and
// places, its items with their tax classes, its payments with their card operators and TEF rows, its model,
// the technical notes' dates and the tax-reform switch), straight through sqlite3_step with every column of
// every row read. Both in one run, interleaved.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/Interleaved.h"
#include "bench/support/SetBasedReads.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "hostdb/DemoPDV.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "startup/StartUp.h"

namespace {

// Also sets the check in the fixture's constructor, which expects at least three lines of text per
// item.
constexpr int kItensCupom = 30;
// Kept as a double because that is how the id goes into the request and the query parameters;
// Limite casts it to an integer for its SQL list.
constexpr double kCupom = hostdb::kCupomCartao;
// One receipt is short work, so a timed call repeats it 20 times. Both sides repeat equally, which
// leaves their ratio unchanged.
constexpr int kRodadas = 20;

// The limit: the receipt's tables, each read once.
std::unique_ptr<bench::SetBasedReads> Limite(db::driver::Connection& conn) {
    // Only collects the statements; the reading that counts happens each time the fixture's Bare
    // calls Run.
    auto limite = std::make_unique<bench::SetBasedReads>(conn);
    const std::string cupom = bench::SqlList({static_cast<int>(kCupom)});
    // Company and parameters are inner joins, so the receipt must have both, while customer, rural
    // property and places may be missing. The customer's city comes from its postal code; when
    // that gives none, NVL falls back to the lowest city id with the same name and state.
    // Payments, their TEF rows and the document model follow by the same receipt id, and the last
    // statement reads the technical notes' dates without a table.
    const std::string leituras[] = {
        "SELECT C.*, E.*, P.*, CP.*, CLI.*, CEPC.*, CID.*, PR.*, CEPR.*, CIDR.* FROM DURNA_PDV.CUPOM C"
        " JOIN DURNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
        " JOIN DURNA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
        " LEFT JOIN DURNA_PDV.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "C.SEQUENCIAL_CATEGORIA_PEDIDO"
        " LEFT JOIN DURNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
        " LEFT JOIN DURNA_FIN.CEP CEPC ON CEPC.CEP = CLI.CEP"
        " LEFT JOIN DURNA_FIN.CIDADE CID ON CID.ID_CIDADE = NVL(CEPC.ID_CIDADE, (SELECT MIN(X.ID_CIDADE)"
        " FROM DURNA_FIN.CIDADE X WHERE UPPER(X.NOME) = UPPER(CLI.CIDADE) AND X.UF = CLI.UF))"
        " LEFT JOIN DURNA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"
        " LEFT JOIN DURNA_FIN.CEP CEPR ON CEPR.CEP = PR.CEP"
        " LEFT JOIN DURNA_FIN.CIDADE CIDR ON CIDR.ID_CIDADE = CEPR.ID_CIDADE"
        " WHERE C.ID_CUPOM IN " +
            cupom,
        "SELECT I.*, T.* FROM DURNA_PDV.CUPOM_ITEM I"
        " LEFT JOIN DURNA_PDV.CCLASSTRIB T ON T.ID_CCLASSTRIB = I.ID_CCLASSTRIB WHERE I.ID_CUPOM IN " +
            cupom + " ORDER BY I.ID_CUPOM, I.SEQUENCIAL_INS",
        "SELECT R.*, FP.*, OP.*, EOP.* FROM DURNA_PDV.CUPOM_RECEBIMENTO R"
        " JOIN DURNA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"
        " LEFT JOIN DURNA_PDV.OPERADORA_CARTAO OP ON OP.ID_OPERADORA_CARTAO = R.ID_OPERADORA_CARTAO"
        " LEFT JOIN DURNA_VEN.ENTIDADE EOP ON EOP.ID_ENTIDADE = OP.ID_ENTIDADE WHERE R.ID_CUPOM IN " +
            cupom + " ORDER BY R.ID_CUPOM, R.ID_CUPOM_RECEBIMENTO",
        "SELECT T.* FROM DURNA_PDV.CUPOM_RECEBIMENTO_TEF T WHERE T.ID_CUPOM_RECEBIMENTO IN"
        " (SELECT R.ID_CUPOM_RECEBIMENTO FROM DURNA_PDV.CUPOM_RECEBIMENTO R WHERE R.ID_CUPOM IN " +
            cupom + ")",
        "SELECT C.ID_CUPOM, M.*, DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA("
        "TRUNC(C.DATA_EMISSAO)) FROM DURNA_PDV.CUPOM C"
        " LEFT JOIN DURNA_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"
        " WHERE C.ID_CUPOM IN " +
            cupom,
        "SELECT DURNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 1, '65', 1.00, 'H'),"
        " DURNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 1, '65', 1.10, 'H'),"
        " DURNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 1, '65', 1.20, 'H'),"
        " DURNA_PDV.DATAVIGENCIANOTATECNICA('2023.004', 1, '65', 1.11, 'H'), SYSDATE FROM DUAL",
    };
    for (const std::string& sql : leituras)
        limite->Read(sql);
    return limite;
}

// Holds a host database with the demonstration point of sale, the objects the receipt builder
// needs around it, and the limit. conexao, parametros and tx2 are borrowed from owner; pdv and
// bare are owned directly.
struct FixtureNFCe {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<TDM_PontoVenda> pdv;
    db::TFDConnection* conexao = nullptr;
    db::TFDQuery* parametros = nullptr;
    TTX2NFCe* tx2 = nullptr;
    std::unique_ptr<bench::SetBasedReads> bare;

    FixtureNFCe() {
        dir = (std::filesystem::temp_directory_path() / ("notas_bench_nfce_" + std::to_string(::getpid())))
                  .string();
        // The folder has to exist before the host database puts its file in it.
        std::filesystem::create_directories(dir);
        hostdb::HostOptions o;
        o.path = dir + "/nfce.db";
        o.rolePassword = "BEKZH4LRMV8NGMBHURO4KDIRTRCLNM";
        o.settingsPath = dir + "/notas.ini";
        conn = hostdb::OpenHostDatabase(o);
        // Takes the wait for the disk out of commits on this connection, which both sides share.
        sqlite3_exec(db::sqlite::RawHandle(*conn), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        conn->Execute(
            "INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES (1,"
            " 'Alfa', '12.345.678/0001-95', 'Campinas', 'SP')");
        conn->Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, EDOC_HOST, EDOC_PORTA,"
                      " EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR)"
                      " VALUES (1, 'M', '127.0.0.1', 1, 'G', 'u', 's', '|')");
        // The demonstration data and the added items go in as one transaction, which saves a
        // commit per insert.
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
        // The added items, numbered 4 to 30, took the ids 104 to 130 and the first item's product
        // code with their own number appended, so neither repeats among them.
        conn->Commit();
        owner = std::make_unique<rtl::TComponent>(nullptr);
        conexao = rtl::NewOwned<db::TFDConnection>(owner.get());
        // The connection component borrows the handle of the fixture's connection, so the builder
        // and the limit see the same database.
        conexao->SetHandle(conn->Handle());
        pdv = std::make_unique<TDM_PontoVenda>();
        pdv->FDConnection = conexao;
        // The global data module now points at the fixture's own, which has to stay alive for as
        // long as receipts are built.
        DM_PontoVenda = pdv.get();
        parametros = rtl::NewOwned<db::TFDQuery>(owner.get());
        parametros->SetConnection(conexao);
        parametros->SQL().SetText(NFCeSQL::ParametrosPDV);
        // Both parameters must be set before Open, which runs the query with them.
        parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        parametros->ParamByName("SEQUENCIAL_PDV").SetAsFloat(hostdb::kDemoPDV);
        // Opened once and left open: every call of Gera hands this same result to the builder, so
        // reading the point of sale's parameters is not part of the timed work.
        parametros->Open();
        tx2 = rtl::NewOwned<TTX2NFCe>(owner.get(), false);
        // A trial build that also checks the data: fewer than 90 lines, three for each of the 30
        // items, would mean that the items did not reach the text, and the timing would be of a
        // smaller job.
        if (Gera() < kItensCupom * 3)
            std::abort();
        bare = Limite(*conn);
    }
    ~FixtureNFCe() {
        // The limit goes first because it reads through the connection.
        bare.reset();
        // Cleared before pdv is freed, so the global never points at a destroyed module.
        DM_PontoVenda = nullptr;
        pdv.reset();
        // The components in owner still use the connection's handle, so they go before conn, and
        // the folder goes last.
        owner.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
    }
    // Builds the whole receipt once from the database and returns its number of lines.
    size_t Gera() {
        rtl::TStringList lista;
        TNFCe nfce;
        nfce.id_NFCe = kCupom;
        // The request only borrows this list, which lives on the stack, so the lines have to be
        // counted before the method returns.
        nfce.NFCe = &lista;
        nfce.TipoEnvio = teNFCE;
        // The builder takes a callback for text messages; this one drops them, so no output is
        // mixed into the timing.
        tx2->gerarTX2NFCe(nfce, *parametros, "Homologacao", [](const std::string&) {});
        return static_cast<size_t>(lista.Count());
    }
    size_t Bare() { return bare->Run(); }
};

// Built on first use. main calls it in its setup step, so the database is filled before the first
// round.
FixtureNFCe& fixtureNFCe() {
    static FixtureNFCe f;
    return f;
}

// first receives the limit's time and second the builder's, by their order in the Interleave call.
bench::Sides lados;

void BM_ReceiptTX2(benchmark::State& state) {
    auto& f = fixtureNFCe();
    bench::Interleave(
        state, lados, [] {},
        [&] {
            size_t b = 0;
            for (int i = 0; i < kRodadas; ++i)
                b += f.Bare();
            // Hands the total to the benchmark library, so the compiler cannot discard the
            // repeated reads as unused.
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
            // Start-up comes first, then the fixture, and the benchmark is registered last, when
            // everything it touches exists.
            startup::StartUp();
            fixtureNFCe();
            benchmark::RegisterBenchmark("BM_ReceiptTX2", BM_ReceiptTX2)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(8);
        },
        [] {
            // Each side's time covers 20 receipts, and the count cancels out: 30 ms against 20 ms
            // gives 1.5, exactly the goal.
            if (lados.Measured())
                bench::PrintGoal("edoc_nfce_tx2", lados.second / lados.first, 1.5);
        });
}
