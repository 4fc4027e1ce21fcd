// The supply-item form as a user reaches it: the main window, the note form of a demo supply note,
// "Modifica" on its items, a change and the save; and the checks the form makes at its opening and close.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "notes/NotaEntradaItens.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/items/ItemIBSCBSPagina.h"
#include "notes/items/ItemSituacaoPagina.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/notes/items/NoteWindowFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;

namespace {

// The handlers are queued before the click that opens a form, because the click does not return
// until that form has closed. A test therefore does its work inside nested callbacks, and what it
// checks after AbreItem is what the closed forms left behind in the database and in erros.
class ItemSuprimentoTest : public NoteWindowFixture {
protected:
    // The items change the note's value; without the cost system the note has no distribution to match.
    void BeforeWindow() override { SetConfig("DATA_SISTEMA_CUSTO_NE", Variant()); }
    // Opens the note and, on its items tab, the item form of the first item; `work` acts on both.
    void AbreItem(const std::string& descricao,
                  const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem&)>& work,
                  const std::function<void(TF_NotasEntradaDetalhe&)>& antes = nullptr) {
        // The note is opened first and its items tab selected, because the button that opens the
        // item form acts on the row shown there. The item form's handler is queued last, just
        // before the click that needs it.
        AbreNota(descricao, [&](TF_NotasEntradaDetalhe& nota) {
            Input::SelectTab(*nota.PageControl1, *nota.TabSheet2);
            if (antes)
                antes(nota);
            ui->ExpectModal("F_NotasEntradaDetalheItem", [&](TCustomForm& i) {
                work(nota, static_cast<TF_NotasEntradaDetalheItem&>(i));
                // A save that succeeded has already set a result, and that one is kept. Otherwise
                // mrCancel ends the modal loop. A row still in edit then brings up the "Deseja
                // gravar" question, so such a test must either queue an answer to it or cancel the
                // row before its callback ends.
                if (i.ModalResult() == mrNone)
                    i.ModalResult = mrCancel;
            });
            Input::Click(*nota.Itens->b_modifica_item);
        });
    }
    // The key of the note with the demo description "origem M". A test that opens another note
    // cannot use it for its queries.
    long long Seq() const { return notas.at("origem M"); }
};

TEST_F(ItemSuprimentoTest, APurchaseQuantityChangeIsSavedAndTheTaxesRegenerated) {
    // With the tax rows removed beforehand, a count above zero after the save can only come from
    // rows the save itself wrote.
    Db().Execute("DELETE FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                 {{"S", Variant(Seq())}});
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        EXPECT_EQ(item.Caption(), "Detalhes Item Entrada - Suprimentos");
        EXPECT_TRUE(nota.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->ReadOnly());
        EXPECT_EQ(item.PageControl1->ActivePage(), item.TabSheet1);
        // The quantities are shown, not edited, on this form: the row takes the new quantity as its exit
        // would.
        db::TField* qtd = nota.Q_Item_Entrada->FieldByName("QUANTIDADE_CONVERSAO");
        // The demo item holds 200, so the row now has 210, the figure expected from the database
        // at the end.
        qtd->SetAsFloat(qtd->AsFloat() + 10);
        // Setting the field moves no focus, so the edit's exit handler is called by hand to run
        // what follows a typed quantity.
        item.DBEdit10Exit(item.DBEdit10);
        Input::Click(*item.B_Grava);
        EXPECT_EQ(nota.Q_Item_Entrada->State(), db::dsBrowse); // saved, and the form closed
    });
    // An error raised inside the forms is collected in erros instead of reaching the test body, so
    // it has to be looked for explicitly.
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    // The item with the lowest number is the one AbreItem opens, so the inner SELECT finds the row
    // that was just edited.
    EXPECT_EQ(
        Value(
            "SELECT MIN(QUANTIDADE_CONVERSAO) FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S"
            " AND SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :S)",
            {{"S", Variant(Seq())}})
            .AsFloat(),
        210);
    EXPECT_GT(Value("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                    {{"S", Variant(Seq())}})
                  .AsInteger(0),
              0);
}

// The counterpart of the previous test: the same rows are deleted and the same button clicked, but
// no field is touched. The count staying at zero shows that a change triggers the regeneration,
// not the click on save.
TEST_F(ItemSuprimentoTest, SavedUnchangedRegeneratesNothing) {
    Db().Execute("DELETE FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                 {{"S", Variant(Seq())}});
    AbreItem("origem M",
             [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) { Input::Click(*item.B_Grava); });
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                    {{"S", Variant(Seq())}})
                  .AsInteger(0),
              0);
}

TEST_F(ItemSuprimentoTest, ARefusedRuleKeepsTheFormOpenAndWritesNothing) {
    // Read before the form opens, to be compared with the same sum once the form has closed.
    const Variant antes =
        Value("SELECT SUM(ICMS_DIFERIDO) FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
              {{"S", Variant(Seq())}});
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        // A situation with deferral: leaving the rate edit on saving keeps the typed deferral.
        nota.Q_Item_Entrada->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("051");
        // 120 is above the 100% limit, so saving has to stop at this rule.
        nota.Q_Item_Entrada->FieldByName("ICMS_DIFERIDO")->SetAsFloat(120);
        // Both messages appear while the click is being handled, so they are queued ahead of it:
        // first the notice about the recalculated IBS/CBS values, then the refusal.
        ui->ExpectMessage("serão atualizados!");
        ui->ExpectMessage("não pode ser maior 100%");
        Input::Click(*item.B_Grava);
        // No modal result means the form is still open, and dsEdit means the row was not posted.
        EXPECT_EQ(item.ModalResult(), mrNone);
        EXPECT_EQ(nota.Q_Item_Entrada->State(), db::dsEdit);
        EXPECT_EQ(nota.Q_Item_Entrada->FieldByName("ICMS_DIFERIDO")->AsFloat(),
                  120); // the user's value stays
        // The row is still in edit when AbreItem cancels the form, so closing asks whether to
        // save. Answering no throws away the 120.
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    // SUM skips nulls and is null when no row has a value, so a deferral written to a note that
    // had none would turn the result from null to a number.
    EXPECT_TRUE(
        Value("SELECT SUM(ICMS_DIFERIDO) FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
              {{"S", Variant(Seq())}})
            .IsNull() == antes.IsNull());
}

TEST_F(ItemSuprimentoTest, OpensAsItsExpectedDump) {
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        // The expected text sits in the source tree and is found through NOTAS_SOURCE_DIR, so the
        // test does not depend on the directory it runs from. An intended change to what the dump
        // shows needs that text updated too.
        const auto r =
            MatchDump(DumpForm(item), std::string(NOTAS_SOURCE_DIR) +
                                          "/tests/notes/items/expected/F_NotasEntradaDetalheItem.txt");
        EXPECT_TRUE(r.Ok) << r.Message;
        EXPECT_TRUE(layout::LaidOut(item));
        EXPECT_TRUE(layout::Contained(item)); // the tax pages within their group
    });
}

} // namespace

namespace {

// Runs a table of edits through the real save button, opening the form anew for each. Every case
// works on the same item and the accepted ones are really saved, so later cases start from what
// earlier ones stored. Reordering the table can change which rule a case meets, and the checks
// after the loop depend on those saved values.
TEST_F(ItemSuprimentoTest, SupplySaveRules) {
    // The ST cases need a situation flagged for tax substitution but not for deferral, so that the
    // ST rules are met without the deferral ones.
    Db().Execute(
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('010', 'Com ST', 0, 1, 1)");
    using Campos = std::vector<std::pair<const char*, Variant>>;
    struct Caso {
        const char* nome;
        Campos campos;
        const char* mensagem; // nullptr: saved
        const char* foco;     // the control focused after the message
        int remessa = 0;      // the category requires the shipment note
    };
    // The pairs mark the edges of each rule. A deferral of 100 is saved and 100.5 refused, so the
    // limit itself is allowed. With situation 010 the missing base is reported first; once the
    // base is 100, the missing rate is reported instead. An ST value of 5 needs a format, and the
    // format then decides which other values are required: format 2 asks for base, rate and value,
    // format 1 for the withheld value.
    const Caso casos[] = {
        {"deferral 0", {{"ICMS_DIFERIDO", Variant(0)}}, nullptr, nullptr},
        {"deferral 100", {{"ICMS_DIFERIDO", Variant(100)}}, nullptr, nullptr},
        {"deferral above 100",
         {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("051")}, {"ICMS_DIFERIDO", Variant(100.5)}},
         "não pode ser maior 100%",
         nullptr},
        {"deferral below 0",
         {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("051")}, {"ICMS_DIFERIDO", Variant(-1)}},
         "Menor que 0(zero)%",
         nullptr},
        {"ST without base",
         {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("010")}},
         "Informe Base Calculo ICMS ST ",
         "DbEdtBaseCalculoAproveitamentoICMSST"},
        {"ST without rate",
         {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("010")}, {"BASE_CALCULO_ICMS_ST", Variant(100)}},
         "Informe Aliquota ICMS ST ",
         "DbEdtAliquotaAproveitamentoICMSST"},
        {"ST value without format",
         {{"VALOR_ICMS_ST", Variant(5)}},
         "é Obrigatório Informar o Formato!",
         "DBLCBFormatoICMSST"},
        {"format 2 without base",
         {{"VALOR_ICMS_ST", Variant(5)}, {"FORMATO_ICMS_ST_RETIDO", Variant(2)}},
         "é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
         "DBLCBFormatoICMSST"},
        {"format 1 without withheld value",
         {{"VALOR_ICMS_ST", Variant(5)}, {"FORMATO_ICMS_ST_RETIDO", Variant(1)}},
         "é Obrigatório Informar o valor de ICMS ST!",
         "DBLCBFormatoICMSST"},
        {"format 1 complete",
         {{"VALOR_ICMS_ST", Variant(5)},
          {"FORMATO_ICMS_ST_RETIDO", Variant(1)},
          {"VALOR_ICMS_ST_RETIDO", Variant(5)}},
         nullptr,
         nullptr},
        {"shipment note required",
         {{"SEQUENCIAL_NOTA_SAIDA", Variant(0)}},
         "obrigatório o preenchimento da Nota Remessa!",
         nullptr,
         1},
        {"shipment note cleared", {{"SEQUENCIAL_NOTA_SAIDA", Variant(77)}}, nullptr, nullptr},
        {"NCM 99 passes", {{"NCM_ITEM", Variant("99887766")}}, nullptr, nullptr},
        {"unknown NCM", {{"NCM_ITEM", Variant("12345678")}}, "NCM desconhecido!", nullptr},
        {"lots differ",
         {{"UTILIZA_LOTE_VALIDADE", Variant("S")}},
         "divergente da Quantidade do Lote!",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
            // Stands for the category's setting. With 1, a shipment note of 0 is refused; with 0,
            // the typed 77 is dropped and the save goes through, which the null check after the
            // loop confirms.
            nota.vRealizaApontamentoRetornoNotaRemessa = c.remessa;
            db::TDataSet* row = nota.Q_Item_Entrada;
            for (const auto& [campo, valor] : c.campos)
                row->FieldByName(campo)->SetValue(valor);
            // A situation typed is left, which opens its fields and re-checks the IBS/CBS values once.
            if (row->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString() != "000") {
                ui->ExpectMessage("As alíquotas e valores de IBS e CBS serão atualizados!");
                // The fields were set in code, so the exit a user would cause by leaving the
                // situation is called directly. Its notice is queued just before, ahead of the
                // case's own message.
                item.PaginaSituacao->DBEdit23Exit(item.DBEdit23);
            }
            if (c.mensagem)
                ui->ExpectMessage(c.mensagem);
            Input::Click(*item.B_Grava);
            // An accepted case ends here with the row posted. The return leaves only this
            // callback, and the loop goes on with the next case.
            if (!c.mensagem) {
                EXPECT_EQ(row->State(), db::dsBrowse);
                return;
            }
            EXPECT_EQ(row->State(), db::dsEdit);
            // Cases with no control named say nothing about where the focus goes, so it is not
            // checked for them.
            if (c.foco) {
                EXPECT_EQ(item.ActiveControl(), item.FindComponent(c.foco));
            }
            row->Cancel(); // leaves without the close question
        });
    }
    // Reads one column of the edited item from the database after all cases have run, so it shows
    // the sum of the accepted saves.
    auto valor = [&](const char* coluna) {
        return Value(
            std::string("SELECT ") + coluna +
                " FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN("
                "SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S)",
            {{"S", Variant(Seq())}});
    };
    EXPECT_TRUE(valor("SEQUENCIAL_NOTA_SAIDA").IsNull()); // the category does not ask for it
    // Saved through the NCM_ITEM field by the "NCM 99 passes" case. The unknown code tried
    // afterwards was refused and left no trace.
    EXPECT_EQ(valor("NCM").AsString(), "99887766");
    // Stored by the "format 1 complete" case and kept through the later saves.
    EXPECT_EQ(valor("VALOR_ICMS_ST_RETIDO").AsFloat(), 5);
}

// Opens the form twice under opposite settings and checks what is enabled, visible and active each
// time. The note's origin, the country, the reform date and the category flag all change together,
// and each is set before the opening whose result it affects.
TEST_F(ItemSuprimentoTest, OpeningByOriginCountryReformAndCategory) {
    // With no WHERE clause the flag is set on all categories, so it applies whichever one the note
    // uses.
    Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_QUANTIDADE_CAIXA = 1");
    SetConfig("CODIGO_PAIS_EMPRESA", Variant(5860));
    SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant("01/01/2020"));
    AbreItem("origem R", [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        EXPECT_FALSE(item.Panel1->Enabled());
        EXPECT_FALSE(item.TabSheet1->Enabled());
        EXPECT_FALSE(item.TabSheet2->Enabled());
        EXPECT_FALSE(item.b_ModificaLote->Enabled());
        EXPECT_EQ(item.PageControl2->ActivePage(), item.TabIVA);
        EXPECT_FALSE(item.TabICMS->TabVisible());
        EXPECT_FALSE(item.cbIcms->Visible());
        EXPECT_EQ(item.GroupBox4->Height(), 45);
        EXPECT_TRUE(item.TabIBSCBS->TabVisible());
        EXPECT_TRUE(item.DBEdit19->Visible());
    });
    // The second opening needs the other side of each choice: country 1058, no reform date and the
    // category flag back at 0. The ICMS page then replaces the IVA page, and the group box is 166
    // high instead of 45.
    SetConfig("CODIGO_PAIS_EMPRESA", Variant(1058));
    SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant());
    Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_QUANTIDADE_CAIXA = 0");
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        EXPECT_TRUE(item.Panel1->Enabled());
        EXPECT_EQ(item.PageControl2->ActivePage(), item.TabICMS);
        EXPECT_FALSE(item.TabIVA->TabVisible());
        EXPECT_EQ(item.GroupBox4->Height(), 166);
        EXPECT_FALSE(item.TabIBSCBS->TabVisible());
        EXPECT_FALSE(item.DBEdit19->Visible());
    });
}

// Covers moves into and out of situation 061. Between 061 and 000 the change is refused because of
// the single-phase taxation itself; between 061 and 015, in either direction, because it would
// affect the note's total.
TEST_F(ItemSuprimentoTest, SinglePhaseSituationChangesAreRefused) {
    struct Caso {
        const char* antes;
        const char* depois;
        const char* mensagem;
    } casos[] = {{"061", "000", "é de Tributação Monofásica e não pode ser modificada"},
                 {"000", "061", "NÃO é de Tributação Monofásica"},
                 {"061", "015", "reflete no Valor Total da Nota"},
                 {"015", "061", "reflete no Valor Total da Nota"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.depois);
        // The starting situation is written to the database before the form opens, so the row
        // loads it as its old value and the field set below becomes the new one.
        Db().Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = :C",
                     {{"C", Variant(c.antes)}});
        AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
            nota.Q_Item_Entrada->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(c.depois);
            ui->ExpectMessage(c.mensagem);
            // Focusing the situation leaves the rate edit, whose field enabling computes the fuel's values.
            if (std::string(c.depois) == "061")
                ui->ExpectMessage("serão atualizados!");
            // The check is called directly instead of through a save. It shows its message and
            // then raises EAbort, which stops the caller without reporting a second error.
            EXPECT_THROW(item.PaginaSituacao->VerificaTrocaSituacaoMonofasica(), rtl::EAbort);
            // The refused situation is still in the edited row, so closing asks about saving, and
            // the answer no discards it.
            ui->ExpectMessage("Deseja gravar", mrNo);
        });
    }
}

} // namespace
namespace {

TEST_F(ItemSuprimentoTest, AllocationAgainstTheItemsValue) {
    // The category asks for the allocation: an item without allocation rows is refused ("0,00" allocated).
    Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1");
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        EXPECT_TRUE(item.TabSheet2->TabVisible());
        // The text carries both compared figures in Brazilian format: nothing allocated against an
        // item value of 1050.
        ui->ExpectMessage(
            "O total do rateio custo ( 0,00 ) não confere com o \nvalor da nota ( 1.050,00 ) !");
        EXPECT_THROW(item.Verifica_Rateio(), rtl::EAbort);
        EXPECT_EQ(nota.Q_Item_Entrada->State(), db::dsEdit);
        // With no merchandise value nothing is compared.
        nota.Q_Item_Entrada->FieldByName("VALOR_MERCADORIA")->SetAsFloat(0);
        EXPECT_NO_THROW(item.Verifica_Rateio());
        // Drops the zeroed merchandise value and takes the row out of edit, so the form can close
        // without asking to save.
        nota.Q_Item_Entrada->Cancel();
        Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 0");
    });
}

} // namespace

namespace {

TEST_F(ItemSuprimentoTest, ValueChangesAskForTheIbsCbsRecheck) {
    // Declared outside AbreItem because the hook set below holds a reference to it, and the list
    // must live as long as the note form may call that hook.
    std::vector<rtl::TObject*> chamadas;
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem&) {
        // The open form's re-check, standing in for the one the form hooked up.
        nota.vRecalculaIBSCBS = [&](rtl::TObject* s, bool foco, bool validar) {
            // A re-check started by a changed value must neither move the focus nor validate,
            // since the user may be in the middle of typing elsewhere.
            EXPECT_FALSE(foco);
            EXPECT_FALSE(validar);
            chamadas.push_back(s);
        };
        db::TDataSet* row = nota.Q_Item_Entrada;
        row->FieldByName("ICMS_DIFERIDO")->SetAsFloat(5); // not a value the reform reads
        EXPECT_TRUE(chamadas.empty());
        row->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(99);
        // Asserted rather than expected, because the next line reads the first element. One
        // changed value must lead to exactly one call, with the item's data source as sender.
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0], nota.DS_Item_Entrada);
        row->Cancel();
    });
}

// validaNcm needs no open form. One message is queued, for the empty code, and Done at the end
// confirms that it was shown.
TEST_F(ItemSuprimentoTest, NcmCheck) {
    ui->ExpectMessage("NCM desconhecido!");
    EXPECT_THROW(validaNcm(""), rtl::EAbort); // an empty code is looked up, and fails
    EXPECT_NO_THROW(validaNcm("99"));
    EXPECT_NO_THROW(validaNcm("02023000")); // digits against "0202.30.00"
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace

namespace {

TEST_F(ItemSuprimentoTest, IbsCbsCodesNotFoundAreRefusedWithAMessage) {
    // Gives the lookups below a situation and a classification that exist, so the refusal and the
    // accepted path can both be tried on the same row.
    Db().Execute("INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_IBSCBS VALUES (200, 'Alíquota reduzida')");
    Db().Execute(
        "INSERT INTO DURNA_FIS.CCLASSTRIB (ID_CCLASSTRIB, CCLASSTRIB, DESCRICAO) VALUES (7, '200001',"
        " 'Redução de 30%')");
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* row = nota.Q_Item_Entrada;
        // 999 has no row in the table, so leaving the edit is refused. The same handler then
        // accepts 200, inserted above.
        row->FieldByName("CST_IBS_CBS")->SetAsString("999");
        ui->ExpectMessage(TextosNotasEntradaDetalheItem::kSitIbsCbsNaoEncontrada);
        EXPECT_THROW(item.PaginaIBSCBS->edtSitTribIBSCBSExit(&item), rtl::EAbort);
        row->FieldByName("CST_IBS_CBS")->SetAsString("200");
        item.PaginaIBSCBS->edtSitTribIBSCBSExit(&item);
        EXPECT_EQ(row->FieldByName("CST_IBS_CBS")->AsInteger(), 200);

        // The id starts at 1 so that its later change to 7 can be seen. It shows that the handler
        // looks up the typed code 200001 and stores the id of the row found.
        row->FieldByName("ID_CCLASSTRIB_IBS_CBS")->SetAsInteger(1);
        row->FieldByName("CLASSIFICACAO_TRIB_IBSCBS")->SetAsString("999999");
        ui->ExpectMessage(TextosNotasEntradaDetalheItem::kClassIbsCbsNaoEncontrada);
        EXPECT_THROW(item.PaginaIBSCBS->edtClasTribIBSCBSExit(&item), rtl::EAbort);
        row->FieldByName("CLASSIFICACAO_TRIB_IBSCBS")->SetAsString("200001");
        item.PaginaIBSCBS->edtClasTribIBSCBSExit(&item);
        EXPECT_EQ(row->FieldByName("ID_CCLASSTRIB_IBS_CBS")->AsInteger(), 7);
        row->Cancel();
    });
}

} // namespace

namespace {

// Takes the place of the commit step through OnCommit. It throws after the item has been posted,
// which is the moment a save has written data but not yet made it permanent.
void FalhaAoConfirmar(uint8_t) {
    throw rtl::Exception("falha ao confirmar");
}

// A failed commit has to undo the database without losing the user's work. The quantity goes from
// 200 to a typed 210, is written at post, and is 200 again in the database after the rollback,
// while the row returns to edit with 210 still pending.
TEST_F(ItemSuprimentoTest, ARolledBackSaveKeepsTheChangePendingWithTheUsersValues) {
    // Queries the database on each call, so the stored value can be compared while the form is
    // open and again after it has closed.
    auto quantidade = [&] {
        return Value("SELECT QUANTIDADE_CONVERSAO FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA ="
                     " (SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA WHERE "
                     "SEQUENCIAL_NOTA_ENTRADA = :S)",
                     {{"S", Variant(Seq())}})
            .AsFloat();
    };
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* row = nota.Q_Item_Entrada;
        row->FieldByName("QUANTIDADE_CONVERSAO")->SetAsFloat(210);
        item.OnCommit = FalhaAoConfirmar; // the item is written at post, then the commit fails
        Input::Click(*item.B_Grava);
        EXPECT_EQ(quantidade(), 200);        // the write at post was rolled back with the save
        EXPECT_EQ(row->State(), db::dsEdit); // the form stays on the row
        EXPECT_TRUE(row->UpdatesPending());  // and the change is pending again
        EXPECT_EQ(row->FieldByName("QUANTIDADE_CONVERSAO")->AsFloat(), 210);
        // Cancel only leaves the edit; the change made pending again is still cached, and
        // CancelUpdates drops it so that nothing is written as the forms close.
        row->Cancel();
        row->CancelUpdates();
    });
    // The failure must be reported exactly once, with its own text.
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], "falha ao confirmar");
    EXPECT_EQ(quantidade(), 200);
}

} // namespace

namespace {

TEST_F(ItemSuprimentoTest, ReleaseBoxesLockUntickThemselvesAndRecomputeOnlyWhenClicked) {
    // With no reform date the tax changes below bring up no IBS/CBS notice, so none is queued.
    SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant());
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* row = nota.Q_Item_Entrada;
        auto n = [&](const char* c) { return row->FieldByName(c)->AsFloat(); };
        // An ISS release without a rate unticks itself and keeps the value locked.
        row->FieldByName("BASE_CALCULO_ISS")->SetAsFloat(100);
        row->FieldByName("ALIQUOTA_ISS")->SetAsFloat(0);
        Input::SelectTab(*item.PageControl2, *item.TabISS);
        Input::Click(*item.chkLiberadoISS);
        EXPECT_FALSE(item.chkLiberadoISS->Checked());
        EXPECT_EQ(n("LIBERADO_VALOR_ISS"), 0);
        EXPECT_TRUE(item.DBEdit60->ReadOnly());

        // Releasing the ICMS base lets it be typed; unticking it by hand recomputes base, value and the
        // PIS/COFINS bases.
        Input::SelectTab(*item.PageControl2, *item.TabICMS);
        // The first click ticks the box, which marks the taxation as changed by hand and unlocks
        // the base edit.
        Input::Click(*item.chkLiberadaBaseICMS);
        EXPECT_EQ(n("TRIBUTACAO_ALTERADA_MANUAL"), 1);
        EXPECT_FALSE(item.DBEdit4->ReadOnly());
        // The bases are set to an implausible 1 so that the recomputation shows: after the second
        // click both must be above 1.
        row->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(1);
        row->FieldByName("BASE_CALCULO_PIS")->SetAsFloat(1);
        Input::Click(*item.chkLiberadaBaseICMS);
        EXPECT_EQ(n("TRIBUTACAO_ALTERADA_MANUAL"), 0);
        EXPECT_GT(n("BASE_CALCULO_ICMS"), 1);
        // The value must follow from the recomputed base and the rate: a base of 1000 at 18% would
        // give 180. The tolerance covers floating-point rounding.
        EXPECT_NEAR(n("VALOR_ICMS_NFE"), n("ICMS") * n("BASE_CALCULO_ICMS") / 100, 1e-9);
        EXPECT_GT(n("BASE_CALCULO_PIS"), 1);
        EXPECT_TRUE(item.DBEdit4->ReadOnly());

        // A release withdrawn in code runs its handler, which locks the edit but recomputes nothing.
        Input::Click(*item.chkLiberadoICMS);
        EXPECT_FALSE(item.DBEdit5->ReadOnly());
        // A planted value that no recomputation would give. It is still 5 after the box is
        // unticked in code, so only a real click recomputes.
        row->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(5);
        item.chkLiberadoICMS->Checked = false;
        EXPECT_EQ(n("LIBERADO_VALOR_ICMS_NFE"), 0);
        EXPECT_EQ(n("VALOR_ICMS_NFE"), 5);
        row->Cancel();
    });
}

TEST_F(ItemSuprimentoTest, IbsCbsReleasesBeforeTheReformAndTheParametrisationMessageOnce) {
    // A start date far in the future puts this half of the test before the reform.
    SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant("01/01/2099"));
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* row = nota.Q_Item_Entrada;
        row->FieldByName("VALOR_IBS_UF")->SetAsFloat(7);
        row->FieldByName("VALOR_CBS")->SetAsFloat(9);
        item.chkLiberadoValorCBS->Checked = true; // released: the typed value stays
        EXPECT_EQ(row->FieldByName("VALOR_CBS")->AsFloat(), 9);
        // Only the CBS box was released, so the IBS value of 7 is reset to zero while the CBS
        // value of 9 stays.
        EXPECT_EQ(row->FieldByName("VALOR_IBS_UF")->AsFloat(), 0);
        EXPECT_EQ(row->FieldByName("VALOR_IBS")->AsFloat(), 0);
        row->Cancel();
    });
    // From the reform's start the stored rates of the demo item differ from the parametrisation: the
    // first re-check of the opening says so and rewrites them, the next ones no longer compare.
    SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant("01/01/2020"));
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        // One notice is queued for three triggers: ticking the box, unticking it and changing the
        // ICMS value.
        ui->ExpectMessage("As alíquotas e valores de IBS e CBS serão atualizados!");
        item.chkLiberadoDifCBS->Checked = true;
        item.chkLiberadoDifCBS->Checked = false;
        nota.Q_Item_Entrada->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(1);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        nota.Q_Item_Entrada->Cancel();
    });
}

TEST_F(ItemSuprimentoTest, CfopPlaceRulesCreditsAndDiefList) {
    SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant());
    // State EX makes the note's supplier a foreign one, which the CFOP place rules depend on. It
    // has to be set before the notes are read again below.
    Db().Execute(
        "UPDATE DURNA_MAT.FORNECEDOR SET UF = 'EX' WHERE CODIGO_FORNECEDOR ="
        " (SELECT N.CODIGO_FORNECEDOR FROM DURNA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :S)",
        {{"S", Variant(Seq())}});
    Input::Click(*janela->b_executa); // the notes read again
    AbreItem("origem M", [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* row = nota.Q_Item_Entrada;
        // Imitates a user entering the CFOP edit, typing and leaving. Enter has to come before the
        // field is set, so that the exit can tell a changed CFOP from an untouched one.
        auto saiCfop = [&](int cfop) {
            item.PaginaSituacao->DBEdit22Enter(item.DBEdit22);
            row->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(cfop);
            item.PaginaSituacao->DBEdit22Exit(item.DBEdit22);
        };
        // An import CFOP for a foreign supplier passes, takes its credits and empties the DIEF list.
        saiCfop(3102);
        EXPECT_EQ(row->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString(),
                  "Compra para comercialização do exterior");
        EXPECT_EQ(row->FieldByName("CODIGO_BASE_CREDITO")->AsInteger(), 2);
        EXPECT_EQ(row->FieldByName("CODIGO_TIPO_CREDITO")->AsInteger(), 2);
        EXPECT_FALSE(item.lkpcb_Dief->Enabled());
        EXPECT_TRUE(row->FieldByName("OPERACAO_ST_DIEF")->IsNull());
        EXPECT_TRUE(item.tbDifal->TabVisible()); // a CFOP starting with 3
        // No PIS/COFINS observation on the CFOP: the credit boxes and their columns are cleared.
        EXPECT_EQ(row->FieldByName("CREDITA_PIS")->AsInteger(), 0);
        EXPECT_FALSE(item.cbCofins->Checked());
        // Left unchanged, the CFOP keeps the credit the user chose.
        row->FieldByName("CODIGO_BASE_CREDITO")->SetAsInteger(1);
        item.PaginaSituacao->DBEdit22Enter(item.DBEdit22);
        item.PaginaSituacao->DBEdit22Exit(item.DBEdit22);
        EXPECT_EQ(row->FieldByName("CODIGO_BASE_CREDITO")->AsInteger(), 1);
        // An outside-the-state CFOP is refused for a foreign supplier.
        ui->ExpectMessage(TextosNotasEntradaDetalheItem::kCfopExportacao);
        EXPECT_THROW(saiCfop(2102), rtl::EAbort);

        // The DIEF operations offered by place and ICMS ST value.
        struct Caso {
            const char* operacao;
            const char* local;
            double valor;
            std::vector<int> codigos; // after the "NULL" row
        };
        // For operation E, the place FE offers code 2 on top of the 3, 4 and 5 given for DE, as
        // long as the ST value is 0. With a value of 5 both places are left with code 1 alone.
        // Operation S offers nothing, not even the null row.
        for (const Caso& c : std::vector<Caso>{{"E", "DE", 0, {3, 4, 5}},
                                               {"E", "DE", 5, {1}},
                                               {"E", "FE", 0, {2, 3, 4, 5}},
                                               {"E", "FE", 5, {1}},
                                               {"S", "DE", 0, {}}}) {
            SCOPED_TRACE(std::string(c.local) + " " + std::to_string(c.valor));
            item.PaginaSituacao->configurarDief(c.operacao, c.local, c.valor);
            std::vector<int> codigos;
            bool primeiroNulo = false;
            for (item.qryDief->First(); !item.qryDief->Eof(); item.qryDief->Next()) {
                const Variant codigo = item.qryDief->FieldByName("CODIGO")->Value();
                // The null row counts as first only if no code has been collected before it, so
                // its position is checked here, before the list is sorted.
                if (codigo.IsNull())
                    primeiroNulo = codigos.empty();
                else
                    codigos.push_back(static_cast<int>(codigo.AsInteger(0)));
            }
            // The order of the codes does not matter to the check, only which ones are offered.
            std::sort(codigos.begin(), codigos.end());
            EXPECT_EQ(codigos, c.codigos);
            EXPECT_EQ(primeiroNulo, std::string(c.operacao) == "E");
            // The import CFOP had disabled the list, so each call must also enable it again, even
            // when it ends up empty.
            EXPECT_TRUE(item.lkpcb_Dief->Enabled());
        }
        row->Cancel();
    });
}

} // namespace
