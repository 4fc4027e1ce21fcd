// The driver as its callers use it: routines, adopted handles, column
// descriptions, transactions and a process killed mid-transaction.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/db/Driver.h"
#include "platform/rtl/DateUtils.h"
#include "tests/support/RawEngine.h"
#include "tests/support/RoundingTable.h"

using db::driver::Connection;
using db::driver::EngineError;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using db::driver::RoutineParam;
using rtl::Variant;

namespace {

// The false and empty Variant are the optional flag and the default, so a parameter built here
// must be given by the caller. Leaving it out of a call raises "missing argument", which
// WrongCallsNameTheProblem checks with P_VALOR.
RoutineParam In(const std::string& name) {
    return RoutineParam{name, ParamMode::In, false, {}};
}
RoutineParam Opt(const std::string& name, Variant def) {
    // The true flag lets a call leave the parameter out, and def then stands in its slot before
    // the body runs. The bodies therefore read their full argument vector without checking its
    // size.
    return RoutineParam{name, ParamMode::In, true, def};
}
// An Out parameter still has a slot in the argument vector. The body assigns that slot, and the
// block copies it to the variable or bind given in the call, which is why a literal in this place
// is refused.
RoutineParam Out(const std::string& name) {
    return RoutineParam{name, ParamMode::Out, false, {}};
}
RoutineParam InOut(const std::string& name) {
    return RoutineParam{name, ParamMode::InOut, false, {}};
}

// Runs the statement to its first row and returns the first column. A query without rows and a
// Null cell both come back as a Null Variant, so a caller cannot tell them apart. The statement is
// destroyed on return, so no cursor stays open to hold up later work on the connection.
Variant Scalar(Connection& c, const std::string& sql, const std::map<std::string, Variant>& params = {}) {
    auto st = c.Prepare(sql);
    for (const auto& [n, v] : params)
        st->Bind(n, v);
    if (!st->Step())
        return Variant();
    return st->Value(0);
}

// Only EngineError is caught; an exception of another type passes through and fails the test. The
// text returned when nothing was thrown contains none of the searched codes, so a call that
// wrongly succeeds fails the caller's find() check.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EngineError& e) {
        return e.Message;
    }
    return "(no error)";
}

// A small package of the host: a company kept per session, a pricing
// function with defaults, a procedure with out parameters, a table function.
void RegisterPackage(Connection& c) {
    // A routine is described by value and then registered. Those that leave kind unset here are
    // called as functions inside expressions, while procedures and table functions must name their
    // kind.
    Routine setEmpresa;
    setEmpresa.name = "DURNA.PKG_DURNA.SET_EMPRESA";
    setEmpresa.kind = RoutineKind::Procedure;
    setEmpresa.params = {In("P_EMPRESA")};
    // Arguments arrive by position in the order of params, whatever notation the SQL call used. A
    // procedure has no result, but the body's type asks for one, so it returns an empty Variant.
    setEmpresa.body = [](Connection& conn, std::vector<Variant>& a) {
        // The number given here reaches the caller as an ORA code: -20001 becomes "ORA-20001:
        // Empresa nao informada". Raising before SetSessionValue leaves the earlier company in
        // place.
        if (a[0].IsNull())
            db::driver::RaiseApplicationError(-20001, "Empresa nao informada");
        // The value goes into the session and not into a captured variable, so GET_EMPRESA, the
        // C++ side and a second Connection adopted on the same handle read the same company.
        conn.SetSessionValue("EMPRESA", a[0]);
        return Variant();
    };
    c.RegisterRoutine(setEmpresa);

    Routine getEmpresa;
    // Registered in lower case while the tests call it in upper case, so this name also holds the
    // rule that routine names are matched without regard to case.
    getEmpresa.name = "durna.pkg_durna.get_empresa";
    getEmpresa.params = {};
    getEmpresa.body = [](Connection& conn, std::vector<Variant>&) { return conn.SessionValue("EMPRESA"); };
    c.RegisterRoutine(getEmpresa);

    Routine preco;
    preco.name = "DURNA_FIS.FN_PRECO";
    // The result is P_VALOR * P_FATOR + P_SOMA. With the defaults, FN_PRECO(10) gives 10 * 2 + 0 =
    // 20, and p_soma => 1, p_valor => 10 gives 10 * 2 + 1 = 21. Changing a default changes the
    // numbers expected in several tests below.
    preco.params = {In("P_VALOR"), Opt("P_FATOR", 2), Opt("P_SOMA", 0)};
    preco.body = [](Connection&, std::vector<Variant>& a) {
        return Variant(a[0].AsFloat() * a[1].AsFloat() + a[2].AsFloat());
    };
    c.RegisterRoutine(preco);

    Routine vencimento;
    vencimento.name = "DURNA_FIN.FN_VENCIMENTO";
    vencimento.params = {In("P_DIAS")};
    // SQLite has no date type of its own, so the result type is stated here. The column test
    // expects a column computed by this function to be described as DATE and its value to read as
    // a DateTime.
    vencimento.resultType = "DATE";
    vencimento.body = [](Connection&, std::vector<Variant>& a) {
        // A date value counts days, so adding an integer moves it by whole days: P_DIAS 10 gives 1
        // January + 10 = 11 January 2024.
        return Variant::DateTime(rtl::EncodeDate(2024, 1, 1) + static_cast<double>(a[0].AsInteger()));
    };
    c.RegisterRoutine(vencimento);

    Routine divide;
    divide.name = "DURNA.PKG_CALC.DIVIDE";
    divide.kind = RoutineKind::Procedure;
    divide.params = {In("P_A"), In("P_B"), Out("P_QUOCIENTE"), Out("P_RESTO"), InOut("P_CONTADOR")};
    divide.body = [](Connection&, std::vector<Variant>& a) {
        int64_t x = a[0].AsInteger(), y = a[1].AsInteger();
        // This throws a plain C++ exception, not the driver's own error. The tests expect it to
        // reach the SQL caller as an EngineError that still carries this text, so it must not
        // escape through the engine as it is.
        if (y == 0)
            throw std::runtime_error("divisao por zero na rotina");
        a[2] = Variant(static_cast<long long>(x / y));
        a[3] = Variant(static_cast<long long>(x % y));
        // The counter is read before it is overwritten, which is why P_CONTADOR is InOut and not
        // Out: 41 bound on entry comes back as 42.
        a[4] = Variant(static_cast<long long>(a[4].AsInteger(0) + 1));
        return Variant();
    };
    c.RegisterRoutine(divide);

    Routine parcelas;
    parcelas.name = "DURNA_FIN.PKG_TITULO.PARCELAS";
    parcelas.kind = RoutineKind::TableFunction;
    parcelas.params = {In("P_TOTAL"), Opt("P_VEZES", 2)};
    // These are the columns a query can name, in the order the table function declares them. The
    // body below delivers its rows in another order, so the driver has to match them by column
    // name; by position, NUMERO would show the value.
    parcelas.tableColumns = {"NUMERO", "VALOR"};
    parcelas.table = [](Connection&, const std::vector<Variant>& a) {
        db::driver::TableRows rows;
        rows.columns = {"VALOR", "NUMERO"}; // any order; answered by name
        // One row is made for each instalment, with the total split evenly: 100 in 4 gives rows 1
        // to 4 of 25.0 each. When P_VEZES is left out it is 2, so two rows come back.
        int64_t n = a[1].AsInteger();
        for (int64_t i = 1; i <= n; ++i)
            rows.rows.push_back(
                {Variant(a[0].AsFloat() / static_cast<double>(n)), Variant(static_cast<long long>(i))});
        return rows;
    };
    c.RegisterRoutine(parcelas);
}

// Each test gets its own in-memory database with the package registered, so tables, session values
// and roles set in one test are not seen by another. Statements are locals of the test body and
// are gone before conn is destroyed.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        db::driver::OpenOptions o;
        o.user = "DURNA";
        conn = db::driver::Open(":memory:", o);
        RegisterPackage(*conn);
    }
    std::unique_ptr<Connection> conn;
};

// The cases cover positional, named and mixed notation, with defaults filling the gaps:
// FN_PRECO(5, P_SOMA => 2) is 5 * 2 + 2 = 12. The last one calls a function without parentheses
// before a company was set, so GET_EMPRESA is Null and NVL turns it into 0.
TEST_F(Driver, FunctionsWithAndWithoutParenthesesAndNamedNotation) {
    struct Case {
        const char* sql;
        Variant expected;
    } cases[] = {
        {"SELECT DURNA_FIS.FN_PRECO(10) FROM DUAL", 20},
        {"SELECT DURNA_FIS.FN_PRECO(10, 3) FROM DUAL", 30},
        {"SELECT DURNA_FIS.FN_PRECO(p_soma => 1, p_valor => 10) FROM DUAL", 21},
        {"SELECT DURNA_FIS.FN_PRECO(5, P_SOMA => 2) FROM DUAL", 12},
        {"SELECT NVL(DURNA.PKG_DURNA.GET_EMPRESA, 0) FROM DUAL", 0},
    };
    // The -1 handed to AsFloat is none of the expected results, so a result answered with it fails
    // the case. This matters most for the last case, where the expected value is 0.
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(*conn, c.sql).AsFloat(-1), c.expected.AsFloat()) << c.sql;
}

TEST_F(Driver, ProcedureCallsInBlocksKeepSessionState) {
    // The value is set inside a block and then read back in three ways: a call without
    // parentheses, one with them, and directly through SessionValue. The state must outlive the
    // block that wrote it.
    conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;", {{"empresa", 7}});
    EXPECT_EQ(Scalar(*conn, "SELECT DURNA.PKG_DURNA.GET_EMPRESA FROM DUAL").AsInteger(), 7);
    EXPECT_EQ(Scalar(*conn, "SELECT DURNA.PKG_DURNA.GET_EMPRESA() FROM DUAL").AsInteger(), 7);
    EXPECT_EQ(conn->SessionValue("EMPRESA").AsInteger(), 7);
}

TEST_F(Driver, OutParametersAnswerByName) {
    auto st = conn->Prepare("BEGIN DURNA.PKG_CALC.DIVIDE(:a, :b, p_resto => :r, p_quociente => :q, "
                            "P_CONTADOR => :n); END;");
    EXPECT_EQ(st->Kind(), db::driver::StatementKind::Block);
    // Names are listed in upper case and in the order they appear in the text, not in the order of
    // the routine's parameters: p_resto is written before p_quociente, so R comes before Q.
    EXPECT_EQ(st->ParamNames(), (std::vector<std::string>{"A", "B", "R", "Q", "N"}));
    // Q and R are left unbound because they only receive values, while N is bound because DIVIDE
    // reads it first. Names are matched without regard to case, both here and in Param. 17 / 5
    // then gives quotient 3 and remainder 2.
    st->Bind("A", 17);
    st->Bind("b", 5);
    st->Bind("n", 41);
    st->Execute();
    EXPECT_EQ(st->Param("Q").AsInteger(), 3);
    EXPECT_EQ(st->Param("r").AsInteger(), 2);
    EXPECT_EQ(st->Param("N").AsInteger(), 42);

    // a variable of the block receives out values too
    auto st2 = conn->Prepare("DECLARE q NUMBER; r NUMBER; c NUMBER := 0; BEGIN "
                             "DURNA.PKG_CALC.DIVIDE(9, 2, q, r, c); :res := q || '/' || r || '/' || c; END;");
    // 9 / 2 gives quotient 4 and remainder 1, and the counter c starts at 0 and comes back as 1,
    // so the text built after the call is "4/1/1".
    st2->Execute();
    EXPECT_EQ(st2->Param("RES").AsString(), "4/1/1");
}

TEST_F(Driver, WrongCallsNameTheProblem) {
    // The first rows fail on the call itself: an unknown name, too few or too many arguments, a
    // literal 3 in an Out place, a function used as a statement, an unknown routine. The last two
    // fail inside a body, once through RaiseApplicationError and once through a plain exception.
    struct Case {
        const char* sql;
        const char* error;
    } cases[] = {
        {"SELECT DURNA_FIS.FN_PRECO(p_nada => 1) FROM DUAL", "no parameter named P_NADA"},
        {"SELECT DURNA_FIS.FN_PRECO() FROM DUAL", "missing argument P_VALOR"},
        {"SELECT DURNA_FIS.FN_PRECO(1, 2, 3, 4) FROM DUAL", "too many arguments"},
        {"BEGIN DURNA.PKG_CALC.DIVIDE(1, 2, 3, :r, :c); END;", "must be a variable or bind"},
        {"BEGIN DURNA_FIS.FN_PRECO(1); END;", "PLS-00221"},
        {"SELECT DURNA.PKG_NADA.FN FROM DUAL", "ORA-00904"},
        {"BEGIN DURNA.PKG_DURNA.SET_EMPRESA(NULL); END;", "ORA-20001: Empresa nao informada"},
        {"BEGIN DURNA.PKG_CALC.DIVIDE(1, 0, :q, :r, :c); END;", "divisao por zero na rotina"},
    };
    // The check looks for a part of the message, so the driver may add context around it without
    // breaking the test. A call that succeeds yields "(no error)" and fails.
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf([&] { conn->Execute(c.sql); }).find(c.error), std::string::npos) << c.sql;
}

TEST_F(Driver, TableFunctions) {
    auto st = conn->Prepare(
        "SELECT P.NUMERO, P.VALOR FROM TABLE(DURNA_FIN.PKG_TITULO.PARCELAS(:total, p_vezes => 4)) P "
        "ORDER BY P.NUMERO DESC");
    st->Bind("total", 100);
    std::vector<std::pair<int64_t, double>> rows;
    while (st->Step())
        rows.emplace_back(st->Value(0).AsInteger(), st->Value(1).AsFloat());
    // The size must be asserted before rows[0] is read. Sorting by NUMERO downwards puts
    // instalment 4 first, and 100 / 4 = 25.0 is exact in a double, so comparing the pair with
    // equality holds.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], std::make_pair(int64_t{4}, 25.0));
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM TABLE(DURNA_FIN.PKG_TITULO.PARCELAS(10))").AsInteger(), 2);
}

TEST_F(Driver, AdoptedHandleSeesRoutinesSessionAndUser) {
    // The company is set through the first Connection before the second exists. Reading 3 through
    // the adopted one shows that session state, routines and user belong to the handle and not to
    // one Connection object.
    conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(3); END;");
    auto second = db::driver::Adopt(conn->Handle());
    EXPECT_EQ(second->User(), "DURNA");
    EXPECT_EQ(Scalar(*second, "SELECT DURNA.PKG_DURNA.GET_EMPRESA FROM DUAL").AsInteger(), 3);
    const Routine* r = second->FindRoutine("DURNA.PKG_CALC.DIVIDE");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, RoutineKind::Procedure);
    ASSERT_EQ(r->params.size(), 5u);
    EXPECT_EQ(r->params[2].name, "P_QUOCIENTE");
    EXPECT_EQ(r->params[2].mode, ParamMode::Out);
    // Calling a body directly needs one slot per parameter, the Out ones included, because DIVIDE
    // assigns by index. 20 / 6 leaves 3 in slot 2 and 2 in slot 3.
    std::vector<Variant> args{20, 6, Variant(), Variant(), 0};
    r->body(*second, args);
    EXPECT_EQ(args[2].AsInteger(), 3);
    EXPECT_EQ(args[3].AsInteger(), 2);

    // a routine the adopting side registers is the host's too
    Routine dobro;
    dobro.name = "DURNA.FN_DOBRO";
    dobro.params = {In("X")};
    dobro.body = [](Connection&, std::vector<Variant>& a) { return Variant(a[0].AsInteger() * 2); };
    second->RegisterRoutine(dobro);
    // The adopting Connection is destroyed before its routine is called. The routine must live on
    // with the handle, and dropping an adopted Connection must not close a handle the host still
    // uses.
    second.reset();
    EXPECT_EQ(Scalar(*conn, "SELECT DURNA.FN_DOBRO(21) FROM DUAL").AsInteger(), 42);

    // a handle no copy of the driver prepared is prepared on adoption
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    {
        // The inner scope ends the adopted Connection before the raw handle is closed. Adopting
        // takes no ownership, so the test closes the handle itself. NVL('', 'ok') returning 'ok'
        // shows that the Oracle functions were installed and that empty text counts as Null.
        auto adopted = db::driver::Adopt(raw);
        EXPECT_EQ(Scalar(*adopted, "SELECT NVL('', 'ok') FROM DUAL").AsString(), "ok");
    }
    sqlite3_close(raw);
}

TEST_F(Driver, ColumnsAnswerOracleNamesAndTypes) {
    conn->Execute("CREATE TABLE DURNA.C (ID NUMBER(10), nome VARCHAR2(60), VALOR NUMBER(15,2), DT DATE, "
                  "OBS CLOB, FLAG CHAR(1), QTD INTEGER)");
    conn->Execute(
        "INSERT INTO DURNA.C VALUES (1, 'x', 2.5, TO_DATE('02/01/2024', 'DD/MM/YYYY'), NULL, 'S', 3)");
    // The plain columns are also listed in GROUP BY so they can stand beside MAX, COUNT and SUM.
    // With one row in the table the query returns exactly one row, which the value checks below
    // rely on.
    auto st = conn->Prepare(
        "SELECT id, NOME, VALOR, DT, OBS, FLAG, QTD, SYSDATE, TO_DATE('01/01/2024', 'DD/MM/YYYY') D2, "
        "MAX(DT) MAIOR, COUNT(*) TOTAL, DT + 1 AMANHA, NVL(DT, SYSDATE), "
        "DURNA_FIN.FN_VENCIMENTO(10) VENC, nome \"Minusculo\", SUM(VALOR) "
        "FROM DURNA.C GROUP BY ID, NOME, VALOR, DT, OBS, FLAG, QTD");
    // The expected names follow Oracle: a plain column is upper case however it was written, a
    // quoted alias keeps its case, and an expression without an alias is named by its own text
    // without blanks, as in NVL(DT,SYSDATE). QTD was declared INTEGER and is described as
    // NUMBER(38).
    struct Col {
        const char* name;
        const char* type;
    } want[] = {{"ID", "NUMBER(10)"},
                {"NOME", "VARCHAR2(60)"},
                {"VALOR", "NUMBER(15,2)"},
                {"DT", "DATE"},
                {"OBS", "CLOB"},
                {"FLAG", "CHAR(1)"},
                {"QTD", "NUMBER(38)"},
                {"SYSDATE", "DATE"},
                {"D2", "DATE"},
                {"MAIOR", "DATE"},
                {"TOTAL", "NUMBER"},
                {"AMANHA", "DATE"},
                {"NVL(DT,SYSDATE)", "DATE"},
                {"VENC", "DATE"},
                {"Minusculo", "VARCHAR2(60)"},
                {"SUM(VALOR)", "NUMBER"}};
    // This must stop the test on a mismatch, since the loop indexes want by column number. The
    // description is read before the first Step, so it cannot depend on a row's values.
    ASSERT_EQ(st->ColumnCount(), static_cast<int>(std::size(want)));
    for (int i = 0; i < st->ColumnCount(); ++i) {
        EXPECT_EQ(st->Column(i).name, want[i].name) << i;
        EXPECT_EQ(st->Column(i).declType, want[i].type) << want[i].name;
    }
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Value(3).Type(), rtl::VarType::DateTime);
    EXPECT_EQ(st->Value(3).AsDateTime(), rtl::EncodeDate(2024, 1, 2));
    EXPECT_EQ(st->Value(13).Type(), rtl::VarType::DateTime);
    // Column 13 is VENC, computed by FN_VENCIMENTO(10): 1 January plus ten days. It comes back as
    // a DateTime and not as a bare number, although no table column stands behind it.
    EXPECT_EQ(st->Value(13).AsDateTime(), rtl::EncodeDate(2024, 1, 11));
    EXPECT_EQ(st->Value(4).Type(), rtl::VarType::Null);
    EXPECT_EQ(st->Value(0).AsInteger(), 1);
}

// SQLite gives an expression no declared type: "*" and "Q.*" bring the types
// of their tables and subqueries, so a date computed in a subquery reads as a date.
TEST_F(Driver, StarsBringTheTypesOfTheirSources) {
    conn->Execute("CREATE TABLE DURNA.TA (ID NUMBER(10), DT DATE)");
    conn->Execute("CREATE TABLE DURNA.TB (ID NUMBER(10), VENC DATE)");
    conn->Execute("INSERT INTO DURNA.TA VALUES (1, TO_DATE('02/01/2024', 'DD/MM/YYYY'))");
    conn->Execute("INSERT INTO DURNA.TB VALUES (1, TO_DATE('05/01/2024', 'DD/MM/YYYY'))");
    // D comes from a CASE expression, for which SQLite reports no declared type. The cases that
    // select from this subquery can answer DATE only if the driver works the type out itself and
    // carries it outward.
    const std::string derived = "(SELECT ID, CASE WHEN ID = 1 THEN DT END D FROM DURNA.TA)";
    struct Case {
        std::string sql;
        // A zero-based position counted after the stars are expanded. In "SELECT A.*, B.*,
        // NVL(...) V" the stars bring ID, DT, ID and VENC at 0 to 3, so V is column 4. With USING
        // (ID) the expected position of V is 2.
        int column;
        const char* type; // "" when the type is not known
    } cases[] = {
        {"SELECT T.* FROM " + derived + " T", 1, "DATE"},
        {"SELECT * FROM (SELECT NVL(DT, SYSDATE) D FROM DURNA.TA)", 0, "DATE"},
        {"SELECT X.*, X.DT + 1 AMANHA FROM DURNA.TA X", 2, "DATE"},
        {"SELECT A.*, B.*, NVL(B.VENC, A.DT) V FROM DURNA.TA A JOIN DURNA.TB B ON B.ID = A.ID", 4, "DATE"},
        {"SELECT * FROM DURNA.TA A, (SELECT ID BID, CASE WHEN ID > 0 THEN VENC END V FROM DURNA.TB) B "
         "WHERE B.BID = A.ID",
         3, "DATE"},
        {"SELECT Q.* FROM (SELECT T.*, 0 Z FROM " + derived + " T) Q", 1, "DATE"},
        {"SELECT NVL(T.D, SYSDATE) E FROM " + derived + " T", 0, "DATE"},
        {"SELECT T.* FROM (SELECT ID, DT + 1 D FROM DURNA.TA UNION ALL SELECT ID, VENC FROM DURNA.TB) T", 1,
         "DATE"},
        // not known: a join matching columns, a table function, (+) moving a table
        {"SELECT A.*, NVL(B.VENC, A.DT) V FROM DURNA.TA A JOIN DURNA.TB B USING (ID)", 2, ""},
        {"SELECT P.*, SYSDATE AGORA FROM TABLE(DURNA_FIN.PKG_TITULO.PARCELAS(10)) P", 2, ""},
        {"SELECT *, NVL(B.VENC, A.DT) V FROM DURNA.TB B, DURNA.TA A WHERE B.ID(+) = A.ID", 4, ""},
    };
    for (const auto& c : cases) {
        auto st = conn->Prepare(c.sql);
        ASSERT_TRUE(st->Step()) << c.sql;
        ASSERT_GT(st->ColumnCount(), c.column) << c.sql;
        EXPECT_EQ(st->Column(c.column).declType, c.type) << c.sql;
        // The value's type is checked only where a type is expected. For the unknown cases the
        // test fixes the empty description and leaves open how the value reads.
        if (*c.type) {
            EXPECT_EQ(st->Value(c.column).Type(), rtl::VarType::DateTime) << c.sql;
        }
    }
    auto st = conn->Prepare("SELECT T.* FROM " + derived + " T");
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Value(1).AsDateTime(), rtl::EncodeDate(2024, 1, 2));
}

TEST_F(Driver, BindingByNameAndEmptyText) {
    conn->Execute("CREATE TABLE DURNA.P (A VARCHAR2(5), B DATE)");
    auto ins = conn->Prepare("INSERT INTO DURNA.P (A, B) VALUES (:a, :b)");
    // Empty text is stored as Null, as Oracle does, so the IsNull check and the WHERE A IS NULL of
    // the update below both depend on this bind.
    ins->Bind("a", std::string());
    // A name may be given with its colon and in either case. Half a day added to the date is noon,
    // so TO_CHAR shows 06/05/2024 12:00.
    ins->Bind(":B", Variant::DateTime(rtl::EncodeDate(2024, 5, 6) + 0.5));
    ins->Execute();
    EXPECT_EQ(ins->RowsAffected(), 1);
    EXPECT_TRUE(Scalar(*conn, "SELECT A FROM DURNA.P").IsNull());
    EXPECT_EQ(Scalar(*conn, "SELECT TO_CHAR(B, 'DD/MM/YYYY HH24:MI') FROM DURNA.P").AsString(),
              "06/05/2024 12:00");
    EXPECT_NE(ErrorOf([&] { ins->Bind("C", 1); }).find("parameter C not found"), std::string::npos);
    // The bind x stands in two places of the statement but is given once. A is Null from the
    // insert above, so one row matches through IS NULL, and Execute returns that row count.
    EXPECT_EQ(conn->Execute("UPDATE DURNA.P SET A = :x WHERE A IS NULL OR A = :x", {{"X", "z"}}), 1);
}

// A place bound by its position in ParamNames takes the value as if bound by its name: an empty text
// binds as Null, and a position past the last raises.
TEST_F(Driver, BindingByPlace) {
    conn->Execute("CREATE TABLE DURNA.Q (A VARCHAR2(5), B NUMBER(5))");
    auto ins = conn->Prepare("INSERT INTO DURNA.Q (A, B) VALUES (:a, :b)");
    // BindAt counts places in the order of this list, starting at 0. If the order differed, the
    // calls below would put values in the wrong columns, so the test stops here.
    ASSERT_EQ(ins->ParamNames(), (std::vector<std::string>{"A", "B"}));
    ins->BindAt(1, 7);
    ins->BindAt(0, std::string());
    ins->Execute();
    // Only A is bound again. B keeps the 7 from the first run, and the second count below finds
    // its row only because bindings survive from one Execute to the next.
    ins->BindAt(0, "x");
    ins->Execute();
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.Q WHERE A IS NULL AND B = 7").AsInteger(), 1);
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.Q WHERE A = 'x' AND B = 7").AsInteger(), 1);
    EXPECT_EQ(ins->Param("A").AsString(), "x");
    // Places are counted from 0 in the call but from 1 in the message, so place 2 of a
    // two-parameter statement is reported as parameter 3.
    EXPECT_NE(ErrorOf([&] { ins->BindAt(2, 1); }).find("parameter 3 not found"), std::string::npos);

    // Every place of a query bound by position, the empty text read back as Null.
    auto sel = conn->Prepare("SELECT :x X, :y Y, NVL(:x, 'nada') Z FROM DUAL");
    // The name x is written twice in the query but takes one place, so y is place 1. Binding place
    // 0 fills both uses, which is why NVL(:x, 'nada') answers 'nada' as well.
    sel->BindAt(0, std::string());
    sel->BindAt(1, 2.5);
    ASSERT_TRUE(sel->Step());
    EXPECT_TRUE(sel->Value(0).IsNull());
    EXPECT_EQ(sel->Value(1).AsFloat(), 2.5);
    EXPECT_EQ(sel->Value(2).AsString(), "nada");
}

// A text column against a bind compares as a number or as a text by what is bound, also when the same
// statement, or a new one of the same text, is bound again with the other kind.
TEST_F(Driver, ABindComparesInTheTypeBoundEachRun) {
    conn->Execute("CREATE TABLE DURNA.K (C VARCHAR2(5))");
    conn->Execute("INSERT INTO DURNA.K VALUES ('10')");
    conn->Execute("INSERT INTO DURNA.K VALUES ('010')");
    const std::string sql = "SELECT COUNT(*) FROM DURNA.K WHERE C = :x";
    // Reset comes first because SQLite refuses to bind on a statement that has been stepped and
    // not reset. Each call therefore leaves the statement on its row, and the next call clears it.
    const auto count = [](db::sqlite::Statement& st, const Variant& x) {
        st.Reset();
        st.Bind("x", x);
        EXPECT_TRUE(st.Step());
        return st.Value(0).AsInteger();
    };
    auto st = conn->Prepare(sql);
    // Bound as the number 10, the bind matches both '10' and '010', as both read as 10. Bound as
    // the text "010", it matches just one row. Going back to the number afterwards shows that the
    // text comparison did not stick to the statement.
    EXPECT_EQ(count(*st, 10), 2);
    EXPECT_EQ(count(*st, "010"), 1);
    EXPECT_EQ(count(*st, 10), 2);
    // Each count uses a newly prepared statement of the same text, switching from text to number.
    // The second round starts after a number was bound last, so a translation kept for this text
    // must not carry over the kind of the earlier bind.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(count(*conn->Prepare(sql), "10"), 1) << round;
        EXPECT_EQ(count(*conn->Prepare(sql), 10), 2) << round;
    }
}

// The host's DURNA.SET_NLS_PARAMETERS writes these session values.
TEST_F(Driver, TextBoundIntoNumberAndDateColumnsReadsWithTheSessionsNls) {
    // The decimal character comes first and the group character second, so ",." makes "12,5" read
    // as 12.5. The date format below does the same for "31/01/2024". Both must be set before the
    // inserts that bind those texts.
    conn->SetSessionValue("NLS_NUMERIC_CHARACTERS", Variant(",."));
    conn->SetSessionValue("NLS_DATE_FORMAT", Variant("DD/MM/YYYY"));
    conn->Execute("CREATE TABLE DURNA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA DATE)");
    conn->Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, DATA) VALUES (:CHAVE, :DADOS)",
                  {{"CHAVE", "1"}, {"DADOS", "31/01/2024"}});
    conn->Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :DADOS)",
                  {{"CHAVE", "2"}, {"DADOS", "12,5"}});
    auto st = conn->Prepare("SELECT CHAVE, NUMERO, DATA FROM DURNA.CLAUSULA_IN ORDER BY CHAVE");
    ASSERT_TRUE(st->Step());
    // CHAVE was bound as the text "1" and reads back as an Integer, so the conversion follows the
    // column the value goes into, not the kind of the bind.
    EXPECT_EQ(st->Value(0).Type(), rtl::VarType::Integer);
    EXPECT_EQ(st->Value(2).Type(), rtl::VarType::DateTime);
    EXPECT_EQ(st->Value(2).AsDateTime(), rtl::EncodeDate(2024, 1, 31));
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Value(1).Type(), rtl::VarType::Real);
    EXPECT_EQ(st->Value(1).AsFloat(), 12.5);
    // stored as numbers, not as text SQLite happens to compare
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE DATA = :d OR NUMERO = 12.5",
                     {{"d", Variant::DateTime(rtl::EncodeDate(2024, 1, 31))}})
                  .AsInteger(),
              2);
}

TEST_F(Driver, ColumnTextLendsTextCellsOnly) {
    conn->Execute("CREATE TABLE DURNA.TX (ID NUMBER(5), NOME VARCHAR2(20), DT DATE)");
    conn->Execute("INSERT INTO DURNA.TX VALUES (1, 'Ação', SYSDATE)");
    conn->Execute("INSERT INTO DURNA.TX VALUES (2, NULL, NULL)");
    auto st = conn->Prepare("SELECT ID, NOME, DT, 'x' || ID FROM DURNA.TX ORDER BY ID");
    // SQLite keeps a column's text only until the next step, reset or finalize. The view is
    // therefore compared before the statement moves on, and must not be kept beyond that.
    std::string_view text;
    EXPECT_FALSE(st->ColumnText(1, text)); // no current row yet
    ASSERT_TRUE(st->Step());
    // A number or a date is answered with false and not converted to text, so a caller needs Value
    // for such cells. Column 3, 'x' || ID, is text although ID is a number, and gives "x1".
    EXPECT_FALSE(st->ColumnText(0, text));
    EXPECT_FALSE(st->ColumnText(2, text));
    ASSERT_TRUE(st->ColumnText(1, text));
    EXPECT_EQ(text, "Ação");
    ASSERT_TRUE(st->ColumnText(3, text));
    EXPECT_EQ(text, "x1");
    // The query has columns 0 to 3. Positions past the end and negative ones are answered with
    // false instead of raising.
    EXPECT_FALSE(st->ColumnText(4, text));
    EXPECT_FALSE(st->ColumnText(-1, text));
    ASSERT_TRUE(st->Step());
    EXPECT_FALSE(st->ColumnText(1, text)); // Null
    EXPECT_TRUE(st->Value(1).IsNull());
    EXPECT_FALSE(st->Step());
    EXPECT_FALSE(st->ColumnText(3, text));
}

namespace {

// A row's cells, read at once, against its values read one by one.
void ExpectCellsAreValues(const db::driver::Statement& st, int width) {
    using Cell = db::driver::Statement::Cell;
    // Two cells more than the row has columns, so that the checks at the end can see what
    // ColumnCells puts in the places past the last column.
    std::vector<Cell> cells(static_cast<size_t>(width) + 2);
    st.ColumnCells(cells);
    for (int i = 0; i < width; ++i) {
        SCOPED_TRACE("column " + std::to_string(i));
        const Cell& c = cells[static_cast<size_t>(i)];
        const Variant v = st.Value(i);
        switch (v.Type()) {
        case rtl::VarType::Null:
            EXPECT_EQ(c.kind, Cell::Null);
            break;
        case rtl::VarType::Integer:
            ASSERT_EQ(c.kind, Cell::Integer);
            EXPECT_EQ(c.integer, v.AsInteger());
            break;
        case rtl::VarType::Real:
            ASSERT_EQ(c.kind, Cell::Real);
            EXPECT_EQ(c.real, v.AsFloat());
            break;
        case rtl::VarType::DateTime:
            // A date cell has its own kind but carries its day number in the same field as a Real,
            // so the kind must be checked before the number is given a meaning.
            ASSERT_EQ(c.kind, Cell::Date);
            EXPECT_EQ(c.real, v.AsDateTime());
            break;
        case rtl::VarType::String:
            if (c.kind == Cell::Other) // a blob, which only Value reads
                break;
            ASSERT_EQ(c.kind, Cell::Text);
            EXPECT_EQ(c.text, v.AsString());
            break;
        default:
            ADD_FAILURE() << "unexpected value";
        }
    }
    EXPECT_EQ(cells[static_cast<size_t>(width)].kind, Cell::Null);
    EXPECT_EQ(cells[static_cast<size_t>(width) + 1].kind, Cell::Null);
}

} // namespace

// Rows of every width read at once as their values one by one; past the last column, and with no current
// row, every cell is Null.
TEST_F(Driver, ColumnCellsReadEachRowAsItsValues) {
    conn->Execute("CREATE TABLE DURNA.CC (ID NUMBER(5), NOME VARCHAR2(20), DT DATE, V NUMBER(15,2), B BLOB)");
    conn->Execute(
        "INSERT INTO DURNA.CC VALUES (1, 'Ação', TO_DATE('15/01/1990 13:45', 'DD/MM/YYYY HH24:MI'), "
        "2.5, NULL)");
    conn->Execute("INSERT INTO DURNA.CC VALUES (2, NULL, NULL, NULL, NULL)");
    conn->Execute("INSERT INTO DURNA.CC VALUES (3, 'c', TO_DATE('15/01/1990', 'DD/MM/YYYY'), -4, NULL)");
    // The blob is written straight through the engine. There the schema and table form one name
    // with a dot in it, which must be quoted as a whole; unquoted, SQLite would take DURNA for an
    // attached database.
    ASSERT_EQ(sqlite3_exec(RawEngine(*conn), "UPDATE \"DURNA.CC\" SET B = X'00FF' WHERE ID = 3", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const std::string columns[] = {"ID", "NOME", "DT", "V", "B", "ID * 1.5", "NOME || '!'", "DT + 1"};
    // The eight columns repeat to fill the wider lists, so width 24 holds each of them three
    // times. The widths lie below, at and above eight, and each mixes numbers, text, dates and
    // Nulls over the three rows.
    for (int width : {1, 2, 3, 5, 8, 24}) {
        SCOPED_TRACE(std::to_string(width) + " columns");
        std::string list;
        for (int i = 0; i < width; ++i)
            list += (i ? ", " : "") + columns[i % 8];
        auto st = conn->Prepare("SELECT " + list + " FROM DURNA.CC ORDER BY ID");
        std::vector<db::driver::Statement::Cell> before(2);
        // The cell is given another kind beforehand, so finding Null afterwards shows that
        // ColumnCells wrote it. With no current row, it must clear the cells and not leave what
        // the caller had in them.
        before[0].kind = db::driver::Statement::Cell::Integer;
        st->ColumnCells(before);
        EXPECT_EQ(before[0].kind, db::driver::Statement::Cell::Null);
        int rows = 0;
        while (st->Step()) {
            ++rows;
            ExpectCellsAreValues(*st, width);
        }
        EXPECT_EQ(rows, 3);
    }
}

// A statement the engine prepared again under a schema another connection changed keeps the description
// it had; the cells past the columns its rows now have read as Null.
TEST(DriverFile, CellsPastTheColumnsARowHasReadAsNull) {
    // Two connections must see the same tables, so this test needs a real file and not an
    // in-memory database. The process id keeps test runs at the same time from sharing the file.
    const auto path =
        std::filesystem::temp_directory_path() / ("notas-cells-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    {
        auto conn = db::driver::Open(path.string(), {true, "DURNA"});
        conn->Execute(
            "CREATE TABLE DURNA.W (A NUMBER(5), B NUMBER(5), C NUMBER(5), D NUMBER(5), E NUMBER(5))");
        conn->Execute("INSERT INTO DURNA.W VALUES (1, 2, 3, 4, 5)");
        auto st = conn->Prepare("SELECT * FROM DURNA.W");
        ASSERT_TRUE(st->Step());
        ExpectCellsAreValues(*st, 5);
        // Resetting ends the run that read the old row, so the next Step starts a new one. That is
        // when SQLite notices the changed schema and prepares the statement again.
        st->Reset();
        auto other = db::driver::Open(path.string(), {true, "DURNA"});
        // The columns are dropped through the engine of a second connection, so the driver that
        // owns st is not told. E and D go, leaving A, B and C with the values 1, 2 and 3.
        ASSERT_EQ(sqlite3_exec(RawEngine(*other), "ALTER TABLE \"DURNA.W\" DROP COLUMN E", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(RawEngine(*other), "ALTER TABLE \"DURNA.W\" DROP COLUMN D", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(st->Step());
        std::vector<db::driver::Statement::Cell> cells(5);
        st->ColumnCells(cells);
        // The count may still be the one described before the change, so only a lower limit holds
        // here. Cells are asked for five columns: 0 to 2 hold i + 1, and 3 and 4 must be Null.
        ASSERT_GE(st->ColumnCount(), 3);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            if (i < 3) {
                ASSERT_EQ(cells[static_cast<size_t>(i)].kind, db::driver::Statement::Cell::Integer);
                EXPECT_EQ(cells[static_cast<size_t>(i)].integer, i + 1);
            } else {
                EXPECT_EQ(cells[static_cast<size_t>(i)].kind, db::driver::Statement::Cell::Null);
            }
        }
    }
    std::filesystem::remove(path);
}

TEST_F(Driver, UidAnswersTheSessionValueOrTheHostsLookup) {
    // With neither a session value nor a lookup there is nothing to answer, and UID is refused as
    // an unknown name instead of giving Null.
    EXPECT_NE(ErrorOf([&] { Scalar(*conn, "SELECT UID FROM DUAL"); }).find("ORA-00904: \"UID\""),
              std::string::npos);
    conn->SetSessionValue("UID", 7);
    EXPECT_EQ(Scalar(*conn, "SELECT UID FROM DUAL").AsInteger(), 7);
    // Setting Null takes the session value away again. Otherwise it would win over the lookup
    // installed below, and UID would not reach the table.
    conn->SetSessionValue("UID", Variant());

    conn->Execute("CREATE TABLE DURNA.USUARIO (USUARIO VARCHAR2(30), CODIGO_USUARIO NUMBER(10))");
    conn->Execute("INSERT INTO DURNA.USUARIO VALUES ('DURNA', 12)");
    // The lookup gets the connection it should query and finds the user through USER. It is run
    // when UID is read, so its answer follows a later SetUser.
    conn->SetUidLookup([](Connection& c) {
        return Scalar(c, "SELECT CODIGO_USUARIO FROM DURNA.USUARIO WHERE USUARIO = USER");
    });
    auto st = conn->Prepare("SELECT UID, USER FROM DUAL");
    EXPECT_EQ(st->Column(0).declType, "NUMBER");
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Value(0).AsInteger(), 12);
    st.reset();

    // read each time, for the user of the moment; a session value still wins
    conn->Execute("INSERT INTO DURNA.USUARIO VALUES ('NOTAS', 13)");
    // The user is given in lower case while the table holds 'NOTAS'. The answer 13 shows that USER
    // reports the name in upper case. The adopted connection gets it too, as the lookup and the
    // user belong to the handle.
    conn->SetUser("notas");
    auto adopted = db::driver::Adopt(conn->Handle());
    EXPECT_EQ(Scalar(*adopted, "SELECT UID FROM DUAL").AsInteger(), 13);
    conn->SetSessionValue("UID", 99);
    EXPECT_EQ(Scalar(*adopted, "SELECT UID FROM DUAL").AsInteger(), 99);
    conn->SetSessionValue("UID", Variant());
    // No row exists for this user, so the lookup's Scalar returns Null and UID is Null. That
    // differs from having no lookup, which raises.
    conn->SetUser("NINGUEM");
    EXPECT_TRUE(Scalar(*adopted, "SELECT UID FROM DUAL").IsNull());

    // A lookup that reads UID would call itself without end. The driver must notice this and raise
    // an error that names the cause.
    conn->SetUidLookup([](Connection& c) { return Scalar(c, "SELECT UID FROM DUAL"); });
    EXPECT_NE(ErrorOf([&] { Scalar(*conn, "SELECT UID FROM DUAL"); }).find("reads UID"), std::string::npos);
}

TEST_F(Driver, SessionSettersFailWhenTheirStatementFails) {
    // Without the engine functions behind them, the setters must raise, not
    // leave the session acting as the old user or with the old value.
    sqlite3* raw = RawEngine(*conn);
    // Registering a function with null callbacks removes it in SQLite. The name and the number of
    // arguments must match those in use, or the driver's own function would stay in place and the
    // setters would not fail.
    ASSERT_EQ(
        sqlite3_create_function(raw, "ORA_SET_USER", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr),
        SQLITE_OK);
    ASSERT_EQ(
        sqlite3_create_function(raw, "ORA_SESSION_SET", 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_THROW(conn->SetUser("OUTRO"), EngineError);
    EXPECT_THROW(conn->SetSessionValue("EMPRESA", 2), EngineError);
}

// SQLite refuses to replace a function a running statement may call.
TEST_F(Driver, ReplacingUnderARunningStatementFailsCleanly) {
    conn->SetRoleCheck([](const std::string&, const std::string& pw) { return pw == "certa"; });
    auto st = conn->Prepare("SELECT DURNA_FIS.FN_PRECO(1) FROM DUAL");
    // The statement stays on its row, and while it does SQLite answers an attempt to replace a
    // function with a busy error. Without this Step the two replacements below would succeed.
    ASSERT_TRUE(st->Step());
    Routine other;
    other.name = "DURNA_FIS.FN_PRECO";
    other.params = {In("P_VALOR")};
    other.body = [](Connection&, std::vector<Variant>&) { return Variant(0); };
    EXPECT_NE(ErrorOf([&] { conn->RegisterRoutine(other); }).find("cannot register routine"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] {
                  conn->SetRoleCheck([](const std::string&, const std::string&) { return true; });
              }).find("cannot install the role check"),
              std::string::npos);
    st.reset();
    // Once the statement is released, the first FN_PRECO still answers: 1 * 2 + 0 = 2, where the
    // refused one would give 0. The role check below is the old one too, as the refused one would
    // have accepted any password.
    EXPECT_EQ(Scalar(*conn, "SELECT DURNA_FIS.FN_PRECO(1) FROM DUAL").AsInteger(), 2);
    EXPECT_NE(ErrorOf([&] { conn->Execute("SET ROLE DURNA_USER IDENTIFIED BY errada"); }).find("ORA-01979"),
              std::string::npos);
}

TEST_F(Driver, BareTableNameQualifiesColumnsInRoutineArguments) {
    conn->Execute("CREATE TABLE DURNA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(5), VALOR NUMBER(10))");
    conn->Execute("INSERT INTO DURNA_FIS.EMPRESA VALUES (1, 5)");
    conn->Execute("INSERT INTO DURNA_FIS.EMPRESA VALUES (2, 7)");
    // The function runs for each row: company 1 gives 5 * 2 + 1 = 11 and company 2 gives 7 * 2 + 2
    // = 16, so only company 2 matches. The arguments qualify columns with the table's name alone,
    // although FROM names it with its schema.
    EXPECT_EQ(Scalar(*conn, "select codigo_empresa from DURNA_fis.empresa "
                            "where DURNA_FIS.fn_preco(empresa.valor, p_soma => empresa.codigo_empresa) = 16")
                  .AsInteger(),
              2);
}

TEST_F(Driver, ScriptsSplitOnSemicolonsAndSlashes) {
    // The splitter must not cut at the semicolon inside 'a;b' or at those inside the block, whose
    // end is the slash on its own line. A comment before a statement must not hide it.
    conn->ExecuteScript(
        "CREATE TABLE DURNA.S (ID NUMBER(5), T VARCHAR2(10));\n"
        "INSERT INTO DURNA.S VALUES (1, 'a;b');\n"
        "BEGIN\n  INSERT INTO DURNA.S VALUES (2, 'x');\n  IF 1 = 1 THEN NULL; END IF;\nEND;\n/\n"
        "-- comment\nINSERT INTO DURNA.S VALUES (3, 'c');\n");
    // Three rows show that each statement ran once. The greatest text among 'a;b', 'x' and 'c' is
    // 'x', so the answer is "3-x".
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) || '-' || MAX(T) FROM DURNA.S").AsString(), "3-x");
}

TEST_F(Driver, SetRoleAsksTheCheckAndNeverShowsThePassword) {
    std::string got;
    EXPECT_NE(
        ErrorOf([&] { conn->Execute("SET ROLE DURNA_USER IDENTIFIED BY segredo123"); }).find("ORA-01979"),
        std::string::npos); // no check set: no role
    conn->SetRoleCheck([&](const std::string& role, const std::string& pw) {
        got = role;
        return pw == "segredo123";
    });
    conn->Execute("SET ROLE DURNA_USER IDENTIFIED BY segredo123");
    EXPECT_EQ(got, "DURNA_USER");
    // The message is searched twice: it must carry the code, and it must not repeat the password
    // that was typed, since messages tend to end up in logs.
    std::string err = ErrorOf([&] { conn->Execute("SET ROLE DURNA_USER IDENTIFIED BY errada99"); });
    EXPECT_NE(err.find("ORA-01979"), std::string::npos);
    EXPECT_EQ(err.find("errada99"), std::string::npos);
    // Here the statement fails to parse, before the role check is asked. A syntax error often
    // quotes the text it stopped at, so this path has to leave the password out as well.
    err = ErrorOf([&] { conn->Execute("SET ROLE DURNA_USER IDENTIFIED BY abc@segredo"); });
    EXPECT_NE(err.find("ORA-00900"), std::string::npos);
    EXPECT_EQ(err.find("segredo"), std::string::npos) << err;
}

TEST_F(Driver, TransactionsFollowTheEngine) {
    conn->Execute("CREATE TABLE DURNA.X (ID NUMBER(5) PRIMARY KEY)");
    EXPECT_FALSE(conn->InTransaction());
    conn->Execute("INSERT INTO DURNA.X VALUES (1)"); // autocommits
    EXPECT_FALSE(conn->InTransaction());

    conn->StartTransaction();
    EXPECT_TRUE(conn->InTransaction());
    conn->Execute("INSERT INTO DURNA.X VALUES (2)");
    // A failing statement undoes itself and leaves the transaction open. Row 2 is still pending
    // here and goes with the Rollback, so one row remains.
    EXPECT_NE(ErrorOf([&] { conn->Execute("INSERT INTO DURNA.X VALUES (1)"); }).find("ORA-00001"),
              std::string::npos);
    EXPECT_TRUE(conn->InTransaction());
    conn->Rollback();
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.X").AsInteger(), 1);

    // COMMIT inside a block commits the session's transaction and ends it
    conn->StartTransaction();
    conn->Execute("BEGIN INSERT INTO DURNA.X VALUES (3); COMMIT; END;");
    EXPECT_FALSE(conn->InTransaction());
    // Rolling back without an open transaction is allowed and changes nothing. Row 3 was committed
    // inside the block, so rows 1 and 3 remain.
    conn->Rollback(); // nothing left to undo
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.X").AsInteger(), 2);

    // a failing block inside a transaction undoes only itself
    conn->StartTransaction();
    conn->Execute("INSERT INTO DURNA.X VALUES (4)");
    EXPECT_NE(ErrorOf([&] {
                  conn->Execute("BEGIN INSERT INTO DURNA.X VALUES (5); INSERT INTO DURNA.X VALUES (1); END;");
              }).find("ORA-00001"),
              std::string::npos);
    EXPECT_TRUE(conn->InTransaction());
    // The block inserted 5 and then failed on the duplicate 1. Its own work is undone while row 4,
    // inserted before it in the same transaction, stays, so the count is 1. After the commit the
    // table holds 1, 3 and 4.
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.X WHERE ID IN (4, 5)").AsInteger(), 1);
    conn->Commit();
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.X").AsInteger(), 3);

    // ROLLBACK in a block undoes the session's work; what follows it stays
    conn->StartTransaction();
    conn->Execute("INSERT INTO DURNA.X VALUES (6)");
    // The ROLLBACK removes 6, which came from outside the block, and 7. Row 8 comes after the
    // session's transaction has ended, so it is kept when the block finishes and the count is 1.
    conn->Execute("BEGIN INSERT INTO DURNA.X VALUES (7); ROLLBACK; INSERT INTO DURNA.X VALUES (8); END;");
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.X WHERE ID >= 6").AsInteger(), 1);

    // a routine that commits: work before the commit stays when the block fails later
    Routine grava;
    grava.name = "DURNA.PKG_TX.GRAVA";
    grava.kind = RoutineKind::Procedure;
    grava.params = {In("P_ID")};
    // The commit runs on the connection handed to the body, the one running the calling block. It
    // therefore ends the work of that block so far, not just the routine's own insert.
    grava.body = [](Connection& c, std::vector<Variant>& a) {
        c.Execute("INSERT INTO DURNA.X VALUES (:id)", {{"id", a[0]}});
        c.Commit();
        return Variant();
    };
    conn->RegisterRoutine(grava);
    EXPECT_NE(ErrorOf([&] {
                  conn->Execute("BEGIN DURNA.PKG_TX.GRAVA(20); INSERT INTO DURNA.X VALUES (21); "
                                "INSERT INTO DURNA.X VALUES (1); END;");
              }).find("ORA-00001"),
              std::string::npos);
    EXPECT_FALSE(conn->InTransaction());
    // Row 20 was committed by the routine before the duplicate 1 failed, so it stays. Row 21 came
    // after that commit and is undone with the block, which leaves one of the two.
    EXPECT_EQ(Scalar(*conn, "SELECT COUNT(*) FROM DURNA.X WHERE ID IN (20, 21)").AsInteger(), 1);
}

TEST_F(Driver, AssignmentsFromFunctions) {
    // Both targets are binds that were never given a value and get one by assignment. 4 * 2 + 0 is
    // 8, plus 1 gives 9. VENC keeps its type from the function's DATE result and must not arrive
    // as a bare number.
    auto st = conn->Prepare(
        "BEGIN :preco := DURNA_FIS.FN_PRECO(p_valor => :v) + 1; :venc := DURNA_FIN.FN_VENCIMENTO(1); "
        "END;");
    st->Bind("V", 4);
    st->Execute();
    EXPECT_EQ(st->Param("PRECO").AsFloat(), 9.0);
    EXPECT_EQ(st->Param("VENC").Type(), rtl::VarType::DateTime);
    EXPECT_EQ(st->Param("VENC").AsDateTime(), rtl::EncodeDate(2024, 1, 2));
}

TEST_F(Driver, TranslationsAreCachedAndFollowTheSchema) {
    conn->Execute("CREATE TABLE DURNA.V1 (A NUMBER(5))");
    conn->Execute("INSERT INTO DURNA.V1 VALUES (1)");
    const std::string sql = "SELECT A FROM DURNA.V1";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Scalar(*conn, sql).AsInteger(), 1);
    // The table comes back under the same name with A as a DATE. The query text has not changed,
    // so a translation kept from the three runs above would still describe A as a number; the
    // schema change must make it void.
    conn->Execute("DROP TABLE DURNA.V1");
    conn->Execute("CREATE TABLE DURNA.V1 (A DATE)");
    conn->Execute("INSERT INTO DURNA.V1 VALUES (TO_DATE('01/01/2024', 'DD/MM/YYYY'))");
    EXPECT_EQ(Scalar(*conn, sql).Type(), rtl::VarType::DateTime);
}

// The file is as it was before the transaction when the process dies in it.
TEST(DriverFile, KilledProcessLeavesTheFileAsBefore) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/notas-driver-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::string dir = pattern, path = dir + "/kill.db";
    {
        // The connection is closed at the end of this scope, before the fork. An open SQLite
        // connection must not be carried into a child process, so parent and child each open their
        // own.
        auto c = db::driver::Open(path);
        c->Execute("CREATE TABLE DURNA.K (ID NUMBER(5), T VARCHAR2(100))");
        c->Execute("INSERT INTO DURNA.K VALUES (1, 'antes')");
    }
    // The first round leaves by _exit without a commit, the second is killed while the transaction
    // is open. Both must give the same file, so the second round also starts from the single row
    // 'antes'.
    for (bool hardKill : {false, true}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            // An exception must not leave the child's branch, or the child would go on running the
            // remaining tests as a second copy of the process. It ends by _exit, which also skips
            // destructors that might close the connection in an orderly way.
            try {
                auto c = db::driver::Open(path);
                c->StartTransaction();
                c->Execute("DELETE FROM DURNA.K");
                for (int i = 0; i < 2000; ++i)
                    c->Execute("INSERT INTO DURNA.K VALUES (:i, RPAD('x', 90, 'y'))", {{"i", i + 10}});
                c->Execute("BEGIN UPDATE DURNA.K SET T = 'depois'; END;");
            } catch (...) {
                ::_exit(2);
            }
            // The byte is sent after the last change, so the parent acts while the deletes,
            // inserts and the update are done but not committed.
            char b = 1;
            (void)!::write(ready[1], &b, 1);
            if (hardKill)
                ::pause(); // the parent kills us here
            ::_exit(0);    // no commit, no close
        }
        ::close(ready[1]);
        char b = 0;
        // The parent has closed its own writing end. A child that failed early closes the last one
        // when it exits, so this read returns 0 and the test fails instead of waiting for ever.
        ASSERT_EQ(::read(ready[0], &b, 1), 1);
        ::close(ready[0]);
        if (hardKill)
            ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Opening the file again lets SQLite drop what the dead process had not committed.
        // "1:antes" means the old row is back and none of the 2000 new ones or the 'depois' texts
        // remain.
        auto c = db::driver::Open(path);
        EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) || ':' || MAX(T) FROM DURNA.K").AsString(), "1:antes")
            << (hardKill ? "killed" : "exited");
    }
    std::filesystem::remove_all(dir);
}

// Several users taking numbers from one sequence while each saves what it took: every number is given
// once, none is lost, and nobody is told the sequence does not exist because another user was saving.
TEST(DriverFile, SequenceNumbersUnderContentionAreEachGivenOnce) {
    char pattern[] = "/tmp/notas-driver-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern, path = dir + "/seq.db";
    // A wait far longer than any save here takes, so that a loaded machine cannot turn waiting into failing.
    const db::driver::OpenOptions options{true, "DURNA", -1, -1, 60000, true};
    {
        // The sequence and the table are made and the connection closed before the first fork, so
        // the children start from a finished schema and inherit no open connection.
        auto c = db::driver::Open(path, options);
        c->Execute("CREATE SEQUENCE DURNA.SQ_DISPUTA");
        c->Execute("CREATE TABLE DURNA.TOMADOS (N NUMBER(10), QUEM NUMBER(3))");
    }
    constexpr int kUsers = 6, kEach = 40;
    std::vector<pid_t> users;
    for (int u = 0; u < kUsers; ++u) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                auto c = db::driver::Open(path, options);
                // A query read part way keeps this user's snapshot old while the others save.
                auto open = c->Prepare("SELECT N FROM DURNA.TOMADOS");
                (void)open->Step();
                for (int i = 0; i < kEach; ++i) {
                    // The number is taken in a statement of its own, before the insert and outside
                    // the explicit transaction. If a later save failed, the number would be
                    // missing from the table and the final check would show it.
                    const Variant n = Scalar(*c, "SELECT DURNA.SQ_DISPUTA.NEXTVAL FROM DUAL");
                    if (i % 2 == 0) {
                        c->Execute("INSERT INTO DURNA.TOMADOS VALUES (:n, :u)", {{"n", n}, {"u", u}});
                    } else {
                        // Odd rounds take a second number inside the transaction that saves the
                        // first. So a user also asks for a number while holding a write of its
                        // own, not only between saves.
                        c->StartTransaction();
                        c->Execute("INSERT INTO DURNA.TOMADOS VALUES (:n, :u)", {{"n", n}, {"u", u}});
                        c->Execute("INSERT INTO DURNA.TOMADOS VALUES (DURNA.SQ_DISPUTA.NEXTVAL, :u)",
                                   {{"u", u}});
                        c->Commit();
                    }
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "user %d: %s\n", u, e.what());
                ::_exit(2);
            }
            ::_exit(0);
        }
        users.push_back(pid);
    }
    // The parent waits for each child it started, so the table is read only after the last save. A
    // user that met an error ends with status 2 and is reported here, with its message on stderr.
    for (pid_t pid : users) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a user failed";
    }
    auto c = db::driver::Open(path, options);
    // Each user makes 40 rounds, and the 20 odd ones save two numbers: 6 * (40 + 20) = 360. The
    // answer "360/360/1/360" means 360 rows with 360 different numbers between 1 and 360, so there
    // are neither repeats nor gaps.
    constexpr int kTaken = kUsers * (kEach + kEach / 2);
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) || '/' || COUNT(DISTINCT N) || '/' || MIN(N) || '/' || MAX(N) "
                         "FROM DURNA.TOMADOS")
                  .AsString(),
              std::to_string(kTaken) + "/" + std::to_string(kTaken) + "/1/" + std::to_string(kTaken));
    std::filesystem::remove_all(dir);
}

// Bytes are stored as bytes: a value that is not UTF-8 text reaches the engine as a blob, so every other
// reader of the file can read the column, and the driver reads the same bytes back.
TEST(DriverFile, BytesBoundAreStoredAsBlobs) {
    char pattern[] = "/tmp/notas-driver-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern, path = dir + "/bytes.db";
    // The length is given because the bytes include a zero, where a plain C string would end. The
    // bytes from \xff on do not form valid UTF-8, so the value cannot pass as text.
    const std::string zip("PK\x03\x04\x14\x00\x08\x08\xff\xfe\x80\xc3", 12);
    const std::string texto = "Modelo de contrato: ação";
    auto c = db::driver::Open(path, {true, "DURNA"});
    c->Execute("CREATE TABLE DURNA.M (ID NUMBER(5), MODELO BLOB, NOME VARCHAR2(60))");
    c->Execute("INSERT INTO DURNA.M VALUES (1, :m, :t)", {{"m", Variant(zip)}, {"t", Variant(texto)}});
    c->Execute("UPDATE DURNA.M SET MODELO = :m WHERE ID = 1", {{"m", Variant(zip + "\xff")}});
    // The copy is made inside the engine without a bind. The second row must keep the same bytes
    // and type, and the last checks count on both rows being equal.
    c->Execute("INSERT INTO DURNA.M SELECT 2, MODELO, NOME FROM DURNA.M WHERE ID = 1");
    sqlite3_stmt* raw = nullptr;
    // The raw engine is asked for typeof because the driver hands bytes back as a string and would
    // not show how they are stored.
    ASSERT_EQ(sqlite3_prepare_v2(RawEngine(*c),
                                 "SELECT typeof(MODELO), MODELO, typeof(NOME) FROM \"DURNA.M\"", -1, &raw,
                                 nullptr),
              SQLITE_OK);
    int rows = 0;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        ++rows;
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), "blob");
        const auto* p = static_cast<const char*>(sqlite3_column_blob(raw, 1));
        // The length comes from sqlite3_column_bytes, as the zero byte would cut the value short
        // if it were read as a C string. The copy is made before the next step, which may free the
        // engine's buffer.
        EXPECT_EQ(std::string(p, static_cast<size_t>(sqlite3_column_bytes(raw, 1))), zip + "\xff");
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 2)), "text");
    }
    sqlite3_finalize(raw);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(Scalar(*c, "SELECT MODELO FROM DURNA.M WHERE ID = 2").AsString(), zip + "\xff");
    // SQLite never treats a blob and a text as equal, even with the same bytes. A bind in a WHERE
    // clause must therefore be sent as a blob by the same rule as one being stored, or this would
    // count 0.
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) FROM DURNA.M WHERE MODELO = :m", {{"m", Variant(zip + "\xff")}})
                  .AsInteger(),
              2);
    c.reset();
    std::filesystem::remove_all(dir);
}

// Whether a value is text or bytes is told by every one of its characters, wherever it stands in a long
// value.
TEST_F(Driver, TextsAreToldFromBytesAtEveryPlace) {
    // The special characters stand at different distances from the start, after 7, 9, 15, 16, 20
    // or 32 plain letters. A check that reads several bytes at a time must neither miss one nor
    // break a valid character that crosses its step.
    const struct {
        std::string value;
        const char* stored;
    } cases[] = {
        {std::string(24, 'a'), "text"},
        {std::string(20, 'a') + "ação", "text"},
        {std::string(7, 'a') + "\xe2\x82\xac" + std::string(17, 'b'), "text"},
        {std::string(16, 'a') + "\xc3", "blob"},                              // cut short at the end
        {std::string(9, 'a') + "\xed\xa0\x80" + std::string(8, 'b'), "blob"}, // a surrogate
        {std::string(15, 'a') + "\xc0\xaf" + std::string(8, 'b'), "blob"},    // an overlong form
        {std::string(32, 'a') + "\xff", "blob"},
    };
    conn->Execute("CREATE TABLE DURNA.T (ID NUMBER(5), V BLOB)"); // a column that keeps either as it comes
    // The ids grow in the order of the cases, so reading back with ORDER BY ID pairs each stored
    // type with the case it came from.
    int id = 0;
    for (const auto& c : cases)
        conn->Execute("INSERT INTO DURNA.T VALUES (:id, :v)", {{"id", ++id}, {"v", Variant(c.value)}});
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(RawEngine(*conn), "SELECT typeof(V) FROM \"DURNA.T\" ORDER BY ID", -1, &raw,
                                 nullptr),
              SQLITE_OK);
    for (const auto& c : cases) {
        ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), c.stored) << c.value;
    }
    sqlite3_finalize(raw);
}

// ROUND, TRUNC and number masks on the decimal value at every magnitude.
TEST(Numbers, RoundTruncAndMasksHoldTheDecimalTable) {
    auto conn = db::driver::Open(":memory:");
    auto st = conn->Prepare("SELECT ROUND(:v, :d), TRUNC(:v, :d), TO_CHAR(:v, :mask) FROM DUAL");
    for (const auto& c : testsupport::RoundingTable()) {
        SCOPED_TRACE(c.value + " at " + std::to_string(c.decimals));
        // FM drops the padding, the last 0 before the point forces an integer digit, and one 0
        // follows for each decimal: 2 decimals give a mask ending in "0.00", and 0 decimals leave
        // out the point as well.
        std::string mask =
            "FM9999999999999990" +
            (c.decimals ? "." + std::string(static_cast<size_t>(c.decimals), '0') : std::string());
        // The value and the expected results are all turned from decimal text into the nearest
        // double in the same way, so they can be compared with exact equality.
        st->Bind("V", std::strtod(c.value.c_str(), nullptr));
        st->Bind("D", c.decimals);
        st->Bind("MASK", mask);
        ASSERT_TRUE(st->Step());
        EXPECT_EQ(st->Value(0).AsFloat(), std::strtod(c.halfAway.c_str(), nullptr));
        EXPECT_EQ(st->Value(1).AsFloat(), std::strtod(c.truncated.c_str(), nullptr));
        std::string shown = c.halfAway;
        // The table may give a result without decimals while the mask always writes them. With 2
        // decimals, "3" has to be shown as "3.00".
        if (c.decimals && shown.find('.') == std::string::npos)
            shown += "." + std::string(static_cast<size_t>(c.decimals), '0');
        if (c.value[0] == '-' && shown[0] != '-')
            shown = "-" + shown; // Oracle keeps the sign of a value that rounds to zero
        EXPECT_EQ(st->Value(2).AsString(), shown);
        st->Reset();
    }
}

// Number masks as Oracle's format model writes them: a leading blank or minus
// for the sign, half away from zero on the decimal value, '#' across the
// mask's width plus one on overflow, a zero for a zero value's integer part,
// G and D in the session's characters while ',' and '.' stay as written.
TEST(Numbers, MasksWriteWhatTheFormatModelSays) {
    struct Case {
        double value;
        const char* mask;
        // The first character is the decimal point and the second the group separator: with ",."
        // the mask 9G999G999D99 writes 1.234.567,89.
        const char* chars; // the session's NLS_NUMERIC_CHARACTERS
        const char* shown;
    };
    // Widths in the expected texts can be counted from the mask. "999" has three places plus one
    // for the sign, so 7 with a leading S gives "  +7", and 1000, which does not fit, gives four
    // '#'. 999.5 also overflows, because rounding makes it 1000 first.
    const Case cases[] = {
        // half away from zero, on the value's decimal digits
        {2.5, "9", ".,", " 3"},
        {-2.5, "9", ".,", "-3"},
        {1.005, "FM0.00", ".,", "1.01"},
        {-1.005, "FM0.00", ".,", "-1.01"},
        {0.125, "0.00", ".,", " 0.13"},
        {999.995, "9990.00", ".,", " 1000.00"},
        {-12.3, "9990.00", ".,", "  -12.30"},
        {-0.5, "990.00", ".,", "  -0.50"},
        // the value's 15 significant digits are what is rounded, at any size
        {2.675, "FM0.00", ".,", "2.68"},
        {-2.675, "FM0.00", ".,", "-2.68"},
        {1.15 * 3, "FM0.0", ".,", "3.5"}, // 3.4499999999999997 computed, 3.45 meant
        {12.34565, "FM990.0000", ".,", "12.3457"},
        {0.00005, "FM990.0000", ".,", "0.0001"},
        {12, "FM9999999999990.00", ".,", "12.00"},
        {9999999999999.99, "FM9999999999990.00", ".,", "9999999999999.99"},
        {1e15, "FM9999999999999999", ".,", "1000000000000000"},
        {9007199254740993.0, "FM9999999999999999", ".,", "9007199254740990"},
        {-0.001, "FM990.00", ".,", "-0.00"},
        // more digits than the mask holds
        {99999999999999.99, "FM9999999999990.00", ".,", "#################"},
        {std::numeric_limits<double>::infinity(), "FM990.00", ".,", "#######"},
        {1000, "999", ".,", "####"},
        {999.5, "999", ".,", "####"},
        {9.999, "9.99", ".,", "#####"},
        {-1000, "999", ".,", "####"},
        // a zero value shows a zero for its integer part; leading zeros of others are blank
        {0, "999", ".,", "   0"},
        {0, "99.99", ".,", "  0.00"},
        {0.4, "999", ".,", "   0"},
        {0.5, "99.99", ".,", "   .50"},
        {5, "9099", ".,", "  005"},
        // a number has no negative zero
        {-0.0, "990.00", ".,", "   0.00"},
        {-0.0, "FM990.00", ".,", "0.00"},
        {-0.0, "S9", ".,", "+0"},
        // FM: no padding blanks, no trailing zeros in 9 positions
        {12, "FM9G999", ".,", "12"},
        {1234.5, "FM9G999D90", ".,", "1,234.50"},
        {0.5, "FM999.99", ".,", ".5"},
        {0, "FM999.99", ".,", "0."},
        // G and D in the session's characters; ',' and '.' as written
        {1234567.891, "9G999G999D99", ",.", " 1.234.567,89"},
        {1234567.891, "9G999G999D99", ".,", " 1,234,567.89"},
        {1234.5, "9,999.99", ",.", " 1,234.50"},
        {12, "9G999", ".,", "    12"},
        {5, "0G000", ",.", " 0.005"},
        // V: the value times ten to the number of digits after it
        {12, "99V99", ".,", " 1200"},
        {1.23, "99V99", ".,", "  123"},
        {-1.239, "99V99", ".,", " -124"},
        {12, "999V9", ".,", "  120"},
        {1234, "99V9", ".,", "#####"},
        // MI: a trailing minus, or a blank, in place of the leading sign
        {-12, "99MI", ".,", "12-"},
        {12, "99MI", ".,", "12 "},
        {-12, "FM99MI", ".,", "12-"},
        {-5, "999MI", ".,", "  5-"},
        // S: a plus or minus, leading or trailing
        {7, "S999", ".,", "  +7"},
        {-7, "S999", ".,", "  -7"},
        {-7, "999S", ".,", "  7-"},
        {7, "999S", ".,", "  7+"},
        {0, "S9", ".,", "+0"},
    };
    auto conn = db::driver::Open(":memory:");
    // the mask bound and the mask written in the statement, each statement run over the whole table
    auto bound = conn->Prepare("SELECT TO_CHAR(:v, :mask) FROM DUAL");
    // The second round meets masks that were already used, now under whatever characters the case
    // before left behind. A parsed mask kept from the first round must give the same text again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + " as " + c.mask + " with '" + c.chars + "'");
            // The characters are set before either statement runs, as they are part of the case.
            // The literal form below must agree with the bound one for the same value and mask.
            conn->SetSessionValue("NLS_NUMERIC_CHARACTERS", Variant(c.chars));
            bound->Bind("V", c.value);
            bound->Bind("MASK", std::string(c.mask));
            ASSERT_TRUE(bound->Step());
            EXPECT_EQ(bound->Value(0).AsString(), c.shown);
            bound->Reset();
            auto literal = conn->Prepare(std::string("SELECT TO_CHAR(:v, '") + c.mask + "') FROM DUAL");
            literal->Bind("V", c.value);
            ASSERT_TRUE(literal->Step());
            EXPECT_EQ(literal->Value(0).AsString(), c.shown);
        }
    }
    // one statement and one mask while the session's characters change between rows
    conn->SetSessionValue("NLS_NUMERIC_CHARACTERS", Variant(".,"));
    conn->Execute("CREATE TABLE DURNA.VALORES_NLS (ID NUMBER(5), VALOR NUMBER(15,2))");
    conn->Execute("INSERT INTO DURNA.VALORES_NLS VALUES (1, 1234.5)");
    conn->Execute("INSERT INTO DURNA.VALORES_NLS VALUES (2, 1234.5)");
    // There is no ORDER BY, and none is needed, because both rows hold 1234.5. The only difference
    // between them is the session setting at the moment each is stepped.
    auto rows = conn->Prepare("SELECT TO_CHAR(VALOR, 'FM9G990D00') FROM DURNA.VALORES_NLS");
    ASSERT_TRUE(rows->Step());
    EXPECT_EQ(rows->Value(0).AsString(), "1,234.50");
    conn->SetSessionValue("NLS_NUMERIC_CHARACTERS", Variant(",."));
    // The setting changed while this statement was in the middle of its rows. The second row must
    // already use it, so the characters cannot be fixed when the statement is prepared or first
    // run.
    ASSERT_TRUE(rows->Step());
    EXPECT_EQ(rows->Value(0).AsString(), "1.234,50");
    rows->Reset();
    // the third argument overrides the session's characters for that call only
    EXPECT_EQ(
        Scalar(*conn, "SELECT TO_CHAR(1234.5, 'FM9G990D00', 'NLS_NUMERIC_CHARACTERS = ''.,''') FROM DUAL")
            .AsString(),
        "1,234.50");
    // The same value and mask without the third argument return to the session's ",.", so the
    // override in the call before did not change the session.
    EXPECT_EQ(Scalar(*conn, "SELECT TO_CHAR(1234.5, 'FM9G990D00') FROM DUAL").AsString(), "1.234,50");
    // a mask with an element the model does not know is refused, bound or written, every time
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(Scalar(*conn, "SELECT TO_CHAR(1, '99X9') FROM DUAL"), EngineError);
        EXPECT_THROW(Scalar(*conn, "SELECT TO_CHAR(1, :MASK) FROM DUAL", {{"MASK", "99X9"}}), EngineError);
    }
}

} // namespace

namespace {

// A routine called through a link works on the linked database: its statements, its sequences and the
// routines it calls without a link all stay at that link, and at home afterwards.
TEST(DatabaseLink, RoutineAtTheLinkWorksOnTheLinkedDatabase) {
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("notas-link-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    db::driver::OpenOptions options;
    options.user = "DURNA";
    const std::string arquivoMaster = (pasta / "master.db").string();
    auto master = db::driver::Open(arquivoMaster, options);
    auto local = db::driver::Open((pasta / "local.db").string(), options);
    // Both databases get the same table and sequence names, so a statement sent to the wrong side
    // would still run. The different quantities, 7 and 3, and the counts below show which side was
    // used.
    for (Connection* c : {master.get(), local.get()}) {
        c->Execute("CREATE TABLE DURNA.ITEM (ID NUMBER(10), QTD NUMBER(10))");
        c->Execute("CREATE SEQUENCE DURNA.SQ_ITEM START WITH 1");
    }
    master->Execute("CREATE SEQUENCE DURNA.SQ_MASTER_SO START WITH 500");
    // The master is closed here and from now on reached only through the link, which opens the
    // file by its path.
    master.reset();
    Routine conta;
    conta.name = "DURNA.PKG_ITEM.CONTA";
    conta.kind = RoutineKind::Function;
    conta.resultType = "NUMBER";
    // The body queries the connection it is handed and captures none. That is what lets one
    // registered routine work on the local database or on the linked one.
    conta.body = [](Connection& c, std::vector<Variant>&) {
        return Scalar(c, "SELECT COUNT(*) FROM DURNA.ITEM");
    };
    local->RegisterRoutine(conta);
    Routine inclui;
    inclui.name = "DURNA.PKG_ITEM.INCLUI";
    inclui.kind = RoutineKind::Procedure;
    inclui.params = {In("P_QTD"), Out("P_TOTAL")};
    inclui.body = [](Connection& c, std::vector<Variant>& args) {
        c.Execute("INSERT INTO DURNA.ITEM (ID, QTD) VALUES (DURNA.SQ_ITEM.NEXTVAL, :Q)", {{"Q", args.at(0)}});
        // CONTA is called without a link from inside INCLUI. When INCLUI itself was called with
        // @MASTER, this call must count the master's rows too, so the total it returns is 1.
        args.at(1) = Scalar(c, "SELECT DURNA.PKG_ITEM.CONTA FROM DUAL");
        return Variant();
    };
    local->RegisterRoutine(inclui);

    // Without a setting the link is unknown.
    EXPECT_NE(ErrorOf([&] { Scalar(*local, "SELECT COUNT(*) FROM DURNA.ITEM@MASTER"); }).find("ORA-02019"),
              std::string::npos);
    // The session value named DB_LINK. followed by the link's name holds the path of the linked
    // database. Once it is set, the @MASTER that was just refused with ORA-02019 can be resolved.
    local->SetSessionValue("DB_LINK.MASTER", Variant(arquivoMaster));
    auto st = local->Prepare("BEGIN DURNA.PKG_ITEM.INCLUI@MASTER(7, :TOTAL); END;");
    st->Bind("TOTAL", Variant());
    st->Execute();
    EXPECT_EQ(st->Param("TOTAL").AsInteger(0), 1);
    // This call has no link and comes after one that had. It must insert into the local table: if
    // the connection were still pointed at the master, the counts below would be 2 and 0 instead
    // of 1 and 1.
    local->Execute("BEGIN DURNA.PKG_ITEM.INCLUI(3, :T); END;", {{"T", Variant()}});
    EXPECT_EQ(Scalar(*local, "SELECT DURNA.PKG_ITEM.CONTA@MASTER FROM DUAL").AsInteger(0), 1);
    EXPECT_EQ(Scalar(*local, "SELECT DURNA.PKG_ITEM.CONTA FROM DUAL").AsInteger(0), 1);
    EXPECT_EQ(Scalar(*local, "SELECT QTD FROM DURNA.ITEM@MASTER").AsInteger(0), 7);
    EXPECT_EQ(Scalar(*local, "SELECT QTD FROM DURNA.ITEM").AsInteger(0), 3);
    // A sequence only the master has is reached through the link alone.
    EXPECT_EQ(Scalar(*local, "SELECT DURNA.SQ_MASTER_SO.NEXTVAL@MASTER FROM DUAL").AsInteger(0), 500);
    EXPECT_NE(
        ErrorOf([&] { Scalar(*local, "SELECT DURNA.SQ_MASTER_SO.NEXTVAL FROM DUAL"); }).find("ORA-02289"),
        std::string::npos);
    // Both sides of a move are one transaction.
    local->StartTransaction();
    local->Execute("INSERT INTO DURNA.ITEM@MASTER (ID, QTD) SELECT ID + 100, QTD FROM DURNA.ITEM");
    local->Execute("DELETE FROM DURNA.ITEM");
    // The insert went to the master and the delete to the local table. After this one Rollback
    // each side must hold its single row again; if only the local side were undone, the master
    // would count 2.
    local->Rollback();
    EXPECT_EQ(Scalar(*local, "SELECT COUNT(*) FROM DURNA.ITEM@MASTER").AsInteger(0), 1);
    EXPECT_EQ(Scalar(*local, "SELECT COUNT(*) FROM DURNA.ITEM").AsInteger(0), 1);
    // The connection is closed before its directory is removed, as it still has the local file
    // open and the master file through the link.
    local.reset();
    std::filesystem::remove_all(pasta);
}

} // namespace
