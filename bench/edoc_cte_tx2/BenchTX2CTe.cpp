// The CT-e TX2 of a 50-CT-e lot (the demonstration's trip, every layout, complements and multimodal
// CT-e among them), against its tag queries run bare through sqlite3_step (the very texts the driver runs,
// prepared once, every column of every row read). Both in one run, in turns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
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

struct Bare {
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> params; // in ?N order
};

struct Fixture {
    std::string dir;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    TTX2CTe* tx2 = nullptr;
    std::map<std::string, Bare> bare;
    std::map<int, std::vector<int>> complementos; // per CT-e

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
        auto st = conn->Prepare("SELECT ID_CTE, ID_CTE_COMPLEMENTO FROM DURNA_FIS.CTE_COMPLEMENTO");
        while (st->Step())
            complementos[static_cast<int>(st->Value(0).AsInteger(0))].push_back(
                static_cast<int>(st->Value(1).AsInteger(0)));
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetDatabaseName("Data_Base");
        database->SetHandle(conn->Handle());
        tx2 = rtl::NewOwned<TTX2CTe>(owner.get());
        Gera(1); // fixes the header's parameters besides the CT-e
        for (rtl::TComponent* c : tx2->Components())
            if (auto* q = dynamic_cast<db::TQuery*>(c)) {
                if (q->Name() == "Q_CSRTCTe") // read only when the hash goes
                    continue;
                const std::string sql = q->SQL().Text();
                Bare b;
                b.params = conn->Prepare(sql)->ParamNames();
                const std::string texto = conn->TranslateSql(sql);
                if (sqlite3_prepare_v2(db::sqlite::RawHandle(*conn), texto.c_str(), -1, &b.st, nullptr) !=
                    SQLITE_OK) {
                    std::fprintf(stderr, "%s: %s\n", q->Name().c_str(),
                                 sqlite3_errmsg(db::sqlite::RawHandle(*conn)));
                    std::exit(1);
                }
                bare[q->Name()] = b;
            }
    }
    ~Fixture() {
        for (auto& [n, b] : bare)
            sqlite3_finalize(b.st);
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
    // Runs one tag query bare, reading every column of every row.
    size_t Roda(const std::string& nome, int id) {
        Bare& b = bare.at(nome);
        auto* q = static_cast<db::TQuery*>(tx2->FindComponent(nome));
        sqlite3_reset(b.st);
        for (size_t i = 0; i < b.params.size(); ++i) {
            const std::string p = rtl::UpperCase(b.params[i]);
            const int ix = static_cast<int>(i + 1);
            if (p == "ID_CTE" || p == "ID_CTE_COMPLEMENTO")
                sqlite3_bind_int(b.st, ix, id);
            else {
                const rtl::Variant v = q->Params().FindParam(b.params[i])->Value();
                if (v.IsNull())
                    sqlite3_bind_null(b.st, ix);
                else if (v.Type() == rtl::VarType::String)
                    sqlite3_bind_text(b.st, ix, v.AsString().c_str(), -1, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_double(b.st, ix, v.AsFloat());
            }
        }
        size_t bytes = 0;
        while (sqlite3_step(b.st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(b.st); ++c)
                bytes += static_cast<size_t>(sqlite3_column_bytes(b.st, c));
        return bytes;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bench::Sides sides;

const char* const kPorCTe[] = {"Qr_ReformaTributariaAtivaCTE",
                               "Q_TagsCTe",
                               "Q_TagsCTeInfNFe",
                               "Q_TagsCTeInfOutros",
                               "Q_TagsCTeCompPrest",
                               "Q_TagsCTeCarga",
                               "Q_TagsCTeSeguro",
                               "Q_CTeDocAnteeriorEmissor",
                               "Q_CteDocAnterior",
                               "Q_TagsCTeDocMultimodal",
                               "Q_TagsCTeComplemento",
                               "Q_TagsCTeValePedagio",
                               "Q_TagsCTeVeiculos",
                               "Q_TagsCTeMotoristas"};

void BM_CTeLot(benchmark::State& state) {
    auto& f = fixture();
    bench::Interleave(
        state, sides, [] {},
        [&] {
            size_t bytes = 0;
            for (int id = 1; id <= kCTes; ++id) {
                for (const char* q : kPorCTe)
                    bytes += f.Roda(q, id);
                for (int k : f.complementos[id])
                    bytes += f.Roda("Q_TagsCTeComplementoCompPrest", k);
            }
            benchmark::DoNotOptimize(bytes);
        },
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
                ->Iterations(6);
        },
        [] {
            if (sides.Measured())
                bench::PrintGoal("edoc_cte_tx2_lot", sides.second / sides.first, 1.5);
        });
}
