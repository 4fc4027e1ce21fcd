// Ten repaints of a 2,000-row material lookup with the supply-item form's painter of blocked materials,
// against the same repaints without it plus one DURNA.VERIFICA_BLOQUEIO per row through sqlite3_step;
// both sides interleaved in one run. The painter keeps each material's answer for the showing, so both sides
// run the 2,000 statements once; what the painter adds is its hook on each of the 40,000 cells painted (the
// row's code read through its field, the kept answer found) and the query's reopen around each statement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench/support/BenchHost.h"
#include "bench/support/Interleaved.h"
#include "frame/U_DURNA.h"
#include "hostdb/Demo.h"
#include "hostdb/HostDatabase.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/items/PesquisasItem.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"

namespace {

constexpr int kLinhas = 2000; // materials 20000 to 21999, which the demo leaves free
constexpr int kRepinturas = 10;
constexpr int kPrimeiro = 20000;

struct Fixture {
    bench::HostFile host{"il"};
    db::sqlite::Connection* conn = host.conn.get();
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<vcl::THeadless> ui;
    TF_NotasEntradaDetalhe* nota = nullptr;
    TF_NotasEntradaDetalheItem* item = nullptr;
    std::unique_ptr<db::TQuery> pesquisa;
    db::TDataSource* fonte = nullptr;
    vcl::TDBGrid* grade = nullptr;
    sqlite3_stmt* bloqueio = nullptr;

    Fixture() {
        hostdb::FillDemo(*conn);
        // Every tenth material of the lookup is blocked.
        conn->StartTransaction();
        for (int i = 0; i < kLinhas; ++i)
            conn->Execute("INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, BLOQUEADO)"
                          " VALUES (:C, :N, 'UN', :B)",
                          {{"C", kPrimeiro + i}, {"N", "Material " + std::to_string(i)}, {"B", i % 10 == 0}});
        conn->Commit();
        owner = std::make_unique<rtl::TComponent>(nullptr);
        bench::LigaDataBase(*owner, *conn);
        ui = std::make_unique<vcl::THeadless>();
        nota = vcl::NewForm<TF_NotasEntradaDetalhe>(owner.get());
        item = vcl::NewForm<TF_NotasEntradaDetalheItem>(owner.get(), *nota);
        pesquisa = NewQuery({"SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\" FROM DURNA_MAT.MATERIAL",
                             " WHERE CODIGO_MATERIAL BETWEEN 20000 AND 21999 ORDER BY CODIGO_MATERIAL"});
        pesquisa->Open();
        fonte = rtl::NewOwned<db::TDataSource>(owner.get());
        fonte->SetDataSet(pesquisa.get());
        grade = rtl::NewOwned<vcl::TDBGrid>(owner.get());
        grade->DataSource = fonte;
        const std::string sql = conn->TranslateSql("SELECT DURNA.VERIFICA_BLOQUEIO(:C, 'M') FROM DUAL");
        sqlite3_prepare_v2(db::sqlite::RawHandle(*conn), sql.c_str(), -1, &bloqueio, nullptr);
    }
    ~Fixture() {
        sqlite3_finalize(bloqueio);
        grade->DataSource = nullptr;
        fonte->SetDataSet(nullptr);
        pesquisa.reset();
        owner.reset();
        ui.reset();
    }

    // Every cell of every row, as a repaint asks for them; answers how many were red.
    int Repinta() {
        int vermelhas = 0;
        for (int r = 0; r < grade->RowCount(); ++r)
            for (int c = 0; c < grade->ColumnCount(); ++c)
                vermelhas += grade->CellStyle(r, c).FontColor == vcl::clRed;
        return vermelhas;
    }
    void Bloqueios() {
        for (int i = 0; i < kLinhas; ++i) {
            sqlite3_reset(bloqueio);
            sqlite3_bind_int(bloqueio, 1, kPrimeiro + i);
            while (sqlite3_step(bloqueio) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(bloqueio, 0));
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

bench::Sides lados;

void BM_CorGridPesquisa(benchmark::State& state) {
    auto& f = fixture();
    if (!f.bloqueio || f.grade->RowCount() != kLinhas) {
        state.SkipWithError("set-up failed");
        return;
    }
    int vermelhas = 0;
    bench::Interleave(
        state, lados, [] {},
        [&] {
            // One showing of the lookup with the painter.
            f.item->Pesquisas->AnexaCorGridPesquisa(f.grade, true);
            for (int i = 0; i < kRepinturas; ++i)
                vermelhas = f.Repinta();
            f.item->Pesquisas->AnexaCorGridPesquisa(f.grade, false);
        },
        [&] {
            for (int i = 0; i < kRepinturas; ++i)
                benchmark::DoNotOptimize(f.Repinta());
            f.Bloqueios();
        });
    state.counters["red_cells"] = vermelhas;
}

BENCHMARK(BM_CorGridPesquisa)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { fixture(); },
        [] {
            if (lados.Measured())
                bench::PrintGoal("item_lookup_blocked_painter", lados.first / lados.second, 1.5);
        });
}
