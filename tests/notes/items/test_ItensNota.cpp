// The described, livestock-species and customer-return item rows and their forms, as a user reaches them:
// the main window, the note form of a demo note, "Modifica" on its items tab, typing, leaving, saving.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "notes/items/U_NotasEntradaDetalheItemDevolucao.h"
#include "notes/items/U_NotasEntradaDetalheItemEspecie.h"
#include "notes/items/U_NotasEntradaDetalheItemNota.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/notes/items/NoteWindowFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Opens the described, species and return item forms from a demo note and runs each test body as a
// callback while the item form is up. The three Abre helpers differ only in the note, the tab, the
// button and the questions expected on leaving, and pass these to AbreForm, which scripts the
// windows and makes the click. Bodies type and move the focus to fire the exits, then read the
// note form's dataset, which the item form edits. A body must either leave the row in the state
// its helper expects, cancel the row, or script the question itself; stored results are read
// afterwards with Um.
class ItensNotaTest : public NoteWindowFixture {
protected:
    // The item form of the demo note's row, through its tab's "Modifica"; the header then holds the items'
    // totals and is left unsaved.
    template <class F>
    void AbreForm(const char* descricao, TTabSheet* TF_NotasEntradaDetalhe::*aba,
                  std::function<TSpeedButton*(TF_NotasEntradaDetalhe&)> botao, const char* nome,
                  const std::function<void(TF_NotasEntradaDetalhe&, F&)>& work,
                  const std::function<void()>& aoMostrar, bool perguntaAoSair, bool alteradoAoAbrir = false) {
        AbreNota(descricao, [&](TF_NotasEntradaDetalhe& nota) {
            // The tab is passed as a pointer to member because the note form exists only inside
            // this callback.
            Input::SelectTab(*nota.PageControl1, *(nota.*aba));
            if (aoMostrar)
                aoMostrar(); // what the form's show says, before it is up
            // Registered before the click, because the click does not return until the item form
            // has closed.
            ui->ExpectModal(nome, [&](TCustomForm& i) {
                work(nota, static_cast<F&>(i));
                // A body may have closed the form itself, by saving or by the exit button. The
                // closing steps are for a form that is still open.
                if (i.ModalResult() == mrNone) {
                    // For rows that count as changed on leaving, the question is scripted before
                    // the result is set, since setting it starts the close.
                    if (alteradoAoAbrir)
                        ui->ExpectMessage("Deseja gravar", mrNo);
                    i.ModalResult = mrCancel;
                }
            });
            Input::Click(*botao(nota));
            // By now the item form is gone, so this answer is for the note form, whose header
            // holds totals that were not saved.
            if (perguntaAoSair)
                ui->ExpectMessage("Deseja gravar", mrNo);
        });
    }
    // The item's own question is not scripted here: a body that leaves a change has to expect
    // "Deseja gravar" itself. The note's question is handled by AbreForm.
    void
    AbreDescrito(const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemNota&)>& work,
                 const std::function<void()>& aoMostrar = nullptr) {
        AbreForm<TF_NotasEntradaDetalheItemNota>(
            "origem E, itens descritos", &TF_NotasEntradaDetalhe::TabSheet7,
            [](TF_NotasEntradaDetalhe& n) { return n.Itens->SpeedButton2; }, "F_NotasEntradaDetalheItemNota",
            work, aoMostrar, true);
    }
    // The species row counts as changed as soon as the form shows it, so the item's question is
    // expected by default. Bodies that cancel the row pass false.
    void
    AbreEspecie(const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemEspecie&)>& work,
                bool perguntaItem = true) {
        AbreForm<TF_NotasEntradaDetalheItemEspecie>(
            "origem F, espécies", &TF_NotasEntradaDetalhe::TabSheet8,
            [](TF_NotasEntradaDetalhe& n) { return n.SpeedButton3; }, "F_NotasEntradaDetalheItemEspecie",
            work, nullptr, true, perguntaItem);
    }
    // Here the note form asks nothing on leaving, unlike for the other two rows. The item asks
    // only after a change, so perguntaItem is false unless told otherwise.
    void AbreDevolucao(
        const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemDevolucao&)>& work,
        bool perguntaItem = false) {
        AbreForm<TF_NotasEntradaDetalheItemDevolucao>(
            "devolução de cliente", &TF_NotasEntradaDetalhe::TabSheet4,
            [](TF_NotasEntradaDetalhe& n) { return n.b_modifica_item_devolucao; },
            "F_NotasEntradaDetalheItemDevolucao", work, nullptr, false, perguntaItem);
    }
    long long Seq(const char* descricao) const { return notas.at(descricao); }
    // The description selects the demo note, and its sequence is bound as :S; the statement must
    // use exactly that name.
    Variant Um(const std::string& sql, const std::string& descricao) {
        return Value(sql, {{"S", Variant(Seq(descricao.c_str()))}});
    }
};

// These descriptions are the keys of the demo notes. They have to match the texts used in the Abre
// helpers, or a test would open one note and query another.
constexpr const char* kDescrito = "origem E, itens descritos";
constexpr const char* kEspecies = "origem F, espécies";
constexpr const char* kDevolucao = "devolução de cliente";

TEST_F(ItensNotaTest, ADescribedItemSavedRegeneratesItsTaxesInsideTheSave) {
    // With the tax rows removed beforehand, any row found later can only have been generated by
    // the save.
    Db().Execute("DELETE FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                 {{"S", Variant(Seq(kDescrito))}});
    AbreDescrito([&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemNota& item) {
        EXPECT_EQ(item.Caption(), "Detalhe dos Itens  da Nota de Entrada");
        EXPECT_FALSE(item.DBEdit1->Enabled()); // the note form closed the description
        EXPECT_EQ(item.pcTrbutacao->ActivePage(), item.tbsICMS);
        Input::Type(*item.DBEdit12, "01022990");
        Input::Type(*item.DBEdit7, "5");
        Input::Click(*item.B_Grava);
        // Counted right after the click, while the item form's callback is still running, so the
        // rows come from the item's save and not from leaving the note.
        EXPECT_GT(Um("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                     kDescrito)
                      .AsInteger(0),
                  0)
            << "inside";
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    // The note itself is left without saving, yet the reduction typed in the item is stored: the
    // item's save does not depend on the header's.
    EXPECT_EQ(Um("SELECT REDUCAO_ICMS FROM DURNA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                 kDescrito)
                  .AsFloat(),
              5);
    EXPECT_GT(
        Um("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S", kDescrito)
            .AsInteger(0),
        0);
}

TEST_F(ItensNotaTest, TheFormsOpenAsTheirExpectedDumps) {
    // One check serves the three forms: the expected file is found by the form's name, and the
    // layout is verified besides the dump.
    auto confere = [](TCustomForm& f) {
        const auto r = MatchDump(DumpForm(f), std::string(NOTAS_SOURCE_DIR) + "/tests/notes/items/expected/" +
                                                  f.Name() + ".txt");
        EXPECT_TRUE(r.Ok) << f.Name() << ": " << r.Message;
        EXPECT_TRUE(layout::LaidOut(f));
    };
    AbreDescrito([&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemNota& item) { confere(item); });
    AbreEspecie(
        [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemEspecie& item) {
            confere(item);
            // Drops what the show changed in the species row, so the form closes without the
            // question; hence the false passed below.
            nota.Q_ItemEspecieNota->Cancel();
        },
        false);
    AbreDevolucao([&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemDevolucao& item) {
        confere(item);
        // A return row comes from the customer's return, so the button for a new one must be both
        // hidden and disabled.
        EXPECT_FALSE(item.B_Novo->Visible());
        EXPECT_FALSE(item.B_Novo->Enabled());
    });
}

TEST_F(ItensNotaTest, ReturnCfopAndItsCredits) {
    // Each row gives the operation typed, the freight mark of the note, the message expected and
    // the credit base left in the item. The same 1102 is refused at 0 and accepted at 1, so only
    // the freight mark decides between them.
    const struct {
        const char* cfop;
        int frete;
        const char* mensagem;
        int base; // the credit base after leaving (-1: none)
    } casos[] = {
        {"1949", 1, "É necessário parametrizar a Base de Crédito e o Tipo de Crédito", -1},
        {"1102", 0, "não é Fora do Estado!", 1}, // refused: the row keeps its credits
        {"1102", 1, nullptr, 1},                 // a freight note takes any entry operation
        {"2102", 0, nullptr, 1},                 // another operation: its smallest credits
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cfop) + " " + std::to_string(c.frete));
        AbreDevolucao(
            [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemDevolucao& item) {
                db::TDataSet* d = nota.Q_Item_Devolucao;
                db::TField* frete = nota.MainTable->FieldByName("eh_frete");
                const Variant antes = frete->Value();
                // The mark belongs to the note's header, not to the item. It is put back when the
                // callback ends, also when an assertion leaves early.
                rtl::ScopeExit volta([&] { frete->SetValue(antes); });
                frete->SetAsInteger(c.frete);
                if (c.mensagem)
                    ui->ExpectMessage(c.mensagem);
                Input::Type(*item.DBEditCFOP, c.cfop);
                // Typing alone checks nothing; the rules run when the focus leaves the operation.
                Input::Focus(*item.DBEditSeguro);
                // A null base reads as -1, which keeps "no credit" apart from any real code.
                EXPECT_EQ(d->FieldByName("CODIGO_BASE_CREDITO")->Value().AsInteger(-1), c.base);
                // Cancelling leaves the stored item untouched for the next case and spares the
                // question on closing.
                d->Cancel();
            },
            false);
    }
}

TEST_F(ItensNotaTest, ReturnValueHandlers) {
    // The product's classification lets the operation's PIS/COFINS rows apply.
    Db().Execute("UPDATE DURNA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 1 WHERE SEQUENCIAL_PRODUTO = 1");
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;"); // the session's company, as the host sets it
    AbreDevolucao(
        [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemDevolucao& item) {
            db::TDataSet* d = nota.Q_Item_Devolucao;
            // The upper panel is read-only after the show.
            EXPECT_TRUE(item.DBEdit3->ReadOnly());
            EXPECT_FALSE(item.b_produto->Enabled());
            // Insurance changed: the taxes recomputed from the pricing (25 × 50 + 10, ICMS 12 %).
            Input::Type(*item.DBEditSeguro, "10");
            // Leaving the insurance recalculates: 25 × 50 + 10 = 1260 is the base, ICMS at 12 % is
            // 151.20 and PIS at 1.65 % is 20.79.
            Input::Focus(*item.DBEditFrete);
            EXPECT_DOUBLE_EQ(d->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 1260);
            EXPECT_DOUBLE_EQ(d->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 1260 * 0.12);
            EXPECT_DOUBLE_EQ(d->FieldByName("VALOR_PIS_NFE")->AsFloat(), 1260 * 0.0165);
            // Leaving the freight unchanged recomputes nothing.
            d->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(1);
            Input::Focus(*item.DBEditSeguro);
            EXPECT_DOUBLE_EQ(d->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 1);
            d->Cancel();
        },
        false);
}

// The credit lookups take the item's fiscal operation as a bound value, never in the statement's text.
TEST_F(ItensNotaTest, ReturnCreditLookupsBindTheCfop) {
    AbreDevolucao(
        [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemDevolucao& item) {
            // The handler only inspects the lookup and cancels it, so the item keeps its credit
            // base.
            ui->ExpectModal("F_PesquisaGlobal5", [&](TCustomForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(p);
                const std::string sql = pesquisa.Query->SQL().Text();
                EXPECT_NE(sql.find(":cfop"), std::string::npos) << sql;
                // The item's operation must not appear literally in the statement, which together
                // with :cfop above shows it travels as a parameter.
                EXPECT_EQ(sql.find("1202"), std::string::npos) << sql;
                EXPECT_EQ(pesquisa.Query->RecordCount(), 2); // bases 1 and 2 of the operation
                p.ModalResult = mrCancel;
            });
            // The button is on the PIS/COFINS page, so that page is shown before the click.
            Input::SelectTab(*item.pcTrbutacao, *item.tbsPisCofins);
            Input::Click(*item.b_base_credito);
            nota.Q_Item_Devolucao->Cancel();
        },
        false);
}

TEST_F(ItensNotaTest, ARefusedDescribedItemKeepsTheFormAndWritesNothing) {
    AbreDescrito([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemNota& item) {
        // Eight digits, so the code is well formed and it is the search for it that fails.
        Input::Type(*item.DBEdit12, "12345678");
        ui->ExpectMessage("NCM desconhecido!");
        Input::Click(*item.B_Grava);
        // No result means the form is still open after the refusal, ready for the user to correct
        // the code.
        EXPECT_EQ(item.ModalResult(), mrNone);
        EXPECT_EQ(nota.Q_ItemNotaServico->FieldByName("NCM")->AsString(), "12345678"); // the user's value
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
    // Read after both forms were left without saving: the table still has the code from before the
    // typing.
    EXPECT_EQ(
        Um("SELECT NCM FROM DURNA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :S", kDescrito)
            .AsString(),
        "01022990");
}

TEST_F(ItensNotaTest, TheDescribedTotalByUnitUntickingTheBoxesOnlyWhenItChanges) {
    // The row starts with a total of 1250. In KG the price of 125 multiplies the weight, giving 0
    // or 250, so the total changes and the release box is unticked. In UN it multiplies the
    // quantity of 10, the total stays 1250 and the box keeps its tick.
    const struct {
        const char* unidade;
        double peso;
        double total;
        bool desmarca;
    } casos[] = {
        {"KG", 0, 0, true},     // by the weight, none
        {"KG", 2, 250, true},   // by the weight
        {"UN", 2, 1250, false}, // by the quantity: 10 × 125, as it was
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidade + std::string(" ") + std::to_string(c.peso));
        // The release is ticked in the table before opening, so an unticked box at the end can
        // only come from the exit.
        Db().Execute("UPDATE DURNA_PEC.ITEM_DESCRICAO_NOTA SET CODIGO_UNIDADE_MEDIDA = :U,"
                     " LIBERADO_VALOR_IBS_UF = 1",
                     {{"U", Variant(c.unidade)}});
        // Without this permission the weight edit would be read-only and the case could not be
        // typed.
        Db().Execute("UPDATE DURNA_RH.FUNCIONARIO SET ALTERAR_VALOR_NOTA = 1");
        AbreDescrito([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemNota& item) {
            db::TDataSet* d = nota.Q_ItemNotaServico;
            EXPECT_FALSE(item.DBEdit4->ReadOnly()); // a user who may change the notes' values
            Input::Type(*item.DBEdit4, rtl::FloatToStr(c.peso));
            // Unticking re-checks the IBS/CBS: the demo row's rates are not the parametrised ones.
            if (c.desmarca)
                ui->ExpectMessage(TextosLiberacaoIBSCBS::kParametrizacaoAlterada);
            // Leaving the weight is what recalculates the total and, when it differs, unticks the
            // box.
            Input::Focus(*item.DBEdit2);
            EXPECT_DOUBLE_EQ(d->FieldByName("Valor Total")->AsFloat(), c.total);
            EXPECT_EQ(d->FieldByName("LIBERADO_VALOR_IBS_UF")->AsString(), c.desmarca ? "0" : "1");
            ui->ExpectMessage("Deseja gravar", mrNo);
        });
    }
}

TEST_F(ItensNotaTest, DescribedTaxValuesFromRatesAndPisCofinsByType) {
    AbreDescrito([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemNota& item) {
        db::TDataSet* d = nota.Q_ItemNotaServico;
        // A taxed situation opens the rate; the deferral takes its share off only when above 0.
        Input::Type(*item.DBEdit9, "000");
        Input::Focus(*item.DBEdit7);
        EXPECT_TRUE(item.DBEdit6->Enabled());
        // The first ICMS value written re-checks the IBS/CBS, which finds the parametrisation changed.
        ui->ExpectMessage(TextosLiberacaoIBSCBS::kParametrizacaoAlterada);
        // The base is 1250, so 12 % gives 150. A deferral of 50 halves it to 75, while 0 and -5
        // take nothing off; a negative one must not raise the tax.
        for (const auto& [diferido, valor] : {std::pair{"0", 150.0}, {"-5", 150.0}, {"50", 75.0}}) {
            d->FieldByName("ICMS_DIFERIDO")->SetAsString(diferido);
            Input::Type(*item.DBEdit6, "12");
            // The value is recalculated on leaving the rate, with the deferral just written into
            // the row.
            Input::Focus(*item.DBEdit7);
            EXPECT_DOUBLE_EQ(d->FieldByName("VALOR_ICMS_NFE")->AsFloat(), valor) << diferido;
            Input::Focus(*item.DBEdit6);
        }
        // PIS/COFINS: type 2 closes and zeroes the rates, any other opens them.
        Input::SelectTab(*item.pcTrbutacao, *item.tbsPisCofins);
        for (const auto& [situacao, aberto] : {std::pair{"70", false}, {"50", true}, {"98", true}}) {
            // Set again on each pass, because situation 70 zeroes it and the next situation has to
            // start from a real rate.
            d->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(1.65);
            Input::Type(*item.dbeSituacaoTributariaPisCofins, situacao);
            Input::Focus(*item.dbeBaseCalculoPisCofins);
            EXPECT_EQ(item.dbeAliquotaPis->Enabled(), aberto) << situacao;
            // For the open situations the rate must survive at 1.65: opening the edit does not
            // replace what was there.
            EXPECT_DOUBLE_EQ(d->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), aberto ? 1.65 : 0)
                << situacao;
        }
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
}

TEST_F(ItensNotaTest, TheIbsCbsPageByTheReformsStart) {
    // The page shows only once the start date has been reached: a null date means no reform, 2020
    // lies in the past and 2099 is still to come.
    const struct {
        const char* inicio;
        bool visivel;
    } casos[] = {{nullptr, false}, {"01/01/2020", true}, {"01/01/2099", false}};
    for (const auto& c : casos) {
        // The null is bound as an empty Variant rather than as an empty text. The setting is
        // changed before the form opens, as the show reads it.
        Db().Execute("UPDATE DURNA.CONFIG_DURNA SET INICIO_REFORMA_TRIBUTARIA = :I",
                     {{"I", c.inicio ? Variant(c.inicio) : Variant()}});
        AbreDescrito([&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemNota& item) {
            EXPECT_EQ(item.tbsReformaTributaria->TabVisible(), c.visivel) << (c.inicio ? c.inicio : "null");
        });
    }
}

TEST_F(ItensNotaTest, AnInvalidIpiSituationStopsTheShowButNotItsClosingStep) {
    // Stored directly in the table, because the form would not accept 77 from the keyboard. The
    // message then comes from the show itself, so it is scripted in the last argument, before the
    // form is up.
    Db().Execute("UPDATE DURNA_PEC.ITEM_DESCRICAO_NOTA SET SITUACAO_TRIBUTARIA_IPI = '77'");
    AbreDescrito(
        [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemNota& item) {
            // The steps after the IPI were skipped: the IBS/CBS page stays hidden though the reform began.
            EXPECT_FALSE(item.tbsReformaTributaria->TabVisible());
            // The closing step ran: the release and re-check acts, locking the edit of an unticked box and
            // opening it again once ticked (the skipped show step left both edits as designed).
            ASSERT_FALSE(item.edtValorIBSUF->ReadOnly());
            ui->ExpectMessage(TextosLiberacaoIBSCBS::kParametrizacaoAlterada);
            // With the box unticked the call re-checks the rates, which raises the message above,
            // and locks the value edit.
            item.prc_liberadoIBSCBS(item.chkLiberadoValorIBSUF, false, false);
            EXPECT_TRUE(item.edtValorIBSUF->ReadOnly());
            // Ticking through the field and calling again must reverse the lock. No second message
            // is scripted, as a released value is not compared with the rates.
            nota.Q_ItemNotaServico->FieldByName("LIBERADO_VALOR_IBS_UF")->SetAsString("1");
            item.prc_liberadoIBSCBS(item.chkLiberadoValorIBSUF, false, false);
            EXPECT_FALSE(item.edtValorIBSUF->ReadOnly());
            EXPECT_EQ(item.edtValorIBSUF->Color(), kCorLiberado);
            ui->ExpectMessage("Deseja gravar", mrNo);
        },
        [&] { ui->ExpectMessage("Situação Tributária do IPI inválida!"); });
}

TEST_F(ItensNotaTest, ALookupPickRunsTheExitACancelWritesNothing) {
    AbreDescrito([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemNota& item) {
        db::TDataSet* d = nota.Q_ItemNotaServico;
        ui->ExpectModal("F_PesquisaGlobal5", mrCancel);
        // F3 in the unit edit opens the same lookup as the button used further down, so both ways
        // in are covered.
        Input::Key(*item.DBEdit2, VK_F3);
        // The old unit is still there: a cancelled lookup must not clear the field.
        EXPECT_EQ(d->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), "UN");
        ui->ExpectModal("F_PesquisaGlobal5", [&](TCustomForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(p);
            db::TDataSet* q = pesquisa.Query;
            // If the unit is not in the list, the handler stops here and nothing is confirmed.
            ASSERT_TRUE(q->Locate("Código", Variant("KG"), {}));
            p.ModalResult = mrOk;
        });
        Input::Click(*item.SpeedButton1);
        EXPECT_EQ(d->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), "KG");
        EXPECT_EQ(d->FieldByName("DESCRICAO_UNIDADE_MEDIDA")->AsString(), "Quilograma"); // the exit ran
        ui->ExpectMessage("Deseja gravar", mrNo);
    });
}

TEST_F(ItensNotaTest, SpeciesSituationsRecomputeFromTheTotal) {
    // Before the reform: the IBS/CBS re-check stays out of these taxes.
    Db().Execute("UPDATE DURNA.CONFIG_DURNA SET INICIO_REFORMA_TRIBUTARIA = NULL");
    AbreEspecie([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemEspecie& item) {
        db::TDataSet* d = nota.Q_ItemEspecieNota;
        // Reads the row's current value each time it is called, so the same helper works before
        // and after a recalculation.
        auto n = [d](const char* c) { return d->FieldByName(c)->AsFloat(); };
        // IPI not taxed: its value joins the base and goes to 0.
        d->FieldByName("VALOR_TOTAL")->SetAsFloat(100);
        d->FieldByName("VALOR_IPI_NFE")->SetAsFloat(10);
        // Called directly to choose which groups are recalculated. The IPI of 10 joins the total
        // of 100, so its base becomes 110 and its value 0, while the ICMS base is the total alone.
        item.verifica_situacao("040", "49", "70", false, true, true, true, true);
        EXPECT_DOUBLE_EQ(n("BASE_CALCULO_IPI"), 110);
        EXPECT_DOUBLE_EQ(n("VALOR_IPI_NFE"), 0);
        EXPECT_DOUBLE_EQ(n("BASE_CALCULO_ICMS"), 100);
        EXPECT_FALSE(item.DBEdit6->Enabled());
        // A taxed ICMS situation with a filled base asks before recomputing it; an empty base does not ask.
        d->FieldByName("ALIQUOTA_ICMS")->SetAsFloat(12);
        // The ICMS base is already 100 at this point, so typing a taxed situation asks first.
        // Answering no must leave both the base and the value as they were.
        ui->ExpectMessage("Deseja reprocessar", mrNo);
        Input::Type(*item.DBEdit20, "000");
        Input::Focus(*item.DBEdit44);
        EXPECT_DOUBLE_EQ(n("BASE_CALCULO_ICMS"), 100);
        EXPECT_DOUBLE_EQ(n("VALOR_ICMS_NFE"), 0);
        // An empty base has nothing to lose, so no question is scripted for the next call. The
        // base comes from the total of 100 again, and 12 % of it is 12.
        d->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(0);
        item.verifica_situacao("000", "49", "70", true, false, true, true, true);
        EXPECT_DOUBLE_EQ(n("VALOR_ICMS_NFE"), 12);
        // The species line is shown only: F3 in its edits opens nothing.
        EXPECT_FALSE(item.SpeedButton2->Enabled());
        // No window is scripted, so a lookup opened by this key would be an unexpected one.
        Input::Key(*item.DBEdit1, VK_F3);
    });
}

TEST_F(ItensNotaTest, SpeciesCfopByTheNotesStates) {
    // Before the reform: the IBS/CBS re-check stays out of these taxes.
    Db().Execute("UPDATE DURNA.CONFIG_DURNA SET INICIO_REFORMA_TRIBUTARIA = NULL");
    // The company is in SP. A supplier in SP requires an operation starting with 1, one abroad
    // (EX) with 3 and one in another state with 2; each wrong code is valid for a different case.
    const struct {
        const char* fornecedor;
        const char* errado;
        const char* certo;
        const char* mensagem;
    } casos[] = {
        {"SP", "2102", "1102", "não é de Dentro do Estado!"},
        {"EX", "1102", "3102", "não é Exportação/Importação !"},
        {"MG", "1102", "2102", "não é Fora do Estado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fornecedor);
        AbreEspecie(
            [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemEspecie& item) {
                db::TField* empresa = nota.MainTable->FieldByName("uf_empresa");
                db::TField* fornecedor = nota.MainTable->FieldByName("uf_cliente_fornecedor");
                // Both states are saved before either is overwritten, since the note's header is
                // only borrowed for the case.
                const Variant antes[] = {empresa->Value(), fornecedor->Value()};
                rtl::ScopeExit volta([&] {
                    empresa->SetValue(antes[0]);
                    fornecedor->SetValue(antes[1]);
                });
                empresa->SetAsString("SP");
                fornecedor->SetAsString(c.fornecedor);
                ui->ExpectMessage(c.mensagem);
                Input::Type(*item.DBEdit18, c.errado);
                // Tries to leave with the wrong operation. The exit refuses and pulls the focus
                // back, which the next line checks.
                Input::Focus(*item.DBEdit4);
                EXPECT_EQ(item.ActiveControl(), item.DBEdit18); // refused: the focus stays
                Input::Type(*item.DBEdit18, c.certo);
                // Leaving the NCM runs the same rules.
                Input::Focus(*item.DBEdit4);
                // The focus goes through the NCM first and then out of it, with no message
                // scripted, so a second run of the rules must accept the operation as well.
                Input::Focus(*item.DBEdit20);
                EXPECT_EQ(item.ActiveControl(), item.DBEdit20);
                EXPECT_FALSE(
                    nota.Q_ItemEspecieNota->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString().empty());
                // The species row is cancelled so that closing asks nothing, matching the false
                // passed to the helper.
                nota.Q_ItemEspecieNota->Cancel();
            },
            false);
    }
}

TEST_F(ItensNotaTest, SpeciesDefaultPisCofinsRatesByIncidence) {
    // Before the reform: the IBS/CBS re-check stays out of these taxes.
    Db().Execute("UPDATE DURNA.CONFIG_DURNA SET INICIO_REFORMA_TRIBUTARIA = NULL");
    for (const auto& [incidencia, pis, cofins] :
         {std::tuple{Variant(), 1.65, 7.6}, {Variant(2), 0.65, 3.0}}) {
        // A null incidence is treated like the non-cumulative one, with 1.65 and 7.6, while 2
        // gives 0.65 and 3. The company is changed before the form opens.
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = :I", {{"I", incidencia}});
        AbreEspecie([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemEspecie& item) {
            db::TDataSet* d = nota.Q_ItemEspecieNota;
            Input::SelectTab(*item.pcTrbutacao, *item.tbsPisCofins);
            // A taxed situation with no rates of its own brings in the defaults when the focus
            // leaves the edit.
            Input::Type(*item.DBEdit51, "50");
            Input::Focus(*item.DBEdit49);
            EXPECT_DOUBLE_EQ(d->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), pis);
            EXPECT_DOUBLE_EQ(d->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), cofins);
            // The value follows the default rate over the total of 1250: 20.625 at 1.65 %, 8.125
            // at 0.65 %.
            EXPECT_DOUBLE_EQ(d->FieldByName("VALOR_PIS_NFE")->AsFloat(), 1250 * pis / 100);
            EXPECT_TRUE(item.DBEdit53->Enabled());
            // Only tax type 1 allows the rates on this form: type 3 closes and zeroes them.
            Input::Type(*item.DBEdit51, "98");
            Input::Focus(*item.DBEdit49);
            EXPECT_DOUBLE_EQ(d->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 0);
            EXPECT_FALSE(item.DBEdit53->Enabled());
        });
    }
}

// The species row is written at post inside the item form's transaction and its summary regenerated there:
// a rollback takes both back and leaves the change pending with the user's values.
TEST_F(ItensNotaTest, TheSpeciesPostRunsInsideTheSavesTransaction) {
    Db().Execute("DELETE FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                 {{"S", Variant(Seq(kEspecies))}});
    // No item form is opened here: the test plays its part by starting the transaction and posting
    // the row itself.
    AbreNota(kEspecies, [&](TF_NotasEntradaDetalhe& nota) {
        db::TQuery* d = nota.Q_ItemEspecieNota;
        auto& conexao = d->CheckConnection();
        d->Edit();
        d->FieldByName("ALIQUOTA_ICMS")->SetAsFloat(7);
        // Opened before the post, so that the row and the summary written during it belong to this
        // transaction.
        conexao.StartTransaction();
        d->Post();
        EXPECT_TRUE(conexao.InTransaction()); // no COMMIT inside the block
        // The regenerated summary is already visible on the same connection, although nothing has
        // been committed.
        EXPECT_GT(Um("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
                     kEspecies)
                      .AsInteger(0),
                  0);
        conexao.Rollback();
        // The rollback undoes the database only. The row stays marked as modified and keeps the 7,
        // so the user could correct and save again.
        EXPECT_EQ(d->UpdateStatus(), db::usModified);
        EXPECT_DOUBLE_EQ(d->FieldByName("ALIQUOTA_ICMS")->AsFloat(), 7);
        // Discards the pending change so that the note form closes without a question.
        d->CancelUpdates();
    });
    // The rows seen inside the transaction are gone again, so the summary was not committed on its
    // own.
    EXPECT_EQ(
        Um("SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S", kEspecies)
            .AsInteger(0),
        0);
}

TEST_F(ItensNotaTest, SpeciesAndReturnSaveRules) {
    // The rules are checked at post, one column at a time, on a row that is otherwise valid. The
    // limits are exclusive of small excesses too: 100.5 is refused just like 101, and -1 fails at
    // the other end. A case without a message must be accepted.
    const struct {
        const char* nota;
        const char* coluna;
        Variant valor;
        const char* mensagem;
    } casos[] = {
        {kEspecies, "ICMS_DIFERIDO", 100.5, "não pode ser maior 100%"},
        {kEspecies, "ICMS_DIFERIDO", -1, "Menor que 0(zero)%"},
        {kEspecies, "CODIGO_NATUREZA_OPERACAO", Variant(), "sem informar o \"CFOP\""},
        {kEspecies, "NCM", Variant(), "NCM desconhecido!"},
        {kDevolucao, "CODIGO_NATUREZA_OPERACAO", 9999, "É necessário informar um CFOP válido!"},
        {kDevolucao, "ICMS_DIFERIDO", 101, "não pode ser maior 100%"},
        {kDevolucao, "CODIGO_BASE_CREDITO", 9, "Base de Crédito não permitido para o CFOP"},
        {kEspecies, "NCM", "99000000", nullptr}, // "99…" is not looked up
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nota) + " " + c.coluna);
        AbreNota(c.nota, [&](TF_NotasEntradaDetalhe& nota) {
            // Compares pointers, not texts. This works because the table holds the constant
            // itself; a literal with the same words might choose the wrong dataset.
            db::TQuery* d = c.nota == kEspecies ? nota.Q_ItemEspecieNota : nota.Q_Item_Devolucao;
            d->Edit();
            d->FieldByName(c.coluna)->SetValue(c.valor);
            if (c.mensagem) {
                ui->ExpectMessage(c.mensagem);
                // After the message the post aborts and the row stays in edit, so it has to be
                // cancelled before the note can close.
                EXPECT_THROW(d->Post(), rtl::EAbort);
                EXPECT_EQ(d->State(), db::dsEdit);
                d->Cancel();
            } else {
                d->Post();
                // An accepted row is only pending in the dataset at this point, and dropping it
                // keeps the demo data as it was.
                EXPECT_EQ(d->UpdateStatus(), db::usModified);
                d->CancelUpdates();
            }
        });
    }
}

} // namespace

// The show recomputes the return's IPI and PIS/COFINS values from its total (here the stored base 0 and the
// rounded PIS value): leaving without a change asks nothing and stores nothing; a change still asks.
TEST_F(ItensNotaTest, AReturnItemOpenedAndClosedUnchangedAsksNothing) {
    // Joins the three columns that the show recalculates into one text, so a single comparison
    // catches a change in any of them. The row is reached from the note through the return and the
    // return's note.
    const auto linha = [&] {
        return Um("SELECT DI.BASE_CALCULO_IPI || '|' || DI.VALOR_PIS_NFE || '|' || "
                  "DI.BASE_ICMS_ISENTAS_OUTRAS"
                  "  FROM DURNA_VEN.DEVOLUCAO_CLIENTE DC"
                  "  JOIN DURNA_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE = "
                  "DC.ID_DEVOLUCAO_CLIENTE"
                  "  JOIN DURNA_VEN.DEVOLUCAO_CLIENTE_ITEM DI"
                  "    ON DI.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA"
                  " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :S",
                  kDevolucao)
            .AsString();
    };
    // Taken before the form is opened for the first time, as the show alone could already alter
    // the row.
    const std::string antes = linha();
    // Leaves by the form's own exit button with no question scripted. AbreForm then finds the form
    // closed and adds nothing.
    AbreDevolucao([&](TF_NotasEntradaDetalhe&,
                      TF_NotasEntradaDetalheItemDevolucao& item) { Input::Click(*item.B_Sair); },
                  false);
    EXPECT_EQ(linha(), antes);
    AbreDevolucao(
        [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItemDevolucao& item) {
            Input::Type(*item.DBEditSeguro, "10");
            // The counterpart: with the insurance really changed, the same button has to ask, so
            // the recalculation at show has not silenced the question.
            ui->ExpectMessage("Deseja gravar", mrNo);
            Input::Click(*item.B_Sair);
        },
        false);
}

// One event, one message: leaving an unknown IPI situation, by the keyboard or for another tax page, says so
// once and keeps the edit.
TEST_F(ItensNotaTest, AnUnknownIpiSituationSaysSoOnce) {
    // The two ways of leaving take different paths, as changing the page also moves the focus, and
    // each could raise the message a second time.
    for (const bool porAba : {false, true}) {
        SCOPED_TRACE(porAba ? "another page" : "tab key");
        AbreDescrito([&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItemNota& item) {
            Input::SelectTab(*item.pcTrbutacao, *item.tbsIPI);
            Input::Type(*item.DBEdit10, "77");
            // Scripted once only, so a repeated message would find no expectation waiting.
            ui->ExpectMessage("Situação Tributária do IPI inválida!");
            if (porAba)
                Input::SelectTab(*item.pcTrbutacao, *item.tbsICMS);
            else
                Input::Key(*item.DBEdit10, VK_TAB);
            // Checked while the form is still open, to tie the message to this departure and not
            // to the closing of the form.
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            // The focus stays on the refused edit in both cases, even when another page was asked
            // for.
            EXPECT_EQ(item.ActiveControl(), item.DBEdit10);
            nota.Q_ItemNotaServico->Cancel();
        });
    }
}
