// The incoming-notes window on a demo database of 200,000 notes, each goal's two sides run in turns:
// - mainwindow_search: the whole period searched, the grid's first page and the footer's count and sum
//   shown, against the same statement with the same bindings stepped alone through sqlite3_step for the
//   first page's rows (every column read) and the footer's aggregate over the same filter; five pairs a
//   run. mainwindow_search_first_page: the window's side of it, in seconds.
// - mainwindow_dynamic_filters: with the filters on, the view sorts every row of the result by the
//   supplier's name, keeps the notes issued from the middle of the period on and shows its first page,
//   the first activation after a fresh search (untimed), which reads every row; against the statement's
//   rows stepped bare and the fastest plain sort and filter of them in memory (the name's rank and the
//   issue date copied out once, filtered, stable-sorted by the rank, the first page's names read).
// - mainwindow_select_all: "Selecionar Todos" on a 10,000-note result against one walk over the grid's
//   query.
// - mainwindow_memory: not a timing, the memory the open window holds at its peak with about 100,000 notes
//   in the grid (dynamic filters on), in megabytes.
// - mainwindow_search_first_page_scale20: the search of every company over the whole period at a big
//   company's size (the demo at scale 20), the first page and the footer shown, in seconds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "bench/support/HeldMemory.h"
#include "bench/support/Interleaved.h"
#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/HostDatabase.h"
#include "notes/NotasEntradaSQL.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "startup/StartUp.h"

namespace {

constexpr int kNotas = 200000;
constexpr int kEmpresaSelecao = 2;
constexpr int kLinhasSelecao = 10000;
constexpr int kLinhasMemoria = 100000;

rtl::TDateTime Inicio() {
    return rtl::EncodeDate(hostdb::kDemoNotasAnoInicial, 1, 1);
}
rtl::TDateTime FimDoPeriodo() {
    return rtl::EncodeDate(hostdb::kDemoNotasAnoInicial + hostdb::kDemoNotasMeses / 12 + 1, 12, 31);
}

struct Fixture {
    bench::HostFile host{"mw"};
    db::sqlite::Connection* conn = host.conn.get();
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<vcl::THeadless> ui;
    TF_NotasEntrada* janela = nullptr;
    // What the program held before the window was created: the database and the run time.
    long long heldBefore = 0;
    sqlite3_int64 sqliteBefore = 0;

    // `preenche` writes the notes.
    template <class Preenche> explicit Fixture(Preenche&& preenche) {
        preenche(*conn);
        owner = std::make_unique<rtl::TComponent>(nullptr);
        bench::LigaDataBase(*owner, *conn);
        conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        ui = std::make_unique<vcl::THeadless>();
        // The forms are read from their resources, as the module's start-up registers them.
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        RegisterNotesClasses();
        malloc_trim(0);
        heldBefore = bench::gHeld.load();
        sqliteBefore = sqlite3_memory_used();
        janela = vcl::CreateForm<TF_NotasEntrada>(vcl::Application, F_NotasEntrada);
        janela->Show();
    }
    ~Fixture() {
        janela->Free();
        vcl::Application->DestroyForms();
        ui.reset();
        owner.reset();
    }
    // The search panel as the person leaves it.
    void Periodo(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim) {
        janela->Combo_Empresa->SetKeyValue(rtl::Variant(empresa));
        janela->AdrockDateTimeEdit1->Choose(inicio);
        janela->AdrockDateTimeEdit2->Choose(fim);
    }
    // The first day after `inicio` whose period up to it holds at least `linhas` notes of the search.
    rtl::TDateTime FimPara(int empresa, int linhas) {
        for (rtl::TDateTime fim = Inicio() + 7; fim < FimDoPeriodo(); fim += 7) {
            Periodo(empresa, Inicio(), fim);
            Pesquisa();
            if (Linhas() >= linhas)
                return fim;
        }
        return FimDoPeriodo();
    }
    void Pesquisa() { vcl::Input::Click(*janela->b_executa); }
    // What the person meets after a search: the grid's first page and the footer drawn; answers the
    // footer's count as shown.
    std::string PrimeiraPagina() {
        Pesquisa();
        vcl::TcxGridDBTableView& view = *janela->cxDBTNotas;
        for (int r = 0, n = view.Data().KnowRows(view.PageRows()); r < n; ++r)
            for (int c = 0; c < view.ColumnCount(); ++c)
                benchmark::DoNotOptimize(view.ViewData->Rows(r).DisplayTexts(c));
        benchmark::DoNotOptimize(view.DataController->FooterSummaryText(1));
        return view.DataController->FooterSummaryText(0);
    }
    int Linhas() const { return janela->cxDBTNotas->DataController->RecordCount(); }
};

// The window on 200,000 notes of six companies, with the statistics of the planner; released before the
// big company's fixture is built, as only one window lives at a time.
std::unique_ptr<Fixture> gFixture;

Fixture& fixture() {
    if (!gFixture)
        gFixture = std::make_unique<Fixture>([](db::sqlite::Connection& conn) {
            hostdb::DemoSize size;
            size.companies = 6;
            hostdb::FillDemo(conn, size);
            hostdb::AddDemoNotas(conn, kNotas - hostdb::DemoNotasCount(size), size.seed + 2);
            conn.Execute("ANALYZE");
        });
    return *gFixture;
}

// A statement of the search alone, as the window binds it, every column of the rows read.
struct Bare {
    sqlite3_stmt* st = nullptr;
    Bare(Fixture& f, const std::string& sql, int empresa, rtl::TDateTime fim) {
        auto prepared = f.conn->Prepare(sql);
        const std::vector<std::string> nomes = prepared->ParamNames();
        const std::string texto = f.conn->TranslateSql(sql);
        sqlite3_prepare_v2(db::sqlite::RawHandle(*f.conn), texto.c_str(), -1, &st, nullptr);
        for (size_t i = 0; i < nomes.size(); ++i) {
            const std::string& n = nomes[i];
            rtl::Variant v = n == "CODIGO_EMPRESA" ? rtl::Variant(empresa)
                             : n == "DATA_INICIAL" ? rtl::Variant::DateTime(Inicio())
                             : n == "DATA_FINAL"   ? rtl::Variant::DateTime(fim)
                             : n == "CHAVE"        ? rtl::Variant(0)
                                                   : rtl::Variant("S");
            db::sqlite::BindVariant(st, static_cast<int>(i + 1), v);
        }
    }
    ~Bare() { sqlite3_finalize(st); }
    // Steps at most `limite` rows; answers how many.
    int Run(int limite = std::numeric_limits<int>::max()) const {
        sqlite3_reset(st);
        int rows = 0;
        size_t bytes = 0;
        while (rows < limite && sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                benchmark::DoNotOptimize(sqlite3_column_value(st, c));
                bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
            }
        }
        benchmark::DoNotOptimize(bytes);
        return rows;
    }
    // The first column of the first row, stepped anew.
    double Primeiro() const {
        sqlite3_reset(st);
        return sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -1;
    }
};

bench::Sides gSearch, gFilters, gSelect;
double gPeakMB = -1, gBigFirstPage = -1;
int gSearchRows = 0, gSelectRows = 0, gMemoryRows = 0, gBigRows = 0;

// What the person meets: the search shows the grid's first page and the footer's count and sum. The
// statement alone does the same: its first page's rows and the footer's aggregate over the same filter.
void BM_SearchWholePeriod(benchmark::State& state) {
    auto& f = fixture();
    f.janela->AtivaFiltrosDinamicos(false);
    f.Periodo(0, Inicio(), FimDoPeriodo());
    vcl::TcxGridDBTableView& view = *f.janela->cxDBTNotas;
    const int pagina = view.PageRows();
    Bare linhas(f, NotasEntradaSQL::PesquisaGrid(), 0, FimDoPeriodo());
    Bare totais(f, NotasEntradaSQL::TotaisRodape(NotasEntradaSQL::PesquisaGrid()), 0, FimDoPeriodo());
    std::string quantidade;
    auto janela = [&] { quantidade = f.PrimeiraPagina(); };
    auto sozinha = [&] {
        linhas.Run(pagina);
        benchmark::DoNotOptimize(totais.Run());
    };
    // The two sides must agree on the rows before either is timed, and still after: every row of the
    // statement, the grid's rows and the footer's count.
    auto concordam = [&] {
        gSearchRows = linhas.Run();
        const int contadas = static_cast<int>(totais.Primeiro());
        return f.Linhas() == gSearchRows && contadas == gSearchRows &&
               quantidade == std::to_string(gSearchRows);
    };
    janela();
    if (!concordam()) {
        state.SkipWithError("the grid, its footer and the statement disagree on the rows");
        return;
    }
    bench::Interleave(
        state, gSearch, [] {}, sozinha, janela);
    state.counters["rows"] = gSearchRows;
    if (!concordam()) {
        gSearch = {};
        state.SkipWithError("the grid, its footer and the statement disagree on the rows");
    }
}

// At a big company's size, the database as `notas-sql --create --demo --scale 20` writes it (60 companies,
// about 180,000 notes, no planner statistics): the whole period of every company searched, the grid's first
// page and the footer's count and sum shown, in seconds, the best round. The footer must count every row of
// the statement, checked after the rounds.
void BM_SearchWholePeriodBigCompany(benchmark::State& state) {
    gFixture = nullptr;
    gFixture = std::make_unique<Fixture>(
        [](db::sqlite::Connection& conn) { hostdb::FillDemo(conn, hostdb::DemoSize::Scaled(20)); });
    auto& f = *gFixture;
    f.janela->AtivaFiltrosDinamicos(false);
    f.Periodo(0, Inicio(), FimDoPeriodo());
    std::string quantidade;
    double melhor = std::numeric_limits<double>::infinity();
    for (auto _ : state)
        melhor = std::min(melhor, bench::Seconds([&] { quantidade = f.PrimeiraPagina(); }));
    Bare linhas(f, NotasEntradaSQL::PesquisaGrid(), 0, FimDoPeriodo());
    gBigRows = linhas.Run();
    state.counters["rows"] = gBigRows;
    if (quantidade != std::to_string(gBigRows)) {
        state.SkipWithError("the footer and the statement disagree on the rows");
        return;
    }
    gBigFirstPage = melhor;
}

// With the filters on the view does its work over every row of the result: the person sorts by the
// supplier's name and keeps the notes issued from the middle of the period on; the view then shows its
// first page. Each round starts from a fresh search, so what is timed is the first activation a person
// meets, with nothing the view kept from an earlier round.
void BM_DynamicFiltersOn(benchmark::State& state) {
    auto& f = fixture();
    f.Periodo(0, Inicio(), FimDoPeriodo());
    vcl::TcxGridDBTableView& view = *f.janela->cxDBTNotas;
    const rtl::TDateTime meio = (Inicio() + FimDoPeriodo()) / 2;
    auto novaPesquisa = [&] {
        view.DataController->Filter->SetActive(false);
        view.DataController->Filter->Clear();
        f.janela->cxRazaoSocial->SortOrder = vcl::soNone;
        vcl::Input::MenuClick(*f.janela->DesativarFiltrosDinamicos1);
        f.Pesquisa();
    };
    novaPesquisa();
    // The rows as plain values, copied out of the grid's query once: the name's rank among the names
    // (computed once, so a round compares integers) and the issue date.
    struct Linha {
        int rank;
        double emissao;
    };
    std::vector<std::string> nomes;
    std::vector<Linha> linhas;
    db::TDataSet* q = f.janela->qryGrid;
    db::TField* razao = q->FieldByName(f.janela->cxRazaoSocial->DataBinding->FieldName);
    db::TField* emissao = q->FieldByName(f.janela->cxEmissao->DataBinding->FieldName);
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next()) {
        nomes.push_back(razao->AsString());
        linhas.push_back({0, emissao->IsNull() ? 0.0 : emissao->AsFloat()});
    }
    q->EnableControls();
    std::vector<std::string> distintos = nomes;
    std::sort(distintos.begin(), distintos.end());
    distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
    for (size_t i = 0; i < linhas.size(); ++i)
        linhas[i].rank = static_cast<int>(std::lower_bound(distintos.begin(), distintos.end(), nomes[i]) -
                                          distintos.begin());
    const int pagina = view.PageRows();
    std::vector<std::string> paginaView, paginaMemoria;
    std::vector<uint32_t> vistas;
    vistas.reserve(linhas.size());
    // The activation reads every row of the result first; so does the plain side, bare.
    Bare todas(f, NotasEntradaSQL::PesquisaGrid(), 0, FimDoPeriodo());
    auto emMemoria = [&] {
        todas.Run();
        vistas.clear();
        for (uint32_t i = 0; i < linhas.size(); ++i)
            if (linhas[i].emissao >= meio)
                vistas.push_back(i);
        std::stable_sort(vistas.begin(), vistas.end(),
                         [&](uint32_t a, uint32_t b) { return linhas[a].rank < linhas[b].rank; });
        paginaMemoria.clear();
        for (size_t r = 0; r < std::min(vistas.size(), static_cast<size_t>(pagina)); ++r)
            paginaMemoria.push_back(nomes[vistas[r]]);
    };
    auto naView = [&] {
        vcl::Input::MenuClick(*f.janela->AtivarFiltrosDinamicos1);
        f.janela->cxRazaoSocial->SortOrder = vcl::soAscending;
        view.DataController->Filter->AddItem(f.janela->cxEmissao, vcl::foGreaterEqual,
                                             rtl::Variant::DateTime(meio));
        view.DataController->Filter->SetActive(true);
        paginaView.clear();
        for (int r = 0; r < std::min(view.ViewRowCount(), pagina); ++r)
            paginaView.push_back(view.ViewData->Rows(r).DisplayTexts(f.janela->cxRazaoSocial->Index()));
    };
    // Both sides must show the same rows before either is timed, and still after.
    auto concordam = [&] {
        const int mostradas = view.ViewRowCount();
        state.counters["rows"] = f.Linhas();
        state.counters["shown"] = mostradas;
        if (mostradas <= 0 || mostradas >= f.Linhas()) {
            state.SkipWithError("the filter left no rows or every row");
            return false;
        }
        if (mostradas != static_cast<int>(vistas.size()) || paginaView != paginaMemoria) {
            state.SkipWithError("the view and the plain filter disagree on the rows shown");
            return false;
        }
        return true;
    };
    emMemoria();
    naView();
    if (!concordam()) {
        novaPesquisa();
        return;
    }
    bench::Interleave(state, gFilters, novaPesquisa, emMemoria, naView);
    if (!concordam())
        gFilters = {};
    novaPesquisa();
}

void BM_SelectAll(benchmark::State& state) {
    auto& f = fixture();
    f.janela->AtivaFiltrosDinamicos(false);
    f.FimPara(kEmpresaSelecao, kLinhasSelecao);
    gSelectRows = f.Linhas();
    db::TDataSet* q = f.janela->qryGrid;
    bench::Interleave(
        state, gSelect, [] {},
        [&] {
            q->DisableControls();
            for (q->First(); !q->Eof(); q->Next())
                benchmark::DoNotOptimize(q->RecNo());
            q->EnableControls();
        },
        [&] { vcl::Input::Click(*f.janela->btnSelecionarTodos); });
    state.counters["rows"] = gSelectRows;
}

// Not a timing: the peak of what the program holds while the search fills the grid with the dynamic
// filters on, above what it held before the window was created (operator new and SQLite's own
// allocations, page cache included): the window, its queries and the connection's caches.
void BM_MemoryWithDynamicFilters(benchmark::State& state) {
    auto& f = fixture();
    vcl::Input::MenuClick(*f.janela->DesativarFiltrosDinamicos1);
    const rtl::TDateTime fim = f.FimPara(0, kLinhasMemoria);
    for (auto _ : state) {
        f.janela->qryGrid->Close();
        bench::ResetPeak();
        sqlite3_memory_highwater(1);
        f.Periodo(0, Inicio(), fim);
        f.Pesquisa();
        vcl::Input::MenuClick(*f.janela->AtivarFiltrosDinamicos1);
        const double peak = static_cast<double>(bench::gPeak.load() - f.heldBefore) +
                            static_cast<double>(sqlite3_memory_highwater(0) - f.sqliteBefore);
        gPeakMB = peak / (1024.0 * 1024.0);
        gMemoryRows = f.Linhas();
        vcl::Input::MenuClick(*f.janela->DesativarFiltrosDinamicos1);
    }
    state.counters["rows"] = gMemoryRows;
    state.counters["peak_MB"] = gPeakMB;
}

BENCHMARK(BM_SearchWholePeriod)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DynamicFiltersOn)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MemoryWithDynamicFilters)->Unit(benchmark::kMillisecond)->Iterations(1);
// Last: it replaces the window of the lines above.
BENCHMARK(BM_SearchWholePeriodBigCompany)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    const int status = bench::Main(
        argc, argv,
        [] {
            startup::StartUp();
            fixture();
        },
        [] {
            if (gSearch.Measured()) {
                std::printf("(whole period: %d rows)\n", gSearchRows);
                bench::PrintGoal("mainwindow_search", gSearch.second / gSearch.first, 1.5);
                bench::PrintQuantity("mainwindow_search_first_page", "seconds", gSearch.second, 1);
            }
            if (gFilters.Measured())
                bench::PrintGoal("mainwindow_dynamic_filters", gFilters.second / gFilters.first, 1.5);
            if (gSelect.Measured()) {
                std::printf("(selection: %d rows)\n", gSelectRows);
                bench::PrintGoal("mainwindow_select_all", gSelect.second / gSelect.first, 2);
            }
            if (gPeakMB >= 0) {
                std::printf("(memory: %d rows, peak %.1f MB)\n", gMemoryRows, gPeakMB);
                bench::PrintQuantity("mainwindow_memory", "MB", gPeakMB, 100);
            }
            if (gBigFirstPage >= 0) {
                std::printf("(big company, whole period: %d rows)\n", gBigRows);
                bench::PrintQuantity("mainwindow_search_first_page_scale20", "seconds", gBigFirstPage, 1);
            }
        });
    // The window goes before the run time's own objects do.
    gFixture.reset();
    return status;
}
