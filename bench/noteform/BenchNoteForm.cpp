// Opening the note form on a note of 2,000 supply items from the main window, against the statements its
// show runs, alone through sqlite3_step; both sides interleaved in one run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "bench/support/Interleaved.h"
#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/HostDatabase.h"
#include "notes/NotasEntradaDetalheSQL.h"
#include "notes/NotasEntradaSQL.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"

namespace {

constexpr int kItens = 2000;

struct Fixture {
    bench::HostFile host{"nf"};
    db::sqlite::Connection* conn = host.conn.get();
    std::unique_ptr<rtl::TComponent> owner;
    std::unique_ptr<vcl::THeadless> ui;
    TF_NotasEntrada* janela = nullptr;
    long long nota = 0;
    int linhaGrade = -1;

    Fixture() {
        hostdb::FillDemo(*conn);
        for (const auto& v : hostdb::DemoNotasVitrine(*conn))
            if (v.descricao == "origem M")
                nota = v.sequencial;
        // The note's first item, copied until the note holds kItens of them.
        conn->StartTransaction();
        for (int i = 2; i < kItens; ++i)
            conn->Execute(
                "INSERT INTO DURNA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " ID_ITEM_NOTA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, UNIDADE_ENTRADA, QUANTIDADE,"
                " QUANTIDADE_CONVERSAO, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL, ICMS)"
                " SELECT DURNA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, SEQUENCIAL_NOTA_ENTRADA, ID_ITEM_NOTA,"
                " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, UNIDADE_ENTRADA, QUANTIDADE + :I,"
                " QUANTIDADE_CONVERSAO + :I, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL, ICMS"
                " FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                " AND SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN(SEQUENCIAL_ITEM_ENTRADA)"
                " FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
                {{"I", i}, {"N", nota}});
        conn->Commit();
        conn->Execute("ANALYZE");
        owner = std::make_unique<rtl::TComponent>(nullptr);
        bench::LigaDataBase(*owner, *conn);
        conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        ui = std::make_unique<vcl::THeadless>();
        janela = vcl::CreateForm<TF_NotasEntrada>(vcl::Application, F_NotasEntrada);
        janela->Show();
        const auto chaves = janela->Combo_Empresa->ListKeys();
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i].AsInteger(-1) == 1)
                vcl::Input::Choose(*janela->Combo_Empresa, static_cast<int>(i));
        const rtl::TDateTime livro = rtl::StrToDate(hostdb::kDemoDetalheLivro);
        janela->AdrockDateTimeEdit1->Choose(livro);
        janela->AdrockDateTimeEdit2->Choose(livro);
        vcl::Input::Click(*janela->b_executa);
        auto* dados = janela->cxDBTNotas->DataController;
        for (int i = 0; i < dados->RecordCount(); ++i)
            if (dados->Values(i, janela->SequncialNotaEntradaConsulta->Index()).AsInteger(0) == nota)
                linhaGrade = i;
        std::fprintf(stderr, "note %lld with %d supply items, grid row %d\n", nota, kItens, linhaGrade);
    }
    ~Fixture() {
        janela->Free();
        vcl::Application->DestroyForms();
        ui.reset();
        owner.reset();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The statements the show opens, prepared once with the note's values bound.
struct Comandos {
    std::vector<sqlite3_stmt*> st;
    ~Comandos() {
        for (sqlite3_stmt* s : st)
            sqlite3_finalize(s);
    }
};

std::unique_ptr<Comandos> Prepara(Fixture& f) {
    namespace S = NotasEntradaDetalheSQL;
    auto c = std::make_unique<Comandos>();
    const char* const sqls[] = {S::Parametros,
                                S::Ordem_Compra_Entregue,
                                S::Titulo_Pagar,
                                S::Vencimentos_Nota,
                                S::Item_Entrada,
                                S::Frete_Nota,
                                S::UF,
                                S::Grid_Tributacao,
                                S::ItemNFe,
                                S::Outra_Tributacao,
                                S::NotaRef,
                                S::TipoLigacao,
                                S::GrupoTensao,
                                S::DistribuicaoCusto,
                                S::Total_Custo,
                                S::ModalidadeFrete,
                                S::CategoriaPermitida,
                                S::CategoriaPaginas,
                                S::CategoriaDestino,
                                S::UsuarioAutorizado};
    // What the main window reads before it shows the form, and the settings the show reads.
    const std::string janela[] = {NotasEntradaSQL::Observacoes(),
                                  NotasEntradaSQL::Categoria(),
                                  "SELECT GERAR_ITEM_ENTRADA FROM DURNA.CONFIG_DURNA",
                                  "SELECT Documento_Nota_Entrada FROM DURNA.CONFIG_DURNA",
                                  "SELECT VISUALIZA_NUMERO_COMPLEMENTO FROM DURNA.CONFIG_DURNA",
                                  "SELECT Utiliza_Objeto_Custo_Entrada FROM DURNA.CONFIG_DURNA",
                                  "SELECT plano_contas_unificado FROM DURNA.CONFIG_DURNA",
                                  "SELECT Data_Sistema_Custo_NE FROM DURNA.CONFIG_DURNA",
                                  "SELECT INICIO_REFORMA_TRIBUTARIA FROM DURNA.CONFIG_DURNA",
                                  "SELECT INICIO_VIGOR_REF_TRIBUTARIA FROM DURNA.CONFIG_DURNA"};
    auto idNfe = f.conn->Prepare(
        "SELECT ID_NOTA_FISCAL FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    idNfe->Bind("N", f.nota);
    idNfe->Step();
    const rtl::Variant nfe = idNfe->Value(0);
    std::vector<std::string> todos(std::begin(sqls), std::end(sqls));
    todos.insert(todos.end(), std::begin(janela), std::end(janela));
    for (const std::string& sql : todos) {
        auto prepared = f.conn->Prepare(sql);
        const std::vector<std::string> nomes = prepared->ParamNames();
        const std::string texto = f.conn->TranslateSql(sql);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db::sqlite::RawHandle(*f.conn), texto.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return nullptr;
        for (size_t i = 0; i < nomes.size(); ++i) {
            const std::string& n = nomes[i];
            const rtl::Variant v = n == "VERSAO_XML_NFE"                 ? rtl::Variant("4.00")
                                   : n == "ID_NOTA_FISCAL"               ? nfe
                                   : n == "FRETE"                        ? rtl::Variant(0)
                                   : n == "CODIGO_PAIS"                  ? rtl::Variant(1058)
                                   : n == "CODIGO_EMPRESA"               ? rtl::Variant(1)
                                   : n == "SEQUENCIAL_CATEGORIA_ENTRADA" ? rtl::Variant(1)
                                   : n == "USUARIO"                      ? rtl::Variant("NOTAS")
                                                                         : rtl::Variant(f.nota);
            db::sqlite::BindVariant(st, static_cast<int>(i + 1), v);
        }
        c->st.push_back(st);
    }
    return c;
}

double bestBare = std::numeric_limits<double>::max();
double bestForm = std::numeric_limits<double>::max();

// One iteration runs both sides, so the two measure under the same conditions.
void BM_AbreNota(benchmark::State& state) {
    auto& f = fixture();
    auto comandos = Prepara(f);
    if (!comandos || f.linhaGrade < 0) {
        state.SkipWithError("set-up failed");
        return;
    }
    vcl::Input::ClickCell(*f.janela->cxDBTNotas, f.linhaGrade, *f.janela->DocumentoConsulta);
    int itens = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        size_t bytes = 0;
        for (sqlite3_stmt* st : comandos->st) {
            sqlite3_reset(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
        }
        benchmark::DoNotOptimize(bytes);
        bestBare =
            std::min(bestBare, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());

        double aberta = 0;
        f.ui->ExpectModal("F_NotasEntradaDetalhe", [&](vcl::TCustomForm& form) {
            aberta = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            itens = F_NotasEntradaDetalhe->Q_Item_Entrada->RecordCount();
            form.ModalResult = vcl::mrCancel;
        });
        t0 = std::chrono::steady_clock::now();
        vcl::Input::Click(*f.janela->B_Altera);
        bestForm = std::min(bestForm, aberta);
    }
    state.counters["items"] = itens;
}

BENCHMARK(BM_AbreNota)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { fixture(); },
        [] {
            if (bestBare < std::numeric_limits<double>::max() &&
                bestForm < std::numeric_limits<double>::max())
                bench::PrintGoal("noteform_open", bestForm / bestBare, 1.3);
        });
}
