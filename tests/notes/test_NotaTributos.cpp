// The tax summary, the other taxes and the discount of a note, as a user changes them in the note form.
#include <gtest/gtest.h>

#include <optional>

#include "notes/U_NotasEntradaDetalheOutraTributacao.h"
#include "notes/U_NotasEntradaDetalheTributacao.h"
#include "tests/notes/NotaDetalheFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Adds three helpers to the note-form fixture. Resumo reads the dataset behind the summary grid,
// Um reads one value straight from the database, and Preenche types into the other-tax form. The
// tests act through the forms and then check the tables with Um, so a value that was shown but not
// stored makes them fail.
class NotaTributosTest : public NotaDetalheTest {
protected:
    // Collects the types in row order, so comparing the result also checks the order of the
    // summary. It leaves the shared dataset at its end: a caller that needs a certain row must
    // call Locate afterwards.
    std::vector<std::string> Resumo(TF_NotasEntradaDetalhe& f) {
        std::vector<std::string> tipos;
        db::TDataSet* q = f.Q_Grid_Tributacao;
        for (q->First(); !q->Eof(); q->Next())
            tipos.push_back(q->FieldByName("TIPO_IMPOSTO")->AsString());
        return tipos;
    }
    // Returns the first column of the first row, or an empty Variant when no row matches. The
    // statement must contain :N, since that parameter is bound on each call.
    Variant Um(const std::string& sql, long long seq) {
        auto st = Db().Prepare(sql);
        st->Bind("N", Variant(seq));
        return st->Step() ? st->Value(0) : Variant();
    }
    // Types the values into the other-tax form and leaves each edit, as the person does.
    static void Preenche(TF_NotasEntradaDetalheOutraTributacao& o,
                         std::initializer_list<std::pair<TDBEdit*, const char*>> valores) {
        // The list keeps its order, and so does the typing. That matters because leaving a field
        // can run rules that later fields depend on, such as showing the withholding panel after
        // the tax type.
        for (const auto& [e, v] : valores) {
            Input::Type(*e, v);
            // Moving the focus to DBEdit6 is what makes the edit's exit happen. Without it the
            // last value typed would still be in an edit nobody has left.
            Input::Focus(*o.DBEdit6);
        }
    }
};

TEST_F(NotaTributosTest, SummaryShowsIbsAndCbsFromTheReformDateOn) {
    Abre();
    struct Caso {
        const char* inicio;
        std::vector<std::string> tipos;
    } casos[] = {
        {"01/01/2026", {"PIS", "COFINS", "ICMS", "IBS", "CBS"}},
        {"01/01/2099", {"PIS", "COFINS", "ICMS"}},
        {nullptr, {"PIS", "COFINS", "ICMS"}},
    };
    for (const Caso& c : casos) {
        // Runs after Abre and before the note is opened, so the case also requires the date to be
        // read afresh for each note. A null inicio binds an empty Variant and leaves the
        // configuration with no date.
        Db().Execute("UPDATE DURNA.CONFIG_DURNA SET INICIO_REFORMA_TRIBUTARIA = :I",
                     {{"I", c.inicio ? Variant(c.inicio) : Variant()}});
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            EXPECT_EQ(Resumo(f), c.tipos) << (c.inicio ? c.inicio : "none");
            // One IBS row per state rate, with the whole IBS of the items.
            if (f.Q_Grid_Tributacao->Locate("TIPO_IMPOSTO", Variant("IBS"), {})) {
                // Reached only in the first case, where the list has an IBS row. The Locate in the
                // condition also brings the cursor back from the end, where Resumo left it.
                EXPECT_DOUBLE_EQ(f.Q_Grid_Tributacao->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 1.25);
                EXPECT_EQ(f.Q_Grid_Tributacao->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 100);
                // Compares the formatted text, which pins the decimal comma and the four decimals:
                // a rate of 0.1 must read 0,1000.
                EXPECT_EQ(f.Q_Grid_Tributacao->FieldByName("ALIQUOTA")->DisplayText(), "0,1000");
            }
        });
    }
}

TEST_F(NotaTributosTest, FreightNoteListsItsIssAmongTheOtherTaxes) {
    Db().Execute("UPDATE DURNA_FIS.PAIS SET CODIGO_PAIS = 55 WHERE SIGLA = 'BR'");
    Abre();
    AbreNota("frete", [&](TF_NotasEntradaDetalhe& f) {
        const std::vector<std::string> tipos = Resumo(f);
        // The two lists must not overlap: no ISS in the summary, a row of type 11 among the other
        // taxes, and none of type 1 there.
        EXPECT_EQ(std::count(tipos.begin(), tipos.end(), "ISS"), 0);
        EXPECT_TRUE(f.Q_Outra_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", Variant(11), {}));
        EXPECT_FALSE(f.Q_Outra_Tributacao->Locate("CODIGO_TIPO_IMPOSTO", Variant(1), {}));
    });
}

TEST_F(NotaTributosTest, ASummaryObservationIsStoredAndMarksTheTaxesChanged) {
    Abre();
    const long long seq = notas.at("origem M");
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        Input::SelectTab(*f.PageControl1, *f.TabSheet3);
        // The handler has to be queued before the click below, because the form is modal and its
        // steps run while that click is still in progress.
        ui->ExpectModal("F_NotasEntradaDetalheTributacao", [&](TCustomForm&) {
            auto* t = f.F_NotasEntradaDetalheTributacao;
            // Only the observation may be edited from the summary, so the form must open with the
            // focus already in that field.
            EXPECT_FALSE(t->RadioGroup1->Enabled());
            EXPECT_FALSE(t->DBEdit1->Enabled());
            EXPECT_EQ(t->ActiveControl(), t->DBEdit5);
            EXPECT_TRUE(layout::LaidOut(*t));   // the tax panel, the form sized around it
            EXPECT_TRUE(layout::Contained(*t)); // down to the panel's last row
            Input::Type(*t->DBEdit5, "conferido");
            Input::Click(*t->B_Grava);
        });
        Input::Click(*f.b_update_tributacao);
        // Read after the modal form has closed and while the note form is still open: the flag
        // belongs to the note form, not to the form that stored the text.
        EXPECT_TRUE(f.alterou_tributacao);
        for (auto& e : erros)
            ADD_FAILURE() << e;
    });
    // The first row by rate, PIS.
    EXPECT_EQ(Um("SELECT OBSERVACOES FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                 " AND CODIGO_TIPO_IMPOSTO = 3",
                 seq)
                  .AsString(),
              "conferido");
}

TEST_F(NotaTributosTest, AWithholdingStoresOneAmountFromEitherExit) {
    Abre();
    const long long seq = notas.at("origem M");
    // The amount must not depend on which of base and rate is left last, so each order adds its
    // own withholding to the same note.
    for (bool baseDepois : {true, false}) {
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            ui->ExpectModal("F_NotasEntradaDetalheOutraTributacao", [&](TCustomForm&) {
                auto& o = *f.F_NotasEntradaDetalheOutraTributacao;
                EXPECT_FALSE(o.DBCheckBox1->Visible());
                Preenche(o, {{o.DBEdit1, "1102"}, {o.DBEdit2, "12"}});
                EXPECT_TRUE(o.PnlRetencao->Visible());
                // The withholding code is typed in a second call because its panel appears only
                // after type 12 has been entered and left.
                Preenche(o, {{o.DBEdit3, "1708"}});
                EXPECT_TRUE(layout::LaidOut(o)); // with the withholding's panel
                if (baseDepois)
                    Preenche(o, {{o.DBEdit5, "1.5"}, {o.DBEdit4, "12345.67"}});
                else
                    Preenche(o, {{o.DBEdit4, "12345.67"}, {o.DBEdit5, "1.5"}});
                Input::Click(*o.B_Grava);
            });
            Input::SelectTab(*f.PageControl1, *f.TabSheet3);
            Input::SelectTab(*f.PageControl1, *f.TabSheet3);
            Input::Click(*f.b_adiciona_outros_impostos);
        });
    }
    auto st =
        Db().Prepare("SELECT IMPOSTO_CREDITADO, ID_TIPO_RETENCAO_IRRF, CODIGO_TIPO_TRIBUTACAO, DESTACADO"
                     " FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND"
                     " CODIGO_TIPO_IMPOSTO = 12 AND BASE_CALCULO = 12345.67");
    st->Bind("N", Variant(seq));
    int linhas = 0;
    while (st->Step()) {
        ++linhas;
        // 12345.67 at 1.5% is 185.18505, which must be stored rounded to 185.19. Cutting off the
        // decimals would give 185.18.
        EXPECT_DOUBLE_EQ(st->Value(0).AsFloat(0), 185.19);
        EXPECT_EQ(st->Value(1).AsInteger(0), 1);
        EXPECT_EQ(st->Value(2).AsInteger(0), 1);
        // The default of -1 keeps a null from passing as the expected 0.
        EXPECT_EQ(st->Value(3).AsInteger(-1), 0);
    }
    // The checks in the loop do not run when the query finds nothing. The count catches that, and
    // also a pass of the loop above that stored no row or more than one.
    EXPECT_EQ(linhas, 2);
}

TEST_F(NotaTributosTest, OtherTaxRulesRefuseAndKeepTheFormOpen) {
    Abre();
    const long long seq = notas.at("origem M");
    const Variant antes =
        Um("SELECT COUNT(1) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", seq);
    // A null member means that field is left untouched. The last case leaves out the nature to
    // reach the message that asks for it.
    struct Caso {
        const char* natureza;
        const char* tipo;
        const char* retencao;
        const char* mensagem;
    } casos[] = {
        {"1202", nullptr, nullptr, TextosOutraTributacao::kNatureza},
        {"1102", "14", nullptr, TextosOutraTributacao::kCategoria},
        {"1102", "15", nullptr, TextosOutraTributacao::kTipoInvalido},
        {"1102", "12", "5952", TextosOutraTributacao::kRetencaoNaoPermitida},
        {"1102", "12", "0", TextosOutraTributacao::kRetencaoNaoLocalizada},
        {nullptr, "13", nullptr, TextosOutraTributacao::kNaturezaObrigatoria},
    };
    for (const Caso& c : casos) {
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            ui->ExpectModal("F_NotasEntradaDetalheOutraTributacao", [&](TCustomForm& form) {
                auto& o = *f.F_NotasEntradaDetalheOutraTributacao;
                // Queued before any typing, since the refusal may come when a field is left or
                // only at the save.
                ui->ExpectMessage(c.mensagem);
                if (c.natureza)
                    Preenche(o, {{o.DBEdit1, c.natureza}});
                // Done turns true once the expected message has appeared, and the remaining steps
                // are then skipped. A rule that refuses on leaving the type is therefore not
                // followed by a click on save, which could raise a second message.
                if (c.tipo && ui->Done() == false)
                    Preenche(o, {{o.DBEdit2, c.tipo}});
                if (c.retencao && !ui->Done())
                    Preenche(o, {{o.DBEdit3, c.retencao}});
                if (!ui->Done())
                    Input::Click(*o.B_Grava);
                EXPECT_TRUE(ui->Done()) << c.mensagem;
                // A result of mrNone shows that the refusal did not close the form.
                EXPECT_EQ(form.ModalResult(), mrNone) << c.mensagem;
                // Queued only after the refusal has been checked, or Done would be waiting for
                // this question too. The form still holds typed values, so cancelling asks about
                // them, and "No" discards them.
                ui->ExpectMessage("Dados alterados", mrNo);
                form.ModalResult = mrCancel;
            });
            Input::SelectTab(*f.PageControl1, *f.TabSheet3);
            Input::SelectTab(*f.PageControl1, *f.TabSheet3);
            Input::Click(*f.b_adiciona_outros_impostos);
        });
    }
    // An unchanged count shows that neither the refused rows nor the discarded ones reached the
    // table.
    EXPECT_EQ(Um("SELECT COUNT(1) FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", seq)
                  .AsInteger(0),
              antes.AsInteger(0));
}

TEST_F(NotaTributosTest, FixedRateLocksTheRateAndAReturnOpensItsRowsReadOnly) {
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        ui->ExpectModal("F_NotasEntradaDetalheOutraTributacao", [&](TCustomForm& form) {
            auto& o = *f.F_NotasEntradaDetalheOutraTributacao;
            // Only the base is typed. Type 13 brings its own rate of 11, so 1000 must give 110
            // with the rate edit locked.
            Preenche(o, {{o.DBEdit1, "1102"}, {o.DBEdit2, "13"}, {o.DBEdit4, "1000"}});
            EXPECT_DOUBLE_EQ(f.Q_Outra_Tributacao->FieldByName("ALIQUOTA")->AsFloat(), 11);
            EXPECT_DOUBLE_EQ(f.Q_Outra_Tributacao->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 110);
            EXPECT_FALSE(o.DBEdit5->Enabled());
            EXPECT_FALSE(o.PnlRetencao->Visible());
            ui->ExpectMessage("Dados alterados", mrNo);
            form.ModalResult = mrCancel;
        });
        Input::SelectTab(*f.PageControl1, *f.TabSheet3);
        Input::Click(*f.b_adiciona_outros_impostos);
    });
    AbreNota("devolução de cliente", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_FALSE(f.b_modifica_outros_impostos->Enabled());
        ASSERT_FALSE(f.Q_Outra_Tributacao->IsEmpty());
        ui->ExpectModal("F_NotasEntradaDetalheOutraTributacao", [&](TCustomForm& form) {
            auto& o = *f.F_NotasEntradaDetalheOutraTributacao;
            for (TWinControl* c :
                 {static_cast<TWinControl*>(o.DBEdit1), static_cast<TWinControl*>(o.DBEdit4)})
                EXPECT_FALSE(c->Enabled());
            EXPECT_FALSE(o.SpeedButton2->Enabled());
            EXPECT_FALSE(o.B_Grava->Enabled());
            EXPECT_TRUE(o.B_Sair->Enabled());
            form.ModalResult = mrCancel;
        });
        // The note form's modify button is disabled for this note, so the form is opened by
        // calling AlteraRegistro on the current row. That is why the dataset is first asserted not
        // to be empty.
        Input::Run(&f, [&] { f.F_NotasEntradaDetalheOutraTributacao->AlteraRegistro(f.Q_Outra_Tributacao); });
    });
}

TEST_F(NotaTributosTest, ADiscountChangeReApportionsInsideTheSave) {
    Abre();
    const long long m = notas.at("origem M");
    const long long a = notas.at("origem A");
    const char* rateado =
        "SELECT SUM(VALOR_DESCONTO) FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N";
    const char* desconto =
        "SELECT NVL(DESCONTOS, 0) FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N";
    // Changes the discount and leaves the field, which is when the question about manual changes
    // is due. An empty resposta means no question is expected. There is no save step here: the
    // queries after each call rely on AbreNota having stored the note before it returns.
    auto muda = [&](const char* nota, const char* valor, std::optional<TModalResult> resposta) {
        AbreNota(nota, [&](TF_NotasEntradaDetalhe& f) {
            if (resposta)
                ui->ExpectMessage("alteradas manualmente", *resposta);
            Input::Type(*f.DBEdit39, valor);
            Input::Focus(*f.DBEdit4);
            // An empty optional does not equal mrNo, so this runs only for the refused change. The
            // expected 0 holds for a note that had no discount before.
            if (resposta == mrNo) {
                EXPECT_DOUBLE_EQ(f.DBEdit39->Field()->AsFloat(), 0);
            }
        });
    };
    // No taxes changed by hand: the save spreads the discount over the items.
    muda("origem M", "100", std::nullopt);
    EXPECT_DOUBLE_EQ(Um(desconto, m).AsFloat(0), 100);
    EXPECT_DOUBLE_EQ(Um(rateado, m).AsFloat(0), 100);
    // Taxes changed by hand: "No" restores the old discount and runs nothing.
    muda("origem A", "50", mrNo);
    EXPECT_DOUBLE_EQ(Um(rateado, a).AsFloat(0), 0);
    muda("origem A", "50", mrYes);
    EXPECT_DOUBLE_EQ(Um(desconto, a).AsFloat(0), 50);
    EXPECT_DOUBLE_EQ(Um(rateado, a).AsFloat(0), 50);
    // A maximum of 0 means no item is still marked as changed by hand after the "Yes". The default
    // of -1 makes the check fail if the query returns null.
    EXPECT_EQ(Um("SELECT MAX(TRIBUTACAO_ALTERADA_MANUAL) FROM DURNA_MAT.ITEM_ENTRADA WHERE"
                 " SEQUENCIAL_NOTA_ENTRADA = :N",
                 a)
                  .AsInteger(-1),
              0);
    // A refused re-apportionment rolls the save back: discount and items as they were.
    erros.clear();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        Input::Type(*f.DBEdit39, "999999");
        Input::Focus(*f.DBEdit4);
        // The field accepts the excessive discount when it is left. The refusal comes later, from
        // the save.
        EXPECT_DOUBLE_EQ(f.DBEdit39->Field()->AsFloat(), 999999);
        ui->ExpectMessage("Dados alterados", mrNo);
    });
    // Asserted rather than expected, because the next line reads erros[0].
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Desconto maior"), std::string::npos);
    // Both values are the 100 stored by the first call of muda, so neither the header nor the
    // items kept anything of the failed save.
    EXPECT_DOUBLE_EQ(Um(desconto, m).AsFloat(0), 100);
    EXPECT_DOUBLE_EQ(Um(rateado, m).AsFloat(0), 100);
}

} // namespace
