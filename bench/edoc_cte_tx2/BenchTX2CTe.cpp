// The CT-e TX2 of a 50-CT-e lot (the demonstration's trip, every layout, complements and multimodal
// CT-e among them), against the statements its build ran (the tag queries, the reform switch, the TX2's
// write), recorded through the driver and run again bare through sqlite3_step: the very texts the driver
// runs, prepared once, bound to the recorded values, every column of every row read. Both in one run,
// in turns.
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
#include "edoc/tx2/U_TX2CTe.h"
#include "hostdb/DemoCTe.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "startup/StartUp.h"
#include "tests/support/NFeTeste.h"

namespace {

constexpr int kCTes = 50;
constexpr int kViagens = (kCTes + 7) / 8;

struct Fixture {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    TTX2CTe* tx2 = nullptr;
    std::unique_ptr<bench::BareReplay> bare;

    Fixture() {
        dir = (std::filesystem::temp_directory_path() / ("notas_bench_cte_" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        hostdb::HostOptions o;
        o.path = dir + "/cte.db";
        o.rolePassword = "BENCH0ROLE1PASSWORD2ABCDEFGHIJ";
        o.settingsPath = dir + "/notas.ini";
        conn = hostdb::OpenHostDatabase(o);
        sqlite3_exec(db::sqlite::RawHandle(*conn), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        conn->Execute("INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Alfa', "
                      "'12.345.678/0001-95')");
        conn->Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (1, 'M')");
        conn->Execute("INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', "
                      "'DD/MM/YYYY'))");
        nfeteste::Prepara(*conn);
        conn->StartTransaction();
        for (int v = 1; v <= kViagens; ++v)
            hostdb::AdicionaViagemDemoCTe(*conn, 1, v, (v - 1) * 8 + 1);
        conn->Commit();
        bench::InstallRecordingDriver(); // the data layer's connections only
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetDatabaseName("Data_Base");
        database->SetHandle(conn->Handle());
        tx2 = rtl::NewOwned<TTX2CTe>(owner.get());
        bare = std::make_unique<bench::BareReplay>(*conn);
        for (int id = 1; id <= kCTes; ++id) {
            bench::StartRecording();
            Gera(id);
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
        TCTe cte;
        cte.id_cte = id;
        tx2->gerarTX2CTe(cte);
        std::unique_ptr<rtl::TStringList> lista(cte.CTe);
        return static_cast<size_t>(lista->Count());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bench::Sides sides;

void BM_CTeLot(benchmark::State& state) {
    auto& f = fixture();
    bench::Interleave(
        state, sides, [] {}, [&] { benchmark::DoNotOptimize(f.bare->RunEach()); },
        [&] {
            size_t linhas = 0;
            for (int id = 1; id <= kCTes; ++id)
                linhas += f.Gera(id);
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
            benchmark::RegisterBenchmark("BM_CTeLot", BM_CTeLot)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(30);
        },
        [] {
            if (sides.Measured())
                bench::PrintGoal("edoc_cte_tx2_lot", sides.second / sides.first, 1.5);
        });
}
