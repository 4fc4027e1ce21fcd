/*
 * Checks the parts of the database layer that need no connection: reading SQL text for its
 * parameters, its emptiness and its one base table, turning a declared column type into a field
 * definition, and converting parameter values to the type they bind as. The text checks run over
 * tables of cases and print the failing input, so a new rule is best added as a new row.
 */
#include <gtest/gtest.h>

#include "platform/db/DB.h"
#include "platform/db/DBEngine.h"

using namespace db;

// Names come in order of first appearance and are matched without regard to case, the first
// spelling winning: ":A ... :a" gives just "A". The colon of ":=" starts no parameter, and a
// doubled quote does not end a literal, so ":no" after "it''s" is still text.
TEST(SqlText, ParamsFoundOutsideLiteralsAndComments) {
    struct Case {
        const char* sql;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b", {"A", "b"}},
        {"SELECT * FROM T WHERE A = :A OR A2 = :a", {"A"}},
        {"SELECT ':X', \":Y\" FROM T WHERE Z = :Z", {"Z"}},
        {"SELECT 1 FROM T -- :C1\nWHERE D = :D /* :C2 */", {"D"}},
        {"/*BLOCO(R) AND X = ::X BLOCO(R)*/ WHERE Y = :1", {"1"}},
        {"BEGIN :RESULT := DURNA.PKG.F(P => :P); END;", {"RESULT", "P"}},
        {"SELECT TO_CHAR(SYSDATE, 'HH24:MI') FROM DUAL", {}},
        {"SELECT 'it''s :no' FROM DUAL WHERE X = :SIM", {"SIM"}},
        {"/*PRG# 6773*/ SELECT * FROM T WHERE :P_ID$ = 1", {"P_ID$"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSQLParams(c.sql), c.names) << c.sql;
}

// A string literal counts as content, even with no statement around it.
TEST(SqlText, BlankStatements) {
    EXPECT_TRUE(IsBlankSQL(""));
    EXPECT_TRUE(IsBlankSQL("  /* nada */\n-- comentario\n"));
    EXPECT_FALSE(IsBlankSQL("/* x */ SELECT 1 FROM DUAL"));
    EXPECT_FALSE(IsBlankSQL("'texto'"));
}

// Whole numbers go by precision: 4 digits fit a smallint, 9 an integer, 10 to 18 a largeint, and
// 20 falls to float. A scale above zero or a bare NUMBER is float too. Size is filled for
// character types and stays 0 for the rest.
TEST(SqlText, FieldTypeFromDeclaredType) {
    struct Case {
        const char* declType;
        TFieldType type;
        int size;
    };
    const Case cases[] = {
        {"VARCHAR2(60)", ftString, 60},
        {"VARCHAR2(60 CHAR)", ftString, 60},
        {"CHAR(1)", ftFixedChar, 1},
        {"NUMBER(4)", ftSmallint, 0},
        {"NUMBER(9,0)", ftInteger, 0},
        {"NUMBER(10)", ftLargeint, 0},
        {"NUMBER(18)", ftLargeint, 0},
        {"NUMBER(20)", ftFloat, 0},
        {"NUMBER(15,2)", ftFloat, 0},
        {"NUMBER", ftFloat, 0},
        {"INTEGER", ftInteger, 0},
        {"DATE", ftDateTime, 0},
        {"CLOB", ftMemo, 0},
        {"BLOB", ftBlob, 0},
        {"", ftUnknown, 0},
        {"number(12, 3)", ftFloat, 0},
    };
    for (const auto& c : cases) {
        TFieldDef d = FieldDefFromDeclType("X", c.declType);
        EXPECT_EQ(d.DataType, c.type) << c.declType;
        EXPECT_EQ(d.Size, c.size) << c.declType;
    }
}

TEST(SqlText, ParamValuesBindAsTheirDataType) {
    TParams params;
    params.CreateParam(ftString, "S", ptInput).SetValue(12.5);
    params.CreateParam(ftFloat, "F", ptInput).SetValue("12,5");
    params.CreateParam(ftInteger, "I", ptInput).SetValue("42");
    params.CreateParam(ftDateTime, "D", ptInput).SetValue("15/01/2024");
    params.CreateParam(ftUnknown, "U", ptInput).SetValue(7);

    EXPECT_EQ(params.ParamByName("s").BindValue().Type(), rtl::VarType::String);
    EXPECT_DOUBLE_EQ(params.ParamByName("F").BindValue().AsFloat(), 12.5);
    EXPECT_EQ(params.ParamByName("I").BindValue().AsInteger(), 42);
    EXPECT_EQ(params.ParamByName("D").BindValue().Type(), rtl::VarType::DateTime);
    // A parameter of unknown type takes its type from the value it is given, here the integer 7.
    EXPECT_EQ(params.ParamByName("U").DataType(), ftInteger);
    EXPECT_TRUE(params.ParamByName("U").Bound());

    try {
        params.ParamByName("NADA");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, "Parameter 'NADA' not found");
    }
}

// The name comes back in upper case, or empty when the outermost FROM does not name exactly one
// table: a comma list, a join, a derived table or an UPDATE. A subquery in the select list does
// not count.
TEST(SqlText, BaseTableOfALiveQuery) {
    struct Case {
        const char* sql;
        const char* table;
    };
    const Case cases[] = {
        {"SELECT * FROM DURNA.ITEM", "DURNA.ITEM"},
        {"select a, b from durna_mat.nota_entrada n where n.x = :x order by 1", "DURNA_MAT.NOTA_ENTRADA"},
        {"SELECT A, (SELECT MAX(B) FROM DURNA.Y) M FROM DURNA.X WHERE 'FROM Z' = 'FROM Z'", "DURNA.X"},
        {"/* FROM COMENTARIO */ SELECT * FROM DURNA.X", "DURNA.X"},
        {"SELECT * FROM DURNA.X, DURNA.Y", ""},
        {"SELECT * FROM DURNA.X A JOIN DURNA.Y B ON A.ID = B.ID", ""},
        {"SELECT * FROM (SELECT * FROM DURNA.X) X", ""},
        {"UPDATE DURNA.X SET A = 1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseTableName(c.sql), c.table) << c.sql;
}
