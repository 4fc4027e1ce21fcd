// The CT-e TX2 of a 50-CT-e lot (the demonstration's trip, every layout, complements and multimodal
// CT-e among them), against the limit of the job: the data the lot needs, read once for the whole lot. Each
// table the TX2 reads is read by one set-based statement keyed on the lot's CT-e, straight through
// sqlite3_step with every column of every row read, and each CT-e's text is written as the builder writes
// it. Both in one run, in turns.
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
#include "edoc/cte/U_GravacaoCTe.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "hostdb/DemoCTe.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "startup/StartUp.h"
#include "tests/support/NFeTeste.h"

namespace {

constexpr int kCTes = 50;
// Trips carry eight CT-e each, so this rounds up: (50 + 7) / 8 is 7 trips with 56 CT-e, of which
// the first 50 form the lot.
constexpr int kViagens = (kCTes + 7) / 8;

// The limit: the lot's tables, each read once for all its CT-e, and each CT-e's text stored again.
std::unique_ptr<bench::SetBasedReads> Limite(db::driver::Connection& conn, const std::vector<int>& ctes) {
    // Can only be built once the builder has stored a text for each CT-e, because the write half
    // below starts from those texts.
    auto limite = std::make_unique<bench::SetBasedReads>(conn);
    const std::string lote = bench::SqlList(ctes);
    // Becomes one sub-select listing the entities in the seven party roles, joined by UNION, so
    // ENTIDADE and its e-mails are each read by a single statement for the whole lot.
    std::string partes;
    for (const char* papel :
         {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR", "TOMADORA", "RETIRADA"})
        partes += std::string(partes.empty() ? "" : " UNION ") + "SELECT V.ID_ENTIDADE_" + papel +
                  " FROM DURNA_FIS.V_CTE V WHERE V.ID_CTE IN " + lote;
    // Each statement selects whole rows and filters on the lot's ids, directly or through a
    // sub-select. Child rows are ordered by their parent's id, so those of one CT-e, or of one
    // complement, come together.
    const std::string leituras[] = {
        // the CT-e with their company's parameters, parties and the parties' billing addresses
        "SELECT V.* FROM DURNA_FIS.V_CTE V WHERE V.ID_CTE IN " + lote + " ORDER BY V.ID_CTE",
        "SELECT P.* FROM DURNA_NFE.PARAMETROS P WHERE P.CODIGO_EMPRESA IN"
        " (SELECT C.CODIGO_EMPRESA FROM DURNA_FIS.CTE C WHERE C.ID_CTE IN " +
            lote + ")",
        "SELECT E.* FROM DURNA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE IN (" + partes + ")",
        "SELECT M.* FROM DURNA_VEN.ENTIDADE_EMAIL M WHERE M.TIPO = 'FA' AND M.ID_ENTIDADE IN (" + partes +
            ")",
        "SELECT C.ID_CTE, DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA_CTE("
        "TRUNC(C.DATA_EMISSAO)) FROM DURNA_FIS.CTE C WHERE C.ID_CTE IN " +
            lote,
        // what hangs from them
        "SELECT D.*, RET.* FROM DURNA_FIS.CTE_DOCUMENTO D"
        " LEFT JOIN DURNA_VEN.ENTIDADE RET ON RET.ID_ENTIDADE = D.ID_ENTIDADE_RETIRADA WHERE D.ID_CTE IN " +
            lote + " ORDER BY D.ID_CTE",
        "SELECT S.*, M.* FROM DURNA_FIS.CTE_SERVICO_COMPONENTE S"
        " JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL WHERE S.ID_CTE IN " +
            lote + " ORDER BY S.ID_CTE, S.ID_CTE_SERVICO_COMPONENTE",
        "SELECT G.*, TM.* FROM DURNA_FIS.CTE_CARGA G"
        " LEFT JOIN DURNA_FIS.V_CTE_TIPO_MEDIDA TM ON TM.CODIGO_UNIDADE = G.CODIGO_UNIDADE WHERE G.ID_CTE "
        "IN " +
            lote + " ORDER BY G.ID_CTE, G.ID_CTE_CARGA",
        "SELECT S.* FROM DURNA_FIS.CTE_SEGURO S WHERE S.ID_CTE IN " + lote + " ORDER BY S.ID_CTE",
        "SELECT CV.ID_CTE, VD.*, E.* FROM DURNA_FIS.VIAGEM_PEDIDO_DOCANTERIOR VD"
        " JOIN DURNA_FIS.CTE CV ON CV.ID_CTE_VIAGEM_PEDIDO = VD.ID_CTE_VIAGEM_PEDIDO"
        " LEFT JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = VD.ID_ENTIDADE_EMISSOR WHERE CV.ID_CTE IN " +
            lote + " ORDER BY CV.ID_CTE, VD.ID_VIAGEM_PEDIDO_DOCANTERIOR",
        "SELECT DA.*, E.* FROM DURNA_FIS.CTE_DOCANTERIOR DA"
        " LEFT JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = DA.ID_ENTIDADE_EMISSOR WHERE DA.ID_CTE IN " +
            lote + " ORDER BY DA.ID_CTE, DA.ID_CTE_DOCANTERIOR",
        "SELECT K.* FROM DURNA_FIS.CTE_COMPLEMENTO K WHERE K.ID_CTE IN " + lote + " ORDER BY K.ID_CTE",
        "SELECT KC.*, M.* FROM DURNA_FIS.CTE_COMPLEMENTO_COMPONENTE KC"
        " JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = KC.CODIGO_MATERIAL"
        " WHERE KC.ID_CTE_COMPLEMENTO IN (SELECT K.ID_CTE_COMPLEMENTO FROM DURNA_FIS.CTE_COMPLEMENTO K"
        " WHERE K.ID_CTE IN " +
            lote + ") ORDER BY KC.ID_CTE_COMPLEMENTO, KC.ID_CTE_COMPLEMENTO_COMPONENTE",
        "SELECT VP.* FROM DURNA_FIS.CTE_VALE_PEDAGIO VP WHERE VP.ID_CTE IN " + lote + " ORDER BY VP.ID_CTE",
        "SELECT W.* FROM DURNA_FIS.CTE_VEICULO W WHERE W.ID_CTE IN " + lote +
            " ORDER BY W.ID_CTE, W.ID_CTE_VEICULO",
        "SELECT M.* FROM DURNA_FIS.CTE_MOTORISTA M WHERE M.ID_CTE IN " + lote +
            " ORDER BY M.ID_CTE, M.ID_CTE_MOTORISTA",
    };
    // All statements go into the same object, whose Run is what the benchmark times as one round.
    for (const std::string& sql : leituras)
        limite->Read(sql);
    // the texts the builder stored, written again as it writes them
    std::vector<std::vector<rtl::Variant>> textos;
    // Each row pairs the text with its CT-e id, in the column order that the write statement is
    // given below.
    auto q = conn.Prepare("SELECT ARQUIVO_TX2, ID_CTE FROM DURNA_FIS.CTE WHERE ID_CTE IN " + lote +
                          " ORDER BY ID_CTE");
    while (q->Step())
        textos.push_back({q->Value(0), q->Value(1)});
    // Fewer rows than ids would make the limit write less than the builder does and tilt the
    // ratio, so the run stops.
    if (textos.size() != ctes.size())
        std::abort();
    // textos is moved from here and must not be used afterwards.
    limite->Write(GravaTX2CTe, std::move(textos));
    return limite;
}

// Owns a complete host database in a temporary folder, the TX2 builder working on it and the limit
// it is compared with. tx2 is only borrowed from owner. The members depend on each other in order:
// connection, components, stored texts, then the limit.
struct Fixture {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    TTX2CTe* tx2 = nullptr;
    std::unique_ptr<bench::SetBasedReads> bare;
    std::vector<int32_t> ctes;

    Fixture() {
        dir = (std::filesystem::temp_directory_path() / ("notas_bench_cte_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        hostdb::HostOptions o;
        o.path = dir + "/cte.db";
        o.rolePassword = "BEKZH4LRMV8NGMBHURO4KDIRTRCLNM";
        o.settingsPath = dir + "/notas.ini";
        conn = hostdb::OpenHostDatabase(o);
        // Stops SQLite waiting for the disk at each commit, which would otherwise blur the cost of
        // building and storing the texts. Both sides write through this connection, so both gain.
        sqlite3_exec(db::sqlite::RawHandle(*conn), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        // Company 1 and its parameters have to exist before the trips, which are all created for
        // that company.
        conn->Execute("INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Alfa', "
                      "'12.345.678/0001-95')");
        conn->Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (1, 'M')");
        // Gives the tax reform a start date of 1 January 2026, which the limit's query on each
        // CT-e's issue date then works from.
        conn->Execute("INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', "
                      "'DD/MM/YYYY'))");
        nfeteste::Prepara(*conn);
        // One transaction around all the trips, so the many inserts share a single commit.
        conn->StartTransaction();
        for (int v = 1; v <= kViagens; ++v)
            hostdb::AdicionaViagemDemoCTe(*conn, 1, v, (v - 1) * 8 + 1);
        conn->Commit();
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        // The name under which components look up their database; it then works on the fixture's
        // own connection.
        database->SetDatabaseName("Data_Base");
        database->SetHandle(conn->Handle());
        tx2 = rtl::NewOwned<TTX2CTe>(owner.get());
        // Ids 1 to 50 exist because trip v starts at (v - 1) * 8 + 1: trip 1 at 1, trip 2 at 9 and
        // trip 7 at 49.
        for (int id = 1; id <= kCTes; ++id) {
            Gera(id); // stores each CT-e's text
            ctes.push_back(id);
        }
        // Left to the end because Limite reads back the texts stored by the loop above.
        bare = Limite(*conn, ctes);
    }
    ~Fixture() {
        // Taken down in reverse of use: the limit and the components work on the connection, so
        // both go before it, and the folder is removed once the database file is closed.
        bare.reset();
        owner.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
    }
    // Builds one CT-e and returns its number of lines, which gives the benchmark a result to keep.
    // The setup calls it outside a lot, the timed rounds inside one.
    size_t Gera(int id) {
        TCTe cte;
        cte.id_cte = id;
        tx2->gerarTX2CTe(cte);
        // The builder leaves its list in the request and the caller has to free it, which this
        // pointer does on return.
        std::unique_ptr<rtl::TStringList> lista(cte.CTe);
        return static_cast<size_t>(lista->Count());
    }
};

// Created on the first call, which main makes before registering the benchmark, so no round pays
// for the database.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// first is the limit and second the builder, following the order of the two calls given to
// Interleave.
bench::Sides sides;

void BM_CTeLot(benchmark::State& state) {
    auto& f = fixture();
    bench::Interleave(
        state, sides, [] {}, [&] { benchmark::DoNotOptimize(f.bare->Run()); },
        [&] {
            // the lot as a send builds it: opened on its CT-e, each CT-e built in turn
            f.tx2->iniciarLoteTX2(f.ctes);
            size_t linhas = 0;
            for (int id : f.ctes)
                linhas += f.Gera(id);
            // Closes what iniciarLoteTX2 opened, so each round starts a lot afresh and the cost of
            // opening and closing counts in the builder's time.
            f.tx2->encerrarLoteTX2();
            benchmark::DoNotOptimize(linhas);
        });
}

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            // The application's start-up has to run before the fixture opens the host database and
            // creates the builder.
            startup::StartUp();
            fixture();
            // Registered here rather than by a macro, once the fixture stands, with a fixed count
            // of 30 iterations.
            benchmark::RegisterBenchmark("BM_CTeLot", BM_CTeLot)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(30);
        },
        [] {
            // The builder's time over the limit's: with 10 ms for the limit, the goal of 1.5
            // allows the builder 15 ms. Nothing is printed if a filter left the benchmark out.
            if (sides.Measured())
                bench::PrintGoal("edoc_cte_tx2_lot", sides.second / sides.first, 1.5);
        });
}
