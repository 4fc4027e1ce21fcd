// TO_CHAR of amounts and quantities with the masks the TX2 texts write them with, against the plainest
// formatting of the same values: an SQL function that writes each with std::to_chars at the mask's
// decimals. Both sides run the same scan of the same table on the driver's handle, reading every text; the
// values have no more decimals than the masks keep, so both write the same texts (checked before timing).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/startup/PlatformStartUp.h"

namespace {

using rtl::Variant;

constexpr int kRows = 20000;

// value with `decimals` places, as std::to_chars writes it
void PlainFixed(sqlite3_context* ctx, int, sqlite3_value** argv) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, sqlite3_value_double(argv[0]),
                                       std::chars_format::fixed, sqlite3_value_int(argv[1]));
    sqlite3_result_text(ctx, text, static_cast<int>(written.ptr - text), SQLITE_TRANSIENT);
}

struct Fixture {
    std::unique_ptr<db::sqlite::Connection> conn;
    sqlite3_stmt* plain = nullptr;
    sqlite3_stmt* toChar = nullptr;
    bool agree = false;

    Fixture() {
        conn = db::sqlite::Open(":memory:");
        conn->Execute(
            "CREATE TABLE DURNA.VALORES (ID NUMBER(10), VALOR NUMBER(15,2), QUANTIDADE NUMBER(15,4))");
        std::mt19937_64 rng(20261218);
        conn->StartTransaction();
        auto insert = conn->Prepare("INSERT INTO DURNA.VALORES VALUES (:ID, :VALOR, :QUANTIDADE)");
        for (int i = 0; i < kRows; ++i) {
            // cents up to a billion, some whole, some owed; quantities of up to four places
            const long long cents = static_cast<long long>(rng() % 100000000000) * (i % 7 == 0 ? -1 : 1);
            const long long places = static_cast<long long>(rng() % 1000000000);
            insert->Bind("ID", i);
            insert->Bind("VALOR",
                         i % 5 == 0 ? Variant(cents / 100) : Variant(static_cast<double>(cents) / 100));
            insert->Bind("QUANTIDADE", static_cast<double>(places) / 10000);
            insert->Execute();
        }
        conn->Commit();
        sqlite3* db = db::sqlite::RawHandle(*conn);
        sqlite3_create_function_v2(db, "PLAIN_FIXED", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   PlainFixed, nullptr, nullptr, nullptr);
        const std::string toCharSql = conn->TranslateSql(
            "SELECT TO_CHAR(VALOR, 'FM9999999999990.00'), TO_CHAR(QUANTIDADE, 'FM99999999990.0000')"
            " FROM DURNA.VALORES");
        // the same scan, the same table as the translation names it
        const std::string plainSql = conn->TranslateSql("SELECT VALOR, QUANTIDADE FROM DURNA.VALORES");
        const size_t from = plainSql.find(" FROM ");
        const std::string plainWithFixed =
            "SELECT PLAIN_FIXED(\"VALOR\", 2), PLAIN_FIXED(\"QUANTIDADE\", 4)" + plainSql.substr(from);
        if (sqlite3_prepare_v2(db, plainWithFixed.c_str(), -1, &plain, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, toCharSql.c_str(), -1, &toChar, nullptr) != SQLITE_OK) {
            std::printf("(cannot prepare: %s)\n", sqlite3_errmsg(db));
            return;
        }
        agree = Texts(plain) == Texts(toChar);
    }
    ~Fixture() {
        sqlite3_finalize(plain);
        sqlite3_finalize(toChar);
    }

    static std::vector<std::string> Texts(sqlite3_stmt* st) {
        std::vector<std::string> texts;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 2; ++c)
                texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                   static_cast<size_t>(sqlite3_column_bytes(st, c)));
        sqlite3_reset(st);
        return texts;
    }
};

Fixture& F() {
    static Fixture f;
    return f;
}

int64_t Round(sqlite3_stmt* st) {
    int64_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < 2; ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            bytes += sqlite3_column_bytes(st, c);
        }
    }
    sqlite3_reset(st);
    return bytes;
}

bench::Sides gScan;

void BM_ToChar(benchmark::State& state) {
    Fixture& f = F();
    if (!f.agree) {
        state.SkipWithError("the two sides write different texts");
        return;
    }
    bench::Interleave(
        state, gScan, [] {}, [&] { benchmark::DoNotOptimize(Round(f.plain)); },
        [&] { benchmark::DoNotOptimize(Round(f.toChar)); });
}

BENCHMARK(BM_ToChar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            startup::StartPlatform();
            F();
        },
        [] {
            if (!gScan.Measured())
                return;
            const double calls = 2.0 * kRows;
            std::printf("(per value: std::to_chars %.1f ns, TO_CHAR %.1f ns, scan included)\n",
                        gScan.first / calls * 1e9, gScan.second / calls * 1e9);
            bench::PrintGoal("oracle_to_char", gScan.second / gScan.first, 1.3);
        });
}
