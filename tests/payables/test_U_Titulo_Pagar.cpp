// The title record as the incoming-note form and the list use it: opening by status, key, company and search,
// the defaults of a new title, the checks before post and delete, writing and the audit entry.
#include <gtest/gtest.h>

#include "frame/U_DURNA.h"
#include "payables/TituloPagarSQL.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "tests/payables/PayablesFixture.h"

using rtl::Variant;

namespace {

// Two ways into the list: Pesquisa works the screen's own controls and button, so it covers the
// rewriting of the query text, while Abre sets the query parameters directly and covers the SQL on
// its own. AddStatus supplies rows that differ in the one property a filter is meant to catch.
class TituloPagarTest : public PayablesFixture {
protected:
    // Titles 1 to 8 of the status cases (today is 15/03/2026).
    void AddStatus() {
        // Against today's date, title 1 is open, 2 is unpaid and past due, 3 is settled with a
        // past due date, and 4 is settled with a due date still ahead. Titles 5, 6 and 7 vary the
        // company, the species and the creating user.
        AddTitulo({.chave = 1, .numero = "ABC-1", .vencimento = "20/03/2026"});
        AddTitulo({.chave = 2, .numero = "abc-2", .vencimento = "10/03/2026", .valor = 1500});
        AddTitulo({.chave = 3, .numero = "ZABC", .vencimento = "01/03/2026", .baixa = "01/03/2026"});
        AddTitulo({.chave = 4, .numero = "NF-4", .vencimento = "30/03/2026", .baixa = "14/03/2026"});
        AddTitulo({.chave = 5, .empresa = 2, .numero = "B-5", .vencimento = "25/03/2026"});
        AddTitulo({.chave = 6, .numero = "REC-6", .especie = "REC"});
        AddTitulo({.chave = 7, .numero = "OUT-7", .usuario = "OUTRO"});
        AddTitulo({.chave = 8, .numero = "PF-8", .vencimento = "28/03/2026"});
        // Title 8 has a payment item with a NULL return and title 1 an item that already came back
        // with 'O', so a filter on titles awaiting the bank must find 8 and leave 1 out.
        Db().Execute("INSERT INTO DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
                     "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (1, 1, 8, NULL)");
        Db().Execute("INSERT INTO DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
                     "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, RETORNO) VALUES (2, 2, 1, 'O')");
    }
    // The person fills the search panel (every status) and presses the search button.
    void Pesquisa(int campo, int operador, TituloPagarPesquisa::Caixa caso, const char* texto) {
        // In the VCL, assigning ItemIndex from code does not raise OnChange, so the handler is
        // called by hand. The operator index is set after it, so nothing the handler does to
        // ComboBox2 can replace the choice.
        registro->ComboBox1->ItemIndex = campo;
        registro->ComboBox1Change(registro->ComboBox1);
        registro->ComboBox2->ItemIndex = operador;
        (caso == TituloPagarPesquisa::Maiusculas   ? registro->RB_Maiusculas
         : caso == TituloPagarPesquisa::Minusculas ? registro->RB_Minusculas
                                                   : registro->RB_Identico)
            ->Checked = true;
        registro->Word_Search->Text = texto;
        // The boxes are set on each call because the same form serves a whole table of cases, and
        // a state left by an earlier search would otherwise leak into the next one.
        for (vcl::TCheckBox* c : {registro->CheckBox1, registro->CheckBox2, registro->CheckBox3})
            c->Checked = true;
        registro->CheckBox4->Checked = false;
        registro->B_PesquisaClick(registro->B_Pesquisa);
    }
    // Zero in chave, empresa or pagfor means no restriction by that value. The query is closed
    // before the parameters change, so that Open runs it again with the new ones.
    void Abre(const char* aberto, const char* liquidado, const char* vencido, int chave = 0, int empresa = 0,
              int pagfor = 0) {
        db::TQuery* q = registro->Q_TituloPagar;
        q->Close();
        q->ParamByName("ABERTO").SetAsString(aberto);
        q->ParamByName("LIQUIDADO").SetAsString(liquidado);
        q->ParamByName("VENCIDO").SetAsString(vencido);
        q->ParamByName("CHAVE").SetAsFloat(chave);
        q->ParamByName("EMPRESA").SetAsFloat(empresa);
        q->ParamByName("RETORNO_PAGFOR").SetAsFloat(pagfor);
        q->Open();
    }
};

// Without overdue asked for, the open status covers unpaid titles not yet due. Settled together
// with overdue does not add the two groups: it gives {2, 3}, the titles past due whether paid or
// not, and drops title 4, which was paid before its date. No status at all gives the same rows as
// all three.
TEST_F(TituloPagarTest, StatusKeyCompanyAndReturnChooseTheBlocks) {
    AddStatus();
    struct Case {
        const char *aberto, *liquidado, *vencido;
        int chave, empresa, pagfor;
        std::vector<int> esperado;
    } cases[] = {
        {"S", "N", "N", 0, 0, 0, {1, 5, 7, 8}},
        {"S", "S", "N", 0, 0, 0, {1, 3, 4, 5, 7, 8}},
        {"S", "N", "S", 0, 0, 0, {1, 2, 5, 7, 8}},
        {"N", "S", "N", 0, 0, 0, {3, 4}},
        {"N", "S", "S", 0, 0, 0, {2, 3}},
        {"N", "N", "S", 0, 0, 0, {2}},
        {"S", "S", "S", 0, 0, 0, {1, 2, 3, 4, 5, 7, 8}},
        {"N", "N", "N", 0, 0, 0, {1, 2, 3, 4, 5, 7, 8}},
        {"S", "N", "N", 2, 0, 0, {2}}, // the key overrides the status
        {"S", "S", "S", 6, 0, 0, {}},  // a species not granted to the user
        {"S", "N", "N", 0, 2, 0, {5}}, // one company
        {"S", "N", "N", 0, 0, 1, {8}}, // sent to the bank, no return yet
    };
    // Title 6 appears in no expected list, not even when asked for by key, because the species
    // filter holds whatever the other parameters say.
    for (const auto& c : cases) {
        Abre(c.aberto, c.liquidado, c.vencido, c.chave, c.empresa, c.pagfor);
        EXPECT_EQ(Chaves(), c.esperado) << c.aberto << c.liquidado << c.vencido << " chave " << c.chave
                                        << " empresa " << c.empresa << " pagfor " << c.pagfor;
    }
    Abre("S", "S", "S", 8);
    // The stored return of title 8 is NULL, yet the field reads 1: the query computes a flag here
    // rather than passing the column through. P_ABERTO gives back the parameter the list was
    // opened with.
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("RETORNO")->AsInteger(), 1);
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("P_ABERTO")->AsString(), "S");
}

// Title 7, created by OUTRO, is the one that drops out compared with a full list; title 6 is
// already missing because of its species. A permission of 0, a NULL and a missing employee row
// must all restrict the user alike.
TEST_F(TituloPagarTest, AUserWhoMayNotSeeEveryTitleSeesHisOwn) {
    AddStatus();
    // The changes build on each other in the same database, so the DELETE has to come last: after
    // it, the updates would find no row to change.
    for (const char* mudanca : {"UPDATE DURNA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0",
                                "UPDATE DURNA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = NULL",
                                "DELETE FROM DURNA_RH.FUNCIONARIO"}) {
        Db().Execute(mudanca);
        Abre("S", "S", "S");
        EXPECT_EQ(Chaves(), (std::vector<int>{1, 2, 3, 4, 5, 8})) << mudanca;
    }
}

TEST_F(TituloPagarTest, TheSearchFieldChoosesItsBlockOperatorAndValue) {
    AddStatus();
    using P = TituloPagarPesquisa;
    // The meaning of operador depends on campo. Index 1 is "starts with" for the title number,
    // field 0, but "before" for the due date, field 7; index 2 is "ends with" for the one and "on
    // or before" for the other.
    struct Case {
        int campo, operador;
        P::Caixa caso;
        const char* texto;
        std::vector<int> esperado;
    } cases[] = {
        {0, 0, P::Maiusculas, "abc", {1, 3}},               // Contendo, upper case: %ABC%
        {0, 1, P::Identico, "abc", {2}},                    // Iniciado as typed
        {0, 2, P::Maiusculas, " abc ", {3}},                // Finalizado, trimmed
        {0, 3, P::Identico, "NF-4", {4}},                   // =
        {0, 8, P::Minusculas, "ABC-2", {1, 3, 4, 5, 7, 8}}, // <> abc-2
        {1, 0, P::Identico, "2", {2}},                      // the key: = only
        {7, 1, P::Identico, "10/03/2026", {3}},             // due before
        {7, 2, P::Identico, "10/03/2026", {2, 3}},          // due on or before
        {9, 4, P::Identico, "1000", {2}},                   // value >=
        {10, 3, P::Identico, "7", {1, 2, 3, 4, 5, 7, 8}},
    };
    // The letter-case choice changes the typed text and not the stored one. "abc" in upper case
    // becomes %ABC%, which matches ABC-1 and ZABC but not abc-2; typed as it is, with "starts
    // with", it matches abc-2 alone.
    for (const auto& c : cases) {
        Pesquisa(c.campo, c.operador, c.caso, c.texto);
        EXPECT_EQ(Chaves(), c.esperado) << c.campo << "/" << c.operador << " " << c.texto;
    }
    Pesquisa(0, 0, P::Maiusculas, "abc");
    // The query returns its bound search value as a column, which lets the test see the pattern
    // that was really sent.
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("P_NUMERO_TITULO")->AsString(), "%ABC%");
    // Reopening without the search button keeps the rewritten text; the button restores it.
    EXPECT_GT(rtl::Pos("T.NUMERO_TITULO LIKE", registro->Q_TituloPagar->SQL().Text()), 0);
    // Closing the company combo opens the list again without going through the search button, so
    // the condition added by the last search has to survive it.
    registro->Combo_EmpresaCloseUp(registro->Combo_Empresa);
    EXPECT_GT(rtl::Pos("T.NUMERO_TITULO LIKE", registro->Q_TituloPagar->SQL().Text()), 0);
    // An empty search text must take the condition out of the SQL altogether, not bind an empty
    // pattern.
    Pesquisa(0, 0, P::Maiusculas, "");
    EXPECT_EQ(rtl::Pos("T.NUMERO_TITULO LIKE", registro->Q_TituloPagar->SQL().Text()), 0);
}

// The conversion error leaves the click handler, and the query must then be closed: rows from
// another search under the new criteria would mislead the person.
TEST_F(TituloPagarTest, ASearchTextThatIsNoNumberOrDateLeavesTheListClosed) {
    AddStatus();
    // The first element names std::pair so that the element type of the list can be deduced; the
    // bare braces after it convert to that type. 31/02/2026 has the right shape but is no calendar
    // date, so checking the format alone would not be enough.
    for (auto [campo, texto] : {std::pair{1, "abc"}, {6, "31/02/2026"}, {9, "dez"}}) {
        EXPECT_THROW(Pesquisa(campo, 0, TituloPagarPesquisa::Identico, texto), rtl::EConvertError) << texto;
        EXPECT_FALSE(registro->Q_TituloPagar->Active());
    }
}

// These are plain functions, so the test needs neither the fixture nor a database. The number of
// valid indices depends on the field: field 6 stops at 5, while field 0 still answers at 8. An
// index outside the range gives an empty string, and so does -1, which a VCL combo reports when
// nothing is selected.
TEST(TituloPagarOperadores, OneOfNineConstantsByIndex) {
    EXPECT_STREQ(OperadorPesquisa(0, 0), "LIKE");
    EXPECT_STREQ(OperadorPesquisa(0, 2), "LIKE");
    EXPECT_STREQ(OperadorPesquisa(0, 8), "<>");
    EXPECT_STREQ(OperadorPesquisa(6, 0), "=");
    EXPECT_STREQ(OperadorPesquisa(6, 5), "<>");
    EXPECT_STREQ(OperadorPesquisa(6, 6), "");
    EXPECT_STREQ(OperadorPesquisa(0, -1), "");
    // The value is trimmed, lowered and given its wildcard in one call: " ÁGUA " with "starts
    // with" becomes "água%". The accented letter shows that lowering must reach beyond ASCII.
    EXPECT_EQ(ValorPesquisa({4, 1, TituloPagarPesquisa::Minusculas, " ÁGUA "}), "água%");
}

// The new-title opening must give an open but empty dataset even though eight titles exist, so
// that Insert has something to work on. AbreTitulo then reuses the same query and finds title 3,
// although that one is settled.
TEST_F(TituloPagarTest, OpeningForANewTitleFindsNoTitleAtAll) {
    AddStatus();
    registro->AbreParaNovoTitulo();
    EXPECT_TRUE(registro->Q_TituloPagar->IsEmpty());
    registro->AbreTitulo(3);
    EXPECT_EQ(Chaves(), std::vector<int>{3});
}

// The defaults are filled when Insert runs, not at Post, so they can be read from the record
// before anything is saved. The display columns, such as company name and species description,
// must be filled along with their codes.
TEST_F(TituloPagarTest, ANewTitleTakesItsDefaults) {
    registro->Q_Empresa->Open();
    registro->AbreParaNovoTitulo();
    db::TQuery* q = registro->Q_TituloPagar;
    q->Insert();
    // The lambda holds the query and not a record, so the same v reads whichever record is current
    // after each Cancel and Insert.
    auto v = [q](const char* c) { return q->FieldByName(c)->AsString(); };
    EXPECT_EQ(v("SEQUENCIAL_TITULO_PAGAR"), "1");
    EXPECT_EQ(v("CODIGO_EMPRESA"), "1"); // "<Todas>" is the first row: the current company
    EXPECT_EQ(v("RAZAO_SOCIAL_EMPRESA"), "Alfa Comercial Ltda");
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL"), "1");
    EXPECT_EQ(v("ORIGEM"), "D");
    EXPECT_EQ(v("MODALIDADE_PAGAMENTO"), "00");
    EXPECT_EQ(v("USUARIO_CRIACAO"), "NOTAS");
    EXPECT_EQ(v("CODIGO_ESPECIE"), "DUP");
    EXPECT_EQ(v("DESCRICAO_ESPECIE_TITULO"), "Duplicata");
    EXPECT_EQ(v("CODIGO_INDICE"), "1");
    EXPECT_EQ(v("DESCRICAO_INDICE"), "Real");
    EXPECT_EQ(v("TIPO_DESCONTO"), "P");
    EXPECT_EQ(v("DESC_TIPO_DESCONTO"), "%");
    EXPECT_EQ(q->FieldByName("VALOR")->AsFloat(), 0.0);
    // The default emission date is today at midnight; a time of day left in it would make this
    // comparison fail.
    EXPECT_EQ(q->FieldByName("DATA_EMISSAO")->AsDateTime(), rtl::EncodeDate(2026, 3, 15));
    q->Cancel();

    // A company chosen in the combo; the billing location from the current company's parameters.
    Db().Execute("UPDATE DURNA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 2");
    // The company default follows the row on which Q_Empresa stands. ASSERT is used because the
    // checks below mean nothing if company 2 was not found.
    ASSERT_TRUE(registro->Q_Empresa->Locate("CODIGO_EMPRESA", 2));
    q->Insert();
    EXPECT_EQ(v("CODIGO_EMPRESA"), "2");
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL"), "2");
    EXPECT_EQ(v("RAZAO_SOCIAL_LOCAL"), "Beta Indústria S.A.");
    q->Cancel();

    // Without a granted species the key is 0 and code and description are empty.
    Db().Execute("DELETE FROM DURNA_FIN.ESPECIE_TITULO_USUARIO");
    // A user without any species can still begin a title. The key gets 0 and not NULL, so code
    // that tests for a missing species has to look for 0.
    q->Insert();
    EXPECT_EQ(v("SEQUENCIAL_ESPECIE_TITULO"), "0");
    EXPECT_TRUE(q->FieldByName("CODIGO_ESPECIE")->IsNull());
    q->Cancel();
}

// This follows the full path of a cached write: Post keeps the record in the dataset, ApplyUpdates
// sends it to the database, and CommitUpdates drops the pending changes.
TEST_F(TituloPagarTest, TheNoteFormRaisesATitleThroughTheHiddenList) {
    registro->Q_Empresa->Open();
    registro->AbreParaNovoTitulo();
    registro->titulo = true;
    db::TQuery* q = registro->Q_TituloPagar;
    q->Insert();
    Entrega(q);
    // The fine is emptied on purpose: the stored row below shows 0 for MULTA, so a NULL is
    // replaced before it is written.
    q->FieldByName("MULTA")->Clear();
    // The text is 304 characters long and ends in a marker of its own, so a cut at 255 or 300
    // would lose " fim" and show up in the comparison.
    const std::string observacao = std::string(300, 'x') + " fim";
    q->FieldByName("OBSERVACAO")->SetAsString(observacao);
    {
        db::TransactionGuard tx(*database_);
        q->Post();
        q->ApplyUpdates();
        tx.Commit();
    }
    // The cached changes are released after the transaction has committed. Done earlier, a failed
    // commit would leave the dataset believing that its row was stored.
    q->CommitUpdates();
    EXPECT_EQ(
        Rows(Db(),
             "SELECT SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, NUMERO_TITULO_BANCO, MULTA,"
             " TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY HH24:MI'), TO_CHAR(DATA_VENCIMENTO_ORIGINAL,"
             " 'DD/MM/YYYY HH24:MI'), VALOR, USUARIO_CRIACAO, CODIGO_USUARIO FROM DURNA_FIN.TITULO_PAGAR"),
        std::vector<std::string>{"1\t55\tM\t.\t0\t10/03/2026 00:00\t10/04/2026 00:00\t1234.56\tNOTAS\t1"});
    // The observation is stored and read back whole.
    EXPECT_EQ(Value("SELECT OBSERVACAO FROM DURNA_FIN.TITULO_PAGAR").AsString(), observacao);
    registro->AbreTitulo(1);
    EXPECT_EQ(q->FieldByName("OBSERVACAO")->AsString(), observacao);
    EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "Fornecedor Paulista Ltda");

    // A change goes back through the update statement.
    q->Edit();
    q->FieldByName("VALOR")->SetAsFloat(99.9);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Value("SELECT VALOR FROM DURNA_FIN.TITULO_PAGAR").AsFloat(), 99.9);
    // Changing the value must not disturb the link to the note, which the update statement could
    // lose if it wrote the column back empty.
    EXPECT_EQ(Value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM DURNA_FIN.TITULO_PAGAR").AsInteger(), 55);
}

// A valid new title, then one change that makes exactly one check fail.
TEST_F(TituloPagarTest, EachCheckBeforePostFailsAlone) {
    // Contract 1 belongs to supplier 9 and enrolment 4 really exists, so the cases that use them
    // fail on whom the record belongs to and not on a missing row.
    Db().Execute("INSERT INTO DURNA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (1, "
                 "'Fornecimento', 'FO')");
    Db().Execute(
        "INSERT INTO DURNA_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR)"
        " VALUES (1, 1, 1, 9)");
    Db().Execute("INSERT INTO DURNA_ACAD.CURSO VALUES (1, 'Curso', 2)");
    Db().Execute("INSERT INTO DURNA_ACAD.SERIE VALUES (1, 'Série', 1)");
    Db().Execute("INSERT INTO DURNA_ACAD.PESSOA (ID_PESSOA, NOME) VALUES (1, 'Aluno')");
    Db().Execute(
        "INSERT INTO DURNA_ACAD.MATRICULA (ID_MATRICULA, ANO, ID_PESSOA_MATRICULADA, ID_PESSOA_CONTRATANTE,"
        " ID_SERIE) VALUES (4, 2026, 1, 1, 1)");
    using Muda = std::function<void(db::TQuery*)>;
    // Field name and value are captured by copy because the returned function runs long after set
    // has ended. The name is a pointer, which is enough here since the callers pass string
    // literals.
    auto set = [](const char* c, Variant v) {
        return [c, v](db::TQuery* q) { q->FieldByName(c)->SetValue(v); };
    };
    struct Case {
        const char* mensagem;
        Muda muda;
    } cases[] = {
        {"Fornecedor inexistente ou inativo!", set("RAZAO_SOCIAL_FORNECEDOR", Variant())},
        {"A matrícula informada não pertence",
         [](db::TQuery* q) {
             // Two fields change together: the origin switches this check on and DOCUMENTO carries
             // the enrolment number it looks up.
             q->FieldByName("ORIGEM")->SetAsString("C");
             q->FieldByName("DOCUMENTO")->SetAsString("4");
         }},
        {"ATENÇÃO: Este fornecedor está inativo !", set("CODIGO_FORNECEDOR", 8)},
        {"encontra-se inativado no Sistema", set("CODIGO_FORNECEDOR", 9)},
        {"É necessário informar o contrato !", set("ORIGEM", "T")},
        {"Este contrato não pertence a este fornecedor !",
         [](db::TQuery* q) {
             // Origin T demands a contract. The case before this one leaves it empty; here one is
             // given, but it belongs to another supplier, so the next check is the one that stops
             // the post.
             q->FieldByName("ORIGEM")->SetAsString("T");
             q->FieldByName("ID_CONTRATO")->SetAsInteger(1);
         }},
        {"Empresa não permitida para este usuário!", set("CODIGO_EMPRESA", 3)},
        {"Local de Cobrança não permitido para este usuário!", set("CODIGO_EMPRESA_LOCAL", 3)},
        {"não foi informado a Data Limite do Desconto", set("DESCONTO", 10)},
        {"Espécie de título não permitida para o usuário!", set("CODIGO_ESPECIE", "REC")},
        {"Data de Emissão não permitida!\r Informe uma data entre 10/03/2026 e 15/03/2026",
         [](db::TQuery* q) {
             // The 9th is one day before the first date allowed, so this case sits right on the
             // outer side of the lower limit.
             q->FieldByName("ORIGEM")->SetAsString("D");
             q->FieldByName("DATA_EMISSAO")->SetAsDateTime(rtl::EncodeDate(2026, 3, 9));
         }},
    };
    db::TQuery* q = registro->Q_TituloPagar;
    registro->AbreParaNovoTitulo();
    for (const auto& c : cases) {
        // Each case starts from a fresh record filled by Entrega, so its single change is the sole
        // reason for the refusal.
        q->Insert();
        Entrega(q);
        c.muda(q);
        ui->ExpectMessage(c.mensagem);
        // EAbort is the VCL's silent exception: the person has already seen the message, and the
        // exception merely stops the post.
        EXPECT_THROW(q->Post(), rtl::EAbort) << c.mensagem;
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        // After a refusal the record must still be in insert state with its typed values, so that
        // the person can correct it instead of typing everything again.
        EXPECT_EQ(q->State(), db::dsInsert) << c.mensagem;
        EXPECT_EQ(q->FieldByName("NUMERO_TITULO")->AsString(), "NF 55/1");
        // A VCL dataset tries to post a pending record when Insert is called, so the refused one
        // must be cancelled or the next case would trip over it.
        q->Cancel();
    }
    // The same row without a change posts, and the emission date of a loose title within the days passes.
    q->Insert();
    Entrega(q);
    // Entrega's emission date, 10/03/2026, is the first day of the allowed range, so this post
    // also shows that the lower limit is included.
    q->FieldByName("ORIGEM")->SetAsString("D");
    // The person picks the sign and the post derives the stored code from it: "$" becomes "V",
    // where a new title starts with "%" and "P".
    q->FieldByName("DESC_TIPO_DESCONTO")->SetAsString("$");
    q->Post();
    EXPECT_EQ(q->FieldByName("TIPO_DESCONTO")->AsString(), "V");
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 1);
}

TEST_F(TituloPagarTest, AnApprovedTitleKeepsItsFavouredParty) {
    AddTitulo({.chave = 1, .aprovacao = "A"});
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 9");
    registro->AbreTitulo(1);
    db::TQuery* q = registro->Q_TituloPagar;
    q->Edit();
    // Emptying the field counts as a change just as much as naming another party.
    q->FieldByName("CODIGO_FAVORECIDO")->Clear();
    ui->ExpectMessage("O Favorecido não pode ser alterado com o Título Aprovado");
    EXPECT_THROW(q->Post(), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // Cancelling brings back favoured party 9, so the second attempt below starts from the same
    // record and differs in the setting alone.
    q->Cancel();
    // Without approvals required the change goes through.
    SetConfig("APROVACAO_PAGAMENTO", 0);
    q->Edit();
    q->FieldByName("CODIGO_FAVORECIDO")->Clear();
    q->Post();
    // With no favoured party left, the title must not keep a bank account for one.
    EXPECT_TRUE(q->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull());
}

// The origin of the title and v_origem of the data module decide together: a title of origin M is
// refused under "T" but deleted under "O". For origin D the approval rows decide, with a message
// of its own for each type.
TEST_F(TituloPagarTest, DeletionIsRefusedByOriginAndApprovals) {
    struct Case {
        const char* origem;
        const char* v_origem;
        const char* aprovacao; // a row of TITULO_PAGAR_APROVACAO of this type, or none
        const char* mensagem;  // nullptr: deleted
    } cases[] = {
        {"M", "T", nullptr, "Só é permitido excluir Títulos de Origem"},
        {"T", "T", nullptr, "Só é permitido excluir Títulos de Origem"},
        {"A", "T", nullptr, "Só é permitido excluir Títulos de Origem"},
        {"O", "T", nullptr, "Só é permitido excluir Títulos de Origem"},
        {"M", "O", nullptr, nullptr},
        {"D", "T", "A", "Não é permitido excluir um título já aprovado!"},
        {"D", "T", "V", "Não é permitido excluir um título já vistado!"},
        {"D", "T", "R", "Não é permitido excluir um título reprovado!"},
        {"D", "T", nullptr, nullptr},
    };
    int chave = 0;
    for (const auto& c : cases) {
        // Every case gets its own key because refused titles stay in the table, and reusing a key
        // would collide with them.
        ++chave;
        AddTitulo({.chave = chave, .origem = c.origem});
        if (c.aprovacao)
            Db().Execute(
                "INSERT INTO DURNA_FIN.TITULO_PAGAR_APROVACAO VALUES (:I, :T, :TIPO, 'DURNA', SYSDATE)",
                {{"I", chave}, {"T", chave}, {"TIPO", std::string(c.aprovacao)}});
        registro->v_origem = c.v_origem;
        registro->AbreTitulo(chave);
        db::TQuery* q = registro->Q_TituloPagar;
        if (c.mensagem) {
            ui->ExpectMessage(c.mensagem);
            EXPECT_THROW(q->Delete(), rtl::EAbort) << c.origem << c.v_origem;
            EXPECT_TRUE(ui->Done()) << ui->Pending();
        } else {
            // Delete by itself removes the row from the dataset; without ApplyUpdates the count
            // below would still find the title in the database.
            q->Delete();
            q->ApplyUpdates();
            q->CommitUpdates();
        }
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                        {{"K", chave}})
                      .AsInteger(),
                  c.mensagem ? 1 : 0)
            << c.origem << c.v_origem;
    }
}

// Inserting the history row is enough to change the title, as no method of the data module is
// called in between. The title is opened beforehand so that its row in the dataset becomes
// outdated.
TEST_F(TituloPagarTest, AnOccurrenceUpdatesItsTitleAndThePostReadsIt) {
    AddTitulo({.chave = 1, .vencimento = "20/03/2026"});
    Db().Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR VALUES (1, 'Abatimento', 1, 'N', 'A', 'A', 1)");
    Db().Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR VALUES (2, 'Prorrogação', 1, 'D', 'V', 'A', 1)");
    Db().Execute("INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR VALUES (3, 'Nota', 0, 'V', 'G', NULL, 0)");
    registro->AbreTitulo(1);
    auto ocorre = [this](int id, int ocorrencia, const char* complemento) {
        Db().Execute(
            "INSERT INTO DURNA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"
            " SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO) VALUES (:I, :O, 1, SYSDATE, 'NOTAS', :C)",
            {{"I", id}, {"O", ocorrencia}, {"C", std::string(complemento)}});
    };
    // The two rebates add up, 10.5 + 4.5 = 15, instead of the last replacing the first. The
    // extension carries its date as eight digits without separators, so "05042026" is 05/04/2026.
    // The note with "." leaves both columns alone.
    ocorre(1, 1, "10.5");
    ocorre(2, 1, "4.5");
    ocorre(3, 2, "05042026");
    ocorre(4, 3, ".");
    EXPECT_EQ(
        Rows(Db(), "SELECT ABATIMENTO, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM DURNA_FIN.TITULO_PAGAR"),
        std::vector<std::string>{"15\t05/04/2026"});
    // The list's row still holds the old values: entering edit takes the stored due date, the post the sum.
    db::TQuery* q = registro->Q_TituloPagar;
    q->Edit();
    EXPECT_EQ(q->FieldByName("DATA_VENCIMENTO")->AsDateTime(), rtl::EncodeDate(2026, 4, 5));
    // A rebate typed by hand does not last: the post replaces this 0 with the 15 that the
    // occurrences add up to.
    q->FieldByName("ABATIMENTO")->SetAsFloat(0);
    q->Post();
    EXPECT_EQ(q->FieldByName("ABATIMENTO")->AsFloat(), 15.0);
}

// The text is passed by reference and used up by the call. It is emptied after writing and also
// when an open transaction prevents the writing, but it stays as it was when auditing is switched
// off.
TEST_F(TituloPagarTest, TheAuditEntryNeverCommitsTheCallersWork) {
    std::string log = "Chave: 1";
    registro->Registra_Log_Durna(log, "ALTERAR", "F_Titulo_Pagar");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Rows(Db(), "SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM DURNA.LOG_DURNA"),
              std::vector<std::string>{"NOTAS\tF_Titulo_Pagar\tALTERAR\tChave: 1"});
    // Inside the caller's transaction nothing is written, so the caller's rollback still undoes its work.
    AddTitulo({.chave = 1});
    // A commit made by the audit call here would make the DELETE permanent, and the title count
    // after the rollback would be 0 instead of 1.
    database_->StartTransaction();
    Db().Execute("DELETE FROM DURNA_FIN.TITULO_PAGAR");
    log = "Chave: 2";
    registro->Registra_Log_Durna(log, "EXCLUIR", "F_Titulo_Pagar");
    database_->Rollback();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR").AsInteger(), 1);
    // The count is still the single entry from the first call, so "Chave: 2" was neither written
    // at once nor kept for later.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA").AsInteger(), 1);
    // Off unless the setting is 0.
    SetConfig("ATIVA_LOG_AUDITORIA", 1);
    log = "Chave: 3";
    registro->Registra_Log_Durna(log, "ALTERAR", "F_Titulo_Pagar");
    EXPECT_EQ(log, "Chave: 3");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA").AsInteger(), 1);
}

// A title reaches its note in two ways: title 1 through its own note column, title 2 through the
// note's due-date rows. The invoices of the note then lead to the sales orders.
TEST_F(TituloPagarTest, SalesOrdersOfTheNoteReachTheTitle) {
    AddTitulo({.chave = 1});
    AddTitulo({.chave = 2});
    Db().Execute(
        "UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 40 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    Db().Execute("INSERT INTO DURNA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
                 "DATA_VENCIMENTO, VALOR) VALUES (41, 2, NULL, NULL)");
    // Order 3 is created before order 1, so the expected "1, 3" proves that the joined text is
    // sorted and does not follow the order of insertion.
    for (int o : {3, 1})
        Db().Execute("INSERT INTO DURNA_VEN.ORDEM_VENDA VALUES (:O, 'Ordem', :F, :C)",
                     {{"O", o}, {"F", "FR" + std::to_string(o)}, {"C", "CL" + std::to_string(o)}});
    for (int o : {3, 1})
        Db().Execute("INSERT INTO DURNA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (:O, :O)",
                     {{"O", o}});
    Db().Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA_INVOICE VALUES (40, 3)");
    Db().Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA_INVOICE VALUES (40, 1)");
    Db().Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA_INVOICE VALUES (41, 3)");
    registro->AbreTitulo(1);
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("NUMERO_ORDEM_VENDA")->AsString(), "1, 3");
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("NUMERO_REFERENCIA_FRIGORIFICO")->AsString(), "FR1, FR3");
    registro->AbreTitulo(2);
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("NUMERO_REFERENCIA_CLIENTE")->AsString(), "CL3");
    // Order 3 is on both notes, 40 and 41, so searching by it has to return both titles, each
    // found through its own link.
    Pesquisa(11, 0, TituloPagarPesquisa::Identico, "3");
    EXPECT_EQ(Chaves(), (std::vector<int>{1, 2}));
}

} // namespace

namespace {

// The title form as the list drives it, recording each call.
class TitleFormFake : public ITitleForm {
public:
    // Calls are kept as text in the order they arrive, so comparing the whole vector checks the
    // order and the absence of extra calls. CostRows is a question and not an action, and leaves
    // no entry.
    std::vector<std::string> calls;
    int costRows = 0;
    int CostRows() override { return costRows; }
    void FocusDiscountDate() override { calls.push_back("focus discount date"); }
    void FocusSpecies() override { calls.push_back("focus species"); }
    void LockEmissionDate() override { calls.push_back("lock emission date"); }
    void TitlePosted(bool lockCompany) override { calls.push_back(lockCompany ? "posted, lock" : "posted"); }
    void TitleEdited() override { calls.push_back("edited"); }
    void ShowSalesOrder(const std::string& d) override { calls.push_back("order " + d); }
    void Open(db::TQuery*&, bool ativa, bool novo) override {
        calls.push_back(std::string(novo ? "new" : "change") + (ativa ? " editable" : " read-only"));
    }
    void ShowReadOnly() override { calls.push_back("show read-only"); }
    void Delete(db::TQuery*&) override { calls.push_back("delete"); }
    void ReopenTotals(const Variant& chave) override { calls.push_back("totals " + chave.AsString()); }
};

// The fake is attached before the title is opened, because moving to a row already reports its
// sales order: that is the "order" entry ahead of the ones from the button.
TEST_F(TituloPagarTest, ChangeOpensTheFormEditableUnlessApprovalsLockIt) {
    TitleFormFake form;
    registro->SetTitleForm(&form);
    AddTitulo({.chave = 1, .valor = 1234.5});
    AddTitulo({.chave = 2, .aprovacao = "A"});
    Db().Execute("INSERT INTO DURNA_FIN.TITULO_PAGAR_APROVACAO VALUES (1, 2, 'A', 'DURNA', SYSDATE)");
    Db().Execute("INSERT INTO DURNA_VEN.ORDEM_VENDA VALUES (9, 'Exportação 9', NULL, NULL)");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET ID_ORDEM_VENDA = 9 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    registro->AbreTitulo(1);
    registro->B_AlteraClick(registro->B_Altera);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"order Exportação 9", "change editable", "totals 1"}));
    // The audit text uses Brazilian number format, so 1234.5 reads 1.234,50, and a title not yet
    // settled shows an empty date and a paid value of 0,00.
    EXPECT_EQ(registro->Log(),
              "Chave: 1; Emissao: 01/03/2026; Vencimento: 20/03/2026; Valor: 1.234,50; Baixa: ; "
              "Valor Pago: 0,00; Local de cobrança: 1");
    form.calls.clear();
    // Approved, and the company does not let approved titles change: the form only shows it.
    registro->AbreTitulo(2);
    registro->B_AlteraClick(registro->B_Altera);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"order ", "show read-only", "totals 2"}));
    form.calls.clear();
    // The title is not opened again after this update, so the button must read the company's
    // setting at the moment of the click. That is also why no "order" entry follows.
    Db().Execute("UPDATE DURNA_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1");
    registro->B_AlteraClick(registro->B_Altera);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"change editable", "totals 2"}));
    form.calls.clear();
    registro->B_ExcluiClick(registro->B_Exclui);
    EXPECT_EQ(form.calls, std::vector<std::string>{"delete"});
    // rfind with position 0 can match at the start alone, so this is a test for the prefix and
    // ignores the rest of the text.
    EXPECT_EQ(registro->Log().rfind("Número: T-1; Emissao: 01/03/2026", 0), 0u) << registro->Log();
    // The fake is a local variable of the test, while the data module lives on until the fixture
    // is torn down, so the pointer must be taken back first.
    registro->SetTitleForm(nullptr);
}

TEST_F(TituloPagarTest, EditAndPostTellTheTitleForm) {
    TitleFormFake form;
    registro->SetTitleForm(&form);
    AddTitulo({.chave = 1});
    registro->AbreTitulo(1);
    // Opening the title has already recorded its sales order; clearing here leaves just the calls
    // caused by Edit and Post.
    form.calls.clear();
    db::TQuery* q = registro->Q_TituloPagar;
    q->Edit();
    q->Post();
    // With replication switched on, the same post now asks the form to lock the company. The
    // setting stays on for the rest of the test, which is why the insert below also ends in
    // "posted, lock".
    SetConfig("UTILIZA_REPLICACAO_DADOS", 1);
    q->Edit();
    q->Post();
    EXPECT_EQ(form.calls, (std::vector<std::string>{"edited", "posted", "edited", "posted, lock"}));
    // A loose title's emission date within the allowed days locks the date edit.
    form.calls.clear();
    q->Insert();
    Entrega(q);
    q->FieldByName("ORIGEM")->SetAsString("D");
    q->FieldByName("DATA_EMISSAO")->SetAsDateTime(rtl::EncodeDate(2026, 3, 12));
    // An insert does not report "edited", and the lock on the date comes before the form hears
    // that the title was posted.
    q->Post();
    // (the new row is scrolled to: its sales-order label empties)
    EXPECT_EQ(form.calls, (std::vector<std::string>{"order ", "lock emission date", "posted, lock"}));
    // With cost rows, a due date beyond the company's days is refused.
    Db().Execute("UPDATE DURNA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 10");
    // Entrega's title falls due on 10/04/2026, 26 days after today's 15/03/2026, which is more
    // than the 10 days just set.
    form.costRows = 1;
    q->Insert();
    Entrega(q);
    ui->ExpectMessage("Data vencimento maior que 10 dias!");
    EXPECT_THROW(q->Post(), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    q->Cancel();
    registro->SetTitleForm(nullptr);
}

} // namespace
