// Notes printed on the pre-printed form: the templates read from the database (and the ones refused), the
// number confirmation, the checks of the selection, the printout on the PDF device and the printed mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "edoc/ItensComboEdoc.h"
#include "edoc/aux/U_eDocValidaNumeroNota.h"
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/print/ImpressaoFormularioSQL.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "hostdb/DemoImpressao.h"
#include "platform/db/DBTables.h"
#include "platform/print/Printing.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;

namespace {

namespace TF = TextosFormulario;

// A report owning the two pipelines a template names.
struct RelatorioComPipelines {
    // The report owns both queries, so its FindComponent resolves them by name and they are
    // released with it. They are never opened here.
    report::TQuickRep relatorio{nullptr};
    RelatorioComPipelines() {
        for (const char* nome : {"RBpp_NotaFiscal", "RBpp_ItemNota"})
            rtl::NewOwned<db::TQuery>(&relatorio)->SetName(nome);
    }
};

// Inserts the fragment before the last "end" of the demo template, the one that closes the root
// object, so the fragment becomes part of the report itself. The demo text must therefore keep
// finishing with that "end".
std::string ComTrecho(const std::string& dentroDoRelatorio) {
    std::string modelo = hostdb::kModeloNotaDemo;
    return modelo.insert(modelo.rfind("end"), dentroDoRelatorio);
}

TEST(ModeloNotaFiscal, ModeloDemoCriaAsFaixasSobreAsPipelines) {
    RelatorioComPipelines r;
    CarregarModeloNota(r.relatorio, hostdb::kModeloNotaDemo, "demo");
    ASSERT_EQ(r.relatorio.Bands().size(), 3u);
    // The template refers to its data by component name; loading has to turn that name into the
    // very query the report owns.
    EXPECT_EQ(r.relatorio.DataSet, r.relatorio.FindComponent("RBpp_ItemNota"));
    EXPECT_DOUBLE_EQ(r.relatorio.Page.PaperWidthMm, 180);
}

TEST(ModeloNotaFiscal, ModeloComCodigoOuOutroComponenteERecusado) {
    // An event is refused by object and property name, as in "Extra.OnPrint", and a foreign
    // component or root by its class name. The blank text is a case of its own.
    const struct {
        const char* nome;
        std::string texto;
        const char* motivo; // a part of the refusal
    } casos[] = {
        {"evento do relatório", ComTrecho("  BeforePrint = NotaBeforePrint\n"), "Nota.BeforePrint"},
        {"evento de uma faixa", ComTrecho("  object Extra: TQRBand\n    OnPrint = ExtraPrint\n  end\n"),
         "Extra.OnPrint"},
        {"módulo de código", ComTrecho("  object Codigo: TraCodeModule\n    Script = 'DeleteFile'\n  end\n"),
         "TraCodeModule"},
        {"consulta embutida",
         ComTrecho("  object Q: TQuery\n    SQL.Strings = ('DELETE FROM DURNA_NFE.NOTA_FISCAL')\n  end\n"),
         "TQuery"},
        {"raiz que não é relatório", "object F: TForm\nend\n", "TForm"},
        {"vazio", "  \n", "vazio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        RelatorioComPipelines r;
        try {
            CarregarModeloNota(r.relatorio, c.texto, "Modelo X");
            ADD_FAILURE() << "accepted";
        } catch (const rtl::Exception& e) {
            // The label passed to the loader has to appear beside the reason, so that a user with
            // several templates can tell which one was refused.
            EXPECT_NE(e.Message.find("Modelo X"), std::string::npos) << e.Message;
            EXPECT_NE(e.Message.find(c.motivo), std::string::npos) << e.Message;
        }
        // ComTrecho puts the offending part after the demo's own bands, so an empty list shows
        // that those earlier, acceptable bands were not left behind either.
        EXPECT_TRUE(r.relatorio.Bands().empty()); // nothing of a refused template is created
    }
}

TEST(ModeloNotaFiscal, DesabilitarItemDoComboDuasVezesMarcaUmaVez) {
    TComboBox combo(nullptr);
    combo.Items->Add("Normal");
    combo.Items->Add("FS-DA");
    // The second pass finds an item already marked and must not append the suffix again.
    for (int vez = 0; vez < 2; ++vez)
        desabilitarItemCombo(combo, 1, true);
    EXPECT_EQ(combo.Items->Get(1), "FS-DA (Desabilitado)");
    EXPECT_TRUE(itemDesabilitado(combo, 1));
    // Enabling an item that was never disabled is harmless: it simply stays enabled.
    desabilitarItemCombo(combo, 0, false);
    EXPECT_FALSE(itemDesabilitado(combo, 0));
}

class FormularioTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
        // This folder is kept outside the fixture, which is why TearDown clears it before the base
        // class cleans up; a later test would otherwise print into this one's directory.
        print::SetPdfFolder(Dir() + "/pdf");
        std::filesystem::create_directories(Dir() + "/pdf");
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
        Db().Execute("INSERT INTO DURNA_FIS.LAYOUT_NOTA_FISCAL VALUES (3, 'Formulário', :L)",
                     {{"L", std::string(hostdb::kModeloNotaDemo)}});
        // Without a WHERE clause every sales category gets template 3, so whichever category a
        // test note falls in can be printed.
        Db().Execute("UPDATE DURNA_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 3");
    }
    void TearDown() override {
        print::SetPdfFolder("");
        EdocJanelaFixture::TearDown();
    }
    // Counts the directory entries, one for each printout. The iterator throws when the directory
    // is missing, so SetUp has to create it first.
    size_t Pdfs() {
        const auto it = std::filesystem::directory_iterator(Dir() + "/pdf");
        return static_cast<size_t>(std::distance(begin(it), end(it)));
    }
    // Confirms the number in the dialog (after the tries that it refuses).
    void ConfirmaNumero(const std::string& numero, std::vector<std::string> recusados = {}) {
        // The dialog opens only after this function has returned, during the click that prints, so
        // the number and the refused tries are captured by copy. Call this before that click.
        ui->ExpectModal("TF_eDocValidaNumeroNota", [=, this](TCustomForm& d) {
            auto& dialogo = dynamic_cast<TF_eDocValidaNumeroNota&>(d);
            for (const std::string& r : recusados) {
                // A blank try gets the "inform" message, while a wrong number gets one built from
                // the typed and the expected numbers. With {"", "730"} for note 731 the dialog
                // shows first one, then the other.
                ui->ExpectMessage(r.empty() ? std::string(TextosValidaNumeroNota::kInforme)
                                            : TextosValidaNumeroNota::kDiferente + r +
                                                  TextosValidaNumeroNota::kSequencia + numero +
                                                  TextosValidaNumeroNota::kVerifique);
                dialogo.Edit1->Text = r;
                Input::Click(*dialogo.SpeedButton2);
                // A refusal leaves the modal result unset, so the dialog stays open for the next
                // try.
                EXPECT_EQ(dialogo.ModalResult(), mrNone);
            }
            dialogo.Edit1->Text = numero;
            Input::Click(*dialogo.SpeedButton2);
        });
    }
};

// An outgoing note takes the template of its sales category, an incoming one that of its entry category,
// even where the same number names a sales category too.
TEST_F(FormularioTest, ModeloPelaCategoriaDeSaidaOuDeEntrada) {
    // The new entry category takes the lowest sales category number, so one number exists in both
    // tables with templates 3 and 7. Reading the wrong table would then give the wrong template
    // and not an empty result.
    Db().Execute("INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
                 " ID_LAYOUT_NOTA_FISCAL) SELECT MIN(SEQUENCIAL_CATEGORIA_PEDIDO), 'Entrada de Devolução', 7"
                 " FROM DURNA_VEN.CATEGORIA_PEDIDO");
    nfeteste::AdicionaNota(Db(), {.id = 811, .numero = 811});
    // The note keeps the same category number in both cases and only the document type changes: 1
    // reads the sales category and gets template 3, 0 reads the entry category and gets template
    // 7.
    const struct {
        int tipo;
        int layout;
        bool entrada;
    } casos[] = {{1, 3, false}, {0, 7, true}};
    for (const auto& c : casos) {
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = :T, CATEGORIA ="
                     " (SELECT MIN(SEQUENCIAL_CATEGORIA_PEDIDO) FROM DURNA_VEN.CATEGORIA_PEDIDO)"
                     " WHERE ID_NOTA_FISCAL = 811",
                     {{"T", c.tipo}});
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        // The test runs the query text of the printing code itself, so changing its columns or its
        // parameter name shows up here.
        q.SQL().SetText(ImpressaoFormularioSQL::Q_NotaFiscal);
        q.ParamByName("id_nota_fiscal").SetValue(rtl::Variant(811));
        q.Open();
        EXPECT_EQ(q.FieldByName("ID_LAYOUT_NOTA_FISCAL")->AsInteger(), c.layout) << c.tipo;
        EXPECT_EQ(q.FieldByName("DESC_CATEGORIA")->AsString() == "Entrada de Devolução", c.entrada) << c.tipo;
    }
}

TEST_F(FormularioTest, NotaEmDigitacaoSaiNoFormularioEFicaImpressa) {
    nfeteste::AdicionaNota(Db(), {.id = 731, .itens = 2});
    std::vector<std::string> textos;
    Abre(1, 731, [&](TF_eDocBase& f) {
        auto& nativo = dynamic_cast<TF_eDoc_Nativo&>(f);
        ConfirmaNumero("731", {"", "730"});
        Input::Click(*nativo.btnImprimeNota);
        ASSERT_NE(nativo.impressaoFormulario().CurrentReport, nullptr);
        // The report stays available after the click, so its pages can be laid out again and their
        // texts read without opening the PDF.
        const auto paginas = nativo.impressaoFormulario().CurrentReport->Prepare();
        ASSERT_EQ(paginas.Pages.size(), 1u);
        textos = paginas.Pages[0].Texts();
        EXPECT_TRUE(rtl::StartsText(TextosImpressao::kImpressoEmArquivo, Log(f).back())) << Log(f).back();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Printing the form is what takes this note from typing to "A"; nothing is sent for
    // authorisation in this test.
    EXPECT_EQ(Situacao(731), "A");
    EXPECT_EQ(Pdfs(), 1u);
    ASSERT_TRUE(print::FindForm(TF::kFormulario));
    // The form is registered with the template's paper width: 180 mm gives 18 cm.
    EXPECT_EQ(print::FindForm(TF::kFormulario)->WidthCm, 18);
    for (const std::string& t :
         {std::string("731"), std::string("15/01/2026"), std::string("500.00"), std::string("1000.00")})
        EXPECT_TRUE(std::find(textos.begin(), textos.end(), t) != textos.end()) << t;
}

TEST_F(FormularioTest, SelecaoOuCategoriaSemModeloNaoImprimeNada) {
    nfeteste::AdicionaNota(Db(), {.id = 732, .itens = 1});
    // The flag tells where the operation stops. A note out of typing is refused before the number
    // dialog, while a missing template is noticed only after the number was confirmed.
    const struct {
        const char* nome;
        const char* sql;
        std::string mensagem;
        bool confirma;
    } casos[] = {
        {"fora de digitação", "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C'", TF::kSomenteDigitacao,
         false},
        {"categoria sem modelo", "UPDATE DURNA_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = NULL",
         TF::layoutNaoCadastrado("Venda online"), true},
        {"modelo apagado", "DELETE FROM DURNA_FIS.LAYOUT_NOTA_FISCAL",
         TF::layoutNaoCadastrado("Venda online"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string situacao = c.confirma ? "D" : "C";
        // The note and the category link are restored before each case, but a deleted template is
        // not, so the case that deletes it has to stay last.
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D'");
        Db().Execute("UPDATE DURNA_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 3");
        Db().Execute(c.sql);
        Abre(1, 732, [&](TF_eDocBase& f) {
            if (c.confirma)
                ConfirmaNumero("732");
            ui->ExpectMessage(c.mensagem);
            Input::Click(*f.btnImprimeNota);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Situacao(732), situacao);
        EXPECT_EQ(Pdfs(), 0u);
    }
}

// The server manager swallows a template it cannot load: no error leaves the button, nothing is printed,
// the note stays in typing and its tick is back on the reopened list.
TEST_F(FormularioTest, OServidorEngoleOErroDaImpressao) {
    UsaServidor();
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1");
    nfeteste::AdicionaNota(Db(), {.id = 734, .itens = 1});
    // The stored text has a form as its root, which the loader refuses, so the failure comes from
    // the template and not from a missing row.
    Db().Execute("UPDATE DURNA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = 'object F: TForm' || CHR(10) || 'end'");
    Abre(1, 734, [&](TF_eDocBase& f) {
        EXPECT_FALSE(f.Nativo);
        ConfirmaNumero("734");
        EXPECT_NO_THROW(Input::Click(*f.btnImprimeNota));
        // The list was reopened, so the cursor may stand on another note; the row is located
        // before its tick is read.
        ASSERT_TRUE(f.Q_NFe->Locate("ID_NOTA_FISCAL", rtl::Variant(734)));
        EXPECT_EQ(f.Q_NFe->FieldByName("SEL")->Value().AsInteger(0), 1);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(734), "D");
    EXPECT_EQ(Pdfs(), 0u);
}

TEST_F(FormularioTest, SoANotaImpressaEConfirmadaECancelada) {
    nfeteste::AdicionaNota(Db(), {.id = 733, .itens = 1});
    // The database cancellation needs both a printed note and a confirmed answer. With situation
    // "D" even a confirmed answer ends in the message.
    const struct {
        const char* situacao;
        bool confirmada;
        bool cancelada; // the database cancellation recorded
    } casos[] = {{"A", true, true}, {"A", false, false}, {"D", true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.confirmada ? " confirmada" : ""));
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = :S, JUSTIFICATIVA_CANCELAMENTO = NULL",
                     {{"S", std::string(c.situacao)}});
        Abre(1, 733, [&](TF_eDocBase& f) {
            if (std::string(c.situacao) != "A")
                ui->ExpectMessage(TF::kSomenteImpressa);
            // The answer is cleared and then filled by hand, so nothing of the previous case
            // remains and no dialog has to be driven.
            f.respostaCancelamento = {};
            f.respostaCancelamento.justificativa = "Nota impressa com erro";
            f.respostaCancelamento.cancelamento_nota = c.confirmada;
            f.impressaoFormulario().cancelarNotaImpressa(733);
        });
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(Value("SELECT JUSTIFICATIVA_CANCELAMENTO FROM DURNA_NFE.NOTA_FISCAL").AsString(),
                  c.cancelada ? "Nota impressa com erro" : "");
    }
}

} // namespace
