// The e-document manager's load-list tab over one load list of 5,000 notes (one order in fifty a
// re-delivery, one in ten with an acquirer's sale note): the tab's statement opened through the data layer
// as the tab opens it, every row read, against the same text with the same list stepped alone through
// sqlite3_step, every column of every row read; the two in turns. Half the list is timed too, so the
// printed times show how the tab grows with the notes of a list.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/BenchHost.h"
#include "bench/support/Interleaved.h"
#include "edoc/window/eDocBaseSQL.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoEdocListas.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"

namespace {

constexpr int kNotas = 5000;
constexpr int kPrimeiro = 900000; // keys the demo leaves free
constexpr int kRomaneioGrande = 900001;
constexpr int kRomaneioMetade = 900002;

struct Fixture {
    bench::HostFile host{"ll"};
    db::sqlite::Connection* conn = host.conn.get();
    std::unique_ptr<rtl::TComponent> owner;
    std::string sql = eDocBaseSQL::Romaneio(true);

    Fixture() {
        hostdb::FillDemo(*conn);
        conn->StartTransaction();
        for (int romaneio : {kRomaneioGrande, kRomaneioMetade})
            conn->Execute(
                "INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO)"
                " VALUES (:R, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
                {{"R", romaneio}});
        auto menor = conn->Prepare("SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE");
        menor->Step();
        const rtl::Variant destinatario = menor->Value(0);
        for (int i = 0; i < kNotas + kNotas / 2; ++i) {
            const int k = kPrimeiro + i;
            const int romaneio = i < kNotas ? kRomaneioGrande : kRomaneioMetade;
            conn->Execute(
                "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE,"
                " ESPECIE, MODELO, SITUACAO, EMITENTE, FORMA_EMISSAO, DATA_EMISSAO, DATA_SAIDA,"
                " TIPO_DOCUMENTO, ID_ENTIDADE_DEST, VALOR_NOTA, PESO_BRUTO, USUARIO_CRIACAO)"
                " VALUES (:K, 1, :K, '1', 'NFE', '55', 'D', 0, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'),"
                " TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1, :D, 100, 10, 'NOTAS')",
                {{"K", k}, {"D", destinatario}});
            conn->Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,"
                          " DATA_FATURAMENTO, SEQUENCIAL_ROMANEIO, REENTREGA)"
                          " VALUES (:K, :K, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'), :R, :E)",
                          {{"K", k}, {"R", romaneio}, {"E", i % 50 == 0 ? 1 : 0}});
            conn->Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO,"
                          " SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, DATA_MOVIMENTO)"
                          " VALUES (:K, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'), :K, :K, :K,"
                          " TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
                          {{"K", k}});
            if (i % 50 == 0)
                conn->Execute("INSERT INTO DURNA_VEN.CONTROLE_REENTREGA (ID_CONTROLE_REENTREGA,"
                              " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (:K, :K, :R, 'F')",
                              {{"K", k}, {"R", romaneio}});
            if (i % 10 == 0)
                conn->Execute("INSERT INTO DURNA_VEN.NOTA_VENDA_ADQUIRENTE (ID_NOTA_VENDA_ADQUIRENTE,"
                              " SEQUENCIAL_PEDIDO) VALUES (:K, :K)",
                              {{"K", k}});
        }
        conn->Commit();
        conn->Execute("ANALYZE");
        owner = std::make_unique<rtl::TComponent>(nullptr);
        bench::LigaDataBase(*owner, *conn);
    }
    // The load list the tab shows, in the selection table as the manager puts it there.
    void Lista(int romaneio) {
        conn->Execute("DELETE FROM DURNA.CLAUSULA_IN WHERE CHAVE = 14");
        conn->Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :R)", {{"R", romaneio}});
    }
    // The tab's statement through the data layer, every row read as the tab's open walks them.
    int Aba() {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(sql);
        q.Open();
        int linhas = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            ++linhas;
            for (db::TField* f : q.Fields())
                benchmark::DoNotOptimize(f->Value());
        }
        return linhas;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The same text alone, every column of every row read.
struct Bare {
    sqlite3_stmt* st = nullptr;
    explicit Bare(Fixture& f) {
        const std::string texto = f.conn->TranslateSql(f.sql);
        sqlite3_prepare_v2(db::sqlite::RawHandle(*f.conn), texto.c_str(), -1, &st, nullptr);
    }
    ~Bare() { sqlite3_finalize(st); }
    int Run() const {
        sqlite3_reset(st);
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_value(st, c));
        }
        return rows;
    }
};

bench::Sides gLista, gMetade;
int gLinhas = 0, gLinhasMetade = 0;

void Roda(benchmark::State& state, int romaneio, int esperadas, bench::Sides& lados, int& linhas) {
    auto& f = fixture();
    f.Lista(romaneio);
    Bare bare(f);
    // Both sides must give every note of the list before either is timed.
    linhas = bare.Run();
    if (linhas != esperadas || f.Aba() != esperadas) {
        state.SkipWithError("the tab and the statement disagree on the notes of the list");
        return;
    }
    bench::Interleave(
        state, lados, [] {}, [&] { linhas = bare.Run(); }, [&] { linhas = f.Aba(); });
    state.counters["rows"] = linhas;
}

void BM_LoadListTab(benchmark::State& state) {
    Roda(state, kRomaneioGrande, kNotas, gLista, gLinhas);
}
void BM_LoadListTabHalf(benchmark::State& state) {
    Roda(state, kRomaneioMetade, kNotas / 2, gMetade, gLinhasMetade);
}

BENCHMARK(BM_LoadListTabHalf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadListTab)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { fixture(); },
        [] {
            if (gMetade.Measured())
                std::printf("(load list of %d notes: tab %.1f ms, statement %.1f ms)\n", gLinhasMetade,
                            gMetade.second * 1e3, gMetade.first * 1e3);
            if (gLista.Measured()) {
                std::printf("(load list of %d notes: tab %.1f ms, statement %.1f ms)\n", gLinhas,
                            gLista.second * 1e3, gLista.first * 1e3);
                bench::PrintGoal("edoc_load_list_tab", gLista.second / gLista.first, 1.5);
            }
        });
}
