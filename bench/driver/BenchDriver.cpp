// The Oracle adapter's cost on a statement text it has seen before, against SQLite running the translated
// text by itself on a statement prepared once and reused: a join of three tables, twenty columns, one row
// (the note asked for by its key), so the adapter's own work per call is what shows. Both sides run in
// turns; the overhead is printed in microseconds per call, with its sign.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/startup/PlatformStartUp.h"

namespace {

using db::sqlite::Connection;
using rtl::Variant;

const char* kQuery =
    "/*PRG# 6773*/ SELECT N.ID_NOTA, N.NUMERO, N.SERIE, N.EMISSAO, N.ENTRADA, N.VALOR_TOTAL, N.VALOR_ICMS, "
    "N.VALOR_IPI, N.OBS, F.CODIGO, F.RAZAO_SOCIAL, F.CNPJ, F.CIDADE, F.UF, E.CODIGO, E.NOME, "
    "NVL(N.DESCONTO, 0), N.VALOR_TOTAL - NVL(N.DESCONTO, 0) LIQUIDO, DECODE(N.SITUACAO, 'A', 'Aberta', "
    "'Fechada'), "
    "N.SITUACAO "
    "FROM DURNA_MAT.NOTA_ENTRADA N "
    "INNER JOIN DURNA_FIN.FORNECEDOR F ON F.CODIGO = N.FORNECEDOR "
    "LEFT JOIN DURNA.EMPRESA E ON E.CODIGO = N.EMPRESA "
    "WHERE N.EMPRESA = :empresa AND N.ID_NOTA = :id "
    "ORDER BY N.ID_NOTA";

struct Fixture {
    std::unique_ptr<Connection> conn;
    std::string query = kQuery; // the statement's text as a dataset holds it
    std::string translated;
    Fixture() {
        conn = db::sqlite::Open(":memory:");
        conn->ExecuteScript(
            "CREATE TABLE DURNA.EMPRESA (CODIGO NUMBER(5) PRIMARY KEY, NOME VARCHAR2(60));\n"
            "CREATE TABLE DURNA_FIN.FORNECEDOR (CODIGO NUMBER(10) PRIMARY KEY, RAZAO_SOCIAL VARCHAR2(60), "
            "CNPJ VARCHAR2(14), CIDADE VARCHAR2(40), UF CHAR(2));\n"
            "CREATE TABLE DURNA_MAT.NOTA_ENTRADA (ID_NOTA NUMBER(10) PRIMARY KEY, NUMERO NUMBER(9), SERIE "
            "VARCHAR2(3), "
            "EMISSAO DATE, ENTRADA DATE, VALOR_TOTAL NUMBER(15,2), VALOR_ICMS NUMBER(15,2), VALOR_IPI "
            "NUMBER(15,2), "
            "DESCONTO NUMBER(15,2), OBS VARCHAR2(200), FORNECEDOR NUMBER(10), EMPRESA NUMBER(5), SITUACAO "
            "CHAR(1));\n"
            "CREATE INDEX DURNA_MAT.IX_NOTA_EMPRESA ON DURNA_MAT.NOTA_ENTRADA (EMPRESA, EMISSAO);\n");
        conn->StartTransaction();
        conn->Execute("INSERT INTO DURNA.EMPRESA VALUES (1, 'Matriz')");
        for (int f = 1; f <= 100; ++f)
            conn->Execute(
                "INSERT INTO DURNA_FIN.FORNECEDOR VALUES (:c, :r, '12345678000199', 'Curitiba', 'PR')",
                {{"c", f}, {"r", "Fornecedor " + std::to_string(f)}});
        for (int n = 1; n <= 1000; ++n)
            conn->Execute(
                "INSERT INTO DURNA_MAT.NOTA_ENTRADA VALUES (:id, :id, '1', SYSDATE - MOD(:id, 30), SYSDATE, "
                ":id * 1.5, 18.25, 3.1, DECODE(MOD(:id, 3), 0, NULL, 2.5), 'Nota de entrada ' || :id, "
                "MOD(:id, 100) + 1, 1, DECODE(MOD(:id, 2), 0, 'A', 'F'))",
                {{"id", n}});
        conn->Commit();
        translated = conn->TranslateSql(kQuery);
    }
};

Fixture& F() {
    static Fixture f;
    return f;
}

constexpr int kCalls = 200; // statements per round and side

// One call reads the row's every column by its type, as a dataset fetching it would (the whole row in one
// call into a kept buffer): a number, or a text and its length. Both sides read the same.
int64_t AdapterRound(Fixture& f) {
    int64_t cells = 0;
    std::vector<db::sqlite::Statement::Cell> row; // reused, as a dataset keeps its row buffer
    for (int i = 0; i < kCalls; ++i) {
        auto st = f.conn->Prepare(f.query);
        st->Bind("EMPRESA", 1);
        st->Bind("ID", 1 + i % 1000);
        while (st->Step()) {
            row.resize(static_cast<size_t>(st->ColumnCount()));
            st->ColumnCells(row);
            for (const auto& cell : row)
                cells +=
                    cell.integer + static_cast<int64_t>(cell.real) + static_cast<int64_t>(cell.text.size());
        }
    }
    return cells;
}

int64_t BareRound(sqlite3_stmt* st) {
    int64_t cells = 0;
    for (int i = 0; i < kCalls; ++i) {
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, 1);
        sqlite3_bind_int(st, 2, 1 + i % 1000);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                sqlite3_value* v = sqlite3_column_value(st, c);
                switch (sqlite3_value_type(v)) {
                case SQLITE_INTEGER:
                    cells += sqlite3_value_int64(v);
                    break;
                case SQLITE_FLOAT:
                    cells += static_cast<int64_t>(sqlite3_value_double(v));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_value_text(v));
                    cells += sqlite3_value_bytes(v);
                    break;
                default:
                    break;
                }
            }
    }
    return cells;
}

bench::Sides gCalls;

void BM_OneRowStatement(benchmark::State& state) {
    Fixture& f = F();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db::sqlite::RawHandle(*f.conn), f.translated.c_str(), -1, &st, nullptr) !=
        SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db::sqlite::RawHandle(*f.conn)));
        return;
    }
    bench::Interleave(
        state, gCalls, [] {}, [&] { benchmark::DoNotOptimize(BareRound(st)); },
        [&] { benchmark::DoNotOptimize(AdapterRound(f)); });
    sqlite3_finalize(st);
}

BENCHMARK(BM_OneRowStatement)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            startup::StartPlatform();
            F();
        },
        [] {
            if (!gCalls.Measured())
                return;
            const double bare = gCalls.first / kCalls * 1e6, adapter = gCalls.second / kCalls * 1e6;
            std::printf("(one-row statement: bare %.3f us, adapter %.3f us, overhead %+.3f us per call)\n",
                        bare, adapter, adapter - bare);
            bench::PrintGoal("driver_adapter_overhead", (adapter - bare) / bare, 0.02);
        });
}
