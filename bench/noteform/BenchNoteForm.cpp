// Opening the note form on a note of 2,000 supply items from the main window, up to the form's show,
// against the very statements the window and the form ran up to the show (recorded once through the
// recording driver, each with the values bound to it) replayed bare through sqlite3_step, each stepped as
// far as the form had stepped it by the show (the items query reads only the grid's first window); both
// sides interleaved in one run.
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
#include "bench/support/RecordedStatements.h"
#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/HostDatabase.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "platform/db/sqlite/Driver.h"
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
    std::unique_ptr<bench::BareReplay> bare;
    size_t gravados = 0;
    size_t passos = 0; // the queries' steps up to the show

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
        bench::InstallRecordingDriver(); // the data layer's connections only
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
        if (linhaGrade >= 0) {
            // What the window and the form run from the click up to the show.
            vcl::Input::ClickCell(*janela->cxDBTNotas, linhaGrade, *janela->DocumentoConsulta);
            std::vector<bench::RecordedRun> runs;
            ui->ExpectModal("F_NotasEntradaDetalhe", [&](vcl::TCustomForm& form) {
                runs = bench::StopRecording();
                form.ModalResult = vcl::mrCancel;
            });
            bench::StartRecording();
            vcl::Input::Click(*janela->B_Altera);
            gravados = runs.size();
            for (const auto& r : runs)
                passos += r.steps;
            bare = std::make_unique<bench::BareReplay>(*conn);
            bare->Add(runs);
        }
        std::fprintf(
            stderr,
            "note %lld with %d supply items, grid row %d, %zu statements and %zu steps up to the show\n",
            nota, kItens, linhaGrade, gravados, passos);
    }
    ~Fixture() {
        bare.reset();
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

double bestBare = std::numeric_limits<double>::max();
double bestForm = std::numeric_limits<double>::max();

// One iteration runs both sides, so the two measure under the same conditions.
void BM_AbreNota(benchmark::State& state) {
    auto& f = fixture();
    if (!f.bare || f.gravados == 0) {
        state.SkipWithError("set-up failed");
        return;
    }
    vcl::Input::ClickCell(*f.janela->cxDBTNotas, f.linhaGrade, *f.janela->DocumentoConsulta);
    int itens = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f.bare->Run(0));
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
    state.counters["statements"] = static_cast<double>(f.gravados);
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
