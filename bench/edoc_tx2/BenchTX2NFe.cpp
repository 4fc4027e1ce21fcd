// The NF-e TX2 of a 50-note lot of 20 items each, against the limit of the job: the data the lot needs,
// read once for the whole lot. Each table the TX2 reads is read by one set-based statement keyed on the
// lot's notes (the company's and the user's rows once), straight through sqlite3_step with every column
// of every row read, and each note's text is written as the builder writes it. Both in one run, in turns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "bench/support/SetBasedReads.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"
#include "startup/StartUp.h"
#include "tests/support/NFeTeste.h"

namespace {

// The lot has 50 notes with ids 1000 to 1049, so with 20 items each both sides handle 1,000 items
// per turn.
constexpr int kNotas = 50;
constexpr int kItens = 20;
constexpr int kPrimeira = 1000;

// The limit: the lot's tables, each read once for all its notes, and each note's text stored again.
std::unique_ptr<bench::SetBasedReads> Limite(db::driver::Connection& conn, const std::vector<int>& notas) {
    // The builder has to have stored every note's text before this is called, because the write at
    // the end takes its values from ARQUIVO_TX2.
    auto limite = std::make_unique<bench::SetBasedReads>(conn);
    // Goes straight after IN in the statements below, so the list has to bring its own
    // parentheses.
    const std::string lote = bench::SqlList(notas);
    // Item ids are not known here, so tables keyed on the item reach the lot through this
    // subquery, which keeps each of them at one statement however many items the notes have.
    const std::string itens =
        "(SELECT ID_ITEM_NOTA FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN " + lote + ")";
    const std::string empresas =
        "(SELECT CODIGO_EMPRESA FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN " + lote + ")";
    // Adjacent literals join before + applies, so only the commas separate one statement from the
    // next. A dropped comma between two literals would silently merge two reads into one text.
    const std::string leituras[] = {
        // the notes with their issuer, parties, model and order category
        "SELECT V.*, NF.CATEGORIA, NF.UF_SAIDA_PAIS, NF.LOCAL_EMBARQUE, NF.LOCAL_DESPACHO,"
        " UFE.FUSO_HORARIO, CP.CNPJ_INTERMEDIADOR, CP.IDENTIFICACAO_PERFIL FROM DURNA_NFE.VW_NFE2 V"
        " JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = V.ID_NOTA"
        " LEFT JOIN DURNA_MAT.ESTADO UFE ON UFE.UF = V.EMI_UF"
        " LEFT JOIN DURNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"
        " WHERE V.ID_NOTA IN " +
            lote,
        "SELECT P.*, E.TIPO_PESSOA, PV.NAO_ENVIAR_TRANSP_OP_INTERMUN FROM DURNA_NFE.PARAMETROS P"
        " JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
        " LEFT JOIN DURNA_VEN.PARAMETROS_VENDAS PV ON PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
        " WHERE P.CODIGO_EMPRESA IN " +
            empresas,
        "SELECT UP.* FROM DURNA.USUARIO_PREFERENCIAS UP WHERE UP.ID_ENTIDADE = (SELECT MAX(F.ID_ENTIDADE)"
        " FROM DURNA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = TRIM(USER))",
        "SELECT DURNA_PDV.DATAVIGENCIANOTATECNICA('2020.006', 1, '55', 1, 'H') FROM DUAL",
        // the items and what hangs from them
        "SELECT I.*, DI.* FROM DURNA_NFE.ITEM_NOTA I"
        " LEFT JOIN DURNA_NFE.ITEM_NOTA_DI DI ON DI.ID_ITEM_NOTA = I.ID_ITEM_NOTA"
        " WHERE I.ID_NOTA_FISCAL IN " +
            lote + " ORDER BY I.ID_NOTA_FISCAL, I.SEQUENCIA",
        "SELECT A.* FROM DURNA_NFE.ITEM_NOTA_ADICAO A WHERE A.ID_ITEM_NOTA IN " + itens +
            " ORDER BY A.ID_ITEM_NOTA, A.NUMERO_ADICAO",
        "SELECT X.* FROM DURNA_NFE.ITEM_NOTA_EXPORTACAO X WHERE X.ID_ITEM_NOTA IN " + itens,
        "SELECT R.* FROM DURNA_NFE.ITEM_NOTA_RASTRO R WHERE R.ID_ITEM_NOTA IN " + itens +
            " ORDER BY R.ID_ITEM_NOTA, R.NUMERO_LOTE",
        "SELECT I.ID_ITEM_NOTA, O.* FROM DURNA_NFE.ITEM_NOTA I"
        " JOIN DURNA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL O ON O.CODIGO_PRODUTO = I.CODIGO_PRODUTO"
        " WHERE I.ID_NOTA_FISCAL IN " +
            lote + " ORDER BY I.ID_ITEM_NOTA, O.CODIGO_UF",
        // what hangs from the notes
        "SELECT R.* FROM DURNA_NFE.NOTA_FISCAL_REFERENCIADA R WHERE R.ID_NOTA_FISCAL IN " + lote +
            " ORDER BY R.ID_NOTA_FISCAL, R.TIPO, R.ORDEM",
        "SELECT F.* FROM DURNA_NFE.VW_FATURA2 F WHERE F.ID_NOTA_FISCAL IN " + lote +
            " AND F.VDUP > 0 ORDER BY F.ID_NOTA_FISCAL, F.NDUP",
        "SELECT O.* FROM DURNA_NFE.NOTA_FISCAL_OBS_CONT O WHERE O.ID_NOTA_FISCAL IN " + lote +
            " ORDER BY O.ID_NOTA_FISCAL, O.CAMPO",
        "SELECT A.ID_NOTA_FISCAL, E.ID_ENTIDADE, E.CPF_CNPJ FROM DURNA_NFE.NOTA_FISCAL_AUTORIZA_XML A"
        " JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE WHERE A.ID_NOTA_FISCAL IN " +
            lote + " ORDER BY A.ID_NOTA_FISCAL, A.ID_ENTIDADE",
        "SELECT G.* FROM DURNA_NFE.NOTA_FISCAL_PAGAMENTO G WHERE G.ID_NOTA_FISCAL IN " + lote +
            " ORDER BY G.ID_NOTA_FISCAL, G.CARTAO, G.ORDEM",
        "SELECT NF.ID_NOTA_FISCAL, EE.ID_ENTIDADE, EE.EMAIL FROM DURNA_NFE.NOTA_FISCAL NF"
        " JOIN DURNA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE IN (NF.ID_ENTIDADE_DEST, "
        "NF.ID_ENTIDADE_TRANSP)"
        " WHERE NF.ID_NOTA_FISCAL IN " +
            lote + " AND EE.TIPO = 'FA'",
    };
    for (const std::string& sql : leituras)
        limite->Read(sql);
    // the texts the builder stored, written again as it writes them
    std::vector<std::vector<rtl::Variant>> textos;
    // The text comes first and the id second because the rows are handed on as plain value lists,
    // in the order in which the UPDATE below names its parameters.
    auto q = conn.Prepare(
        "SELECT ARQUIVO_TX2, ID_NOTA_FISCAL FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN " + lote +
        " ORDER BY ID_NOTA_FISCAL");
    while (q->Step())
        textos.push_back({q->Value(0), q->Value(1)});
    // One row per note is expected, 50 here. With fewer, the limit would write less than the
    // builder does and the ratio would mean nothing, so the run stops.
    if (textos.size() != notas.size())
        std::abort();
    // Each note gets back the text it already holds, so repeated turns do the work of a write and
    // leave the stored texts as they were.
    limite->Write(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :arquivo_tx2 WHERE ID_NOTA_FISCAL = :id_nota",
        std::move(textos));
    return limite;
}

// Owns the database, the components and the limit for the whole run. api and tx2 are plain
// pointers to components that owner releases, so they must not be deleted separately or used after
// owner is reset.
struct Fixture {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    TManagerAPI* api = nullptr;
    TTX2NFe* tx2 = nullptr;
    std::unique_ptr<bench::SetBasedReads> bare;
    std::vector<int32_t> notas;

    Fixture() {
        // The process id in the name keeps two runs at the same time from sharing, or removing,
        // one another's database.
        dir = (std::filesystem::temp_directory_path() / ("notas_bench_tx2_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        hostdb::HostOptions o;
        o.path = dir + "/tx2.db";
        o.rolePassword = "BEKZH4LRMV8NGMBHURO4KDIRTRCLNM";
        o.settingsPath = dir + "/notas.ini";
        conn = hostdb::OpenHostDatabase(o);
        // SQLite then does not wait for the disk on commit. Both sides write through this
        // connection, so disk waits would blur the comparison, and the file is thrown away at the
        // end anyway.
        sqlite3_exec(db::sqlite::RawHandle(*conn), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        conn->Execute("INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Alfa', "
                      "'12.345.678/0001-95')");
        conn->Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (1, 'M')");
        nfeteste::Prepara(*conn);
        // One transaction around all the notes spares a commit for every inserted row.
        conn->StartTransaction();
        for (int n = 0; n < kNotas; ++n)
            nfeteste::AdicionaNota(*conn, {.id = kPrimeira + n, .itens = kItens});
        conn->Commit();
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetDatabaseName("Data_Base");
        // The components work on the connection opened above, so the builder and the bare
        // statements meet the same database and the same SQLite page cache.
        database->SetHandle(conn->Handle());
        api = rtl::NewOwned<TManagerAPI>(owner.get());
        // Has to name the company inserted above, and be set before the parameters are loaded.
        api->codigoEmpresa = 1;
        api->carregarParametros();
        tx2 = rtl::NewOwned<TTX2NFe>(owner.get(), false);
        // The builder borrows the query that api loaded, so api must live as long as tx2 is in
        // use; here both have the same owner.
        tx2->Q_Parametros = api->Q_Parametros;
        tx2->lblAmbiente = "Homologação";
        for (int n = 0; n < kNotas; ++n) {
            Gera(kPrimeira + n); // stores each note's text
            notas.push_back(kPrimeira + n);
        }
        // Comes after the loop because it needs both the full id list and the texts just stored.
        bare = Limite(*conn, notas);
    }
    // The order matters: the limit's statements and the components both depend on the connection,
    // so they go before it, and the directory is removed only once the database is closed.
    ~Fixture() {
        bare.reset();
        owner.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
    }
    // Builds one note and answers its number of lines. The list left in nota.NFe belongs to the
    // caller, so the unique_ptr frees it; otherwise every note built would leak one.
    size_t Gera(int id) {
        TNFe nota;
        nota.id_nota = id;
        tx2->gerarTX2NFe(nota);
        std::unique_ptr<rtl::TStringList> lista(nota.NFe);
        return static_cast<size_t>(lista->Count());
    }
};

// Built on the first call and shared afterwards. main makes that call during set-up, which keeps
// filling the database out of the timings.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// first holds the bare statements' time and second the builder's, following the order of the
// callables given to Interleave.
bench::Sides sides;

void BM_TX2Lot(benchmark::State& state) {
    auto& f = fixture();
    // The empty callable is the preparation between turns; neither side needs any here.
    bench::Interleave(
        state, sides, [] {}, [&] { benchmark::DoNotOptimize(f.bare->Run()); },
        [&] {
            // the lot as a send builds it: opened on its notes, each note built in turn
            f.tx2->iniciarLoteTX2(f.notas);
            size_t linhas = 0;
            for (int id : f.notas)
                linhas += f.Gera(id);
            // Opening and closing the lot both fall inside the timed part, so whatever the lot
            // costs beyond its notes counts for the builder.
            f.tx2->encerrarLoteTX2();
            benchmark::DoNotOptimize(linhas);
        });
}

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            // Start-up runs before the fixture because the fixture already creates components and
            // builds notes.
            startup::StartUp();
            fixture();
            benchmark::RegisterBenchmark("BM_TX2Lot", BM_TX2Lot)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(12);
        },
        [] {
            // Without a measurement, for instance when a filter leaves the benchmark out, there is
            // no ratio to print. As an example, 26 ms for the builder against 20 ms for the bare
            // statements gives 1.3, the goal's figure.
            if (sides.Measured())
                bench::PrintGoal("edoc_tx2_lot", sides.second / sides.first, 1.3);
        });
}
