// The title form as the payables list and the incoming-note form drive it: opening a new, a changed and a
// deleted title, its enabling rules by origin, state and note, the origin choice, saving and Gravar, the
// close rules, the payment-history print and the header's checks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/TransactionGuard.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/RawEngine.h"

using rtl::Variant;
using vcl::TCustomForm;

namespace {

namespace T = TextosTituloPagarDetalhe;

// Drives the title form through the payables list that owns its dataset. registro is the list,
// detalhe the title form and q the list's title query, which the form edits, so a case may type in
// a control or set a field on q and the form works on the same row. Altera opens a stored title
// and runs the case's work while the form is modal. RaiseFromNote, AddNota and AddContratos build
// the titles and links that the origin rules depend on.
class TitleFormTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        // Read after the base set-up, which has to have created the form by then. A null here is a
        // fatal failure, and googletest then skips the test body.
        detalhe = F_Titulo_Pagar_Detalhe;
        ASSERT_NE(detalhe, nullptr);
        q = registro->Q_TituloPagar;
    }
    // The note form's road: a new title through the hidden list, posted, applied and committed.
    int RaiseFromNote() {
        registro->Q_Empresa->Open();
        registro->AbreParaNovoTitulo();
        registro->titulo = true;
        q->Insert();
        Entrega(q);
        {
            // Post places the row in the dataset's cache, ApplyUpdates sends it to the database
            // and Commit makes it lasting. Leaving the block without the Commit would undo it.
            db::TransactionGuard tx(*database_);
            q->Post();
            q->ApplyUpdates();
            tx.Commit();
        }
        // The cached changes are let go only after the database has committed, so a failure before
        // this point leaves them pending.
        q->CommitUpdates();
        // The dataset is still on the new row, so this is the key it was given.
        return static_cast<int>(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
    }
    void AddNota(int chaveTitulo) {
        // The note's key is fixed at 55, so this is meant for one call in a test. The link is made
        // on both sides: the title's own column and a row in VENCIMENTOS_NOTA.
        Db().Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
            " ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE) VALUES (55, 1, 1055, 'M',"
            " 'A', 1, 1)");
        Db().Execute(
            "UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 55 WHERE SEQUENCIAL_TITULO_PAGAR "
            "= :K",
            {{"K", chaveTitulo}});
        Db().Execute(
            "INSERT INTO DURNA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR)"
            " VALUES (55, :K)",
            {{"K", chaveTitulo}});
    }
    // Opens the title for change from the hidden list; `work` acts on the open form.
    void Altera(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& work) {
        // Loads this one title into the list first, since the change button acts on the list's
        // current row.
        registro->AbreTitulo(chave);
        // Queued before the click, which returns when the form closes; work has run by then.
        ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](TCustomForm&) { work(*detalhe); });
        registro->B_AlteraClick(registro->B_Altera);
        // An expected message or window that did not appear is left in the queue and fails here,
        // with its description.
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    // Contract 10 of no supplier of its own (title 2's) and 11 of supplier 9.
    void AddContratos() {
        // The contract type goes in before the contracts that refer to it.
        Db().Execute("INSERT INTO DURNA_FIN.TIPO_CONTRATO VALUES (1, 'Fornecimento', 'FO', NULL)");
        Db().Execute("INSERT INTO DURNA_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, ID_TIPO_CONTRATO, "
                     "CODIGO_FORNECEDOR) VALUES (10, 1, 1, NULL)");
        Db().Execute("INSERT INTO DURNA_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, ID_TIPO_CONTRATO, "
                     "CODIGO_FORNECEDOR) VALUES (11, 1, 1, 9)");
        // Gives contract 10 to the titles of origin T already in the table, so those titles must
        // be added before this is called.
        Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET ID_CONTRATO = 10 WHERE ORIGEM = 'T'");
    }
    // Both pointers belong to the current list and its form. A test that frees the list and makes
    // another has to set them again.
    TF_Titulo_Pagar_Detalhe* detalhe = nullptr;
    db::TQuery* q = nullptr;
};

TEST_F(TitleFormTest, TheNoteFormsTitleOpensChangesAndIsDeleted) {
    const int chave = RaiseFromNote();
    // 604 characters ending in a word of its own, so a text cut anywhere would not compare equal.
    const std::string observacao = std::string(600, 'o') + " fim";
    Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_EQ(f.Caption(), "Título Pagar Detalhe");
        EXPECT_EQ(f.RG_Origem->Value(), "M");
        EXPECT_TRUE(f.AtivaOuDesativa);
        // A note's title: company and supplier are the note's.
        for (vcl::TControl* c :
             std::initializer_list<vcl::TControl*>{f.DBEdit20, f.b_Empresa, f.DBEdit2, f.b_Fornecedor})
            EXPECT_FALSE(c->Enabled) << c->Name();
        EXPECT_TRUE(f.TabSheet6->TabVisible);
        EXPECT_EQ(f.TabSheet6->Caption(), "Nota Entrada");
        vcl::Input::Type(*f.edmObservacao, observacao);
        vcl::Input::Click(*f.B_Grava);
    });
    // The observation is written whole.
    EXPECT_EQ(Value("SELECT OBSERVACAO FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                    {{"K", chave}})
                  .AsString(),
              observacao);
    // The save leaves the dataset out of edit, and the deletion below starts from there on the
    // same row.
    EXPECT_EQ(q->State(), db::dsBrowse);

    // The question is answered before it is asked: the click below blocks until it has its reply.
    ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes);
    registro->B_ExcluiClick(registro->B_Exclui);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR").AsInteger(), 0);
}

// Title 1 is there so that a new key could collide with it, and so that the list has a row it must
// not show.
TEST_F(TitleFormTest, ANewTitleFromTheListOpensOnAKeyNoTitleHasAndIsSaved) {
    AddTitulo({.chave = 1});
    registro->AbreParaNovoTitulo();
    // The table has a title, but the list opened for a new one starts with no rows.
    EXPECT_TRUE(q->IsEmpty());
    ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
        TF_Titulo_Pagar_Detalhe& f = *detalhe;
        EXPECT_EQ(q->State(), db::dsInsert);
        EXPECT_NE(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 1);
        // Seven origins without the academic one; conversion, payroll and advance are not offered.
        ASSERT_EQ(f.RG_Origem->Items->Count(), 7);
        // In the seven-item list index 2 is the advance, 5 the conversion and 6 the payroll. Index
        // 3, checked below, is the origin stored as D.
        EXPECT_FALSE(f.RG_Origem->ItemEnabled(2));
        EXPECT_FALSE(f.RG_Origem->ItemEnabled(5));
        EXPECT_FALSE(f.RG_Origem->ItemEnabled(6));
        EXPECT_TRUE(f.RG_Origem->ItemEnabled(3));
        EXPECT_TRUE(f.DBEdit20->Enabled);
        EXPECT_FALSE(f.DBEdit20->ReadOnly);
        EXPECT_FALSE(f.TabSheet6->TabVisible); // a loose title has no notes
        // Each character the number may not hold becomes a dot, so this is stored as N..1.
        vcl::Input::Type(*f.DBEdit1, "Nº$1");
        vcl::Input::Type(*f.DBEdit2, "7");
        // The date is typed in DBDateEdit2 alone. Moving on to DBDateEdit3 shows the due date
        // already filled with the same day.
        vcl::Input::Type(*f.DBDateEdit2, "10/04/2026");
        vcl::Input::Focus(*f.DBDateEdit3);
        EXPECT_EQ(rtl::DateToStr(q->FieldByName("DATA_VENCIMENTO")->AsDateTime()), "10/04/2026");
        vcl::Input::Type(*f.DBEdit7, "250");
        vcl::Input::Click(*f.B_Grava);
    });
    // The work above was only queued; this click opens the form and runs it.
    registro->B_NovoClick(registro->B_Novo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Leaves out the title that was there before. The origin D was not chosen in the form, so it
    // is the one a new title starts with.
    EXPECT_EQ(Rows(Db(), "SELECT NUMERO_TITULO, CODIGO_FORNECEDOR, ORIGEM, VALOR FROM DURNA_FIN.TITULO_PAGAR"
                         " WHERE SEQUENCIAL_TITULO_PAGAR <> 1"),
              std::vector<std::string>{"N..1\t7\tD\t250"});
}

TEST_F(TitleFormTest, TheAcademicSettingAddsItsOriginAndMovesTheLaterOnes) {
    // Set before the list is made again, because the origins are built with the form and the
    // existing one would keep its seven items.
    SetConfig("UTILIZA_ACADEMICO", 1);
    registro->Free();
    registro = NovaLista();
    detalhe = F_Titulo_Pagar_Detalhe;
    ASSERT_EQ(detalhe->RG_Origem->Items->Count(), 8);
    // The academic origin takes index 5, which moves conversion from 5 to 6 and payroll from 6 to
    // 7.
    EXPECT_EQ(detalhe->RG_Origem->Values->Get(5), "C");
    EXPECT_EQ(detalhe->RG_Origem->Values->Get(7), "L");
    AddTitulo({.chave = 1, .origem = "O"});
    AddTitulo({.chave = 2, .origem = "D"});
    // The query of the freed list is gone, so q has to point to the new list's one before Altera
    // is used.
    q = registro->Q_TituloPagar;
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        // A conversion's title keeps its origin.
        EXPECT_FALSE(f.RG_Origem->Enabled);
        vcl::Input::Click(*f.B_Sair);
    });
    Altera(2, [this](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.RG_Origem->Enabled);
        EXPECT_FALSE(f.RG_Origem->ItemEnabled(6)); // conversion
        EXPECT_FALSE(f.RG_Origem->ItemEnabled(7)); // payroll, while editing
        // Choosing the academic origin shows the enrolment controls.
        vcl::Input::Choose(*f.RG_Origem, 5);
        EXPECT_TRUE(f.dbdtDocumento->Visible);
        EXPECT_EQ(f.dbdtDocumento->Left(), 622);
        EXPECT_TRUE(f.b_Matricula->Visible);
        // Index 3 is D, the origin title 2 came with. The value is back where it was, and leaving
        // asks nothing about changes.
        vcl::Input::Choose(*f.RG_Origem, 3);
        EXPECT_FALSE(f.dbdtDocumento->Visible);
        vcl::Input::Click(*f.B_Sair);
    });
}

// One title for each origin with rules of its own, opened one after the other on the same form, so
// a lock left behind by one would show in the next.
TEST_F(TitleFormTest, OriginAndStateRulesAtShow) {
    AddTitulo({.chave = 1, .origem = "L"});
    AddTitulo({.chave = 2, .origem = "T"});
    AddTitulo({.chave = 3, .origem = "A"});
    AddTitulo({.chave = 4, .origem = "D"});
    // Called after the titles, as it updates those of origin T.
    AddContratos();
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        // Payroll: nothing to change but the electronic-payment observation.
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
                 f.DBEdit1, f.DBEdit2, f.DBEdit15, f.DBEdit7, f.DBEdit10, f.DBDateEdit3, f.edmObservacao,
                 f.RG_Origem, f.AdrockDBCalcEdit4, f.b_indice})
            EXPECT_FALSE(c->Enabled) << c->Name();
        EXPECT_TRUE(f.edmObservacaoPagEletronico->Enabled);
        EXPECT_FALSE(f.edmObservacaoPagEletronico->ReadOnly);
        vcl::Input::Click(*f.B_Sair);
    });
    // Closing gave every control back for the next title.
    EXPECT_TRUE(detalhe->DBEdit1->Enabled);
    EXPECT_TRUE(detalhe->edmObservacao->Enabled);
    Altera(2, [](TF_Titulo_Pagar_Detalhe& f) {
        // A contract title: no "new" button, the tool bar closed up.
        EXPECT_FALSE(f.B_Novo->Visible);
        EXPECT_FALSE(f.Novo1->Enabled);
        // With the "new" button hidden, the buttons after it move left into its place.
        EXPECT_EQ(f.B_Sair->Left(), 76);
        EXPECT_EQ(f.b_parcela->Left(), 160);
        EXPECT_TRUE(f.DBEdit18->Visible);
        vcl::Input::Click(*f.B_Sair);
    });
    Altera(3, [](TF_Titulo_Pagar_Detalhe& f) {
        // Title 3's origin cannot be changed, and its notes page serves for compensation instead.
        EXPECT_FALSE(f.RG_Origem->Enabled);
        EXPECT_FALSE(f.b_parcela->Enabled);
        EXPECT_EQ(f.TabSheet6->Caption(), "Compensação");
        EXPECT_TRUE(f.gbTipoBaixa->Visible);
        vcl::Input::Click(*f.B_Sair);
    });
    // From the list window on screen a loose title's main fields are locked and only "Outras Despesas" is
    // offered.
    registro->Show();
    Altera(4, [](TF_Titulo_Pagar_Detalhe& f) {
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{f.DBEdit20, f.DBEdit15, f.DBEdit1,
                                                                      f.DBEdit2, f.DBEdit7, f.RG_Origem})
            EXPECT_FALSE(c->Enabled) << c->Name();
        // Of the seven origins only index 3 may be offered.
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(f.RG_Origem->ItemEnabled(i), i == 3) << i;
        vcl::Input::Click(*f.B_Sair);
    });
}

// Title 1 is locked by the closed-note flag and title 2 by its entry-tax link, so the two locks
// can be told apart.
TEST_F(TitleFormTest, AClosedNotesTitleOnlyChangesCostsAndInstructions) {
    AddTitulo({.chave = 1, .origem = "M"});
    AddTitulo({.chave = 2, .origem = "M"});
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 9 WHERE "
                 "SEQUENCIAL_TITULO_PAGAR = 2");
    // Set on the form before the title is opened, as the controls are enabled or locked while it
    // shows.
    detalhe->v_nota_entrada_fechado = true;
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.DBEdit1->ReadOnly);
        // Either way of locking the observation will do: disabled, or enabled but read-only.
        EXPECT_TRUE(!f.edmObservacao->Enabled || f.edmObservacao->ReadOnly);
        // The existing cost rows can still be modified, while adding and deleting them are closed
        // off below.
        EXPECT_TRUE(f.b_modifica->Enabled);
        EXPECT_TRUE(f.SpeedButton2->Enabled);
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
                 f.b_adiciona, f.b_exclui, f.SpeedButton3, f.b_parcela, f.AdrockDBCalcEdit4})
            EXPECT_FALSE(c->Enabled) << c->Name();
        vcl::Input::Click(*f.B_Sair);
    });
    // The flag stays on the form between titles, so it is cleared to leave title 2 with its link
    // alone.
    detalhe->v_nota_entrada_fechado = false;
    Altera(2, [](TF_Titulo_Pagar_Detalhe& f) {
        // Only the entry-tax link: observations and occurrences stay open.
        EXPECT_TRUE(f.DBEdit1->ReadOnly);
        EXPECT_FALSE(f.edmObservacao->ReadOnly);
        EXPECT_TRUE(f.b_add_ocorrencia->Enabled);
        EXPECT_TRUE(f.SpeedButton3->Enabled);
        vcl::Input::Click(*f.B_Sair);
    });
}

TEST_F(TitleFormTest, LeavingTheNotesOriginAsksAndUnlinksOnlyWithTheSave) {
    const int chave = RaiseFromNote();
    AddNota(chave);
    // Gives both links in one text: the title's note key, or 0 when null, and the count of
    // VENCIMENTOS_NOTA rows. Linked reads 55/1 and unlinked 0/0.
    const char* notas = "SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) || '/' || (SELECT COUNT(*) FROM "
                        "DURNA_MAT.VENCIMENTOS_NOTA) FROM DURNA_FIN.TITULO_PAGAR";
    // No: the previous origin comes back.
    Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
        // The question depends on there being notes, so the case stops here if the link was not
        // loaded.
        ASSERT_FALSE(f.Q_NotaEntrada->IsEmpty());
        vcl::Input::Focus(*f.RG_Origem);
        ui->ExpectMessage(T::kNotasExcluidas, vcl::mrNo);
        vcl::Input::Choose(*f.RG_Origem, 3);
        EXPECT_EQ(f.RG_Origem->Value(), "M");
        // The field goes back along with the control, so the title is unchanged and closing asks
        // nothing.
        EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "M");
        vcl::Input::Click(*f.B_Sair);
    });
    // Yes, then leaving without saving: the notes stay linked.
    Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::Focus(*f.RG_Origem);
        ui->ExpectMessage(T::kNotasExcluidas, vcl::mrYes);
        vcl::Input::Choose(*f.RG_Origem, 3);
        // The answer was yes, but the tables are untouched while the title is still being edited.
        EXPECT_EQ(Value(notas).AsString(), "55/1");
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(Value(notas).AsString(), "55/1");
    // Yes and save: both go in the title's transaction.
    Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::Focus(*f.RG_Origem);
        ui->ExpectMessage(T::kNotasExcluidas, vcl::mrYes);
        vcl::Input::Choose(*f.RG_Origem, 3);
        vcl::Input::Click(*f.B_Grava);
    });
    // Both links are gone after the one save, and index 3 was stored as origin D.
    EXPECT_EQ(Value(notas).AsString(), "0/0");
    EXPECT_EQ(Value("SELECT ORIGEM FROM DURNA_FIN.TITULO_PAGAR").AsString(), "D");
}

// The title's notes show their amounts as ",0.00"; their attachments are offered only while there are notes.
TEST_F(TitleFormTest, TheNotesPageOffersAttachmentsOnlyWithNotes) {
    const int chave = RaiseFromNote();
    AddNota(chave);
    // One decimal and four whole digits, so the display text shows the thousands point, the
    // decimal comma and the padded zero.
    Db().Execute("UPDATE DURNA_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 1234.5");
    Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
        ASSERT_FALSE(f.Q_NotaEntrada->IsEmpty());
        EXPECT_TRUE(f.B_AnexosNotaEntrada->Enabled);
        EXPECT_EQ(f.Q_NotaEntrada->FieldByName("VALOR_PAGO")->DisplayText(), "1.234,50");
        // Leaving the notes' origin unlinks them and reopens the list, empty.
        vcl::Input::Focus(*f.RG_Origem);
        ui->ExpectMessage(T::kNotasExcluidas, vcl::mrYes);
        vcl::Input::Choose(*f.RG_Origem, 3);
        // The page empties at once, before any save, and the attachments button follows it.
        // Answering no on the way out discards the change.
        EXPECT_TRUE(f.Q_NotaEntrada->IsEmpty());
        EXPECT_FALSE(f.B_AnexosNotaEntrada->Enabled);
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
}

// The title's quotation is the index's on the day the title was issued, not on the day it is opened.
TEST_F(TitleFormTest, TheQuotationIsTheIndexOnTheIssueDate) {
    const int chave = RaiseFromNote();
    // Index 2 must not be the national currency, which has no quotation to show. A null setting
    // reads as 0 and passes.
    ASSERT_NE(Value("SELECT MOEDA_NACIONAL FROM DURNA.CONFIG_DURNA").AsInteger(0), 2);
    // Two quotations on different days: 5.25 on the issue date and 6.5 later. A lookup by the
    // latest date would give 6.5.
    Db().Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES"
                 " (2, DATE '2025-06-10', 5.25)");
    Db().Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES"
                 " (2, DATE '2025-12-01', 6.5)");
    Db().Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (2, 'Dólar',"
                 " 'US$', 'US$')");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2, DATA_EMISSAO = DATE '2025-06-10'"
                 " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                 {{"K", chave}});
    Altera(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
        ASSERT_FALSE(f.Q_Cotacao->IsEmpty());
        // The value is checked as a number and again as the user reads it, with a decimal comma.
        EXPECT_DOUBLE_EQ(f.Q_Cotacao->FieldByName("COTACAO_HOJE")->AsFloat(), 5.25);
        EXPECT_EQ(f.Q_Cotacao->FieldByName("COTACAO_HOJE")->DisplayText(), "5,25");
        vcl::Input::Click(*f.B_Sair);
    });
}

TEST_F(TitleFormTest, SavingNeedsANumberAndASpecies) {
    AddTitulo({.chave = 1});
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        q->FieldByName("NUMERO_TITULO")->Clear();
        ui->ExpectMessage(T::kNumeroTitulo);
        // The handler is called directly so that the abort can be caught here.
        EXPECT_THROW(f.B_GravaClick(f.B_Grava), rtl::EAbort);
        // The number is checked first, so it is filled in again to let the second save get as far
        // as the species.
        q->FieldByName("NUMERO_TITULO")->SetAsString("X-1");
        q->FieldByName("CODIGO_ESPECIE")->Clear();
        ui->ExpectMessage(T::kEspecieGravar);
        EXPECT_THROW(f.B_GravaClick(f.B_Grava), rtl::EAbort);
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
    // Still set after the form has closed, so the caller can tell that nothing was saved.
    EXPECT_TRUE(detalhe->nao_gravou);
    // X-1 was set in the dataset only; the table keeps the number the title began with.
    EXPECT_EQ(Value("SELECT NUMERO_TITULO FROM DURNA_FIN.TITULO_PAGAR").AsString(), "T-1");
}

TEST_F(TitleFormTest, GravarAppliesInATransactionAndAFailureKeepsTheValues) {
    AddTitulo({.chave = 1});
    // Makes the write itself fail, but only for a title whose observation is "falha". The quoted
    // name is a single SQLite table name with a dot in it.
    ASSERT_EQ(
        sqlite3_exec(RawEngine(Db()),
                     "CREATE TRIGGER FALHA BEFORE UPDATE ON \"DURNA_FIN.TITULO_PAGAR\""
                     " WHEN NEW.OBSERVACAO = 'falha' BEGIN SELECT RAISE(ABORT, 'ORA-20001: falha'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The form is not shown here: Gravar is called on the list's dataset alone.
    registro->AbreTitulo(1);
    q->Edit();
    q->FieldByName("OBSERVACAO")->SetAsString("certo");
    detalhe->Gravar(q);
    // Gravar commits and puts the row back in edit, so the user can go on changing it.
    EXPECT_EQ(q->State(), db::dsEdit);
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Value("SELECT OBSERVACAO FROM DURNA_FIN.TITULO_PAGAR").AsString(), "certo");

    q->FieldByName("OBSERVACAO")->SetAsString("falha");
    // A second change in the same refused save shows that the values typed are kept: 77 stays in
    // the dataset while the table still has 100.
    q->FieldByName("VALOR")->SetAsFloat(77);
    EXPECT_THROW(detalhe->Gravar(q), rtl::Exception);
    EXPECT_EQ(q->State(), db::dsEdit);
    EXPECT_EQ(q->FieldByName("VALOR")->AsFloat(), 77);
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Value("SELECT VALOR FROM DURNA_FIN.TITULO_PAGAR").AsFloat(), 100);
    // The row is still in edit with the refused values, so they are dropped before the test ends.
    q->Cancel();
}

TEST_F(TitleFormTest, ClosingBelowTheMinimumDuePeriodKeepsTheFormOpen) {
    AddTitulo({.chave = 1, .vencimento = "05/03/2026"}); // emitted 01/03: four days
    Db().Execute("UPDATE DURNA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 10");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        // Pending changes the user may not save (no update right) are checked on close.
        f.NO_Update = true;
        q->FieldByName("DESPESAS")->SetAsFloat(1);
        // Post leaves the change in the cache, not in the table, which makes it pending when the
        // form closes.
        q->Post();
        ui->ExpectMessage("O prazo de vencimento deve ser maior que 10 dias!");
        vcl::TCloseAction acao = vcl::caHide;
        EXPECT_THROW(f.FormClose(&f, acao), rtl::EAbort);
        // The form stays open on its first page.
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
        // A conversion's destination is let go.
        Db().Execute(
            "INSERT INTO DURNA_FIN.ITEM_CONVERSAO_PAGAR (ID_ITEM_CONVERSAO_PAGAR, SEQUENCIAL_CONVERSAO,"
            " SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO) VALUES (1, 1, 9, 1)");
        // The same four-day title now closes, because it is the destination of a conversion.
        f.FormClose(&f, acao);
        // With the right given back, leaving asks about the pending change in the usual way, and
        // no discards it.
        f.NO_Update = false;
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
}

TEST_F(TitleFormTest, PrintingThePaymentHistory) {
    AddTitulo({.chave = 1});
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        // With no payments the button is disabled, and its handler refuses as well when called
        // directly.
        EXPECT_FALSE(f.b_imprimir->Enabled);
        ui->ExpectMessage(T::kSemDados);
        EXPECT_THROW(f.b_imprimirClick(f.b_imprimir), rtl::EAbort);
        vcl::Input::Click(*f.B_Sair);
    });
    Db().Execute(
        "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA,"
        " CODIGO_INDICE, VALOR_BRUTO, ACRESCIMOS, DESCONTOS, VALOR_LIQUIDO) VALUES (1, 1, SYSDATE, 1,"
        " 40, 0, 0, 40)");
    // The title is opened again because the first opening had read no payments.
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        ASSERT_TRUE(f.b_imprimir->Enabled);
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet3);
        std::vector<std::string> textos;
        ui->ExpectModal("TF_Preview", [&](TCustomForm& preview) {
            // The pages are prepared while the preview is up and their texts copied out, as the
            // checks come after it has closed.
            const auto pages = f.RB_Relatorio()->Prepare();
            ASSERT_FALSE(pages.Pages.empty());
            textos = pages.Pages[0].Texts();
            // Ends the preview, which lets the click on b_imprimir return.
            preview.ModalResult = vcl::mrOk;
        });
        vcl::Input::Click(*f.b_imprimir);
        // Compares whole texts, so a title that is only part of a longer line would not be found.
        const auto tem = [&textos](const std::string& t) {
            return std::find(textos.begin(), textos.end(), t) != textos.end();
        };
        EXPECT_TRUE(tem("Histórico Pagamento"));
        EXPECT_TRUE(tem("T-1"));
        EXPECT_TRUE(tem("Em Aberto"));
        EXPECT_TRUE(tem("DURNA - Sistemas Corporativos (RB)"));
        vcl::Input::Click(*f.B_Sair);
    });
}

// Leaving the header's edits: the species granted to the user, the supplier's state, the permitted
// company, the contract's supplier, the title number and the due dates.
TEST_F(TitleFormTest, HeaderChecksOnLeavingTheEdits) {
    AddTitulo({.chave = 1});
    AddTitulo({.chave = 2, .origem = "T"});
    AddContratos();
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        struct Especie {
            const char* codigo;
            bool aceita;
        } especies[] = {{"TIT", true}, {"REC", false}, {"XYZ", false}, {"", false}};
        // An accepted species fills in the description and key. A refused one, the empty code
        // included, shows the message, aborts and is cleared from the title.
        for (const Especie& e : especies) {
            q->FieldByName("CODIGO_ESPECIE")->SetAsString(e.codigo);
            if (e.aceita) {
                f.DBEdit15Exit(f.DBEdit15);
                EXPECT_EQ(q->FieldByName("DESCRICAO_ESPECIE_TITULO")->AsString(), "Título");
                EXPECT_EQ(q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 2);
            } else {
                ui->ExpectMessage(TextosTituloPagar::kEspecieNaoPermitida);
                EXPECT_THROW(f.DBEdit15Exit(f.DBEdit15), rtl::EAbort) << e.codigo;
                EXPECT_TRUE(q->FieldByName("CODIGO_ESPECIE")->IsNull());
            }
        }
        // Three outcomes: 7 is accepted with its name, 8 passes silently but loses the name, and 9
        // is refused with a message although its name is filled in.
        struct Fornecedor {
            int codigo;
            const char* mensagem;
            const char* nome;
        } fornecedores[] = {{7, nullptr, "Fornecedor Paulista Ltda"},
                            {8, nullptr, ""}, // not active: the name is cleared
                            {9, TextosTituloPagar::kEntidadeInativa, "Fornecedor Sem Entidade Ativa"}};
        for (const Fornecedor& c : fornecedores) {
            q->FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(c.codigo);
            if (c.mensagem) {
                ui->ExpectMessage(c.mensagem);
                EXPECT_THROW(f.DBEdit2Exit(f.DBEdit2), rtl::EAbort);
            } else {
                f.DBEdit2Exit(f.DBEdit2);
            }
            EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), c.nome) << c.codigo;
        }
        // A company the user is not permitted raises an error, while company 2 is accepted and its
        // name filled in.
        q->FieldByName("CODIGO_EMPRESA")->SetAsInteger(3);
        EXPECT_THROW(f.DBEdit20Exit(f.DBEdit20), rtl::Exception);
        q->FieldByName("CODIGO_EMPRESA")->SetAsInteger(2);
        f.DBEdit20Exit(f.DBEdit20);
        EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(), "Beta Indústria S.A.");

        // The loop ended on supplier 9, which leaving DBEdit2 would refuse again.
        q->FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(7);
        // The accent on the i is removed, the cedilla is kept and the $ becomes a dot.
        vcl::Input::Type(*f.DBEdit1, "títuloç$");
        vcl::Input::Focus(*f.DBEdit2);
        EXPECT_EQ(q->FieldByName("NUMERO_TITULO")->AsString(), "tituloç.");

        q->FieldByName("DATA_VENCIMENTO")->Clear();
        ui->ExpectMessage(T::kInformeVencimento);
        EXPECT_THROW(f.DBDateEdit3Exit(f.DBDateEdit3), rtl::EAbort);
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
    Altera(2, [&](TF_Titulo_Pagar_Detalhe& f) {
        ASSERT_EQ(f.RG_Origem->Value(), "T");
        // The contract's supplier is compared with the title's when the contract has one. Contract
        // 10 has none and passes; 11 belongs to supplier 9 and is refused.
        q->FieldByName("ID_CONTRATO")->SetAsInteger(10); // no supplier of its own: any supplier
        f.DBEdit18Exit(f.DBEdit18);
        q->FieldByName("ID_CONTRATO")->SetAsInteger(11); // supplier 9's
        ui->ExpectMessage(TextosTituloPagar::kContratoFornecedor);
        EXPECT_THROW(f.DBEdit18Exit(f.DBEdit18), rtl::EAbort);
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
}

// The payment summary's rows by the currencies of the settings and of the title.
TEST_F(TitleFormTest, TheSummaryRowsFollowTheCurrencies) {
    AddTitulo({.chave = 1});
    // The currency exists from the start but neither the settings nor the title use it yet, so the
    // first opening shows the national rows alone.
    Db().Execute(
        "INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (2, 'Dólar', 'US$', "
        "'US$')");
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_EQ(f.lblMoedaNacional->Caption(), "Moeda Nacional (R$) ");
        EXPECT_FALSE(f.pnlMoedaEstrangeira->Visible);
        EXPECT_FALSE(f.lblLiquidado1->Visible);
        EXPECT_FALSE(f.lblLiquidado2->Visible);
        EXPECT_EQ(f.lblEmAberto->Top(), 68);
        EXPECT_EQ(f.Panel3->Height(), 83);
        EXPECT_FALSE(f.Label33->Visible); // the national currency has no quotation of the day
        vcl::Input::Click(*f.B_Sair);
    });
    // Read when the title is opened, so the form need not be made again as it is for the academic
    // origin.
    SetConfig("MOEDA_ESTRANGEIRA1", 2);
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2");
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.pnlMoedaEstrangeira->Visible);
        EXPECT_EQ(f.lblMoedaEstrangeira->Caption(), "US$");
        EXPECT_TRUE(f.lblLiquidado1->Visible);
        EXPECT_EQ(f.lblLiquidado1->Caption(), "Liquidado (US$) ");
        EXPECT_FALSE(f.lblLiquidado2->Visible);
        // With the second currency showing, the open-amount row moves from 68 to 94 and the panel
        // grows from 83 to 110.
        EXPECT_EQ(f.lblEmAberto->Top(), 94);
        EXPECT_EQ(f.Panel3->Height(), 110);
        vcl::Input::Click(*f.B_Sair);
    });
    // Closing gives the captions back their design texts.
    EXPECT_EQ(detalhe->lblLiquidado1->Caption(), "Liquidado");
}

// The instruction page: adding saves the title through its normal save first; a failed save keeps the
// title in edit with its values and opens no instruction form.
TEST_F(TitleFormTest, AddingAnInstructionSavesTheTitleFirst) {
    AddTitulo({.chave = 1});
    // In place before the title opens. It lets other updates through, such as the portfolio value
    // saved on opening.
    ASSERT_EQ(
        sqlite3_exec(RawEngine(Db()),
                     "CREATE TRIGGER FALHA BEFORE UPDATE ON \"DURNA_FIN.TITULO_PAGAR\""
                     " WHEN NEW.OBSERVACAO = 'falha' BEGIN SELECT RAISE(ABORT, 'ORA-20001: falha'); END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        // Opening the list gave the title its portfolio value and saved it.
        EXPECT_DOUBLE_EQ(Value("SELECT VALOR_CARTEIRA FROM DURNA_FIN.TITULO_PAGAR").AsFloat(), 100);
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet4);
        ASSERT_TRUE(f.SpeedButton1->Enabled);
        // A pending change to the title, which tells whether adding an instruction saved it.
        q->FieldByName("OBSERVACAO")->SetAsString("antes");
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& m) {
            // Checked while the instruction form is up: its row is being inserted and the title's
            // change is already in the table, so the save came first.
            EXPECT_EQ(f.Instrucoes->Q_Titulo_Modalidade->State(), db::dsInsert);
            EXPECT_EQ(Value("SELECT OBSERVACAO FROM DURNA_FIN.TITULO_PAGAR").AsString(), "antes");
            ui->ExpectMessage("Dados alterados", vcl::mrNo);
            m.Close();
        });
        vcl::Input::Click(*f.SpeedButton1);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        // The title is back in edit after the save, ready for further changes.
        EXPECT_EQ(q->State(), db::dsEdit);

        q->FieldByName("OBSERVACAO")->SetAsString("falha");
        // Just the message is queued, with no instruction form, since the failed save must stop
        // the addition.
        ui->ExpectMessage("falha");
        vcl::Input::Click(*f.SpeedButton1);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(q->State(), db::dsEdit);
        EXPECT_EQ(q->FieldByName("OBSERVACAO")->AsString(), "falha");
        EXPECT_FALSE(database_->InTransaction());
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
    // The first save holds; the refused text did not reach the table and was discarded on leaving.
    EXPECT_EQ(Value("SELECT OBSERVACAO FROM DURNA_FIN.TITULO_PAGAR").AsString(), "antes");
}

TEST_F(TitleFormTest, OpensAsItsExpectedDump) {
    AddTitulo({.chave = 1});
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        // Compares the open form, written out as text, with the stored dump. A deliberate change
        // to the form needs that dump updated too; the match's message reports the difference.
        const vcl::TDumpMatch m =
            vcl::MatchDump(vcl::DumpForm(f), std::string(NOTAS_SOURCE_DIR) +
                                                 "/tests/payables/expected/F_Titulo_Pagar_Detalhe.txt");
        EXPECT_TRUE(m.Ok) << m.Message;
        EXPECT_TRUE(layout::LaidOut(f));
        vcl::Input::Click(*f.B_Sair);
    });
}

// Every origin reads whole in its radio item, the academic one among them.
TEST_F(TitleFormTest, TheOriginsFitTheirItems) {
    // The setting must be in place before the list and form are made again, or the eighth origin
    // would be missing.
    SetConfig("UTILIZA_ACADEMICO", 1);
    registro->Free();
    registro = NovaLista();
    detalhe = F_Titulo_Pagar_Detalhe;
    AddTitulo({.chave = 1});
    q = registro->Q_TituloPagar;
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        // Makes sure the longer list is the one being measured, since the layout check would also
        // pass on seven items.
        ASSERT_EQ(f.RG_Origem->Items->Count(), 8);
        EXPECT_TRUE(layout::LaidOut(f));
        vcl::Input::Click(*f.B_Sair);
    });
}

} // namespace
