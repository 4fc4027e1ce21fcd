// The title form's cost distribution as a user meets it: adding rows through the cost dialog, the rights,
// the checks before a row is stored, the entry-note lock, the regeneration from the note and the
// full-distribution check on close.
#include <gtest/gtest.h>

#include "payables/title/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/title/TitleSubRecordFixture.h"

using rtl::Variant;
using vcl::TCustomForm;

namespace {

// Runs the cost page of the title form against a real set of tables. A case seeds its titles,
// notes and cost rows with SQL, then opens the form through Altera and acts inside the callback
// while the form is up. Messages and modal windows are queued on ui before the click that raises
// them. What the user sees is read from the form's datasets, and what was stored is read back with
// SQL once the action or the form has ended.
class TitleCostsTest : public TitleSubRecordFixture {
protected:
    void SetUp() override {
        TitleSubRecordFixture::SetUp();
        AddCustos();
    }
    int64_t Linhas(int titulo) {
        // Counts in the table itself, not in the form's dataset, so rows a dataset still holds
        // after a rollback are not counted.
        return Value("SELECT COUNT(*) FROM DURNA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                     {{"T", titulo}})
            .AsInteger();
    }
    // The cost dialog opened by "Adiciona", with the row's commitment and cost object set; saves it. A save
    // refused with `recusa` leaves the dialog, dropping the row.
    void AdicionaLinha(TF_Titulo_Pagar_Detalhe& f, const char* empenho, const Variant& objeto,
                       const std::function<void(TF_Titulo_Pagar_Detalhe_Custo&)>& antes = {},
                       const char* recusa = nullptr) {
        // Queued before the click on b_adiciona, which does not return until the dialog closes.
        // The lambda runs inside that click, so capturing the parameters by reference is sound.
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [&](TCustomForm&) {
            TF_Titulo_Pagar_Detalhe_Custo& c = *F_Titulo_Pagar_Detalhe_Custo;
            // Runs before the codes are set, so the callback sees the row as the dialog proposed
            // it and can still type over the value.
            if (antes)
                antes(c);
            // The dialog edits the current row of the title form's dataset, so the two codes are
            // set there and not typed. Any refusal then comes from B_Grava.
            f.Q_Custo_Titulo_Pagar->FieldByName("CODIGO_EMPENHO")->SetValue(std::string(empenho));
            f.Q_Custo_Titulo_Pagar->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
            if (recusa)
                ui->ExpectMessage(recusa);
            vcl::Input::Click(*c.B_Grava);
            // A refused row is still pending, so leaving asks whether to save it. Answering no
            // discards it, and the title form is left without the row.
            if (recusa) {
                ui->ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrNo);
                vcl::Input::Click(*c.B_Sair);
            }
        });
        // The cost page has to be showing before its add button is pressed.
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        vcl::Input::Click(*f.b_adiciona);
    }
};

// A title of 100 proposes 100 for its first row. Once 60 is typed over it, 40 is left, and the
// second row proposes that 40.
TEST_F(TitleCostsTest, TheFirstRowProposesTheValueAndTheNextTheRest) {
    AddTitulo({.chave = 1, .valor = 100});
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        AdicionaLinha(f, "3.1.01", 1, [&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            EXPECT_EQ(f.Q_Custo_Titulo_Pagar->FieldByName("VALOR")->AsFloat(), 100);
            vcl::Input::Type(*c.DBEdit1, "60");
        });
        // 100 less the stored 60: the total is up to date as soon as the dialog has closed.
        EXPECT_EQ(f.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 40);
        // Nothing is typed for this row, so the 40 stored below is the dialog's own proposal.
        AdicionaLinha(f, "3.1.01", 2, [&](TF_Titulo_Pagar_Detalhe_Custo&) {
            EXPECT_EQ(f.Q_Custo_Titulo_Pagar->FieldByName("VALOR")->AsFloat(), 40);
        });
        vcl::Input::Click(*f.B_Sair);
    });
    // Ordering by value fixes the sequence of the two rows. Rows joins the columns of a row with
    // tabs.
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM DURNA_FIN.CUSTO_TITULO_PAGAR"
                         " WHERE SEQUENCIAL_TITULO_PAGAR = 1 ORDER BY VALOR DESC"),
              (std::vector<std::string>{"3.1.01\t1\t60", "3.1.01\t2\t40"}));
}

// The first flag refuses whatever the second says. The second counts when the title is approved or
// sighted: a pending title and an approved forecast (origin P) still open the dialog with it at 0.
TEST_F(TitleCostsTest, RightsByTheEmployeeFlagsApprovalAndOrigin) {
    struct Caso {
        const char* nome;
        int permite, altera;
        const char* aprovacao;
        const char* origem;
        const char* mensagem; // nullptr: the dialog opens
    };
    // The third case gives just the end of the message: expected texts are matched as part of what
    // is shown.
    const Caso casos[] = {
        {"without the flag", 0, 1, "N", "D",
         "Usuário não possui permissão para adicionar a Distribuição Financeira !"},
        {"approved, may not change", 1, 0, "A", "D",
         "Usuário não possui permissão para adicionar a Distribuição Financeira de Títulos Aprovados ou "
         "Vistados !"},
        {"sighted, may not change", 1, 0, "V", "D", "de Títulos Aprovados ou Vistados !"},
        {"pending, may not change", 1, 0, "N", "D", nullptr},
        {"approved forecast", 1, 0, "A", "P", nullptr},
    };
    int chave = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new key for each case, since the titles of the earlier cases stay in the table.
        ++chave;
        AddTitulo({.chave = chave, .origem = c.origem, .aprovacao = c.aprovacao});
        // No WHERE, so the flags reach the logged-in employee whatever the key. Both are written
        // in each case, and nothing carries over from the one before.
        Db().Execute(
            "UPDATE DURNA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = :P, ALTERAR_DISTRIBUICAO = :A",
            {{"P", c.permite}, {"A", c.altera}});
        Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
            if (c.mensagem)
                ui->ExpectMessage(c.mensagem);
            else // the new row is left unsaved
                ui->ExpectModal("F_Titulo_Pagar_Detalhe_Custo", vcl::mrCancel)
                    .ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrNo);
            // The menu item is used here, where the other cases press the button, so the rights
            // are checked on this way in too.
            vcl::Input::MenuClick(*f.Adiciona1);
            vcl::Input::Click(*f.B_Sair);
        });
    }
}

// A case with a message must leave no row for its title, and a case without one must leave exactly
// one.
TEST_F(TitleCostsTest, TheChecksBeforeARowIsStored) {
    struct Caso {
        const char* nome;
        const char* empenho;
        Variant objeto;
        // Called after the title is added, so updates on TITULO_PAGAR find it. Empty when the case
        // needs no special data.
        std::function<void()> prepara;
        const char* mensagem; // nullptr: stored
    };
    const Caso casos[] = {
        {"a cost object the user may not use", "3.1.01", 2,
         [&] {
             Db().Execute("DELETE FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = 2");
         },
         "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {"METODO_C skips the user's checks, not the commitment's", "3.1.01", 2,
         [&] {
             // Same data as the case before. With METODO_C the user's check is passed over and the
             // refusal comes with another text, from the check made for the commitment.
             Db().Execute("DELETE FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = 2");
             SetConfig("CALCULO_FATURAMENTO", std::string("METODO_C"));
         },
         "Objeto Custo não cadastrado ou não permitido para o usuário!"},
        {"no cost object and no link to object 0",
         "3.1.01",
         Variant(),
         {},
         "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"a revenue commitment", "4.1.01", 1, {}, "O empenho deve pertencer a um grupo de empenho do tipo"},
        {"the commitment's own minimum days", "3.1.01", 1,
         [&] { Db().Execute("INSERT INTO DURNA_FIN.PARAMETROS_EMPENHO VALUES (1, '3.1.01', 30)"); },
         "O prazo de vencimento deve ser maior que 30 dias!"},
        {"a settled title keeps the commitment's minimum", "3.1.01", 1,
         [&] {
             // The title is settled and still refused, so settling does not lift a minimum set for
             // the commitment itself.
             Db().Execute("INSERT INTO DURNA_FIN.PARAMETROS_EMPENHO VALUES (1, '3.1.01', 25)");
             Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DATA_BAIXA = DATA_VENCIMENTO");
         },
         "O prazo de vencimento deve ser maior que 25 dias!"},
        {"a settled title ignores the company's minimum", "3.1.01", 1,
         [&] {
             // The counterpart of the case before: 40 days would be a stricter minimum than the 25
             // that refused there, yet the settled title's row is stored because this minimum is
             // the company's.
             Db().Execute("UPDATE DURNA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 40");
             Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DATA_BAIXA = DATA_VENCIMENTO");
         },
         nullptr},
        {"everything in order", "3.1.01", 1, {}, nullptr},
    };
    int chave = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++chave;
        AddTitulo({.chave = chave});
        // Cleared before prepara runs: this undoes the METODO_C of an earlier case without wiping
        // what the current case is about to set.
        SetConfig("CALCULO_FATURAMENTO", Variant());
        // Calling an empty std::function would throw, so cases without preparation are skipped.
        if (c.prepara)
            c.prepara();
        Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
            AdicionaLinha(f, c.empenho, c.objeto, {}, c.mensagem);
            vcl::Input::Click(*f.B_Sair);
        });
        // Filtered by the case's own key, so the rows stored by earlier cases do not count.
        EXPECT_EQ(Linhas(chave), c.mensagem ? 0 : 1);
        // Puts the shared tables back for the next case. The rights are deleted before both are
        // inserted again, which avoids duplicates when the case had not removed any.
        Db().ExecuteScript("DELETE FROM DURNA_FIN.PARAMETROS_EMPENHO;\n"
                           "UPDATE DURNA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = NULL;\n"
                           "DELETE FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO;\n"
                           "INSERT INTO DURNA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (1, 1);\n"
                           "INSERT INTO DURNA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (1, 2);\n");
    }
}

// A title of an entry note booked on or after the setting's date takes its distribution from the note.
TEST_F(TitleCostsTest, AnEntryNotesTitleChangesOnlyValuesOfItsRows) {
    AddTitulo({.chave = 1, .origem = "M"});
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ORIGEM,"
        " SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, DATA_ENTRADA) VALUES (55, 1, 1055, 'M',"
        " 'A', 1, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'))");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 55");
    // The same day as the note's DATA_ENTRADA, 10/03/2026, which tests the edge: a note booked on
    // the setting's date is already locked.
    SetConfig("DATA_SISTEMA_CUSTO_NE", Variant::DateTime(rtl::EncodeDate(2026, 3, 10)));
    AddCusto(1, 1, "3.1.01", 1, 100);
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        // The part of the message common to adding, changing the cost object and deleting.
        const char* const kLock = "Para ajustar a Distribuição Financeira de Títulos originados de Notas";
        // A new row.
        AdicionaLinha(f, "3.1.01", 2, {}, kLock);
        // Another cost object on the stored row.
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [&](TCustomForm&) {
            // Only the cost object changes here. The save is refused, and answering no below
            // brings object 1 back for the next step.
            f.Q_Custo_Titulo_Pagar->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(2);
            ui->ExpectMessage(kLock);
            vcl::Input::Click(*F_Titulo_Pagar_Detalhe_Custo->B_Grava);
            ui->ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrNo);
            vcl::Input::Click(*F_Titulo_Pagar_Detalhe_Custo->B_Sair);
        });
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        vcl::Input::Click(*f.b_modifica);
        // Its value alone.
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Custo", [&](TCustomForm&) {
            // No refusal is queued for this save: a change of value alone must pass the lock.
            vcl::Input::Type(*F_Titulo_Pagar_Detalhe_Custo->DBEdit1, "90");
            vcl::Input::Click(*F_Titulo_Pagar_Detalhe_Custo->B_Grava);
        });
        vcl::Input::Click(*f.b_modifica);
        // Deleting.
        ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes).ExpectMessage(kLock);
        vcl::Input::Click(*f.b_exclui);
        vcl::Input::Click(*f.B_Sair);
    });
    // One row with object 1 and 90 shows that the value was stored while the new row, the other
    // object and the deletion were refused.
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_OBJETO_CUSTO, VALOR FROM DURNA_FIN.CUSTO_TITULO_PAGAR"),
              (std::vector<std::string>{"1\t90"}));
}

TEST_F(TitleCostsTest, TheNoteGivesTheDistributionAndAFailureIsShownWithoutCommittingTheCaller) {
    AddTitulo({.chave = 1, .origem = "M", .valor = 200});
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, ORIGEM,"
        " SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE) VALUES (55, 1, 1055, 'M', 'A', 1, 1)");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 55");
    SetConfig("DATA_SISTEMA_CUSTO_NE", Variant::DateTime(rtl::EncodeDate(2026, 3, 1)));
    // Without a distribution on the note the procedure refuses as the title opens, says so, and the form
    // opens all the same.
    ui->ExpectMessage("Erro ao atualizar a Distribuição Financeira. (");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.Q_Custo_Titulo_Pagar->IsEmpty());
        vcl::Input::Click(*f.B_Sair);
    });
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (1, 55, '3.1.01', 1, 300, 'M')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (2, 55, '3.1.01', 2, 100, 'M')");
    // The note splits 400 into 300 and 100, three quarters and one quarter, so the title's 200
    // becomes 150 and 50. The rows carry origin M.
    const std::vector<std::string> daNota{"1\t150\tM", "2\t50\tM"};
    const char* const kLinhas = "SELECT CODIGO_OBJETO_CUSTO, VALOR, ORIGEM FROM DURNA_FIN.CUSTO_TITULO_PAGAR"
                                " ORDER BY CODIGO_OBJETO_CUSTO";
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        // The title's value spread as the note's distribution when its page shows.
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        EXPECT_EQ(Rows(Db(), kLinhas), daNota);
        // Inside the caller's transaction the rows are written but not committed.
        Db().Execute("DELETE FROM DURNA_FIN.CUSTO_TITULO_PAGAR");
        // The rows were deleted behind the dataset's back, so it is reopened to start empty.
        f.Q_Custo_Titulo_Pagar->Close();
        f.Q_Custo_Titulo_Pagar->Open();
        {
            // Commit is not called on this guard, so the end of the block rolls back what
            // GeraCustoTituloPagar wrote.
            db::TransactionGuard tx(*database_);
            f.GeraCustoTituloPagar();
            // Still in the transaction after the call: the method neither committed nor ended what
            // its caller had begun, though its two rows can be read.
            EXPECT_TRUE(database_->InTransaction());
            EXPECT_EQ(f.Q_Custo_Titulo_Pagar->RecordCount(), 2);
        }
        EXPECT_EQ(Linhas(1), 0);
        // The dataset still holds the two rows just rolled back, and is read again.
        f.Q_Custo_Titulo_Pagar->Close();
        f.Q_Custo_Titulo_Pagar->Open();
        // The page is already active, so it is left and entered again to make it show anew and
        // generate the rows once more.
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet1);
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(Rows(Db(), kLinhas), daNota);
}

// 40 of the 100 is already distributed, so the table's two halves share the remaining 60 and the
// total comes back to 100.
TEST_F(TitleCostsTest, AnApportionmentTableAddsWhatIsStillToDistribute) {
    AddTitulo({.chave = 1, .valor = 100});
    AddCusto(901, 1, "3.1.01", 1, 40); // a key clear of the cost rows' sequence the table's rows take
    Db().Execute("INSERT INTO DURNA_GER.TABELA_RATEIO VALUES (7, 'Meio a meio')");
    Db().Execute("INSERT INTO DURNA_GER.TABELA_RATEIO_ITEM VALUES (1, 7, '3.1.01', 1, 50)");
    Db().Execute("INSERT INTO DURNA_GER.TABELA_RATEIO_ITEM VALUES (2, 7, '3.1.01', 2, 50)");
    SetConfig("PLANO_CONTAS_UNIFICADO", 1);
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        vcl::Input::Type(*f.Edit2, "7");
        ui->ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ", vcl::mrYes);
        vcl::Input::Click(*f.SpeedButton5);
        // The row that was there plus the two from the table, which are added and do not replace
        // it.
        EXPECT_EQ(f.Q_Custo_Titulo_Pagar->RecordCount(), 3);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(Value("SELECT SUM(VALOR) FROM DURNA_FIN.CUSTO_TITULO_PAGAR").AsFloat(), 100);
}

TEST_F(TitleCostsTest, ClosingWantsTheWholeValueWhenTheSpeciesDemandsIt) {
    Db().Execute("UPDATE DURNA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE "
                 "CODIGO_ESPECIE = 'DUP'");
    AddTitulo({.chave = 1, .valor = 100});
    AddCusto(1, 1, "3.1.01", 1, 60);
    // 60 and 39.99 make 99.99, one cent short of the title's 100.
    AddCusto(2, 1, "3.1.01", 2, 39.99);
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        ui->ExpectMessage(
            "O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !");
        vcl::TCloseAction acao = vcl::caHide;
        // FormClose is called directly so that the abort can be caught here.
        EXPECT_THROW(f.FormClose(&f, acao), rtl::EAbort); // a cent off keeps the form open
        // The row is corrected in the table without reopening any dataset, so the second close
        // passes because the check reads the stored total afresh.
        Db().Execute("UPDATE DURNA_FIN.CUSTO_TITULO_PAGAR SET VALOR = 40 WHERE ID_CUSTO_TITULO_PAGAR = 2");
        f.FormClose(&f, acao);
        vcl::Input::Click(*f.B_Sair);
    });
}

} // namespace
