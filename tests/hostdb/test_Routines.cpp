// The host routines as the module calls them, on a fresh host database.
#include <gtest/gtest.h>

#include "hostdb/routines/Routines.h"
#include "platform/rtl/DateUtils.h"
#include "tests/support/HostDbFixture.h"

using rtl::Variant;

namespace {

// NVL turns a null right into 0, so a 0 in the result can come from a stored 0 or from no value at
// all. The columns are prohibitions: a nonzero value means the user may not do it.
const char kRightsQuery[] = "SELECT NVL(DURNA.PKG_DURNA.get_NO_INSERT,0) NO_INSERT, "
                            "NVL(DURNA.PKG_DURNA.get_NO_UPDATE,0) NO_UPDATE, "
                            "NVL(DURNA.PKG_DURNA.get_NO_DELETE,0) NO_DELETE from DUAL";

// GoogleTest builds a new fixture object for each TEST_F, so users, companies and rows added in
// one test must not be relied on in another.
class Routines : public HostDbFixture {};

TEST_F(Routines, RightsAnswerFromTheUsersTable) {
    // LEITOR's three flags come back as stored, while INATIVO has no flag set and still answers 1
    // 1 1, because inactivity overrides the stored rights. CODIGO_DOIS shows that a 2 is passed
    // through as it is and not reduced to 1.
    struct Case {
        const char* user;
        Variant noInsert, noUpdate, noDelete;
        bool active;
        const char* expected; // NO_INSERT, NO_UPDATE, NO_DELETE after NVL(...,0)
    } cases[] = {
        {"PLENO", {}, {}, {}, true, "0\t0\t0"},      {"LEITOR", 1, 1, 1, true, "1\t1\t1"},
        {"SEM_ALTERAR", {}, 1, {}, true, "0\t1\t0"}, {"CODIGO_DOIS", 0, 2, {}, true, "0\t2\t0"},
        {"INATIVO", {}, {}, {}, false, "1\t1\t1"},
    };
    // The whole table is filled before the first user connects, so each session has to pick its
    // own row out of five and not just find the only one.
    for (const Case& c : cases)
        AddUser(c.user, c.noInsert, c.noUpdate, c.noDelete, {}, c.active);
    for (const Case& c : cases) {
        auto session = Connect(c.user);
        // Rows gives one string per result row with the columns joined by tabs, which is why the
        // expected text is written as 0\t1\t0.
        EXPECT_EQ(Rows(*session, kRightsQuery), std::vector<std::string>{c.expected}) << c.user;
    }
    // Someone the host does not know may change nothing.
    auto stranger = Connect("DESCONHECIDO");
    EXPECT_EQ(Rows(*stranger, kRightsQuery), std::vector<std::string>{"1\t1\t1"});
}

TEST_F(Routines, CompanyIsKeptPerConnection) {
    // This second session has the same user as Db(), as the check of adopted->User() at the end
    // shows. Differing companies therefore prove that the value belongs to the connection and not
    // to the user.
    auto other = Connect("NOTAS");
    const char setBlock[] = "BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;";
    const char getQuery[] = "select DURNA.PKG_DURNA.Get_Empresa EMPRESA from dual";

    // Until SET_EMPRESA has run on a connection its company is null, not 0.
    EXPECT_TRUE(Value(getQuery).IsNull());
    // The company is bound as a floating-point number here and as an integer further down; both
    // must read back as the same whole number.
    Db().Execute(setBlock, {{"empresa", 3.0}});
    other->Execute(setBlock, {{"empresa", 7.0}});
    EXPECT_EQ(Value(getQuery).AsInteger(), 3);
    EXPECT_EQ(Value(*other, getQuery).AsInteger(), 7);
    // The function also has to work inside a WHERE clause, without parentheses and in another
    // letter case. The row with 1 comes back only if the company compares equal to 3.
    EXPECT_EQ(Value("SELECT 1 FROM DUAL WHERE DURNA.PKG_DURNA.GET_EMPRESA = 3").AsInteger(0), 1);

    // Changing the company a second time replaces the 3 on this connection and must leave the 7 on
    // the other one.
    Db().Execute(setBlock, {{"empresa", 1}});
    EXPECT_EQ(Value(getQuery).AsInteger(), 1);
    EXPECT_EQ(Value(*other, getQuery).AsInteger(), 7);

    // The module adopts the host's handle: same session, same company, same routines.
    auto adopted = db::driver::Adopt(Db().Handle());
    EXPECT_EQ(Value(*adopted, getQuery).AsInteger(), 1);
    // Now the other direction: a company set through the adopted connection must be seen through
    // Db(), so both share one state and neither holds a copy.
    adopted->Execute(setBlock, {{"empresa", 4}});
    EXPECT_EQ(Value(getQuery).AsInteger(), 4);
    EXPECT_EQ(adopted->User(), "NOTAS");
}

TEST_F(Routines, CompanyPermissionFollowsTheUsersCompanies) {
    for (int c : {1, 2, 3})
        AddCompany(c, "Empresa " + std::to_string(c));
    // The last list holds the companies the user may work with. PARADO is given all three but is
    // inactive, so the list must count for nothing; NINGUEM, used below, gets no row here.
    AddUser("NOTAS", {}, {}, {}, {1, 3});
    AddUser("OUTRO", {}, {}, {}, {2});
    AddUser("PARADO", {}, {}, {}, {1, 2, 3}, false);

    // Both columns state the same fact in two forms: a 1 in position n of permitted means that
    // company n appears in view. For NOTAS, 1 0 1 matches the rows 1 and 3. Keep them in step when
    // adding a case.
    struct Case {
        const char* user;
        const char* permitted; // PERMISSAO_EMPRESA of companies 1, 2, 3
        std::vector<std::string> view;
    } cases[] = {
        {"NOTAS", "1\t0\t1", {"1", "3"}},
        {"OUTRO", "0\t1\t0", {"2"}},
        {"PARADO", "0\t0\t0", {}},
        {"NINGUEM", "0\t0\t0", {}},
    };
    for (const Case& c : cases) {
        auto session = Connect(c.user);
        // The three calls differ on purpose: upper case, lower case and Oracle's named-argument
        // form must all reach the same function.
        EXPECT_EQ(Rows(*session, "SELECT DURNA.PERMISSAO_EMPRESA(1), DURNA.permissao_empresa(2),"
                                 " DURNA.PERMISSAO_EMPRESA(p_codigo_empresa => 3) FROM DUAL"),
                  std::vector<std::string>{c.permitted})
            << c.user;
        // The view takes no argument, so it has to find the user from the session that queries it.
        // For a user without companies it gives no rows and no error.
        EXPECT_EQ(Rows(*session, "SELECT CODIGO_EMPRESA FROM DURNA.EMPRESAS_PERMITIDAS ORDER BY 1"), c.view)
            << c.user;
    }
}

// This is a plain TEST because the translation works on text alone and needs no session.
TEST(ErrorTranslation, KnownCodesBecomePortugueseOthersStay) {
    // Names are lifted out of the message, with the quotes dropped from
    // "DURNA_FIS"."EMPRESA"."RAZAO_SOCIAL". For ORA-20001 and ORA-20999 the application's own text
    // is kept, without the code and without the ORA-06512 line after it. Text before the code, as
    // in "General SQL error.", is skipped. What cannot be translated comes back unchanged: an
    // unlisted code such as ORA-00942, ORA-20001 with no text behind it, a code of three digits,
    // or a message without a code.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ORA-00001: unique constraint (DURNA_FIS.PK_EMPRESA) violated",
         "Registro já cadastrado: a chave informada já existe (DURNA_FIS.PK_EMPRESA)."},
        {"ORA-01400: cannot insert NULL into (\"DURNA_FIS\".\"EMPRESA\".\"RAZAO_SOCIAL\")",
         "Campo obrigatório não informado: DURNA_FIS.EMPRESA.RAZAO_SOCIAL."},
        {"ORA-02291: integrity constraint (DURNA_MAT.FK_X) violated - parent key not found",
         "Registro relacionado não encontrado: verifique o código informado (DURNA_MAT.FK_X)."},
        {"ORA-02292: integrity constraint (DURNA_MAT.FK_X) violated - child record found",
         "O registro possui registros dependentes e não pode ser excluído (DURNA_MAT.FK_X)."},
        {"ORA-01403: no data found", "Nenhum registro encontrado."},
        {"ORA-01722: invalid number", "Número inválido."},
        {"ORA-12899: value too large for column \"DURNA\".\"LOG_DURNA\".\"FORM\" (actual: 120, maximum: 100)",
         "Valor muito grande para o campo DURNA.LOG_DURNA.FORM (informado: 120, máximo: 100)."},
        {"ORA-20001: Nota já contabilizada!\nORA-06512: at \"DURNA_MAT.PKG_NOTA\", line 10",
         "Nota já contabilizada!"},
        {"ORA-20999: Limite excedido", "Limite excedido"},
        {"General SQL error.\nORA-00001: unique constraint (DURNA.PK_USUARIO) violated",
         "Registro já cadastrado: a chave informada já existe (DURNA.PK_USUARIO)."},
        {"ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist"},
        {"ORA-20001: ", "ORA-20001: "},
        {"ORA-123: curto demais", "ORA-123: curto demais"},
        {"Campo obrigatório", "Campo obrigatório"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostdb::TraduzMensagemErro(c.text), c.expected) << c.text;
}

TEST_F(Routines, ErrorTranslationThroughSql) {
    // Both routine names must give the same translation, so the three expectations run once for
    // each.
    for (const char* sql : {"select DURNA.pkg_erro.mensagem_erro(:1) mensagem from dual",
                            "select DURNA.pkg_erro.MENSAGEM_PKG(:1) mensagem from dual"}) {
        EXPECT_EQ(Value(sql, {{"1", "ORA-01403: no data found"}}).AsString(), "Nenhum registro encontrado.");
        EXPECT_EQ(Value(sql, {{"1", "Erro qualquer"}}).AsString(), "Erro qualquer");
        // A null message stays null; it must not turn into an empty or translated text.
        EXPECT_TRUE(Value(sql, {{"1", Variant()}}).IsNull());
    }
    // A routine's own error reads as the database's and translates to its text.
    try {
        Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA('abc'); END;");
        // FAIL leaves the test at once. Without it, a call that raised nothing would skip the
        // catch block and the test would pass unnoticed.
        FAIL() << "a non-numeric company was accepted";
    } catch (const db::driver::EngineError& e) {
        // ORA-06502 is Oracle's numeric or value error, the code PL/SQL raises when text cannot be
        // converted to a number. Only the code is checked, so the rest of the wording is free to
        // change.
        EXPECT_NE(std::string(e.Message).find("ORA-06502"), std::string::npos) << e.Message;
    }
}

TEST_F(Routines, SoNumeroKeepsDigitsOnly) {
    // The result is text, not a number: 007 keeps its zeros. When no digit is left, as for abc or
    // an empty string, the result is null and not an empty string.
    struct Case {
        Variant in;
        Variant out;
    } cases[] = {
        {"12.345.678/0001-95", "12345678000195"},
        {"(67) 3321-0000", "6733210000"},
        {"abc", Variant()},
        {"", Variant()},
        {Variant(), Variant()},
        {"007", "007"},
    };
    for (const Case& c : cases) {
        Variant got = Value("select DURNA.SO_NUMERO(:t) from dual", {{"t", c.in}});
        EXPECT_EQ(got, c.out) << c.in.AsString();
        // The C++ function is held to the same table as the SQL call, so the two ways in cannot
        // drift apart.
        EXPECT_EQ(hostdb::SoNumero(c.in), c.out) << c.in.AsString();
    }
}

// An amount as the receipts' TX2 writes it: a point and the decimals asked for (2 outside 0 to 10), halves
// away from zero on the decimal value, never a minus on zero.
TEST_F(Routines, ReceiptAmountsRoundHalvesAwayFromZero) {
    // As a double, 1.005 lies slightly below 1.005, so rounding the binary value would give 1.00;
    // the expected 1.01 requires working from the decimal digits. -0.004 rounds to zero and loses
    // its sign. 1e20 is beyond a 64-bit integer, so the amount cannot pass through one. For the
    // decimals, 10 is the last value accepted: 11, -1 and null fall back to 2. A null amount gives
    // null.
    struct Case {
        Variant valor, casas;
        Variant texto;
    } cases[] = {
        {2.345, 2, "2.35"},
        {-1.005, 2, "-1.01"},
        {1.005, 2, "1.01"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {0.005, 2, "0.01"},
        {-0.005, 2, "-0.01"},
        {-0.004, 2, "0.00"},
        {0.0, 2, "0.00"},
        {-0.0, 4, "0.0000"},
        {0.1, 4, "0.1000"},
        {1.23455, 4, "1.2346"},
        {7, 4, "7.0000"},
        {12.5, 2, "12.50"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.4, 0, "0"},
        {-1234567.125, 2, "-1234567.13"},
        {98765432109.99, 2, "98765432109.99"},
        {1e15, 2, "1000000000000000.00"},
        {1e20, 2, "100000000000000000000.00"},
        {0.5, 10, "0.5000000000"},
        {1.005, 11, "1.01"},
        {1.5, -1, "1.50"},
        {1.5, Variant(), "1.50"},
        {Variant(), 2, Variant()},
    };
    for (const Case& c : cases) {
        const Variant got =
            Value("SELECT DURNA_PDV.FORMAT_VALOR_NFCE(:v, :c) FROM DUAL", {{"v", c.valor}, {"c", c.casas}});
        EXPECT_EQ(got, c.texto) << c.valor.AsString() << " " << c.casas.AsString();
        // The C++ function takes a plain double and int, which cannot carry null, so the two rows
        // with a null are checked through SQL only. The rows with 11 and -1 do reach it, so it has
        // to apply the fallback to 2 itself.
        if (!c.valor.IsNull() && !c.casas.IsNull()) {
            EXPECT_EQ(hostdb::FormataValorNFCe(c.valor.AsFloat(), static_cast<int>(c.casas.AsInteger())),
                      c.texto.AsString())
                << c.valor.AsString() << " " << c.casas.AsString();
        }
    }
}

// The date from which a technical note applies: the company's own row, else the row of every company
// (0), else 01/01/2021; rows written after a call are read by the next one.
TEST_F(Routines, TechnicalNoteValidityPrefersTheCompanysOwnRow) {
    // The values are positional, so their order must follow the table's columns: note, company,
    // model, version, environment, date. The date travels as text and is converted with an
    // explicit mask, independent of the session's date format.
    const char* insere = "INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA VALUES (:C, :E, :M, :V, :A,"
                         " TO_DATE(:D, 'DD/MM/YYYY'))";
    auto vigencia = [&](Variant codigo, Variant empresa, Variant modelo, Variant versao, Variant ambiente) {
        return Value("SELECT TO_CHAR(DURNA_PDV.DATAVIGENCIANOTATECNICA(:C, :E, :M, :V, :A), 'DD/MM/YYYY')"
                     " FROM DUAL",
                     {{"C", codigo}, {"E", empresa}, {"M", modelo}, {"V", versao}, {"A", ambiente}})
            .AsString();
    };
    // With the table still empty the default date applies. The same arguments are asked again
    // after the inserts, so an answer remembered from this call would show up as a wrong date.
    EXPECT_EQ(vigencia("2020.006", 3, "55", 1, "H"), "01/01/2021");
    Db().Execute(insere,
                 {{"C", "2020.006"}, {"E", 0}, {"M", "55"}, {"V", 1}, {"A", "H"}, {"D", "01/04/2021"}});
    Db().Execute(insere,
                 {{"C", "2020.006"}, {"E", 3}, {"M", "55"}, {"V", 1}, {"A", "H"}, {"D", "01/06/2026"}});
    // This row differs from the first in both version and environment, which lets the cases below
    // match one of them without the other.
    Db().Execute(insere,
                 {{"C", "2020.006"}, {"E", 0}, {"M", "55"}, {"V", 1.1}, {"A", "P"}, {"D", "01/01/2022"}});
    // Company 3 gets its own 01/06/2026 although a row for company 0 also fits; company 1 has none
    // yet and gets 01/04/2021. Note, model, version and environment must all match: version 1 with
    // P, or 1.1 with H, finds no row and gives 01/01/2021. A null note also gives the default.
    struct Case {
        Variant codigo, empresa, modelo, versao, ambiente;
        const char* data;
    } cases[] = {
        {"2020.006", 3, "55", 1, "H", "01/06/2026"},   {"2020.006", 1, "55", 1, "H", "01/04/2021"},
        {"2020.006", 3, "55", 1.1, "P", "01/01/2022"}, {"2020.006", 3, "55", 1, "P", "01/01/2021"},
        {"2020.006", 3, "65", 1, "H", "01/01/2021"},   {"2020.006", 3, "55", 1.1, "H", "01/01/2021"},
        {"2023.004", 3, "55", 1, "H", "01/01/2021"},   {Variant(), 3, "55", 1, "H", "01/01/2021"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vigencia(c.codigo, c.empresa, c.modelo, c.versao, c.ambiente), c.data)
            << c.codigo.AsString() << " " << c.empresa.AsString() << " " << c.modelo.AsString() << " "
            << c.versao.AsString() << " " << c.ambiente.AsString();
    // Company 1 was answered from the shared row above, and its own row must win from the next
    // call on. It is also the third row of the closing query, which asks for company 3 on every
    // row: (0, 1), (0, 1.1), (1, 1) and (3, 1) give 01/06/2026, 01/01/2022, 01/06/2026 and
    // 01/06/2026.
    Db().Execute(insere,
                 {{"C", "2020.006"}, {"E", 1}, {"M", "55"}, {"V", 1}, {"A", "H"}, {"D", "15/02/2025"}});
    EXPECT_EQ(vigencia("2020.006", 1, "55", 1, "H"), "15/02/2025");
    // Called on every row of a query over the table it reads.
    EXPECT_EQ(Rows(Db(), "SELECT TO_CHAR(DURNA_PDV.DATAVIGENCIANOTATECNICA(CODIGO_NOTA, 3, MODELO_DOCUMENTO,"
                         " VERSAO, AMBIENTE), 'DD/MM/YYYY') FROM DURNA_PDV.NOTA_TECNICA_VIGENCIA"
                         " ORDER BY CODIGO_EMPRESA, VERSAO"),
              (std::vector<std::string>{"01/06/2026", "01/01/2022", "01/06/2026", "01/06/2026"}));
}

// Called through a database link, a routine reads that database's rows; at home again, its own.
TEST_F(Routines, RoutinesCalledThroughALinkReadTheLinkedDatabase) {
    // The connection returned here fills the linked database directly, while the statements under
    // test reach it from Db() through @MASTER.
    auto master = AddLinkedDatabase("MASTER");
    // The row is stored for company 0, so the calls for company 1 below find it as the shared row.
    // The two databases get different dates, which tells from the answer alone which one was read.
    const char* insere = "INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA VALUES ('2020.006', 0, '55', 1, 'H',"
                         " TO_DATE(:D, 'DD/MM/YYYY'))";
    Db().Execute(insere, {{"D", "01/04/2021"}});
    master->Execute(insere, {{"D", "01/09/2024"}});
    // Only the linked database gets a start date. At home the table stays empty, so the same call
    // gives 0 there and 1 through the link.
    master->Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    // The link name goes between the function name and its arguments, as in
    // DATAVIGENCIANOTATECNICA@MASTER('2020.006', ...). An empty link gives the local call.
    auto vigencia = [](const std::string& link) {
        return "TO_CHAR(DURNA_PDV.DATAVIGENCIANOTATECNICA" + link +
               "('2020.006', 1, '55', 1, 'H'), 'DD/MM/YYYY')";
    };
    auto reforma = [](const std::string& link) {
        return "DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA" + link +
               "(DATE '2026-03-01')";
    };
    // The second round makes the local calls after linked ones have run, so anything left over
    // from the linked database would change their answers.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(Value("SELECT " + vigencia("") + " FROM DUAL").AsString(), "01/04/2021") << vez;
        EXPECT_EQ(Value("SELECT " + vigencia("@MASTER") + " FROM DUAL").AsString(), "01/09/2024") << vez;
        EXPECT_EQ(Value("SELECT " + reforma("") + " FROM DUAL").AsInteger(9), 0) << vez;
        EXPECT_EQ(Value("SELECT " + reforma("@MASTER") + " FROM DUAL").AsInteger(9), 1) << vez;
    }
    // Both on each row of one statement.
    EXPECT_EQ(Rows(Db(), "SELECT " + vigencia("") + ", " + vigencia("@MASTER") + ", " + reforma("") + ", " +
                             reforma("@MASTER") + " FROM DURNA_PDV.NOTA_TECNICA_VIGENCIA"),
              std::vector<std::string>{"01/04/2021\t01/09/2024\t0\t1"});
}

// The consumption-tax reform switch of NF-e and CT-e: 1 on and after the first start stored, 0 before it,
// for no date and while none is stored; without its table, the database's error, as on a first call.
TEST_F(Routines, ReformSwitchFollowsTheFirstStart) {
    const char* nomes[] = {"DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA",
                           "DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA_CTE"};
    // The 9 is neither of the switch's two answers, so it cannot be mistaken for a real 0 or 1.
    auto ativa = [&](const char* nome, const Variant& data) {
        return Value(std::string("SELECT ") + nome + "(:D) FROM DUAL", {{"D", data}}).AsInteger(9);
    };
    const Variant antes = Variant::DateTime(rtl::EncodeDate(2025, 12, 31));
    const Variant inicio = Variant::DateTime(rtl::EncodeDate(2026, 1, 1));
    const Variant depois = Variant::DateTime(rtl::EncodeDate(2026, 3, 15));
    // A date that will later give 1 is asked while no start is stored, so the 0 here is due to the
    // empty table and not to the date.
    for (const char* nome : nomes)
        EXPECT_EQ(ativa(nome, depois), 0) << nome;
    // The later start is inserted first. The date 15/03/2026 lies between the two, so it gives 1
    // only if the earliest start counts, whatever the order of insertion.
    Db().Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/07/2026', 'DD/MM/YYYY'))");
    Db().Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    for (const char* nome : nomes) {
        EXPECT_EQ(ativa(nome, antes), 0) << nome;
        // The start day itself already counts as active.
        EXPECT_EQ(ativa(nome, inicio), 1) << nome;
        EXPECT_EQ(ativa(nome, depois), 1) << nome;
        EXPECT_EQ(ativa(nome, Variant()), 0) << nome;
    }
    // Returns the error text so that messages can be compared between sessions. Preparing and
    // stepping are both inside the try, so it does not matter which of them raises the error.
    auto erro = [](db::driver::Connection& c, const char* nome) {
        try {
            c.Prepare(std::string("SELECT ") + nome + "(SYSDATE) FROM DUAL")->Step();
        } catch (const db::driver::EngineError& e) {
            return std::string(e.Message);
        }
        // This text does not contain ORA-00942, so a call that succeeds fails the expectations
        // below.
        return std::string("no error");
    };
    // This session has not called the switch before the table is dropped, while Db() has called it
    // many times with success.
    auto outra = Connect("OUTRO");
    Db().Execute("DROP TABLE DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA");
    for (const char* nome : nomes) {
        const std::string primeiraVez = erro(*outra, nome);
        EXPECT_NE(primeiraVez.find("ORA-00942"), std::string::npos) << primeiraVez;
        // Db() must give exactly the message of the session calling for the first time: earlier
        // answers must not hide the missing table, and a repeated call must not change the error.
        EXPECT_EQ(erro(Db(), nome), primeiraVez) << nome;
        EXPECT_EQ(erro(Db(), nome), primeiraVez) << nome;
    }
}

TEST_F(Routines, InconsistenciesAreWrittenOnceAndCleared) {
    const char add[] = "BEGIN DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(:e, :d, :c, :s, "
                       ":doc, :msg); END;";
    const char grava[] = "BEGIN  DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
    // The block does two things: the routine empties the session's list, and the DELETE empties
    // the table. Both are checked separately below.
    const char zera[] = "BEGIN  DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                        "DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
    const char list[] = "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO"
                        " FROM DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY DATA, ESPECIE";
    rtl::TDateTime day = 46006; // 15/12/2025
    Db().Execute(add, {{"e", 1},
                       {"d", Variant::DateTime(day)},
                       {"c", "NE-10"},
                       {"s", "NFE"},
                       {"doc", "123"},
                       {"msg", "Conta contábil sem centro de custo"}});
    // One entry is added through SQL and one through the C++ function; both must land in the same
    // session list, since a single grava writes the two.
    hostdb::RegistraInconsistencia(Db(),
                                   {2, Variant::DateTime(day), "NE-11", "CTE", "77", "Histórico ausente"});

    // Another session keeps its own list.
    auto other = Connect("NOTAS");
    // This session has added nothing, so its grava must write nothing, although its user is the
    // same as that of Db().
    other->Execute(grava);
    EXPECT_TRUE(Rows(Db(), list).empty());

    Db().Execute(grava);
    Db().Execute(grava); // already written: no second copy
    // Both rows have the same date, so ESPECIE decides and CTE comes before NFE, the reverse of
    // the order of adding. The user was not passed in either call; it is filled in from the
    // session.
    std::vector<std::string> expected{
        "2\t15/12/2025\tNE-11\tCTE\t77\tHistórico ausente\tNOTAS",
        "1\t15/12/2025\tNE-10\tNFE\t123\tConta contábil sem centro de custo\tNOTAS"};
    EXPECT_EQ(Rows(Db(), list), expected);
    EXPECT_EQ(Value("select count(*) from DURNA_FIS.inconsistencia_contabilizacao i").AsInteger(), 2);

    Db().Execute(zera);
    EXPECT_TRUE(Rows(Db(), list).empty());
    EXPECT_TRUE(hostdb::InconsistenciasDaSessao(Db()).empty());
    // Writing again after the reset shows that the cleared entries are really gone and are not put
    // back into the table.
    Db().Execute(grava);
    EXPECT_TRUE(Rows(Db(), list).empty());
}

TEST_F(Routines, RoleNeedsTheInstallationsPassword) {
    Db().Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + kRolePassword);

    // The third entry asks for another role, so the refusal covers the role name as well as the
    // password.
    struct Case {
        const char* statement;
        const char* secret; // must not appear in the error
    } refused[] = {
        {"SET ROLE DURNA_USER IDENTIFIED BY ERRADA0SENHA1QUALQUER2ABCDEFG", "ERRADA0SENHA1QUALQUER2ABCDEFG"},
        {"SET ROLE DURNA_USER IDENTIFIED BY TEWAJ8HPQQ3UVTLIBKA8ZOMBAAQC", "TEWAJ8HPQQ3UVTLIBKA8ZOMBAAQC"},
        {"SET ROLE DURNA_ADMIN IDENTIFIED BY TEGPL4RHRL5IDYZEFJH0VCCNXBWWA", "TEGPL4RHRL5IDYZEFJH0VCCNXBWWA"},
    };
    for (const Case& c : refused) {
        try {
            Db().Execute(c.statement);
            // ADD_FAILURE records the failure and goes on, so the remaining statements are still
            // tried; FAIL would end the test here.
            ADD_FAILURE() << "accepted: " << c.statement;
        } catch (const db::driver::EngineError& e) {
            // ORA-01979 is Oracle's error for a missing or invalid role password. The second check
            // keeps the password out of the message, which may end up on a screen or in a log.
            EXPECT_NE(std::string(e.Message).find("ORA-01979"), std::string::npos) << e.Message;
            EXPECT_EQ(std::string(e.Message).find(c.secret), std::string::npos) << e.Message;
        }
    }
}

TEST_F(Routines, AnAdoptedHandleKeepsTheRoleCheck) {
    // Adopt receives only the handle and no options, so the password to compare with must remain
    // reachable through the handle itself.
    auto adopted = db::driver::Adopt(Db().Handle());
    adopted->Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + kRolePassword);
    EXPECT_THROW(adopted->Execute("SET ROLE DURNA_USER IDENTIFIED BY ERRADA0SENHA1QUALQUER2ABCDEFG"),
                 db::driver::EngineError);
}

TEST_F(Routines, WithoutAnInstallationPasswordNoRoleIsGranted) {
    hostdb::HostOptions o = Options();
    // Both sources are shut off: the option is emptied and the settings path names a file that is
    // not expected to exist.
    o.rolePassword.clear();
    o.settingsPath = Dir() + "/absent.ini";
    auto session = hostdb::OpenHostDatabase(o);
    // With nothing configured, a statement that gives no password must not count as a match, and
    // the password accepted in the other tests must be refused too.
    EXPECT_THROW(session->Execute("SET ROLE DURNA_USER IDENTIFIED BY "), db::driver::EngineError);
    EXPECT_THROW(session->Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + kRolePassword),
                 db::driver::EngineError);
}

TEST_F(Routines, ConnectStepsOfTheDataModuleRun) {
    // The steps run in the order of a login: role, session formats, then company. Each result is
    // read back on the same connection, since these settings belong to the session.
    Db().Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + kRolePassword);
    Db().Execute("BEGIN DURNA.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(Db().SessionValue("NLS_DATE_FORMAT").AsString(), "DD/MM/YYYY");
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;", {{"empresa", 1.0}});
    EXPECT_EQ(Value("select DURNA.PKG_DURNA.Get_Empresa EMPRESA from dual").AsInteger(), 1);
}

TEST_F(Routines, CommitInsideTheAuditBlockEndsTheTransaction) {
    // The inner handler swallows any error, so a failed insert would not raise anything here. The
    // test has to read the row back to know that it was written.
    const char block[] = "begin\n"
                         " begin\n"
                         "  insert into DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                         "    values (USER, sysdate, :form, :action, :log ); \n"
                         "  commit;\n"
                         " EXCEPTION WHEN others THEN\n"
                         "   null;\n"
                         " end;\n"
                         "end;";
    Db().StartTransaction();
    // This row is written before the audit block and is unrelated to it; it shows below what the
    // block's commit takes along.
    Db().Execute("INSERT INTO DURNA.PARAMETERS (NAME, VALUE) VALUES ('teste', 25)");
    Db().Execute(block, {{"form", "F_NotasEntradaDetalhe"}, {"action", "update"}, {"log", "texto"}});
    EXPECT_FALSE(Db().InTransaction());
    // Another connection sees only committed data. Finding both the log row and the parameter
    // proves that the inner commit ended the whole transaction and not just the block's own part.
    auto other = Connect("OUTRO");
    EXPECT_EQ(Rows(*other, "SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM DURNA.LOG_DURNA"),
              std::vector<std::string>{"NOTAS\tF_NotasEntradaDetalhe\tupdate\ttexto"});
    EXPECT_EQ(Value(*other, "SELECT COUNT(*) FROM DURNA.PARAMETERS WHERE NAME = 'teste'").AsInteger(), 1);
}

} // namespace

// This test stands outside the unnamed namespace but can still name Routines, because that
// namespace is visible throughout the same source file.
TEST_F(Routines, ACommitmentsAccountFollowsCompanyAndCostObject) {
    Db().Execute(
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO)"
        " VALUES (901, 1, '4.1.1.01', 'Material de consumo')");
    Db().Execute("INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (901, 'E-9', 1, 7, 901)");
    const char* sql = "SELECT DURNA_FIN.PROCURA_CONTA_EMPENHO(:E, :EMP, :O) FROM DUAL";
    EXPECT_EQ(Value(sql, {{"E", Variant("E-9")}, {"EMP", Variant(1)}, {"O", Variant(7)}}).AsString(),
              "4.1.1.01");
    // Each of the last two calls changes one argument only, the company and then the cost object.
    // Either mismatch gives null, not an error or the nearest account.
    EXPECT_TRUE(Value(sql, {{"E", Variant("E-9")}, {"EMP", Variant(2)}, {"O", Variant(7)}}).IsNull());
    EXPECT_TRUE(Value(sql, {{"E", Variant("E-9")}, {"EMP", Variant(1)}, {"O", Variant(8)}}).IsNull());
}
