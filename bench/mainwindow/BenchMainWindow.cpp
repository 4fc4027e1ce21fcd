// Searching one month of one company in the incoming-notes window and filling its grid, on a demo database
// of 200,000 notes, against the same search statement run alone through sqlite3_step.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "hostdb/Demo.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/HostDatabase.h"
#include "notes/NotasEntradaSQL.h"
#include "notes/U_NotasEntrada.h"
#include "platform/db/sqlite/Values.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Headless.h"

namespace {

constexpr int kNotas = 200000;
constexpr int kEmpresa = 2;
// March of the demo's second year; computed at run time, after the run time's own tables exist.
rtl::TDateTime Inicio() {
    return rtl::EncodeDate(hostdb::kDemoNotasAnoInicial + 1, 3, 1);
}
rtl::TDateTime Fim() {
    return rtl::EncodeDate(hostdb::kDemoNotasAnoInicial + 1, 3, 31);
}

struct Fixture {
    std::string path;
    std::unique_ptr<db::sqlite::Connection> conn;
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<vcl::THeadless> ui;
    TF_NotasEntrada* janela = nullptr;
    int linhas = 0;

    Fixture() {
        path = (std::filesystem::temp_directory_path() /
                ("notas_bench_mw_" + std::to_string(::getpid()) + ".db"))
                   .string();
        std::filesystem::remove(path);
        hostdb::HostOptions o;
        o.path = path;
        o.rolePassword = "BENCHROLEPASSWORD000000000000";
        conn = hostdb::OpenHostDatabase(o);
        hostdb::DemoSize size;
        size.companies = 6;
        hostdb::FillDemo(*conn, size);
        hostdb::AddDemoNotas(*conn, kNotas - hostdb::DemoNotasCount(size), size.seed + 2);
        conn->Execute("ANALYZE");
        auto contagem = conn->Prepare("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E"
                                      " AND DATA_LIVRO BETWEEN :I AND :F");
        contagem->Bind("E", kEmpresa);
        contagem->Bind("I", rtl::Variant::DateTime(Inicio()));
        contagem->Bind("F", rtl::Variant::DateTime(Fim()));
        contagem->Step();
        std::fprintf(stderr, "demo: %d notes, %lld of company %d in the month\n", kNotas,
                     static_cast<long long>(contagem->Value(0).AsInteger(0)), kEmpresa);
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetDatabaseName("Data_Base");
        database->LoginPrompt = false;
        database->SetHandle(conn->Handle());
        conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        ui = std::make_unique<vcl::THeadless>();
        janela = vcl::CreateForm<TF_NotasEntrada>(vcl::Application, F_NotasEntrada);
        janela->Show();
        janela->Combo_Empresa->SetKeyValue(rtl::Variant(kEmpresa));
        janela->AdrockDateTimeEdit1->Choose(Inicio());
        janela->AdrockDateTimeEdit2->Choose(Fim());
    }
    ~Fixture() {
        janela->Free();
        vcl::Application->DestroyForms();
        ui.reset();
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
double bestJanela = std::numeric_limits<double>::max();
double bestJanelaCompleta = std::numeric_limits<double>::max();

void BM_PesquisaSqlite(benchmark::State& state) {
    auto& f = fixture();
    const std::string sql = NotasEntradaSQL::PesquisaGrid();
    auto prepared = f.conn->Prepare(sql);
    const std::vector<std::string> nomes = prepared->ParamNames();
    const std::string texto = f.conn->TranslateSql(sql);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(f.conn->Handle(), texto.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(f.conn->Handle()));
        return;
    }
    for (size_t i = 0; i < nomes.size(); ++i) {
        const std::string& n = nomes[i];
        rtl::Variant v = n == "CODIGO_EMPRESA" ? rtl::Variant(kEmpresa)
                         : n == "DATA_INICIAL" ? rtl::Variant::DateTime(Inicio())
                         : n == "DATA_FINAL"   ? rtl::Variant::DateTime(Fim())
                         : n == "CHAVE"        ? rtl::Variant(0)
                                               : rtl::Variant("S");
        db::sqlite::BindVariant(st, static_cast<int>(i + 1), v);
    }
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        sqlite3_reset(st);
        int rows = 0;
        size_t bytes = 0;
        while ((state.range(0) == 0 || rows < 1) && sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
        }
        benchmark::DoNotOptimize(bytes);
        f.linhas = rows;
        if (state.range(0) == 0)
            bestBare = std::min(bestBare,
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["rows"] = f.linhas;
    sqlite3_finalize(st);
}

// The person presses "Executa"; with `completa` the dynamic filters are on, so the view holds every row.
void pesquisaJanela(benchmark::State& state, bool completa, double& best) {
    auto& f = fixture();
    f.janela->AtivaFiltrosDinamicos(completa);
    int rows = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        vcl::Input::Click(*f.janela->b_executa);
        rows = f.janela->cxDBTNotas->DataController->RecordCount();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["rows"] = rows;
}

void BM_PesquisaJanela(benchmark::State& state) {
    pesquisaJanela(state, false, bestJanela);
}
void BM_PesquisaJanelaGradeCompleta(benchmark::State& state) {
    pesquisaJanela(state, true, bestJanelaCompleta);
}

BENCHMARK(BM_PesquisaSqlite)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Time to the first row only (what opening a dataset costs before it fetches on).
BENCHMARK(BM_PesquisaSqlite)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PesquisaJanela)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PesquisaJanelaGradeCompleta)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    constexpr double kNada = std::numeric_limits<double>::max();
    // The goal: the search as the window starts (dynamic filters off, the grid in buffered mode).
    if (bestBare < kNada && bestJanela < kNada)
        std::printf("mainwindow_search ratio %.2f (goal 1.5)\n", bestJanela / bestBare);
    if (bestBare < kNada && bestJanelaCompleta < kNada)
        std::printf("(with dynamic filters on, every row in the grid view: %.2f times the statement alone)\n",
                    bestJanelaCompleta / bestBare);
    benchmark::Shutdown();
    return 0;
}
