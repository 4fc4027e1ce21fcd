// Opening the payables list for one company's open titles and filling its grid, on a demo database of
// 100,000 titles, against the same statement (blocks switched on, parameters bound) stepped alone through
// sqlite3_step. Both sides run in turn in each iteration of one run; the best time of each counts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "bench/support/BenchHost.h"
#include "bench/support/Interleaved.h"
#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoTitulos.h"
#include "hostdb/HostDatabase.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/title/PayablesClasses.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"

namespace {

constexpr int kTitulos = 100000;
constexpr int kEmpresa = 2;

using Clock = std::chrono::steady_clock;

struct Fixture {
    bench::HostFile host{"pagar"};
    db::sqlite::Connection* conn = host.conn.get();
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<vcl::THeadless> ui;
    TF_Titulo_Pagar* lista = nullptr;

    Fixture() {
        hostdb::DemoSize size;
        hostdb::FillDemo(*conn, size);
        hostdb::AddDemoTitulos(*conn, kTitulos - hostdb::DemoTitulosCount(size), size.seed + 7);
        conn->Execute("ANALYZE");
        owner = std::make_unique<rtl::TComponent>(nullptr);
        bench::LigaDataBase(*owner, *conn);
        conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        ui = std::make_unique<vcl::THeadless>();
        lista = vcl::CreateForm<TF_Titulo_Pagar>(vcl::Application, F_Titulo_Pagar);
        lista->Q_Empresa->Open();
        lista->Combo_Empresa->SetKeyValue(kEmpresa);
    }
    ~Fixture() {
        lista->Free();
        vcl::Application->DestroyForms();
        ui.reset();
        owner.reset();
    }

    // The person presses the search button: open titles of the company, into the grid.
    int Lista() {
        lista->B_PesquisaClick(lista->B_Pesquisa);
        return lista->DBGrid1->RowCount();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double bestBare = std::numeric_limits<double>::max();
double bestLista = std::numeric_limits<double>::max();

void BM_TitulosPagar(benchmark::State& state) {
    auto& f = fixture();
    // The statement exactly as the list runs it, taken after one search.
    const int linhas = f.Lista();
    db::TQuery* q = f.lista->Q_TituloPagar;
    const std::string sql = q->SQL().Text();
    auto prepared = f.conn->Prepare(sql);
    const std::string texto = f.conn->TranslateSql(sql);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db::sqlite::RawHandle(*f.conn), texto.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db::sqlite::RawHandle(*f.conn)));
        return;
    }
    const std::vector<std::string> nomes = prepared->ParamNames();
    for (size_t i = 0; i < nomes.size(); ++i)
        db::sqlite::BindVariant(st, static_cast<int>(i + 1), q->ParamByName(nomes[i]).Value());
    int bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        sqlite3_reset(st);
        bare = 0;
        size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++bare;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
        }
        benchmark::DoNotOptimize(bytes);
        bestBare = std::min(bestBare, std::chrono::duration<double>(Clock::now() - t0).count());
        t0 = Clock::now();
        const int n = f.Lista();
        benchmark::DoNotOptimize(n);
        bestLista = std::min(bestLista, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    sqlite3_finalize(st);
    state.counters["rows"] = linhas;
    state.counters["rows_bare"] = bare;
}

BENCHMARK(BM_TitulosPagar)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { fixture(); },
        [] {
            if (bestBare < std::numeric_limits<double>::max() &&
                bestLista < std::numeric_limits<double>::max())
                bench::PrintGoal("payables_list", bestLista / bestBare, 1.5);
        });
}
