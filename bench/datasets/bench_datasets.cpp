// Reading a 100,000-row, 40-column result into a TQuery, walking it and reading every field through its
// TField, against a bare sqlite3_step loop that reads every column of the same rows; both in turns.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "platform/db/DBTables.h"
#include "platform/db/Driver.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/startup/PlatformStartUp.h"

namespace {

// With kCols this makes four million values per pass. The column kinds are split at fixed indexes
// 10, 20 and 32 in the constructor, so changing kCols changes the mix.
constexpr int kRows = 100000;
constexpr int kCols = 40;

// Holds a throwaway database file and the one connection both sides read through. The TDatabase
// belongs to owner, and the plain pointer only borrows it.
struct Fixture {
    std::string path;
    std::unique_ptr<db::driver::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    db::TDatabase* database = nullptr;
    std::string selectSql, bareSql;

    Fixture() {
        path = (std::filesystem::temp_directory_path() /
                ("notas_bench_ds_" + std::to_string(::getpid()) + ".db"))
                   .string();
        // A file left behind under the same process id would already hold the table and make the
        // CREATE fail.
        std::filesystem::remove(path);
        conn = db::driver::Open(path);
        // 10 integers, 10 amounts, 12 texts, 8 dates.
        std::string ddl = "CREATE TABLE DURNA.BENCH (";
        std::string cols, values;
        // The table definition, the column list and the fill expressions grow in step, so position
        // i means the same column in all three. For i = 12 that is C12, NUMBER(15,2), filled with
        // x * 1.25 + 12, which is 13.25 in row 1.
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
        // The recursive part adds a row only while x is below kRows, so x runs from 1 to 100,000
        // inclusive. On failure SQLite allocates the message, which has to go back through
        // sqlite3_free.
        char* err = nullptr;
        if (sqlite3_exec(db::sqlite::RawHandle(*conn), fill.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "fill failed: %s\n", err ? err : "?");
            sqlite3_free(err);
            std::exit(1);
        }
        selectSql = "SELECT " + cols + " FROM DURNA.BENCH";
        // The bare loop runs the very text the driver runs for the query.
        bareSql = conn->TranslateSql(selectSql);
        owner = std::make_unique<rtl::TComponent>(nullptr);
        database = rtl::NewOwned<db::TDatabase>(owner.get());
        // DataSetWalk's query finds this database by the same name, so the two strings must stay
        // equal.
        database->SetDatabaseName("Data_Base");
        // Lends the fixture's own connection, so the dataset and the bare loop read the same open
        // database.
        database->SetHandle(conn->Handle());
    }
    ~Fixture() {
        // The database component uses the connection's handle, so it goes first; the connection
        // closes next, and only then is the file removed.
        owner.reset();
        conn.reset();
        std::filesystem::remove(path);
    }
};

// Built on the first call, which main makes during setup, so filling the table stays out of the
// timed rounds.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// The bare side: every column of every row through sqlite3_step and the typed column calls.
void BareLoop(sqlite3_stmt* st) {
    // The statement is prepared once for all rounds; the reset rewinds it from the end of the
    // previous pass.
    sqlite3_reset(st);
    int64_t ints = 0;
    double reals = 0;
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < kCols; ++i) {
            // Asked for each value, since SQLite types values rather than columns. A NULL falls to
            // the default and adds nothing.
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
    // Using the sums keeps the compiler from dropping the reads that feed them.
    benchmark::DoNotOptimize(ints);
    benchmark::DoNotOptimize(reals);
    benchmark::DoNotOptimize(bytes);
}

// The dataset side, as a window reads it: open, walk, and every field's value through its TField.
void DataSetWalk(const Fixture& f) {
    // A new query each round, so opening it is part of the dataset's time, while the bare side
    // reuses its prepared statement.
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(f.selectSql);
    q.Open();
    // Collected once after Open so the walk does not look fields up per row. The pointers belong
    // to the query and must not outlive it.
    std::vector<db::TField*> fields;
    for (int i = 0; i < q.FieldCount(); ++i)
        fields.push_back(q.Fields()[i]);
    int64_t ints = 0;
    double reals = 0;
    size_t bytes = 0;
    while (!q.Eof()) {
        for (db::TField* field : fields) {
            const rtl::Variant v = field->Value();
            switch (v.Type()) {
            case rtl::VarType::Integer:
                ints += v.AsInteger();
                break;
            case rtl::VarType::Real:
            // Dates are summed with the reals because the fill stores them as day numbers with a
            // fraction, such as 45001.5 in row 1.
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
}

// Here first is the bare loop and second the dataset, as passed to Interleave, so second / first
// is the dataset's cost relative to SQLite alone.
bench::Sides gRead;

void BM_ReadEveryField(benchmark::State& state) {
    auto& f = fixture();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db::sqlite::RawHandle(*f.conn), f.bareSql.c_str(), -1, &st, nullptr) !=
        SQLITE_OK) {
        // Returns before any round runs, so there is no statement to finalize and no time to
        // report.
        state.SkipWithError(sqlite3_errmsg(db::sqlite::RawHandle(*f.conn)));
        return;
    }
    bench::Interleave(
        state, gRead, [] {}, [&] { BareLoop(st); }, [&] { DataSetWalk(f); });
    // Must come before the fixture closes the connection, because an open statement keeps SQLite's
    // handle in use.
    sqlite3_finalize(st);
}

BENCHMARK(BM_ReadEveryField)->Unit(benchmark::kMillisecond)->MinTime(4.0);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            // The platform is started before the fixture creates its components and opens the
            // database.
            startup::StartPlatform();
            fixture();
        },
        [] {
            if (gRead.Measured())
                bench::PrintGoal("dataset_read", gRead.second / gRead.first, 1.3);
        });
}
