// The NF-e TX2 of a 50-note lot of 20 items each, against the statements each note's build ran (the
// tag queries, the lookups of parameters, model and company, the TX2's write), recorded through the driver
// and run again bare through sqlite3_step: the very texts the driver runs, prepared once, bound to the
// recorded values, every column of every row read. Both in one run, in turns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "bench/support/RecordedStatements.h"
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
    std::unique_ptr<bench::BareReplay> bare;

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
        bench::InstallRecordingDriver(); // the data layer's connections only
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
        bare = std::make_unique<bench::BareReplay>(*conn);
        for (int n = 0; n < kNotas; ++n) {
            bench::StartRecording();
            Gera(kPrimeira + n);
            bare->Add(bench::StopRecording());
        }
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
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bench::Sides sides;

void BM_TX2Lot(benchmark::State& state) {
    auto& f = fixture();
    bench::Interleave(
        state, sides, [] {}, [&] { benchmark::DoNotOptimize(f.bare->RunEach()); },
        [&] {
            size_t linhas = 0;
            for (int n = 0; n < kNotas; ++n)
                linhas += f.Gera(kPrimeira + n);
            benchmark::DoNotOptimize(linhas);
        });
}

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            startup::StartUp();
            fixture();
            benchmark::RegisterBenchmark("BM_TX2Lot", BM_TX2Lot)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(12);
        },
        [] {
            if (sides.Measured())
                bench::PrintGoal("edoc_tx2_lot", sides.second / sides.first, 1.3);
        });
}
