// The payables list at a big company's size: 175,000 titles of every company, searched with every status
// ticked ("Em Aberto", "Liquidados", "Vencidos") and "<Todas>" the companies. Three goals:
// - payables_list: the person presses the search button and the grid is filled, against the same
//   statement text with the same bindings stepped alone through sqlite3_step on a second connection of the
//   same file, where the stored routines (VALOR_ATUALIZADO, VALOR_ABERTO, VALOR_LIQUIDADO, VALOR_INDICE)
//   answer from a table computed beforehand by the real routines: the limit the routines can approach.
//   Row counts and the sum of VALOR_ATUALIZADO are compared first; the two sides run in turns.
// - payables_list_memory: not a timing, the peak of what the program holds while the search fills the
//   grid (operator new and new[], SQLite's own allocations), above what it held before with no row memory
//   kept for reuse, in kilobytes per row.
// - payables_list_open: creating and showing the list (its show searches every company's open titles),
//   in seconds, the best of three.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/BenchHost.h"
#include "bench/support/HeldMemory.h"
#include "bench/support/Interleaved.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoTitulos.h"
#include "hostdb/HostDatabase.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/DBMemory.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"

namespace {

constexpr int kTitulos = 175000;

// What the routines answer for each title and currency at the search's day, computed once by the real
// routines.
struct Precalculo {
    struct Titulo {
        double atualizado = 0, aberto = 0, liquidado = 0;
    };
    std::unordered_map<long long, Titulo> titulos;
    std::unordered_map<long long, double> indices;
    const Titulo* Of(sqlite3_value* chave) const {
        auto it = titulos.find(sqlite3_value_int64(chave));
        return it == titulos.end() ? nullptr : &it->second;
    }
};

template <double Precalculo::Titulo::*Campo> void Responde(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* p = static_cast<const Precalculo*>(sqlite3_user_data(ctx));
    if (const Precalculo::Titulo* t = p->Of(argv[0]))
        sqlite3_result_double(ctx, t->*Campo);
    else
        sqlite3_result_double(ctx, 0);
}

void RespondeIndice(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* p = static_cast<const Precalculo*>(sqlite3_user_data(ctx));
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_double(ctx, 1);
        return;
    }
    auto it = p->indices.find(sqlite3_value_int64(argv[0]));
    sqlite3_result_double(ctx, it == p->indices.end() ? 1.0 : it->second);
}

struct Fixture {
    bench::HostFile host{"pagar"};
    db::sqlite::Connection* conn = host.conn.get();
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<vcl::THeadless> ui;
    TF_Titulo_Pagar* lista = nullptr;
    long long heldBefore = 0;
    sqlite3_int64 sqliteBefore = 0;

    Fixture() {
        hostdb::DemoSize size;
        hostdb::FillDemo(*conn, size);
        hostdb::AddDemoTitulos(*conn, kTitulos - hostdb::DemoTitulosCount(size), size.seed + 7);
        conn->Execute("ANALYZE");
        owner = std::make_unique<rtl::TComponent>(nullptr);
        bench::LigaDataBase(*owner, *conn);
        conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        ui = std::make_unique<vcl::THeadless>();
    }
    ~Fixture() {
        Fecha();
        vcl::Application->DestroyForms();
        ui.reset();
        owner.reset();
    }
    void Abre() {
        lista = vcl::CreateForm<TF_Titulo_Pagar>(vcl::Application, F_Titulo_Pagar);
        lista->Show();
    }
    void Fecha() {
        if (lista)
            lista->Free();
        lista = nullptr;
    }
    // Everything: every company, every status.
    void Tudo() {
        lista->Combo_Empresa->SetKeyValue(0);
        lista->CheckBox4->Checked = false;
        lista->CheckBox1->Checked = true;
        lista->CheckBox2->Checked = true;
        lista->CheckBox3->Checked = true;
    }
    int Lista() {
        lista->B_PesquisaClick(lista->B_Pesquisa);
        return lista->DBGrid1->RowCount();
    }
    // The sum of a column over the list's rows.
    double Soma(const std::string& coluna) {
        db::TDataSet* q = lista->Q_TituloPagar;
        db::TField* f = q->FieldByName(coluna);
        double soma = 0;
        q->DisableControls();
        for (q->First(); !q->Eof(); q->Next())
            soma += f->IsNull() ? 0 : f->AsFloat();
        q->EnableControls();
        return soma;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The list's statement on a second connection whose routines answer from the table.
struct Precalculado {
    Precalculo tabela;
    std::unique_ptr<db::driver::Connection> sibling;
    sqlite3_stmt* st = nullptr;
    int colAtualizado = -1;

    Precalculado(Fixture& f, std::string& erro) {
        db::TQuery* q = f.lista->Q_TituloPagar;
        const rtl::Variant hoje = q->ParamByName("HOJE").Value();
        {
            auto s = f.conn->Prepare(
                "SELECT SEQUENCIAL_TITULO_PAGAR,"
                " DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(SEQUENCIAL_TITULO_PAGAR, :HOJE),"
                " DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(SEQUENCIAL_TITULO_PAGAR, :HOJE),"
                " DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(SEQUENCIAL_TITULO_PAGAR, :HOJE, CODIGO_INDICE)"
                " FROM DURNA_FIN.TITULO_PAGAR");
            s->Bind("HOJE", hoje);
            while (s->Step())
                tabela.titulos[s->Value(0).AsInteger(0)] = {s->Value(1).AsFloat(0), s->Value(2).AsFloat(0),
                                                            s->Value(3).AsFloat(0)};
            auto i = f.conn->Prepare(
                "SELECT CODIGO_INDICE, DURNA_FIN.VALOR_INDICE(CODIGO_INDICE, :HOJE) FROM DURNA_FIN.INDICE");
            i->Bind("HOJE", hoje);
            while (i->Step())
                tabela.indices[i->Value(0).AsInteger(0)] = i->Value(1).AsFloat(1);
        }
        sibling = f.conn->OpenSibling();
        auto* db = static_cast<sqlite3*>(sibling->Handle());
        // The limit runs on the list's own page cache and memory map, not on SQLite's defaults.
        auto* lista = static_cast<sqlite3*>(f.conn->Handle());
        for (const std::string pragma : {"cache_size", "mmap_size"}) {
            sqlite3_stmt* atual = nullptr;
            if (sqlite3_prepare_v2(lista, ("PRAGMA " + pragma).c_str(), -1, &atual, nullptr) == SQLITE_OK &&
                sqlite3_step(atual) == SQLITE_ROW) {
                const std::string igual =
                    "PRAGMA " + pragma + " = " + std::to_string(sqlite3_column_int64(atual, 0));
                sqlite3_exec(db, igual.c_str(), nullptr, nullptr, nullptr);
            }
            sqlite3_finalize(atual);
        }
        struct Substituta {
            const char* nome;
            void (*fn)(sqlite3_context*, int, sqlite3_value**);
        };
        for (const Substituta& s :
             {Substituta{"DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO",
                         Responde<&Precalculo::Titulo::atualizado>},
              Substituta{"DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", Responde<&Precalculo::Titulo::aberto>},
              Substituta{"DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO",
                         Responde<&Precalculo::Titulo::liquidado>},
              Substituta{"DURNA_FIN.VALOR_INDICE", RespondeIndice}})
            if (sqlite3_create_function_v2(db, s.nome, -1, SQLITE_UTF8, &tabela, s.fn, nullptr, nullptr,
                                           nullptr) != SQLITE_OK) {
                erro = sqlite3_errmsg(db);
                return;
            }
        const std::string sql = q->SQL().Text();
        const std::string texto = f.conn->TranslateSql(sql);
        if (sqlite3_prepare_v2(db, texto.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            erro = sqlite3_errmsg(db);
            return;
        }
        const std::vector<std::string> nomes = f.conn->Prepare(sql)->ParamNames();
        for (size_t i = 0; i < nomes.size(); ++i)
            db::sqlite::BindVariant(st, static_cast<int>(i + 1), q->ParamByName(nomes[i]).Value());
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (std::string(sqlite3_column_name(st, c)) == "VALOR_ATUALIZADO")
                colAtualizado = c;
    }
    ~Precalculado() { sqlite3_finalize(st); }

    // Every column of every row read; answers the rows and adds up VALOR_ATUALIZADO.
    int Run(double* soma = nullptr) const {
        sqlite3_reset(st);
        int rows = 0;
        size_t bytes = 0;
        double total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                benchmark::DoNotOptimize(sqlite3_column_value(st, c));
                bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
            }
            total += sqlite3_column_double(st, colAtualizado);
        }
        benchmark::DoNotOptimize(bytes);
        if (soma)
            *soma = total;
        return rows;
    }
};

bench::Sides gList;
double gOpen = -1, gKbPerRow = -1;
int gRows = 0;

void BM_Abertura(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) {
        f.Fecha();
        const double s = bench::Seconds([&] { f.Abre(); });
        gOpen = gOpen < 0 ? s : std::min(gOpen, s);
    }
    state.counters["rows"] = f.lista->DBGrid1->RowCount();
}

void BM_TitulosPagar(benchmark::State& state) {
    auto& f = fixture();
    if (!f.lista)
        f.Abre();
    f.Tudo();
    gRows = f.Lista();
    std::string erro;
    Precalculado limite(f, erro);
    if (!erro.empty()) {
        state.SkipWithError(erro.c_str());
        return;
    }
    double somaLimite = 0;
    const int linhasLimite = limite.Run(&somaLimite);
    const double somaLista = f.Soma("VALOR_ATUALIZADO");
    if (linhasLimite != gRows ||
        std::fabs(somaLimite - somaLista) > 1e-6 * std::max(1.0, std::fabs(somaLista))) {
        state.SkipWithError("the list and the precomputed statement disagree");
        return;
    }
    bench::Interleave(
        state, gList, [] {}, [&] { benchmark::DoNotOptimize(limite.Run()); },
        [&] { benchmark::DoNotOptimize(f.Lista()); });
    state.counters["rows"] = gRows;
}

void BM_Memoria(benchmark::State& state) {
    auto& f = fixture();
    if (!f.lista)
        f.Abre();
    f.Tudo();
    for (auto _ : state) {
        f.lista->Q_TituloPagar->Close();
        // The rows are counted from nothing, not from memory an earlier search left for reuse.
        db::ReleaseKeptRowMemory();
        malloc_trim(0);
        const long long antes = bench::gHeld.load();
        const sqlite3_int64 sqliteAntes = sqlite3_memory_used();
        bench::ResetPeak();
        sqlite3_memory_highwater(1);
        const int linhas = f.Lista();
        const double pico = static_cast<double>(bench::gPeak.load() - antes) +
                            static_cast<double>(sqlite3_memory_highwater(0) - sqliteAntes);
        gKbPerRow = pico / 1024.0 / std::max(1, linhas);
        state.counters["rows"] = linhas;
    }
    state.counters["KB_per_row"] = gKbPerRow;
}

BENCHMARK(BM_Abertura)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TitulosPagar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Memoria)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { fixture(); },
        [] {
            if (gList.Measured()) {
                std::printf("(everything: %d rows)\n", gRows);
                bench::PrintGoal("payables_list", gList.second / gList.first, 1.5);
            }
            if (gKbPerRow >= 0)
                bench::PrintQuantity("payables_list_memory", "KB_per_row", gKbPerRow, 0.6);
            if (gOpen >= 0)
                bench::PrintQuantity("payables_list_open", "seconds", gOpen, 1.0);
        });
}
