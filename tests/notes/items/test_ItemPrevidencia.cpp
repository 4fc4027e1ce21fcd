// The social-security retention page of the supply-item form: the box that opens it, the released
// retentions, the tax-type and service lookups and exit, the processes form and the painter of blocked
// materials in the material lookup.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "hostdb/DemoItemRetencaoLotes.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ItemPrevidenciaPagina.h"
#include "notes/items/PesquisasItem.h"
#include "notes/items/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/items/ItemFormFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Drives the social-security retention page through the item form itself: a helper opens an item
// of a demo note, the test body runs as a callback while the form is up, and results are read from
// the note form's Q_Item_Entrada. Messages and modal forms are scripted through ui, and an
// expectation has to be registered before the action that raises it. That is why a callback that
// leaves the row changed ends by expecting "Deseja gravar": the question comes when the form
// closes, after the callback has returned. What is left in erros or still pending in ui is checked
// once the form is gone.
class PrevidenciaItemTest : public ItemFormFixture {
protected:
    void AbreServico(const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem&)>& work) {
        AbreItem("importação", hostdb::kDemoMaterialServico,
                 [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
                     // The page is selected before the body runs, so the tests can click its
                     // controls without repeating this step.
                     Input::SelectTab(*item.PageControl2, *item.TabPrevidencia);
                     work(nota, item);
                 });
    }
    static double N(TF_NotasEntradaDetalhe& nota, const char* c) {
        return nota.Q_Item_Entrada->FieldByName(c)->AsFloat();
    }
    // The sequence of the same item that AbreServico opens, bound by the queries that read its
    // processes back from the database.
    Variant Servico() { return ItemDe("importação", hostdb::kDemoMaterialServico); }
    // Picks the row of the open lookup whose column holds the value.
    void Escolhe(const char* coluna, const Variant& valor) {
        // The handler runs when the lookup opens, after this method has returned, so it captures
        // by copy; a reference to the parameters would dangle by then.
        ui->ExpectModal("F_PesquisaGlobal5", [=](TCustomForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(p);
            // ASSERT leaves the handler at once, so when the row is not found the lookup is never
            // confirmed with whatever row happens to be current.
            ASSERT_TRUE(pesquisa.Query->Locate(coluna, valor, {})) << coluna;
            p.ModalResult = mrOk;
        });
    }
};

TEST_F(PrevidenciaItemTest, TickingTheRetentionFillsAZeroBaseAndUntickingClosesThePage) {
    // The base is filled only when it is zero. Quantity 200 at 5.25 gives 1050: less the discount
    // of 50 it is 1000, with NAO_CONSIDERA_DESCONTO set it stays 1050, and a base of 300 already
    // there is kept.
    const struct {
        double base, desconto;
        int naoConsidera;
        double esperado;
    } casos[] = {{0, 50, 0, 1000}, {0, 50, 1, 1050}, {300, 50, 0, 300}};
    for (const auto& c : casos) {
        AbreItem("origem M", 101, [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
            db::TDataSet* d = nota.Q_Item_Entrada;
            EXPECT_FALSE(item.edtTipoImposto->Enabled()); // no retention: the page is closed
            // A closed page has its handlers detached as well as its edits disabled, so the
            // buttons are checked by their empty OnClick.
            EXPECT_FALSE(item.btnTipoImposto->OnClick);
            // The three inputs are written before the box is ticked, because the tick is what
            // computes the base from them.
            d->FieldByName("PREV_BASE_CALCULO")->SetAsFloat(c.base);
            d->FieldByName("DESCONTO_NOTA")->SetAsFloat(c.desconto);
            d->FieldByName("NAO_CONSIDERA_DESCONTO")->SetAsFloat(c.naoConsidera);
            Input::SelectTab(*item.PageControl2, *item.TabPrevidencia);
            Input::Click(*item.chkPossuiContribuicao);
            EXPECT_DOUBLE_EQ(N(nota, "PREV_BASE_CALCULO"), c.esperado); // 200 x 5.25 less the discount
            EXPECT_TRUE(item.edtTipoImposto->Enabled());
            EXPECT_FALSE(item.edtTipoImposto->ReadOnly());
            EXPECT_EQ(item.edtTipoImposto->Color(), clWhite);
            EXPECT_TRUE(item.chkLiberaRetencaoPrincipal->Enabled());
            EXPECT_TRUE(item.btnTipoImposto->OnClick);
            // The second click takes the tick off again and must undo the whole opening: the
            // edits, their colour, the release boxes and the handlers.
            Input::Click(*item.chkPossuiContribuicao);
            EXPECT_FALSE(item.edtTipoImposto->Enabled());
            EXPECT_EQ(item.edtTipoImposto->Color(), clBtnFace);
            EXPECT_FALSE(item.chkLiberaRetencaoAdicional->Enabled());
            // The lookups are off: a press opens nothing.
            EXPECT_FALSE(item.btnTipoImposto->OnClick);
            EXPECT_FALSE(item.lblPrevProcessoPrincipal->OnClick);
            // The row was changed, so closing asks. Answering no keeps the stored item as it was
            // for the next case.
            ui->ExpectMessage("Deseja gravar", mrNo);
        });
    }
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(PrevidenciaItemTest, AReleasedRetentionIsKeptAndUntickingRecomputesIt) {
    AbreServico([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* d = nota.Q_Item_Entrada;
        EXPECT_DOUBLE_EQ(N(nota, "PREV_VALOR_PROCESSO_PRINCIPAL"), 8.5);
        // The 8.5 of processes is taken off the calculated retention: 22 - 8.5 = 13.5.
        EXPECT_DOUBLE_EQ(N(nota, "PREV_TOTAL_PRINCIPAL"), 13.5); // 22 less the processes, at show
        Input::Click(*item.chkLiberaRetencaoPrincipal);
        EXPECT_TRUE(item.edtPrincipalRetApurada->Enabled());
        EXPECT_EQ(item.edtPrincipalRetApurada->Color(), kCorLiberado);
        // The typed 30 differs on purpose from the 110 that the new base would give, so a
        // recalculation that ignored the release would show.
        d->FieldByName("PREV_RETENCAO_PRINCIPAL")->SetAsFloat(30);
        d->FieldByName("PREV_BASE_CALCULO")->SetAsFloat(1000);
        d->FieldByName("PREV_BASE_15_ANOS")->SetAsFloat(100);
        // Writing fields through the dataset moves no focus and so runs no exit; the handler is
        // called directly with the edit it would have been fired by.
        item.Previdencia->PrevidenciaBaseExit(item.edtPrevBaseCalculo);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_RETENCAO_PRINCIPAL"), 30);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_RETENCAO_ADICIONAL"), 4); // 100 at 4 %
        // The released 30 still has the processes taken off, 30 - 8.5 = 21.5, and the general
        // total adds the additional 4 to give 25.5.
        EXPECT_DOUBLE_EQ(N(nota, "PREV_TOTAL_PRINCIPAL"), 21.5);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_TOTAL_GERAL"), 25.5);
        Input::Click(*item.chkLiberaRetencaoPrincipal);
        EXPECT_FALSE(item.edtPrincipalRetApurada->Enabled());
        // Without the release the amount comes from the base again: 1000 at 11 % is 110. The
        // processes leave 101.5, and the additional 4 brings the general total to 105.5.
        EXPECT_DOUBLE_EQ(N(nota, "PREV_RETENCAO_PRINCIPAL"), 110);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_TOTAL_GERAL"), 105.5);
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(PrevidenciaItemTest, TheTaxTypeFollowsTheCategoryAndTheSupplier) {
    // Set before the form opens and for all suppliers, so both items opened below are calculated
    // with the gross-revenue rate.
    Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = 1");
    AbreServico([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        // Both types serve the imports category; the lookup binds the category, never splices it.
        ui->ExpectModal("F_PesquisaGlobal5", [&](TCustomForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(p);
            EXPECT_NE(pesquisa.Query->SQL().Text().find(":categoria"), std::string::npos);
            EXPECT_EQ(pesquisa.Query->RecordCount(), 2);
            // The restricted type is picked because it differs from the other one in letting the
            // rates be typed, which is checked further down.
            ASSERT_TRUE(pesquisa.Query->Locate("Código", Variant(hostdb::kDemoTipoImpostoRestrito), {}));
            p.ModalResult = mrOk;
        });
        Input::Click(*item.btnTipoImposto);
        EXPECT_DOUBLE_EQ(N(nota, "CODIGO_TIPO_IMPOSTO"), hostdb::kDemoTipoImpostoRestrito);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_ALIQUOTA"), 3.5); // the supplier is taxed on gross revenue
        // The pick also recalculates the retention: the base of 200 at 3.5 % is 7.
        EXPECT_DOUBLE_EQ(N(nota, "PREV_RETENCAO_PRINCIPAL"), 7);
        EXPECT_FALSE(item.edtPrincipalAliq->ReadOnly()); // this type lets the rates be typed
        // A cancelled lookup changes nothing and runs no exit.
        ui->ExpectModal("F_PesquisaGlobal5", mrCancel);
        Input::Click(*item.btnTipoServico);
        EXPECT_DOUBLE_EQ(N(nota, "CODIGO_TIPO_SERVICO"), 100000001);
        Escolhe("Código", Variant(100000003));
        Input::Click(*item.btnTipoServico);
        // Only the code is picked in the lookup; the description shows that the exit ran after the
        // confirmation and completed the row.
        EXPECT_EQ(nota.Q_Item_Entrada->FieldByName("DESCRICAO_TIPO_SERVICO")->AsString(), "Construção civil");
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    // The restricted type is not offered to another category.
    AbreItem("registro 88", 101, [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        // The code goes straight into the field, as if typed, since the lookup of this category
        // would not list it. The exit has to refuse it by the same category rule.
        nota.Q_Item_Entrada->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsFloat(hostdb::kDemoTipoImpostoRestrito);
        ui->ExpectMessage("Código tipo imposto informado não foi encontrado.");
        // The refusal is a message followed by EAbort, which stops the exit before it fills the
        // description.
        EXPECT_THROW(item.Previdencia->edtTipoImpostoExit(item.edtTipoImposto), rtl::EAbort);
        EXPECT_TRUE(nota.Q_Item_Entrada->FieldByName("DESCRICAO_TIPO_IMPOSTO")->IsNull());
        // The plain type passes in this category. The rate is still 3.5 because it follows the
        // supplier, but the rate edit is now read-only because that follows the type.
        nota.Q_Item_Entrada->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsFloat(hostdb::kDemoTipoImpostoInss);
        item.Previdencia->edtTipoImpostoExit(item.edtTipoImposto);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_ALIQUOTA"), 3.5);
        EXPECT_TRUE(item.edtPrincipalAliq->ReadOnly());
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    // Confirms that the scripted messages and lookups really appeared; an expectation never met
    // would otherwise go unnoticed.
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(PrevidenciaItemTest, ProcessesAreAddedRefusedAtZeroCancelledAndTotalled) {
    AbreServico([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        // The handler is registered first and runs inside the click on the label below.
        // Expectations made within it are for windows opened from the processes form.
        ui->ExpectModal("F_Nota_Entrada_Detalhe_Item_Processos", [&](TCustomForm& f) {
            auto& p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(f);
            const auto r = MatchDump(DumpForm(p), std::string(NOTAS_SOURCE_DIR) +
                                                      "/tests/notes/items/expected/"
                                                      "F_Nota_Entrada_Detalhe_Item_Processos.txt");
            EXPECT_TRUE(r.Ok) << r.Message;
            EXPECT_TRUE(layout::LaidOut(p));
            db::TDataSet* q = p.qryItemProcesso;
            EXPECT_EQ(q->RecordCount(), 2);
            EXPECT_EQ(q->FieldByName("numero_processo")->EditMask(),
                      "9999999\\.99\\.9999\\.9\\.99\\.9999;0;_");
            // A cancelled pick takes the appended row away.
            ui->ExpectModal("F_PesquisaGlobal5", mrCancel);
            Input::Click(*p.b_add_obj_custo_empenho);
            EXPECT_EQ(q->RecordCount(), 2);
            // Browse state shows that the append was cancelled as a whole, with no empty row left
            // in edit.
            EXPECT_EQ(q->State(), db::dsBrowse);
            // A process of another company is offered too; without an amount it is refused.
            Escolhe("ID", Variant(3));
            Input::Click(*p.b_add_obj_custo_empenho);
            EXPECT_EQ(q->FieldByName("numero_processo")->AsString(), "70000012022405000133");
            EXPECT_EQ(q->FieldByName("descricao_tipo_processo")->AsString(), "Judicial");
            ui->ExpectMessage(TextosItemProcessos::kValorNaoInformado);
            // The refused post leaves the row in insert state with the picked process, so the
            // amount can be completed without picking again.
            EXPECT_THROW(q->Post(), rtl::EAbort);
            EXPECT_EQ(q->State(), db::dsInsert);
            q->FieldByName("valor")->SetAsFloat(4);
            Input::Click(*p.B_Sair); // posts the row being edited
            // The two stored processes come to 8.5 and the new one adds 4, hence 12.5.
            EXPECT_DOUBLE_EQ(p.valorTotalDosProcessos(), 12.5);
        });
        Input::Click(*item.lblPrevProcessoPrincipal);
        EXPECT_EQ(nota.Q_Item_Entrada->State(), db::dsEdit); // saved first, then back in edit
        // The item takes over the total once the processes form closes, and the net principal
        // follows it: 22 - 12.5 = 9.5.
        EXPECT_DOUBLE_EQ(N(nota, "PREV_VALOR_PROCESSO_PRINCIPAL"), 12.5);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_TOTAL_PRINCIPAL"), 22 - 12.5);
        // The other type has none: its total clears the additional amount.
        ui->ExpectModal("F_Nota_Entrada_Detalhe_Item_Processos", [&](TCustomForm& f) {
            auto& p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(f);
            EXPECT_TRUE(p.qryItemProcesso->IsEmpty());
            f.ModalResult = mrCancel;
        });
        // The label of the additional retention sits on its own inner tab, which has to be shown
        // before the click.
        Input::SelectTab(*item.pgcPrevidencia, *item.tbAdicional);
        Input::Click(*item.lblPrevProcessoAdicional);
        EXPECT_DOUBLE_EQ(N(nota, "PREV_VALOR_PROCESSO_ADICIONAL"), 0);
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    // Read from the table after the form has closed, so it proves the new process was stored and
    // not just shown.
    EXPECT_EQ(
        Value("SELECT SUM(VALOR) FROM DURNA_MAT.ITEM_ENTRADA_PROCESSO WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
              {{"I", Servico()}})
            .AsFloat(),
        12.5);
}

TEST_F(PrevidenciaItemTest, ADeletedProcessIsGoneAtOnce) {
    AbreServico([&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        ui->ExpectModal("F_Nota_Entrada_Detalhe_Item_Processos", [&](TCustomForm& f) {
            auto& p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(f);
            Input::Click(*p.b_exc_obj_custo_empenho);
            // Counted while the processes form is still open: one of the two rows is gone already,
            // without any save, and closing with mrCancel afterwards does not matter to the check.
            EXPECT_EQ(
                Value(
                    "SELECT COUNT(*) FROM DURNA_MAT.ITEM_ENTRADA_PROCESSO WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                    {{"I", Servico()}})
                    .AsInteger(0),
                1);
            f.ModalResult = mrCancel;
        });
        Input::Click(*item.lblPrevProcessoPrincipal);
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(PrevidenciaItemTest, ARefusedSaveOpensNoProcesses) {
    AbreServico([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        // A deferral above 100 % makes the save fail, and opening the processes depends on that
        // save. No modal form is expected here, only the refusal.
        nota.Q_Item_Entrada->FieldByName("ICMS_DIFERIDO")->SetAsFloat(120);
        ui->ExpectMessage("não pode ser maior 100%");
        Input::Click(*item.lblPrevProcessoPrincipal);
        EXPECT_EQ(nota.Q_Item_Entrada->State(), db::dsEdit);
        EXPECT_DOUBLE_EQ(N(nota, "ICMS_DIFERIDO"), 120); // the user's value stays
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(PrevidenciaItemTest, BlockedMaterialsAreRedOnceAskedPerShowing) {
    AbreItem("origem M", 101, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
        // A small grid of our own stands in for the lookup's: column 0 is the name, column 1 the
        // code that the painter needs.
        auto q = NewQuery({"SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\" FROM DURNA_MAT.MATERIAL",
                           " ORDER BY CODIGO_MATERIAL"});
        q->Open();
        // The source and the grid belong to the item form and outlive this callback, while the
        // query ends with it.
        auto* fonte = rtl::NewOwned<db::TDataSource>(&item);
        fonte->SetDataSet(q.get());
        auto* grade = rtl::NewOwned<TDBGrid>(&item);
        grade->DataSource = fonte;
        item.Pesquisas->AnexaCorGridPesquisa(grade, true);
        for (int linha = 0; linha < grade->RowCount(); ++linha) {
            const bool bloqueado =
                grade->CellText(linha, 1) == std::to_string(hostdb::kDemoMaterialBloqueado);
            // The colour belongs to the whole row, so both columns must agree, and the rows that
            // are not blocked must not be red.
            for (int coluna : {0, 1})
                EXPECT_EQ(grade->CellStyle(linha, coluna).FontColor == clRed, bloqueado)
                    << grade->CellText(linha, 1);
        }
        // Within the showing the answer is kept; a new showing asks again.
        Db().Execute("UPDATE DURNA_MAT.MATERIAL SET BLOQUEADO = 1 WHERE CODIGO_MATERIAL = 101");
        // Row 0 is material 101, the one just blocked. It keeps its colour because the painter
        // remembers the answer given earlier in this showing.
        EXPECT_NE(grade->CellStyle(0, 1).FontColor, clRed);
        item.Pesquisas->AnexaCorGridPesquisa(grade, false);
        // Passing false ends the showing: the painter is detached from the grid and its remembered
        // answers are dropped.
        EXPECT_FALSE(grade->OnDrawColumnCell);
        item.Pesquisas->AnexaCorGridPesquisa(grade, true);
        EXPECT_EQ(grade->CellStyle(0, 1).FontColor, clRed);
        EXPECT_TRUE(item.Q_Bloqueado->Active());
        item.Pesquisas->AnexaCorGridPesquisa(grade, false);
        // The showing over, its last answer holds no read lock on the database.
        EXPECT_FALSE(item.Q_Bloqueado->Active());
        // Detached by hand before the query is destroyed, or the grid and source owned by the form
        // would be left pointing at it.
        grade->DataSource = nullptr;
        fonte->SetDataSet(nullptr);
    });
}

} // namespace
