// A title's payment instructions on the host database: the list with its fallbacks and totals, its updates,
// and the payment-instruction form opening and saving an instruction of each paying bank.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/FrameClasses.h"
#include "payables/TitleAmounts.h"
#include "payables/TitleAmountsSQL.h"
#include "payables/TituloModalidadeSQL.h"
#include "payables/instructions/InstructionClasses.h"
#include "payables/instructions/InstructionList.h"
#include "payables/instructions/SlipLines.h"
#include "payables/instructions/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "platform/vcl/Walk.h"
#include "tests/payables/instructions/InstructionFixture.h"
#include "tests/support/HostDbFixture.h"

using rtl::Variant;
using namespace vcl;

namespace {

// Runs the instruction SQL, the InstructionList logic and the payment-instruction form together
// against the host database. The first tests work on the bare list query and on forms opened by
// the fixture. Later ones put TituloFalso in place of the title form, so InstructionList can be
// opened, appended to and saved while the test controls what the title owes. There the form must
// share the list's query and data source before the list opens it. Modal forms block their caller,
// so a test queues its ExpectModal handler first, then clicks, and finally checks ui->Done() and
// the stored rows.
class InstructionRecordTest : public InstructionFixture {};

// The three instructions differ in their return code: O counts as settled, R as rejected, and the
// third has none. None of them is given an account, so the bank, agency, account and PIX key
// expected below come from supplier 7.
TEST_F(InstructionRecordTest, TheListFallsBackToTheSupplierAndSumsByReturn) {
    Instrucao(1, 1, 300, "O");
    Instrucao(2, 1, 200, "R");
    Instrucao(3, 1, 100);
    db::TQuery* q = Lista(1);
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(q->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
    EXPECT_EQ(q->FieldByName("CODIGO_AGENCIA_FORNECEDOR")->AsString(), "1234");
    EXPECT_EQ(q->FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsString(), "56789");
    EXPECT_EQ(q->FieldByName("TIPO_PESSOA_FAVORECIDO")->AsString(), "J");
    EXPECT_EQ(q->FieldByName("CHAVE_PIX")->AsString(), "chave-aleatoria");
    EXPECT_EQ(q->FieldByName("BANCO_MODALIDADE")->AsString(), "Itaú");
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_TOTAL_LIQUIDADO")->AsFloat(), 300);
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_TOTAL_REJEITADO")->AsFloat(), 200);
    // The launched total takes in every instruction whatever its return: 300 + 200 + 100 = 600. It
    // therefore does not equal settled plus rejected, which make 500.
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_TOTAL_LANCADO")->AsFloat(), 600);
    // Each block is eleven digits of the bar code followed by a modulus 10 check digit. For
    // 00158963608 in block 4 the weighted digits add up to 39, so 1 completes it to 40; for
    // 66780048100 in block 2 they add up to 40, so the digit is 0.
    EXPECT_EQ(q->FieldByName("LINHA_DIGITAVEL_BLOCO2")->AsString(), "667800481000");
    EXPECT_EQ(q->FieldByName("LINHA_DIGITAVEL_BLOCO4")->AsString(), "001589636081");

    // Saved instructions with a payment count as settled; the total leaves out the rejected ones.
    Db().Execute(
        "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, "
        "CODIGO_INDICE, VALOR_BRUTO, ID_TITULO_PAGAR_MODALIDADE) VALUES (1, 1, SYSDATE, 1, 300, 1)");
    // Instruction 2 was rejected and drops out, which leaves 300 + 100 = 400. The second column of
    // the same row, checked next, is the 300 of instruction 1, which now has a payment pointing at
    // it.
    EXPECT_DOUBLE_EQ(
        Value(Db(), TituloModalidadeSQL::TotalModalidade(), {{"SEQUENCIAL_TITULO_PAGAR", 1}}).AsFloat(), 400);
    EXPECT_EQ(Rows(Db(), TituloModalidadeSQL::TotalModalidade(), {{"SEQUENCIAL_TITULO_PAGAR", 1}}).front(),
              "400\t300");

    // A title whose supplier is not registered lists nothing.
    Titulo(2, 99, 50);
    // The instruction really is stored, so the empty list below comes from supplier 99 having no
    // register row and not from a title without instructions.
    Instrucao(4, 2, 50);
    EXPECT_EQ(Lista(2)->RecordCount(), 0);
}

// Takes one row through insert, update and delete with cached updates. Post only puts the change
// in the query's cache, ApplyUpdates sends it to the database and CommitUpdates then clears the
// cache. Skipping the last step would leave the change pending and apply it again with the next
// one.
TEST_F(InstructionRecordTest, AnInstructionIsWrittenChangedAndDeletedThroughItsUpdates) {
    // A stored instruction without its own account: the supplier's shown become its own at the next save.
    Instrucao(5, 1, 250);
    db::TQuery* q = Lista(1);
    q->Edit();
    q->FieldByName("VALOR")->SetValue(260.0);
    // A date-time value counts in days, so 8.5 / 24 is half past eight in the morning.
    q->FieldByName("HORA_CONSULTA_SALDO")->SetAsDateTime(8.5 / 24);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    // Only the amount and the hour were edited, yet the bank, account and key are stored too: the
    // update writes the values the list was showing, including those it had borrowed from the
    // supplier.
    EXPECT_EQ(Rows(Db(), "SELECT VALOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, CHAVE_PIX "
                         "FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 5"),
              (std::vector<std::string>{"260\t341\t56789\tchave-aleatoria"}));
    // A new one writes every column it was given.
    q->Append();
    // The test supplies the key and the title number itself, because it works on the bare query.
    // In the tests that go through InstructionList the appended row already has its key.
    q->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->SetValue(6);
    q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(1);
    q->FieldByName("VALOR")->SetValue(100.0);
    q->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(237);
    q->FieldByName("MODALIDADE_PAGAMENTO")->SetValue("45");
    q->FieldByName("FINALIDADE_TED")->SetValue("5");
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Rows(Db(), "SELECT MODALIDADE_PAGAMENTO, FINALIDADE_TED FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE "
                         "WHERE ID_TITULO_PAGAR_MODALIDADE = 6"),
              (std::vector<std::string>{"45\t5"}));
    // The cursor is still on the row just added, so this deletes instruction 6. Instruction 5
    // stays, hence the count of 1 below.
    q->Delete();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE").AsInteger(), 1);
}

// The paying bank's code picks the page, and for 237 the payment layout decides as well: "CNAB
// 240" leads to TabBradescoCNAB240, while PAGFOR and an empty layout both lead to TabBradesco.
// Bank 104 has no page, so its expected name is empty. A new bank page needs a row here.
TEST_F(InstructionRecordTest, EachPayingBankShowsOnlyItsPage) {
    struct Caso {
        int banco;
        const char* leiaute;
        const char* pagina;
    };
    for (const Caso& c : std::vector<Caso>{{1, "", "TabBrasil"},
                                           {33, "", "TabSantander"},
                                           {41, "", "tabBanrisul"},
                                           {237, "PAGFOR", "TabBradesco"},
                                           {237, "", "TabBradesco"},
                                           {237, "CNAB 240", "TabBradescoCNAB240"},
                                           {341, "", "TabItau"},
                                           {356, "", "TabReal"},
                                           {399, "", "TabHSBC"},
                                           {409, "", "TabUnibanco"},
                                           {422, "", "tabSafra"},
                                           {637, "", "tabSofisa"},
                                           {745, "", "TabCitibank"},
                                           {748, "", "TabSicredi"},
                                           {756, "", "TbSSicoob"},
                                           {104, "", ""}}) {
        auto* f = Nova(c.banco, "01", c.leiaute);
        // All visible pages are gathered and compared as a list, so a page left showing beside the
        // right one fails the test as surely as a missing page does.
        std::vector<std::string> visiveis;
        for (int i = 0; i < f->PageControl1->PageCount(); ++i)
            if (f->PageControl1->Pages(i)->TabVisible)
                visiveis.push_back(f->PageControl1->Pages(i)->Name());
        EXPECT_EQ(visiveis, c.pagina[0] ? std::vector<std::string>{c.pagina} : std::vector<std::string>{})
            << c.banco << " " << c.leiaute;
        // The new row was never posted, so Cancel discards it before the form goes. FreeAndNil
        // also clears the global form variable, and the next round of the loop starts without a
        // form; f must not be used after it.
        f->MainTable->Cancel();
        FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade);
    }
}

// Opens a new instruction with three modalities and checks which supplier data survives. The
// opening first proposes the supplier's values and then empties the columns whose controls the
// page does not show, so that nothing unseen gets saved.
TEST_F(InstructionRecordTest, OpeningFillsFromTheSupplierAndClearsWhatThePageDoesNotShow) {
    // Banco do Brasil tax: the favoured panels are hidden, so the favoured columns end empty.
    auto* f = Nova(1, "16");
    EXPECT_TRUE(f->MainTable->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->IsNull());
    EXPECT_TRUE(f->MainTable->FieldByName("CNPJ_CPF_FAVORECIDO")->IsNull());
    // The favoured party's name and document are emptied for modality 16, but the receiving bank
    // is not: it keeps the supplier's 341.
    EXPECT_EQ(f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger(), 341);
    f->MainTable->Cancel();
    FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade);

    // A credit to an account: the supplier's name and document.
    f = Nova(1, "01");
    EXPECT_EQ(f->MainTable->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->AsString(), "Fornecedor Paulista Ltda");
    EXPECT_EQ(f->MainTable->FieldByName("CNPJ_CPF_FAVORECIDO")->AsString(), "11.222.333/0001-81");
    EXPECT_TRUE(f->B_AtualizaCadForn->Enabled());
    f->MainTable->Cancel();
    FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade);

    // A PIX transfer pays no account.
    f = Nova(341, "45");
    // Modality 45 pays to a key, so the bank and account that the other two openings would have
    // taken from the supplier end up null. The QR code column is null as well on a new row.
    EXPECT_TRUE(f->MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull());
    EXPECT_TRUE(f->MainTable->FieldByName("CONTA_CORRENTE_FORNECEDOR")->IsNull());
    EXPECT_TRUE(f->MainTable->FieldByName("PIX_QRCODE")->IsNull());
    f->MainTable->Cancel();
    FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade);
}

// A favoured party brings its own account, so the account edit turns read-only and grey, and the
// bank search and the supplier update are disabled. The test checks that a later opening undoes
// all four on the same form object. Code 0 on the title means no favoured party.
TEST_F(InstructionRecordTest, AFavouredPartysAccountIsReadOnlyOnlyWhileTheTitleHasOne) {
    // The form is reused: a title without a favoured party after one with it gets its controls back.
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 8");
    auto* f = Nova(1, "01");
    auto* conta = static_cast<TDBEdit*>(f->FindComponent("dbCcFornBB"));
    EXPECT_TRUE(conta->ReadOnly());
    EXPECT_EQ(conta->Color(), clBtnFace);
    EXPECT_FALSE(static_cast<TControl*>(f->FindComponent("psqBancoBB1"))->Enabled());
    EXPECT_FALSE(f->B_AtualizaCadForn->Enabled());
    f->MainTable->Cancel();
    // Close only hides the form here. The pointers f and conta are used again further down, so the
    // form must stay alive between the two openings.
    f->Close();
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 0");
    db::TQuery* lista = Lista(1);
    lista->Append();
    lista->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(1);
    lista->FieldByName("MODALIDADE_PAGAMENTO")->SetValue("01");
    // This repeats by hand the wiring needed for a second opening: query, data source and title
    // row. It has to be complete before Show, since showing the form is what reads the title and
    // sets the controls.
    f->Q_Titulo_Modalidade = lista;
    f->DS_Titulo_Modalidade->SetDataSet(lista);
    f->TituloPagar = TituloRow(1);
    f->Show();
    EXPECT_FALSE(conta->ReadOnly());
    EXPECT_EQ(conta->Color(), clWindow);
    EXPECT_TRUE(static_cast<TControl*>(f->FindComponent("psqBancoBB1"))->Enabled());
    EXPECT_TRUE(f->B_AtualizaCadForn->Enabled());
    lista->Cancel();
}

// Checks the PIX rules of bank 41 at two points, when the clearing option is chosen and when the
// record is saved. Each refused save must leave the row in insert state, so the next step can
// correct it and try again on the same form.
TEST_F(InstructionRecordTest, BanrisulSavesPixOnlyForItsPixModality) {
    // The supplier's key is "Dados Bancários" with no key, as leaving the paying bank brings it back.
    Db().Execute(
        "UPDATE DURNA_MAT.FORNECEDOR SET TIPO_CHAVE = '05', CHAVE_PIX = NULL WHERE CODIGO_FORNECEDOR = 7");
    auto* f = Nova(41, "01");
    // A stored PIX clearing code on a row that is no PIX transfer: the click says so, the save refuses it.
    ui->ExpectMessage("Somente é permitido PIX para Forma de Lançamento", mrOk);
    // Index 2 is the PIX option. Choosing it while the modality is 01 raises the message and then
    // EAbort, which leaves the caller without a second message.
    EXPECT_THROW(f->rgpBanrisulCamaraCompensacao->ItemIndex = 2, rtl::EAbort);
    // Writing the column directly goes round the check made on choosing. The group then shows
    // index 2 as loaded data, without a message, and this is how a stored row would look. Only the
    // save can catch it.
    f->MainTable->FieldByName("CODIGO_COMPENSACAO")->SetAsString("009");
    EXPECT_EQ(f->rgpBanrisulCamaraCompensacao->ItemIndex(), 2);
    ui->ExpectMessage("Somente é permitido PIX para Forma de Lançamento", mrOk);
    Input::Click(*f->B_Grava);
    EXPECT_EQ(f->MainTable->State(), db::dsInsert);
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    // The row now is a PIX transfer, so clearing code 009 is allowed and the next check is
    // reached: without a selected key type the save is refused.
    f->MainTable->FieldByName("MODALIDADE_PAGAMENTO")->SetValue("45");
    f->ckb_Banrisul_tipo_chave_pix->ItemIndex = -1;
    ui->ExpectMessage("obrigatório o campo \"Tipo PIX\"", mrOk);
    Input::Click(*f->B_Grava);
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    // "Dados Bancários" needs no key.
    f->MainTable->FieldByName("CHAVE_PIX")->SetValue(Variant());
    f->MainTable->FieldByName("TIPO_CHAVE")->SetValue("05");
    Input::Click(*f->B_Grava);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The key is still null in this row. Type 05 alone was enough for the save, since the account
    // data takes the place of a key.
    EXPECT_EQ(
        Value(
            "SELECT TIPO_CHAVE FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 90")
            .AsString(),
        "05");
}

// Covers two database routines used around titles. The open value of a receivable is its amount
// less the receipts dated up to the given day, and the purchase orders of a note come back as one
// line of text.
TEST_F(InstructionRecordTest, ReceivablesOpenValueAndTheNotesPurchaseOrders) {
    Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 500)");
    Db().Execute(
        "INSERT INTO DURNA_FIN.RECEBIMENTO_TITULO VALUES (1, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 120)");
    Db().Execute(
        "INSERT INTO DURNA_FIN.RECEBIMENTO_TITULO VALUES (2, 1, TO_DATE('20/03/2026', 'DD/MM/YYYY'), 80)");
    // On 15/03 only the receipt of 10/03 counts: 500 - 120 = 380. By 31/03 the one of 20/03 counts
    // too, which leaves 500 - 120 - 80 = 300.
    EXPECT_DOUBLE_EQ(Value("SELECT DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, TO_DATE('15/03/2026', "
                           "'DD/MM/YYYY')) FROM DUAL")
                         .AsFloat(),
                     380);
    EXPECT_DOUBLE_EQ(Value("SELECT DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, TO_DATE('31/03/2026', "
                           "'DD/MM/YYYY')) FROM DUAL")
                         .AsFloat(),
                     300);
    // A receivable that does not exist gives null and not zero, so callers can tell it from one
    // that is fully paid. The shorter call also shows that the date may be left out.
    EXPECT_TRUE(Value("SELECT DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(9) FROM DUAL").IsNull());
    Db().Execute("INSERT INTO DURNA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (5, 2026, 310)");
    Db().Execute("INSERT INTO DURNA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (5, 2025, 42)");
    // The orders were inserted with 310/2026 first, so the expected text shows that the routine
    // sorts them itself. A note without orders gives null, as the next check shows.
    EXPECT_EQ(
        Value("SELECT DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(5) FROM DUAL").AsString(),
        "42/2025, 310/2026");
    EXPECT_TRUE(
        Value("SELECT DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(6) FROM DUAL").IsNull());
}

// Sets up two payments of title 1: 100 without an instruction and 50 tied to instruction 1. The
// bank movement of the first is then reversed by movement 2, which carries -100. The history must
// show the reversal as a row of its own, and the filtered version must leave out the payment that
// belongs to an instruction.
TEST_F(InstructionRecordTest, PaymentHistoryShowsReversalsAndFiltersPaymentsWithoutInstruction) {
    SetConfig("MOEDA_NACIONAL", 1);
    Db().Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (1, 'Real', "
                 "'R$', 'R$')");
    Instrucao(1, 1, 50);
    Db().Execute(
        "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ESPECIE, DOCUMENTO, DATA, VALOR, "
        "SITUACAO) VALUES (1, 'PAG', 'TED 1', TO_DATE('10/03/2026', 'DD/MM/YYYY'), 100, 'C')");
    Db().Execute(
        "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ESPECIE, DOCUMENTO, DATA, VALOR) "
        "VALUES (2, 'EST', 'TED 1', TO_DATE('11/03/2026', 'DD/MM/YYYY'), -100)");
    for (auto [id, modalidade, bruto] :
         std::vector<std::tuple<int, Variant, double>>{{1, Variant(), 100}, {2, 1, 50}})
        Db().Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_MOVIMENTO, DATA, CODIGO_INDICE, MOEDA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, "
            "ID_TITULO_PAGAR_MODALIDADE) VALUES (:I, 1, :I, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1, 1, :V, "
            ":V, :M)",
            {{"I", id}, {"V", bruto}, {"M", modalidade}});
    Db().Execute(
        "INSERT INTO DURNA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, ID_MOVIMENTO_ESTORNADO, "
        "ID_MOVIMENTO_GERADO) VALUES (1, TO_DATE('11/03/2026', 'DD/MM/YYYY'), 1, 2)");
    Db().Execute("INSERT INTO DURNA_FIN.ESTORNO_PAGAMENTO_TITULO VALUES (1, 1, 100)");
    // Runs a history statement and keeps two things of each row: the amount in the fourteenth
    // column, written 14 - 1 because columns count from zero, and whether the first column is
    // non-zero. A null amount is read as 0. Reordering the columns of the statement would silently
    // change what is summed here.
    const auto linhas = [this](const std::string& sql) {
        std::vector<PaymentRow> r;
        auto st = Db().Prepare(sql);
        st->Bind("sequencial", 1);
        st->Bind("HOJE", Variant::DateTime(rtl::EncodeDate(2026, 3, 15)));
        while (st->Step())
            r.push_back({st->Value(14 - 1).AsFloat(0), st->Value(0).AsInteger(0) != 0});
        return r;
    };
    const auto todas = linhas(TitleAmountsSQL::Baixa());
    ASSERT_EQ(todas.size(), 4u);
    // The filter wraps the same statement, so both lists have the same columns. It removes one row
    // of the four, the payment of 50 that names instruction 1.
    const auto semModalidade = linhas(TitleAmountsSQL::BaixaSemModalidade(TitleAmountsSQL::Baixa()));
    ASSERT_EQ(semModalidade.size(), 3u);
    // The 50 is covered by its instruction and must not count here, otherwise it would be deducted
    // from the title's portfolio twice.
    EXPECT_DOUBLE_EQ(TotalPagoSemModalidade(semModalidade), 100);
    // The reversal comes last, with the document of the reversed payment behind an (EST) prefix.
    // Its third column is empty because movement 2 has no SITUACAO; the C of movement 1 is not
    // carried over.
    EXPECT_EQ(Rows(Db(), "SELECT ESTORNO, DOCUMENTO, CONCILIADO FROM (" + TitleAmountsSQL::Baixa() + ")",
                   {{"sequencial", 1}, {"HOJE", Variant::DateTime(rtl::EncodeDate(2026, 3, 15))}})
                  .back(),
              "1\t(EST) TED 1\t");
    // With no international currency bound, only the second column has an amount: 100 + 50 = 150.
    // The reversal is not taken off here.
    EXPECT_EQ(
        Rows(Db(), TitleAmountsSQL::Resumo(),
             {{"sequencial", 1}, {"moeda_internacional1", Variant()}, {"moeda_internacional2", Variant()}})
            .front(),
        "\t150\t0\t0");
}

// Title 1 gets one payment in each of three currencies, with currency 1 configured as the national
// one. The two others must then appear as the international currencies of the summary, first with
// their symbols and then with their codes.
TEST_F(InstructionRecordTest, SummaryCaptionsFollowThePaymentsCurrencies) {
    SetConfig("MOEDA_NACIONAL", 1);
    SetConfig("CONTA_MOEDA_INTERNACIONAL", 1);
    for (auto [codigo, cifra] : std::vector<std::pair<int, const char*>>{{1, "R$"}, {2, "U$"}, {3, "€"}})
        Db().Execute(
            "INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (:C, :S, :S, :S)",
            {{"C", codigo}, {"S", std::string(cifra)}});
    // Payment key and currency code are kept equal, so each payment falls in a currency of its
    // own.
    for (auto [id, moeda] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}})
        Db().Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_MOVIMENTO, DATA, CODIGO_INDICE, MOEDA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO) "
            "VALUES (:I, 1, :I, TO_DATE('10/03/2026', 'DD/MM/YYYY'), :M, :M, 10, 10)",
            {{"I", id}, {"M", moeda}});
    EXPECT_EQ(Rows(Db(), TitleAmountsSQL::CifrasResumo(), {{"sequencial_titulo_pagar", 1}}).front(),
              "R$\t\t1\tU$\t€");
    EXPECT_EQ(Rows(Db(), TitleAmountsSQL::ConfigDurna(), {{"sequencial_titulo_pagar", 1}}).front(),
              "1\t2\t3");
    // Both foreign symbols are present, so both extra lines of the summary show and the open
    // amount sits below them, at 94.
    const SummaryRows r = LinhasResumo(true, Variant(), 1, "U$", "€");
    EXPECT_TRUE(r.Linha4 && r.Linha5);
    EXPECT_EQ(r.TopoEmAberto, 94);
    Db().Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE VALUES (3, TO_DATE('15/03/2026', 'DD/MM/YYYY'), 6.1)");
    // Copy counts from 1, so 13 characters take the ten of the date and the three of the
    // separator. The rate behind them is left unchecked.
    EXPECT_EQ(rtl::Copy(Value(TitleAmountsSQL::CotacaoDia(), {{"CODIGO_INDICE", 3}}).AsString(), 1, 13),
              "15/03/2026 - ");
}

// Most results here are empty, because the fixture's title has no entry note, advance or
// conversion. The point is that each statement parses and binds against the real tables; a renamed
// column or routine would raise an error.
TEST_F(InstructionRecordTest, TheAmountStatementsRunOnTheHostDatabase) {
    // Every statement of the title's amounts reads the tables and routines the host database has.
    const Variant hoje = Variant::DateTime(rtl::EncodeDate(2026, 3, 15));
    EXPECT_TRUE(Rows(Db(), TitleAmountsSQL::NotaEntrada(), {{"SEQUENCIAL_TITULO_PAGAR", 1}}).empty());
    EXPECT_TRUE(Rows(Db(), TitleAmountsSQL::TipoBaixa(), {{"CHAVE", 1}}).empty());
    EXPECT_TRUE(Rows(Db(), TitleAmountsSQL::TitulosAdiantamento(), {{"sequencial_titulo_pagar", 1}}).empty());
    // A title that was never converted gives 0 from this statement, where the neighbouring ones
    // return no row.
    EXPECT_EQ(Value(TitleAmountsSQL::Conversao(), {{"sequencial_titulo_pagar", 1}}).AsInteger(), 0);
    EXPECT_TRUE(Rows(Db(), TitleAmountsSQL::ConversaoOrigem(), {{"SEQUENCIAL_CONVERSAO", 1}}).empty());
    EXPECT_TRUE(Rows(Db(), TitleAmountsSQL::ConversaoDestino(), {{"SEQUENCIAL_CONVERSAO", 1}}).empty());
    EXPECT_DOUBLE_EQ(Value(TitleAmountsSQL::ValorAtualizado(), {{"sequencial_titulo_pagar", 1}}).AsFloat(0),
                     1000);
    // Eleven branches run from 001 to 021, so the codes have gaps and cannot be worked out from a
    // row's position. The first and last rows also pin the order.
    const auto filiais = Rows(Db(), FilialCitiBankSQL());
    ASSERT_EQ(filiais.size(), 11u);
    EXPECT_EQ(filiais.front(), "001\tSÃO PAULO");
    EXPECT_EQ(filiais.back(), "021\tCAMPO GRANDE");
    // With T as origin the rate passed in comes back as it is: 4.5 in, 4.5 out. No quotation is
    // stored in this test for it to be read from.
    EXPECT_EQ(Rows(Db(), TitleAmountsSQL::Cotacao(),
                   {{"ORIGEM", "T"}, {"VALOR", 4.5}, {"HOJE", hoje}, {"CODIGO_INDICE", 1}})
                  .front(),
              "4.5\t1");
}

// The title form as the instruction list sees it.
struct TituloFalso : IInstructionTitle {
    // Borrowed and never freed here. It must be set before the list first asks for the title,
    // because Titulo() dereferences it.
    db::TQuery* q = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade* form = nullptr;
    // These stand for the title's own calculations. Their difference is the portfolio the list
    // should arrive at, for example 1000 - 200 = 800.
    double devido = 1000, semModalidade = 0;
    int gravacoes = 0;
    bool falhaGravacao = false;
    // An empty optional means the list has not yet reported a state, which a plain bool could not
    // tell from a reported false.
    std::optional<bool> adiciona, favorecido;
    db::TDataSet& Titulo() override { return *q; }
    double Calcula_Valor_Devido() override { return devido; }
    double Total_Pago_Sem_Modalidade() override { return semModalidade; }
    void RestauraBaixa() override {}
    // Writes to the title's dataset, so the title has to be in edit state when the list calls
    // this.
    void Calcula_Valor_Liquido() override { q->FieldByName("VALOR_LIQUIDO")->SetValue(devido); }
    void GravaTitulo() override {
        // The attempt is counted before the failure is raised, so a save that throws counts as
        // well. Post comes after the throw, and a failed save therefore leaves the dataset in edit
        // with its values.
        ++gravacoes;
        if (falhaGravacao)
            throw rtl::Exception("ORA-20001: falha ao gravar");
        q->Post();
    }
    void AtualizaModalidade(bool) override {}
    bool NotaFechada() override { return false; }
    int UtilizaDevolucao() override { return 0; }
    void HabilitaAdiciona(bool h) override { adiciona = h; }
    void HabilitaFavorecido(bool h) override { favorecido = h; }
    TF_Titulo_Pagar_Detalhe_Modalidade* FormularioModalidade() override { return form; }
};

// Opens the list three times on the same title: without instructions, with instructions that cover
// everything, and with a save that fails. Each round starts by posting the title, since opening
// the list leaves it in edit.
TEST_F(InstructionRecordTest, OpeningTheListSetsThePortfolioAndTheAddButton) {
    TituloFalso t;
    t.q = TituloRow(1);
    t.semModalidade = 200;
    InstructionList lista(owner_.get(), t);
    // No instruction: the portfolio is what is due less what was paid without one, and the title is saved.
    lista.Abre();
    EXPECT_DOUBLE_EQ(t.q->FieldByName("VALOR_CARTEIRA")->AsFloat(), 800);
    // The portfolio changed, so the title was saved exactly once. The dsEdit checked next shows
    // that it was put back into edit after that save.
    EXPECT_EQ(t.gravacoes, 1);
    EXPECT_EQ(t.q->State(), db::dsEdit);
    EXPECT_EQ(t.adiciona, true);
    EXPECT_EQ(t.favorecido, true);
    // Instructions covering it: the add button and the favoured party close.
    t.q->Post();
    // 500 + 300 uses up the whole 800 that was left after the payment without an instruction. The
    // portfolio falls to 0, and with nothing left to distribute no further instruction may be
    // added.
    Instrucao(1, 1, 500);
    Instrucao(2, 1, 300);
    lista.Abre();
    EXPECT_EQ(t.adiciona, false);
    EXPECT_EQ(t.favorecido, false);
    EXPECT_DOUBLE_EQ(t.q->FieldByName("VALOR_CARTEIRA")->AsFloat(), 0);
    // A failing save leaves the title in edit with its values and reaches the caller.
    t.q->Post();
    // Without instructions the portfolio has to rise from 0 to 800 again, which forces the save
    // that is about to fail.
    Db().Execute("DELETE FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE");
    t.falhaGravacao = true;
    EXPECT_THROW(lista.Abre(), rtl::Exception);
    EXPECT_EQ(t.q->State(), db::dsEdit);
    EXPECT_DOUBLE_EQ(t.q->FieldByName("VALOR_CARTEIRA")->AsFloat(), 800);
}

// Starts with 1000 owed and one instruction of 300. A new row must therefore propose 700, and Post
// must refuse anything that takes the sum above what the title owes.
TEST_F(InstructionRecordTest, ANewInstructionProposesWhatIsLeftAndIsCheckedBeforePost) {
    TituloFalso t;
    t.q = TituloRow(1);
    t.q->Edit();
    t.q->FieldByName("VALOR_ATUALIZADO")->SetValue(1000.0);
    t.q->FieldByName("VALOR_LIQUIDO")->SetValue(1000.0);
    t.q->Post();
    Instrucao(50, 1, 300);
    // The account type is given to the supplier before the row is appended, so the 2 expected in
    // the new instruction can be traced back to the register.
    Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET TIPO_CONTA = '2' WHERE CODIGO_FORNECEDOR = 7");
    InstructionList lista(owner_.get(), t);
    t.devido = 1000;
    lista.Abre();
    // Opening the list left the title in edit. Posting it here settles the title before an
    // instruction is appended.
    t.q->Post();
    db::TQuery* q = lista.Q_Titulo_Modalidade;
    q->Append();
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR")->AsFloat(), 700);
    EXPECT_EQ(q->FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "01");
    EXPECT_EQ(q->FieldByName("DESCRICAO_MODALIDADE")->AsString(), "Crédito Conta Corrente");
    EXPECT_EQ(q->FieldByName("TIPO_CONTA")->AsString(), "2");
    // The key is assigned on Append, before anything is saved, so the form and the database share
    // it from the start.
    EXPECT_GT(q->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger(), 0);
    // More than the title owes is refused, the row stays as typed.
    q->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(104);
    // One cent too much: 300 + 700.01 = 1000.01. The refusal comes as a message and an EAbort from
    // Post, and the row stays in insert, ready to be corrected.
    q->FieldByName("VALOR")->SetValue(700.01);
    ui->ExpectMessage("O valor a pagar não pode ser maior que o valor do título!", mrOk);
    EXPECT_THROW(q->Post(), rtl::EAbort);
    EXPECT_EQ(q->State(), db::dsInsert);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Exactly the remaining amount passes, so the limit itself is allowed: 300 + 700 = 1000.
    q->FieldByName("VALOR")->SetValue(700.0);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE").AsInteger(), 2);
}

// Goes the whole way of adding an instruction for every page the form has: the list appends the
// row and opens the form modally, the handler fills it in and saves, and the list applies the row.
// All rounds use the same form, list and title, so the remaining amount shrinks by 50 each time.
TEST_F(InstructionRecordTest, AnInstructionPerPayingBankIsAddedOnItsPageAndSavedThroughTheChecks) {
    TituloFalso t;
    t.q = TituloRow(1);
    t.form = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(Application, F_Titulo_Pagar_Detalhe_Modalidade);
    InstructionList lista(owner_.get(), t);
    // The form works on the list's own query and data source, so what is typed in the form lands
    // in the list's current row. Without this the list's checks before posting would not see the
    // values.
    t.form->Q_Titulo_Modalidade = lista.Q_Titulo_Modalidade;
    t.form->DS_Titulo_Modalidade = lista.DS_Titulo_Modalidade;
    t.form->TituloPagar = t.q;
    lista.Abre();
    struct Caso {
        int banco;
        const char *leiaute, *modalidade, *pagina;
    };
    // The codes of an account credit differ between banks, such as 01, 03, CC or 071, so each row
    // carries one its page accepts. Together the 14 rows cost 700 and stay within the 1000 owed;
    // many more rows would meet the limit check.
    const std::vector<Caso> casos = {
        {1, "", "01", "TabBrasil"},
        {33, "", "03", "TabSantander"},
        {41, "", "01", "tabBanrisul"},
        {237, "", "01", "TabBradesco"},
        {237, "CNAB 240", "01", "TabBradescoCNAB240"},
        {341, "", "01", "TabItau"},
        {356, "", "01", "TabReal"},
        {399, "", "03", "TabHSBC"},
        {409, "", "01", "TabUnibanco"},
        {422, "", "CC", "tabSafra"},
        {637, "", "01", "tabSofisa"},
        {745, "", "071", "TabCitibank"},
        {748, "", "01", "TabSicredi"},
        {756, "", "01", "TbSSicoob"},
    };
    for (const Caso& c : casos) {
        // The handler is queued before the click because SpeedButton1Click does not return until
        // the form is closed. It runs within the same round of the loop, so capturing c by
        // reference holds.
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm&) {
            TF_Titulo_Pagar_Detalhe_Modalidade& f = *t.form;
            f.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(c.banco);
            f.MainTable->FieldByName("MODALIDADE_PAGAMENTO")->SetValue(std::string(c.modalidade));
            f.MainTable->FieldByName("VALOR")->SetValue(50.0);
            // Setting the fields in code does not run the paying bank's exit, so the layout is set
            // by hand. It must come before MostraTabBanco, which needs it to choose between the
            // two pages of bank 237.
            f.leiaute_pagfor = c.leiaute;
            f.MostraTabBanco(); // as the paying bank's exit does
            EXPECT_TRUE(static_cast<TTabSheet*>(f.FindComponent(c.pagina))->TabVisible()) << c.pagina;
            Input::Click(*f.B_Grava);
        });
        lista.SpeedButton1Click(true);
        EXPECT_TRUE(ui->Done()) << c.pagina << ": " << ui->Pending();
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE").AsInteger(), 14);
    // Bank 237 was used with two layouts, hence 13 different banks for 14 rows.
    EXPECT_EQ(
        Rows(Db(), "SELECT COUNT(DISTINCT CODIGO_BANCO_MODALIDADE) FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE")
            .front(),
        "13");
    // The list now holds them; the portfolio is what is left.
    EXPECT_EQ(lista.Q_Titulo_Modalidade->RecordCount(), 14);
    // 14 instructions of 50 make 700, and 1000 - 700 = 300.
    EXPECT_DOUBLE_EQ(t.q->FieldByName("VALOR_CARTEIRA")->AsFloat(), 300);
}

// An Itau instruction stored without its payer: the opening fills the payer and the drawer, closing it
// unchanged asks nothing and stores nothing, and a save stores what the opening filled.
TEST_F(InstructionRecordTest, AnInstructionOpenedAndClosedUnchangedAsksNothing) {
    Instrucao(5, 1, 400);
    TituloFalso t;
    t.q = TituloRow(1);
    t.form = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(Application, F_Titulo_Pagar_Detalhe_Modalidade);
    InstructionList lista(owner_.get(), t);
    t.form->Q_Titulo_Modalidade = lista.Q_Titulo_Modalidade;
    t.form->DS_Titulo_Modalidade = lista.DS_Titulo_Modalidade;
    t.form->TituloPagar = t.q;
    lista.Abre();
    // Reads the stored row and not the list's query, so values that the opening merely filled in
    // do not show up here until they are saved.
    const auto pagador = [this] {
        return Rows(Db(), "SELECT RAZAO_SOCIAL_PAGADOR, CNPJ_CPF_PAGADOR, TIPO_PESSOA_SACADOR FROM "
                          "DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 5");
    };
    // The payer is already in the form's row although the table has none. Closing must treat this
    // filling as no change by the user, otherwise every old instruction would ask to be saved.
    ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& m) {
        EXPECT_EQ(t.form->MainTable->FieldByName("RAZAO_SOCIAL_PAGADOR")->AsString(), "Alfa Comercial Ltda");
        m.Close();
    });
    lista.SpeedButton2Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(ui->Messages().empty()) << ui->LastMessage();
    // Two tabs between three empty columns: the filled payer and drawer were not written.
    EXPECT_EQ(pagador(), std::vector<std::string>{"\t\t"});
    // A change still asks.
    ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& m) {
          t.form->MainTable->FieldByName("VALOR")->SetValue(300.0);
          m.Close();
      }).ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    lista.SpeedButton2Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The third opening types nothing and only saves. This is enough to store what the opening
    // filled, so the filling is kept out of the question on closing but not out of the save.
    ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade",
                    [&](TCustomForm&) { Input::Click(*t.form->B_Grava); });
    lista.SpeedButton2Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(pagador(), std::vector<std::string>{"Alfa Comercial Ltda\t12.345.678/0001-95\tJ"});
}

// Supplier and favoured party are linked by a row of the account table. Leaving the favoured
// party's edit looks up that link, fills the title's display fields from it and returns which
// document applies: CPF for person type F, nothing without a favoured party.
TEST_F(InstructionRecordTest, TheTitlesFavouredPartyIsOneOfTheSuppliersAccounts) {
    Db().Execute("INSERT INTO DURNA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
                 "ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, "
                 "TIPO_PESSOA_FAVORECIDO) VALUES (1, 1, 1, 341, 1234, '5', '999', '1', 'F')");
    TituloFalso t;
    t.q = TituloRow(1);
    InstructionList lista(owner_.get(), t);
    // The exit writes into the title's fields, which requires the title to be in edit.
    t.q->Edit();
    EXPECT_EQ(lista.edtFavorecidoExit(), ""); // no favoured party
    t.q->FieldByName("CODIGO_FAVORECIDO")->SetValue(8);
    EXPECT_EQ(lista.edtFavorecidoExit(), "CPF");
    EXPECT_EQ(t.q->FieldByName("RAZAO_FAVORECIDO")->AsString(), "Sem Conta");
    // Bank code and name are joined with a hyphen, and so are the account and its digit: 999 and 1
    // give 999-1. The agency field checked below holds the number without its digit.
    EXPECT_EQ(t.q->FieldByName("BANCO_FAV")->AsString(), "341-Itaú");
    EXPECT_EQ(t.q->FieldByName("CONTA_CORRENTE_FAV")->AsString(), "999-1");
    EXPECT_EQ(t.q->FieldByName("AGENCIA_FAVORECIDO_CCE")->AsString(), "1234");
    // Not an account of the title's supplier.
    t.q->FieldByName("CODIGO_FAVORECIDO")->SetValue(99);
    ui->ExpectMessage("Favorecido inválido, ou não ativo no Sistema!", mrOk);
    // Besides refusing, the exit empties the fields filled for party 8, so the page cannot show
    // one party's account beside another's code.
    EXPECT_THROW(lista.edtFavorecidoExit(), rtl::EAbort);
    EXPECT_TRUE(t.q->FieldByName("RAZAO_FAVORECIDO")->IsNull());
    EXPECT_TRUE(t.q->FieldByName("BANCO_FAV")->IsNull());
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A tax payment of each kind, typed on its bank's page as a person does, saved through the list's checks and
// read back from the table.
TEST_F(InstructionRecordTest, ATaxPaymentOfEachKindIsTypedSavedAndReadBack) {
    TituloFalso t;
    t.q = TituloRow(1);
    t.form = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(Application, F_Titulo_Pagar_Detalhe_Modalidade);
    InstructionList lista(owner_.get(), t);
    t.form->Q_Titulo_Modalidade = lista.Q_Titulo_Modalidade;
    t.form->DS_Titulo_Modalidade = lista.DS_Titulo_Modalidade;
    t.form->TituloPagar = t.q;
    lista.Abre();
    // A field without a text is filled by the page itself.
    struct Digitado {
        // One typed field: the control, what is entered, the column it is stored in and how it
        // should read back. The entered and stored texts may differ. For a radio group the text is
        // the caption to choose and must be given.
        const char *controle, *texto, *coluna, *lido;
    };
    struct Caso {
        int banco;
        const char *leiaute, *modalidade;
        std::vector<Digitado> campos;
    };
    // Several rows show the page converting input. Names, state and plate turn to capitals, as sp
    // to SP. The contributor's CNPJ is stored as 1 for modality 16 of bank 1, but as 2 for
    // modality 17 of bank 341, so the coding must not be shared between pages.
    const std::vector<Caso> casos = {
        // DARF on Banco do Brasil
        {1,
         "",
         "16",
         {{"rgTipoContribuinteBB", "CNPJ", "TIPO_CONTRIBUINTE", "1"},
          {"dbeCodReceitaBB", "0220", "CODIGO_RECEITA_TRIBUTO", "0220"},
          {"dbeIdContribuinteBB", "11222333000181", "ID_CONTRIBUINTE", "11222333000181"},
          {"dbeNomeContribuinteBB", "Fornecedor Paulista", "NOME_CONTRIBUINTE", "FORNECEDOR PAULISTA"},
          {"dbeReferenciaTributoBB", "778899", "NUMERO_REFERENCIA_TRIBUTO", "778899"},
          {"dbeExercicioBB", "31012026", "EXERCICIO", "31012026"},
          {"dbeOutrasEntidadesBB", "12", "VALOR_OUTRAS_ENTIDADES", "12"}}},
        // GPS on Itau, the other coding of the contributor's identification
        {341,
         "",
         "17",
         {{"rgTipoContribuinteItau", "CNPJ", "TIPO_CONTRIBUINTE", "2"},
          {"dbeIdContribuinteItau", "11222333000181", "ID_CONTRIBUINTE", "11222333000181"},
          {"dbeExercicioItau", "032026", "EXERCICIO", "032026"},
          {"dbeOutrasEntidadesItau", "7", "VALOR_OUTRAS_ENTIDADES", "7"}}},
        // GARE on Itau, with the fee
        {341,
         "",
         "22",
         {{"dbeIeTributoItau", "110042490114", "INSCRICAO_ESTADUAL", "110042490114"},
          {"dbeDividaAtivaItau", "55", "CODIGO_DIVIDA_ATIVA", "55"},
          {"dbeParcelaItau", "3", "NUMERO_PARCELA_NOTIFICACAO", "3"},
          {"dbeHonorarioItau", "25", "VALOR_HONORARIO", "25"}}},
        // The GPS of Unibanco with its document type
        {409,
         "",
         "07",
         {{"dbeCodReceitaUnb", "2100", "CODIGO_RECEITA_TRIBUTO", "2100"},
          {"dbeTipoDocUnb", "3", "TIPO_DOCUMENTO", "3"},
          {"dbeExercicioUnb", "202603", "EXERCICIO", "202603"}}},
        // IPVA on Santander, with the new registry number
        {33,
         "",
         "25",
         {{"rgTipoContribuinteIpvaSantander", "CPF", "TIPO_CONTRIBUINTE", "2"},
          {"dbeExercicioIpvaSantander", "2026", "EXERCICIO", "2026"},
          {"dbeRenavamSantander", "00123456789", "RENAVAM", "00123456789"},
          {"dbeNovoRenavamSantander", "12345678901", "NOVO_RENAVAM", "12345678901"},
          {"dbeUfSantander", "sp", "UNIDADE_FEDERATIVA", "SP"},
          {"dbeMunicipioSantander", "3550308", "CODIGO_MUNICIPIO", "3550308"},
          {"dbePlacaSantander", "abc1d23", "PLACA", "ABC1D23"}}},
        // IPVA on Itau by installment
        {341,
         "",
         "25",
         {{"dbeRenavamItau", "00987654321", "RENAVAM", "00987654321"},
          {"rgParcelaIpvaItau", "Parcela Única com Desconto", "NUMERO_PARCELA_NOTIFICACAO", "1"}}},
    };
    // Declared outside the loop body because the handler learns the key while the form is open,
    // and the reading back needs it after the form has closed.
    int id = 0;
    for (const Caso& c : casos) {
        const std::string onde = std::to_string(c.banco) + " " + c.modalidade;
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm&) {
            TF_Titulo_Pagar_Detalhe_Modalidade& f = *t.form;
            id = f.MainTable->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger();
            f.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(c.banco);
            f.MainTable->FieldByName("MODALIDADE_PAGAMENTO")->SetValue(std::string(c.modalidade));
            f.MainTable->FieldByName("VALOR")->SetValue(50.0);
            f.leiaute_pagfor = c.leiaute;
            f.MostraTabBanco();
            for (const Digitado& d : c.campos) {
                rtl::TComponent* controle = f.FindComponent(d.controle);
                // A radio group has no text to type into, so a walk line picks the item by its
                // caption. Everything else gets real keystrokes, which also run the edit's own
                // filters and masks.
                if (dynamic_cast<TCustomRadioGroup*>(controle))
                    TWalk("set " + std::string(d.controle) + "=" + d.texto).Drive(f);
                else if (d.texto)
                    Input::Type(*static_cast<TWinControl*>(controle), d.texto);
            }
            Input::Click(*f.B_Grava);
        });
        lista.SpeedButton1Click(true);
        EXPECT_TRUE(ui->Done()) << onde << ": " << ui->Pending();
        for (const Digitado& d : c.campos) {
            // The column name cannot be a bound parameter, so it is joined into the statement from
            // the table above; the key is bound.
            const Variant v =
                Value("SELECT " + std::string(d.coluna) +
                          " FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
                      {{"I", id}});
            // rfind with start 0 tests for the prefix DATA_. Such columns are turned into
            // day/month/year to match the expected text, and a null date falls through to
            // AsString.
            const std::string lido = std::string(d.coluna).rfind("DATA_", 0) == 0 && !v.IsNull()
                                         ? rtl::FormatDateTime("dd/mm/yyyy", v.AsDateTime())
                                         : v.AsString();
            EXPECT_EQ(lido, d.lido) << onde << " " << d.coluna;
        }
    }
}

// A Bradesco CNAB 240 instruction typed as a person does: the paying bank first, then the launch form, then
// the fields of the sub-page the launch form shows; saved through the list's checks and read back.
TEST_F(InstructionRecordTest, ABradescoCnab240InstructionIsTypedAfterThePayingBank) {
    // The layout is put in the bank register because this test never sets leiaute_pagfor. The
    // paying bank's exit has to fetch it from there.
    Db().Execute("UPDATE DURNA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    TituloFalso t;
    t.q = TituloRow(1);
    t.form = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(Application, F_Titulo_Pagar_Detalhe_Modalidade);
    InstructionList lista(owner_.get(), t);
    t.form->Q_Titulo_Modalidade = lista.Q_Titulo_Modalidade;
    t.form->DS_Titulo_Modalidade = lista.DS_Titulo_Modalidade;
    t.form->TituloPagar = t.q;
    lista.Abre();
    struct Digitado {
        const char *controle, *texto, *coluna, *lido;
    };
    struct Caso {
        // The launch form is chosen by its text, while the table stores a code, so both are listed
        // and the code is checked after saving.
        const char *formaLancamento, *modalidade;
        std::vector<Digitado> campos;
    };
    // Dates are typed as bare digits and read back as dates, so 20032026 must come out as
    // 20/03/2026. A wrong order of day and month would fail, as 20 is no month.
    const std::vector<Caso> casos = {
        {"Pagamento de Contas e Tributos com Código de Barras",
         "11",
         {{"edtCodBarraBradescoCtaTriComCodigoBarra", "83620000000667800481001809756573100158963608",
           "CODIGO_BARRA_BOLETO", "83620000000667800481001809756573100158963608"},
          {"edtDataVencimentoCtaTriComCodigoBarra", "20032026", "DATA_VENCIMENTO_BOLETO", "20/03/2026"},
          {"edtDataPagamentoBradescoCtaTri", "19032026", "DATA_PAGAMENTO_BOLETO", "19/03/2026"}}},
        {"Tributo - DARF Simples",
         "18",
         {{"dbeCodReceitaBradesco", "6106", "CODIGO_RECEITA_TRIBUTO", "6106"},
          {"dbeIdContribuinteBradesco", "11222333000181", "ID_CONTRIBUINTE", "11222333000181"},
          {"dbeReceitaBrutaBradesco", "90000", "VALOR_RECEITA_BRUTA_ACUMULADA", "90000"}}},
    };
    int id = 0;
    for (const Caso& c : casos) {
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm&) {
            TF_Titulo_Pagar_Detalhe_Modalidade& f = *t.form;
            id = f.MainTable->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->AsInteger();
            Input::Type(*f.DBEdit2, "237");
            // Tab leaves the edit and so runs the exit that loads the bank's layout and shows its
            // page. Until then the controls used below are on a hidden page and could not be typed
            // into.
            Input::Key(*f.DBEdit2, VK_TAB, {});
            Input::Type(*static_cast<TWinControl*>(f.FindComponent("dbeValorBradesco")), "50");
            EXPECT_TRUE(static_cast<TTabSheet*>(f.FindComponent("TabBradescoCNAB240"))->TabVisible());
            // As the host's walk chooses it: the item's text ends in a tab, which no walk line can carry.
            TWalk("set DBCBFormaLancamentoBradesco=" + std::string(c.formaLancamento)).Drive(f);
            for (const Digitado& d : c.campos)
                Input::Type(*static_cast<TWinControl*>(f.FindComponent(d.controle)), d.texto);
            Input::Click(*f.B_Grava);
        });
        lista.SpeedButton1Click(true);
        EXPECT_TRUE(ui->Done()) << c.modalidade << ": " << ui->Pending();
        // The user never typed a modality. The value 11 or 18 stored here must come from the
        // chosen launch form.
        EXPECT_EQ(Value("SELECT MODALIDADE_PAGAMENTO FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE "
                        "ID_TITULO_PAGAR_MODALIDADE = :I",
                        {{"I", id}})
                      .AsString(),
                  c.modalidade);
        for (const Digitado& d : c.campos) {
            const Variant v =
                Value("SELECT " + std::string(d.coluna) +
                          " FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :I",
                      {{"I", id}});
            // The two date columns of the first case take this branch; the other columns are
            // compared as plain text.
            const std::string lido = std::string(d.coluna).rfind("DATA_", 0) == 0 && !v.IsNull()
                                         ? rtl::FormatDateTime("dd/mm/yyyy", v.AsDateTime())
                                         : v.AsString();
            EXPECT_EQ(lido, d.lido) << c.modalidade << " " << d.coluna;
        }
    }
}

// The favoured party is chosen among the supplier's accounts: the lookup fills the title's page.
TEST_F(InstructionRecordTest, TheFavouredPartysLookupFillsThePage) {
    // The same account as in the earlier favoured party test, but with person type J, so the
    // lookup answers CNPJ where the other got CPF.
    Db().Execute("INSERT INTO DURNA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
                 "ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, "
                 "TIPO_PESSOA_FAVORECIDO) VALUES (1, 1, 1, 341, 1234, '5', '999', '1', 'J')");
    TituloFalso t;
    t.q = TituloRow(1);
    InstructionList lista(owner_.get(), t);
    // The lookup form must exist before the button is used, because the handler below reaches it
    // through its global variable.
    CreateForm(Application, F_PesquisaGlobal5);
    bool focado = false;
    ui->ExpectModal("F_PesquisaGlobal5", [](TCustomForm&) {
        Input::Type(*F_PesquisaGlobal5->Word_Search, "Sem Conta");
        Input::Click(*F_PesquisaGlobal5->B_Localiza);
    });
    // The callback lets the title form place the focus after a choice without the list knowing its
    // controls. The flag shows that it was called.
    EXPECT_EQ(lista.btnFavorecidoClick([&] { focado = true; }), "CNPJ");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(focado);
    EXPECT_EQ(t.q->FieldByName("CODIGO_FAVORECIDO")->AsInteger(), 8);
    EXPECT_EQ(t.q->FieldByName("RAZAO_FAVORECIDO")->AsString(), "Sem Conta");
    EXPECT_EQ(t.q->FieldByName("BANCO_FAV")->AsString(), "341-Itaú");
    EXPECT_EQ(t.q->FieldByName("CODIGO_AGENCIA_FAV")->AsString(), "1234-5");
    // A lookup closed without a choice changes nothing.
    ui->ExpectModal("F_PesquisaGlobal5", [](TCustomForm& m) { m.Close(); });
    // An empty answer tells the caller that nothing was chosen, so the document label can stay as
    // it is. Party 8 from the first lookup is kept.
    EXPECT_EQ(lista.btnFavorecidoClick([] {}), "");
    EXPECT_EQ(t.q->FieldByName("CODIGO_FAVORECIDO")->AsInteger(), 8);
    // A title without its supplier has no accounts to choose from.
    t.q->FieldByName("CODIGO_FORNECEDOR")->SetValue(rtl::Null);
    ui->ExpectMessage("Informe o Fornecedor!", mrOk);
    // The callback fails the test if it runs: the supplier is checked first, so neither the lookup
    // nor the focus may be reached.
    EXPECT_THROW(lista.btnFavorecidoClick([] { ADD_FAILURE() << "focused without a supplier"; }),
                 rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace
