// The Oracle adapter's cost on a statement text it has seen before, against
// SQLite running the translated text by itself: a join of three tables,
// twenty columns, a thousand rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/db/sqlite/Driver.h"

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
    "WHERE N.EMPRESA = :empresa AND N.EMISSAO >= :desde "
    "ORDER BY N.ID_NOTA";

struct Fixture {
    std::unique_ptr<Connection> conn;
    std::string translated;
    Fixture() {
        conn = Connection::Open(":memory:");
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

const double kDesde = 0; // every note

void BM_Adapter(benchmark::State& state) {
    Fixture& f = F();
    int64_t rows = 0;
    for (auto _ : state) {
        auto st = f.conn->Prepare(kQuery);
        st->Bind("EMPRESA", 1);
        st->Bind("DESDE", Variant::DateTime(kDesde));
        while (st->Step())
            ++rows;
    }
    benchmark::DoNotOptimize(rows);
    state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}

void BM_Bare(benchmark::State& state) {
    Fixture& f = F();
    sqlite3* db = f.conn->Handle();
    int64_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, f.translated.c_str(), static_cast<int>(f.translated.size()), &st, nullptr);
        sqlite3_bind_int(st, 1, 1);
        sqlite3_bind_double(st, 2, kDesde);
        while (sqlite3_step(st) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(st);
    }
    benchmark::DoNotOptimize(rows);
    state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}

// For information: reading every value as a Variant, the way datasets do.
void BM_AdapterWithValues(benchmark::State& state) {
    Fixture& f = F();
    for (auto _ : state) {
        auto st = f.conn->Prepare(kQuery);
        st->Bind("EMPRESA", 1);
        st->Bind("DESDE", Variant::DateTime(kDesde));
        while (st->Step())
            for (int i = 0; i < st->ColumnCount(); ++i)
                benchmark::DoNotOptimize(st->Value(i));
    }
}

BENCHMARK(BM_Adapter)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_AdapterWithValues)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

class Capture : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times[r.run_name.function_name] = r.GetAdjustedCPUTime(); // CPU: the machine is shared
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    F(); // build the data before timing
    Capture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    benchmark::Shutdown();
    auto a = capture.times.find("BM_Adapter"), b = capture.times.find("BM_Bare");
    if (a != capture.times.end() && b != capture.times.end() && b->second > 0) {
        double ratio = (a->second - b->second) / b->second;
        // the goal line reads a plain ratio; a cheaper adapter counts as 0
        std::printf("driver_adapter_overhead ratio %.4f (goal 0.02)\n", ratio < 0 ? 0.0 : ratio);
        std::printf("driver_adapter_overhead signed %.4f\n", ratio);
    }
    return 0;
}
