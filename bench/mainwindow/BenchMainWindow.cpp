// The incoming-notes window on a demo database of 200,000 notes, each goal's two sides run in turns:
// - mainwindow_search: the whole period searched with the grid filled, against the same statement with the
//   same bindings stepped alone through sqlite3_step, every column of every row read; five pairs a run.
// - mainwindow_dynamic_filters: with the filters on, the view sorts every row of the result by the
//   supplier's name, keeps the notes issued from the middle of the period on and shows its first page;
//   against a plain sort and filter of the same rows in memory (name and issue date copied out once,
//   filtered, stable-sorted by the name, the first page's names read).
// - mainwindow_select_all: "Selecionar Todos" on a 10,000-note result against one walk over the grid's
//   query.
// - mainwindow_memory: not a timing, the memory the open window holds at its peak with about 100,000 notes
//   in the grid (dynamic filters on), in hundreds of megabytes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

    Fixture() {
        hostdb::DemoSize size;
        size.companies = 6;
        hostdb::FillDemo(*conn, size);
        hostdb::AddDemoNotas(*conn, kNotas - hostdb::DemoNotasCount(size), size.seed + 2);
        conn->Execute("ANALYZE");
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
    int Linhas() const { return janela->cxDBTNotas->DataController->RecordCount(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The search statement alone, as the window binds it, every column of every row read.
struct Bare {
    sqlite3_stmt* st = nullptr;
    Bare(Fixture& f, int empresa, rtl::TDateTime fim) {
        const std::string sql = NotasEntradaSQL::PesquisaGrid();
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
    int Run() const {
        sqlite3_reset(st);
        int rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                benchmark::DoNotOptimize(sqlite3_column_value(st, c));
                bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
            }
        }
        benchmark::DoNotOptimize(bytes);
        return rows;
    }
};

bench::Sides gSearch, gFilters, gSelect;
double gPeakMB = -1;
int gSearchRows = 0, gSelectRows = 0, gMemoryRows = 0;

void BM_SearchWholePeriod(benchmark::State& state) {
    auto& f = fixture();
    f.janela->AtivaFiltrosDinamicos(false);
    f.Periodo(0, Inicio(), FimDoPeriodo());
    Bare bare(f, 0, FimDoPeriodo());
    bench::Interleave(
        state, gSearch, [] {}, [&] { gSearchRows = bare.Run(); }, [&] { f.Pesquisa(); });
    state.counters["rows"] = f.Linhas();
    if (f.Linhas() != gSearchRows)
        state.SkipWithError("the grid and the statement disagree on the rows");
}

// With the filters on the view does its work over every row of the result: the person sorts by the
// supplier's name and keeps the notes issued from the middle of the period on; the view then shows its
// first page. Turning them on alone only switches the view out of grid mode.
void BM_DynamicFiltersOn(benchmark::State& state) {
    auto& f = fixture();
    f.Periodo(0, Inicio(), FimDoPeriodo());
    vcl::TcxGridDBTableView& view = *f.janela->cxDBTNotas;
    const rtl::TDateTime meio = (Inicio() + FimDoPeriodo()) / 2;
    auto desliga = [&] {
        view.DataController->Filter->SetActive(false);
        view.DataController->Filter->Clear();
        f.janela->cxRazaoSocial->SortOrder = vcl::soNone;
        vcl::Input::MenuClick(*f.janela->DesativarFiltrosDinamicos1);
    };
    desliga();
    f.Pesquisa();
    // The rows as plain values, copied out of the grid's query once.
    struct Linha {
        std::string razao;
        double emissao;
    };
    std::vector<Linha> linhas;
    db::TDataSet* q = f.janela->qryGrid;
    db::TField* razao = q->FieldByName(f.janela->cxRazaoSocial->DataBinding->FieldName);
    db::TField* emissao = q->FieldByName(f.janela->cxEmissao->DataBinding->FieldName);
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back({razao->AsString(), emissao->IsNull() ? 0.0 : emissao->AsFloat()});
    q->EnableControls();
    const int pagina = view.PageRows();
    int mostradas = 0, emMemoria = 0;
    bench::Interleave(
        state, gFilters, desliga,
        [&] {
            std::vector<const Linha*> vistas;
            vistas.reserve(linhas.size());
            for (const Linha& l : linhas)
                if (l.emissao >= meio)
                    vistas.push_back(&l);
            std::stable_sort(vistas.begin(), vistas.end(),
                             [](const Linha* a, const Linha* b) { return a->razao < b->razao; });
            emMemoria = static_cast<int>(vistas.size());
            for (int r = 0; r < std::min(emMemoria, pagina); ++r)
                benchmark::DoNotOptimize(vistas[static_cast<size_t>(r)]->razao.data());
        },
        [&] {
            vcl::Input::MenuClick(*f.janela->AtivarFiltrosDinamicos1);
            f.janela->cxRazaoSocial->SortOrder = vcl::soAscending;
            view.DataController->Filter->AddItem(f.janela->cxEmissao, vcl::foGreaterEqual,
                                                 rtl::Variant::DateTime(meio));
            view.DataController->Filter->SetActive(true);
            mostradas = view.ViewRowCount();
            for (int r = 0; r < std::min(mostradas, pagina); ++r)
                benchmark::DoNotOptimize(
                    view.ViewData->Rows(r).DisplayTexts(f.janela->cxRazaoSocial->Index()));
        });
    state.counters["rows"] = f.Linhas();
    state.counters["shown"] = mostradas;
    if (mostradas <= 0 || mostradas >= f.Linhas())
        state.SkipWithError("the filter left no rows or every row");
    if (mostradas != emMemoria)
        state.SkipWithError("the view and the plain filter disagree on the rows shown");
    desliga();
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

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv,
        [] {
            startup::StartUp();
            fixture();
        },
        [] {
            if (gSearch.Measured()) {
                std::printf("(whole period: %d rows)\n", gSearchRows);
                bench::PrintGoal("mainwindow_search", gSearch.second / gSearch.first, 1.5);
            }
            if (gFilters.Measured())
                bench::PrintGoal("mainwindow_dynamic_filters", gFilters.second / gFilters.first, 1.5);
            if (gSelect.Measured()) {
                std::printf("(selection: %d rows)\n", gSelectRows);
                bench::PrintGoal("mainwindow_select_all", gSelect.second / gSelect.first, 2);
            }
            if (gPeakMB >= 0) {
                std::printf("(memory: %d rows, peak %.1f MB)\n", gMemoryRows, gPeakMB);
                bench::PrintGoal("mainwindow_memory", gPeakMB / 100.0, 1);
            }
        });
}
