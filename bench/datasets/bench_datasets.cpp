// Reading a 100,000-row, 40-column result into a TQuery and walking it,
// against a bare sqlite3_step loop that reads every column of the same rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 40;

struct Fixture {
    std::string path;
    std::unique_ptr<db::sqlite::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    db::TDatabase* database = nullptr;
    std::string selectSql, bareSql;

    Fixture() {
        path = (std::filesystem::temp_directory_path() /
                ("notas_bench_ds_" + std::to_string(::getpid()) + ".db"))
                   .string();
        std::filesystem::remove(path);
        conn = db::sqlite::Connection::Open(path);
        // 10 integers, 10 amounts, 12 texts, 8 dates.
        std::string ddl = "CREATE TABLE DURNA.BENCH (";
        std::string cols, values;
        for (int i = 0; i < kCols; ++i) {
            std::string name = "C" + std::to_string(i);
            std::string type = i < 10   ? "NUMBER(10)"
                               : i < 20 ? "NUMBER(15,2)"
                               : i < 32 ? "VARCHAR2(40)"
                                        : "DATE";
            std::string expr = i < 10   ? "x * " + std::to_string(i + 1)
                               : i < 20 ? "x * 1.25 + " + std::to_string(i)
                               : i < 32 ? "'texto ' || x || ' coluna " + std::to_string(i) + "'"
                                        : "45000.5 + x % 1000";
            ddl += (i ? ", " : "") + name + " " + type;
            cols += (i ? ", " : "") + name;
            values += (i ? ", " : "") + expr;
        }
        ddl += ");";
        conn->ExecuteScript(ddl);
        // Filled through the raw handle: the engine keeps DURNA.BENCH as one quoted name.
        std::string fill = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                           std::to_string(kRows) + ") INSERT INTO \"DURNA.BENCH\" (" + cols + ") SELECT " +
                           values + " FROM n";
        char* err = nullptr;
        if (sqlite3_exec(conn->Handle(), fill.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "fill failed: %s\n", err ? err : "?");
            sqlite3_free(err);
            std::exit(1);
        }
        selectSql = "SELECT " + cols + " FROM DURNA.BENCH";
        // The bare loop runs the very text the driver runs for the query.
        bareSql = conn->TranslateSql(selectSql);
        owner = std::make_unique<rtl::TComponent>(nullptr);
        database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetDatabaseName("Data_Base");
        database->SetHandle(conn->Handle());
    }
    ~Fixture() {
        owner.reset();
        conn.reset();
        std::filesystem::remove(path);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double bestBare = std::numeric_limits<double>::max();
double bestQuery = std::numeric_limits<double>::max();

void BM_BareStep(benchmark::State& state) {
    auto& f = fixture();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(f.conn->Handle(), f.bareSql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(f.conn->Handle()));
        return;
    }
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        sqlite3_reset(st);
        int64_t ints = 0;
        double reals = 0;
        size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < kCols; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER:
                    ints += sqlite3_column_int64(st, i);
                    break;
                case SQLITE_FLOAT:
                    reals += sqlite3_column_double(st, i);
                    break;
                case SQLITE_TEXT:
                    bytes += static_cast<size_t>(sqlite3_column_bytes(st, i));
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                    break;
                default:
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(ints);
        benchmark::DoNotOptimize(reals);
        benchmark::DoNotOptimize(bytes);
        bestBare =
            std::min(bestBare, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    sqlite3_finalize(st);
}

// Opens the query and walks it; with `readFields` every field's value is read too.
void queryWalk(benchmark::State& state, bool readFields, double& best) {
    auto& f = fixture();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(f.selectSql);
        q.Open();
        int64_t ints = 0;
        double reals = 0;
        size_t bytes = 0;
        int n = readFields ? q.FieldCount() : 0;
        while (!q.Eof()) {
            for (int i = 0; i < n; ++i) {
                rtl::Variant v = q.Fields()[i]->Value();
                switch (v.Type()) {
                case rtl::VarType::Integer:
                    ints += v.AsInteger();
                    break;
                case rtl::VarType::Real:
                case rtl::VarType::DateTime:
                    reals += v.AsFloat();
                    break;
                case rtl::VarType::String:
                    bytes += v.AsString().size();
                    break;
                default:
                    break;
                }
            }
            q.Next();
        }
        benchmark::DoNotOptimize(ints);
        benchmark::DoNotOptimize(reals);
        benchmark::DoNotOptimize(bytes);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

double bestQueryFields = std::numeric_limits<double>::max();
void BM_QueryOpenAndWalk(benchmark::State& state) {
    queryWalk(state, false, bestQuery);
}
void BM_QueryOpenWalkAndReadFields(benchmark::State& state) {
    queryWalk(state, true, bestQueryFields);
}

BENCHMARK(BM_BareStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_QueryOpenAndWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_QueryOpenWalkAndReadFields)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bestBare < std::numeric_limits<double>::max() && bestQuery < std::numeric_limits<double>::max())
        std::printf("dataset_read ratio %.2f (goal 1.5)\n", bestQuery / bestBare);
    if (bestBare < std::numeric_limits<double>::max() && bestQueryFields < std::numeric_limits<double>::max())
        std::printf("(open, walk and read every field: %.2f times the bare loop)\n",
                    bestQueryFields / bestBare);
    return 0;
}
