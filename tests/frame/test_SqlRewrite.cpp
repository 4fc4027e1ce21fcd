// The query rewrites of the list, edit, lookup and filter forms, as tables of input and expected lines.
#include <gtest/gtest.h>

#include "frame/SqlRewrite.h"

using namespace SqlRewrite;

namespace {

const std::vector<TFieldInfo> kFields = {
    {"NOME", TFieldKind::Text}, {"CODIGO", TFieldKind::Other}, {"DATA", TFieldKind::Date}};

} // namespace

TEST(SqlRewrite, RightFlags) {
    struct Case {
        rtl::Variant value;
        bool denied;
    };
    const Case cases[] = {{1, true},  {1.0, true}, {rtl::Null, false}, {0, false},
                          {2, false}, {"1", true}, {1.5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(RightDenied(c.value), c.denied) << c.value.AsString();
}

TEST(SqlRewrite, TitleSortsOfDetailAndEntry5) {
    struct Case {
        const char* name;
        Lines in;
        Lines detail, entry5;
    };
    const Case cases[] = {
        {"no comment lines",
         {"SELECT * FROM T"},
         {"SELECT * FROM T", kWhereComment, kOrderByComment, "ORDER BY \"NOME\""},
         {"SELECT * FROM T", kWhereComment, kOrderByComment, "ORDER BY \"NOME\""}},
        {"earlier sort replaced",
         {"SELECT * FROM T", kWhereComment, "WHERE A = 1", kOrderByComment, "ORDER BY \"X\""},
         {"SELECT * FROM T", kWhereComment, "WHERE A = 1", kOrderByComment, "ORDER BY \"NOME\""},
         {"SELECT * FROM T", kWhereComment, "WHERE A = 1", kOrderByComment, "ORDER BY \"NOME\""}},
        {"WHERE comment without ORDER BY comment",
         {"SELECT * FROM T", kWhereComment},
         {"SELECT * FROM T", kWhereComment, kWhereComment, kOrderByComment, "ORDER BY \"NOME\""},
         {"SELECT * FROM T", kWhereComment, kOrderByComment, "ORDER BY \"NOME\""}},
        {"comment on the first line does not count",
         {std::string(kOrderByComment) + " SELECT * FROM T"},
         {std::string(kOrderByComment) + " SELECT * FROM T", kWhereComment, kOrderByComment,
          "ORDER BY \"NOME\""},
         {std::string(kOrderByComment) + " SELECT * FROM T", kWhereComment, kOrderByComment,
          "ORDER BY \"NOME\""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SortDetail(c.in, "NOME"), c.detail) << c.name;
        EXPECT_EQ(SortEntry5(c.in, "NOME"), c.entry5) << c.name;
    }
    EXPECT_EQ(SortEntry5({"SELECT 1 FROM DUAL"}, "A\"B", "DESC").back(), "ORDER BY \"A\"\"B\" DESC");
}

TEST(SqlRewrite, Entry2SortWrapsOnceAndToggles) {
    Lines sql{"SELECT NOME FROM T"};
    const Lines first = SortEntry2(sql, "NOME", true);
    EXPECT_EQ(first, (Lines{"SELECT * FROM (SELECT NOME FROM T", ") X", kOrderByComment,
                            "ORDER BY \"NOME\" ASC /* ORDER ASC */"}));
    const Lines second = SortEntry2(first, "NOME", true);
    EXPECT_EQ(second, (Lines{"SELECT * FROM (SELECT NOME FROM T", ") X", kOrderByComment,
                             "ORDER BY \"NOME\" DESC /* ORDER DESC */"}));
    const Lines third = SortEntry2(second, "NOME", true);
    EXPECT_EQ(third.back(), "ORDER BY \"NOME\" ASC /* ORDER ASC */");
    // Another column starts ascending; the ascending-only variant appends no direction.
    EXPECT_EQ(SortEntry2(second, "COD", true).back(), "ORDER BY \"COD\" ASC /* ORDER ASC */");
    EXPECT_EQ(SortEntry2(second, "COD", false).back(), "ORDER BY \"COD\"");
    EXPECT_EQ(SortEntry2(second, "COD", false).size(), 4u);
}

TEST(SqlRewrite, PesquisaSortKeepsFilterAndAlternates) {
    struct Case {
        const char* name;
        Lines in;
        Lines out;
    };
    const Case cases[] = {
        {"neither clause",
         {"SELECT NOME FROM T"},
         {"SELECT NOME FROM T", " order by \"NOME\" ASC /* ORDER ASC */"}},
        {"where only, any letter case",
         {"SELECT NOME FROM T", "WhErE NOME LIKE :wordsearch"},
         {"SELECT NOME FROM T", " where NOME LIKE :wordsearch order by \"NOME\" ASC /* ORDER ASC */"}},
        {"order by only",
         {"SELECT NOME FROM T", "ORDER BY CODIGO"},
         {"SELECT NOME FROM T", " order by \"NOME\" ASC /* ORDER ASC */"}},
        {"second click turns descending",
         {"SELECT NOME FROM T", " where A = 1 order by \"NOME\" ASC /* ORDER ASC */"},
         {"SELECT NOME FROM T", " where A = 1 order by \"NOME\" DESC /* ORDER DESC */"}},
        {"third click ascending again",
         {"SELECT NOME FROM T", " where A = 1 order by \"NOME\" DESC /* ORDER DESC */"},
         {"SELECT NOME FROM T", " where A = 1 order by \"NOME\" ASC /* ORDER ASC */"}},
        {"already ordered by the column: descending",
         {"SELECT NOME FROM T", "order by \"NOME\""},
         {"SELECT NOME FROM T", " order by \"NOME\" DESC /* ORDER DESC */"}},
        {"words inside names, literals and subqueries are not clauses",
         {"SELECT NOWHERE_COL, (SELECT X FROM U WHERE U.A = T.A ORDER BY 1) S FROM T",
          "where NOME <> 'order by' and \"where\" = 1"},
         {"SELECT NOWHERE_COL, (SELECT X FROM U WHERE U.A = T.A ORDER BY 1) S FROM T",
          " where NOME <> 'order by' and \"where\" = 1 order by \"NOME\" ASC /* ORDER ASC */"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SortPesquisa(c.in, "NOME"), c.out) << c.name;
}

TEST(SqlRewrite, LookupStatementSearchAndSort) {
    EXPECT_EQ(LookupStatement("SELECT A, B FROM T", ""),
              (Lines{"SELECT * FROM (", "SELECT A, B FROM T", ")", kWhereComment, kOrderByComment}));
    EXPECT_EQ(LookupStatement("SELECT A FROM T\nWHERE B = 1", " B ").back(), "ORDER BY \"B\"");

    struct Case {
        const char* op;
        const char* text;
        TCaseMode mode;
        const char* line;
    };
    const Case cases[] = {
        {"Contendo", " abc ", TCaseMode::Upper, "WHERE Upper(\"NOME\") LIKE '%ABC%' "},
        {"Iniciado", "Abc", TCaseMode::Lower, "WHERE Lower(\"NOME\") LIKE 'abc%' "},
        {"Finalizado", "Abc", TCaseMode::Exact, "WHERE \"NOME\" LIKE '%Abc' "},
        {"=", "o'brien", TCaseMode::Upper, "WHERE Upper(\"NOME\") = 'O''BRIEN' "},
        {"<>", "x' OR '1'='1", TCaseMode::Exact, "WHERE \"NOME\" <> 'x'' OR ''1''=''1' "},
        {">=", "ção", TCaseMode::Upper, "WHERE Upper(\"NOME\") >= 'ÇÃO' "},
    };
    const Lines base = LookupStatement("SELECT NOME FROM T", "");
    for (const auto& c : cases) {
        const Lines once = LookupSearch(base, "NOME", c.op, "first", TCaseMode::Exact);
        const Lines out = LookupSearch(once, "NOME", c.op, c.text, c.mode);
        EXPECT_EQ(out, (Lines{"SELECT * FROM (", "SELECT NOME FROM T", ")", kWhereComment, c.line,
                              kOrderByComment}))
            << c.op;
    }
    EXPECT_THROW(Predicado("; DROP", "x"), ECriterioInvalido);

    // A sort after a search keeps the condition; a search after a sort keeps the sort.
    const Lines searched = LookupSearch(base, "NOME", "Iniciado", "A", TCaseMode::Exact);
    const Lines sorted = LookupSort(searched, "CO\"D");
    EXPECT_EQ(sorted, (Lines{"SELECT * FROM (", "SELECT NOME FROM T", ")", kWhereComment,
                             "WHERE \"NOME\" LIKE 'A%' ", kOrderByComment, "ORDER BY \"CO\"\"D\""}));
    EXPECT_EQ(LookupSearch(sorted, "NOME", "=", "B", TCaseMode::Exact),
              (Lines{"SELECT * FROM (", "SELECT NOME FROM T", ")", kWhereComment, "WHERE \"NOME\" = 'B' ",
                     kOrderByComment, "ORDER BY \"CO\"\"D\""}));
}

TEST(SqlRewrite, FilterCommandAndSortText) {
    EXPECT_EQ(FilterCommand("SELECT * FROM T\n", "", "", false), "SELECT * FROM ( SELECT * FROM T\n) X");
    EXPECT_EQ(FilterCommand("SELECT * FROM T\n", "", "", true),
              "SELECT * FROM ( SELECT * FROM T\n) X where 1 = 0");
    EXPECT_EQ(FilterCommand("S\n", "(\"A\" = 1)", "NOME", true),
              "SELECT * FROM ( S\n) X where (\"A\" = 1) and 1 = 0\n/* Clausula ORDER BY */\n order by NOME");

    struct Cond {
        const char* memo;
        const char* extra;
        const char* out;
    };
    const Cond conds[] = {{"A", "B", "(A) AND (B)"}, {"A", " ", "(A)"}, {"", "B", "(B)"}, {" ", "", ""}};
    for (const auto& c : conds)
        EXPECT_EQ(FilterCondition(c.memo, c.extra), c.out);

    EXPECT_EQ(SortText({"NOME", "DATA desc"}), "NOME,\"DATA\" desc");
    EXPECT_EQ(SortText({"A B", "DATA desc", "C desc"}), "\"A B\",\"DATA\" desc,\"C\" desc");
    EXPECT_EQ(SortText({}), "");
}

TEST(SqlRewrite, TypedCriterionIsParsedAndWrittenAgain) {
    struct Case {
        const char* typed;
        const char* out; // nullptr: refused
    };
    const Case cases[] = {
        {" \"NOME\" = 'O''BRIEN'", "\"NOME\" = 'O''BRIEN'"},
        {"codigo>=10 AND ( nome like 'A%' OR NOME IS NOT NULL )",
         "\"CODIGO\" >= 10 AND (\"NOME\" LIKE 'A%' OR \"NOME\" IS NOT NULL)"},
        {" \"DATA\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('29/02/2024','DD-MM-YYYY')",
         "\"DATA\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('29/02/2024', 'DD-MM-YYYY')"},
        {"NOT CODIGO IN (1, -2.5,3) and codigo != 4", "NOT \"CODIGO\" IN (1, -2.5, 3) AND \"CODIGO\" != 4"},
        {"", ""},
        // what users type: calls, arithmetic, columns on both sides, dates
        {"upper(nome) like 'A%' or substr(nome, 1, 2) in ('AB', 'CD')",
         "UPPER(\"NOME\") LIKE 'A%' OR SUBSTR(\"NOME\", 1, 2) IN ('AB', 'CD')"},
        {"trunc(data) >= sysdate - 30 and nvl(codigo, 0) * 2 > codigo + 1",
         "TRUNC(\"DATA\") >= SYSDATE - 30 AND NVL(\"CODIGO\", 0) * 2 > \"CODIGO\" + 1"},
        {"DATA BETWEEN TO_DATE('01/01/2024', 'DD/MM/YYYY') AND SYSDATE AND X.NOME IS NULL",
         "\"DATA\" BETWEEN TO_DATE('01/01/2024', 'DD/MM/YYYY') AND SYSDATE AND X.\"NOME\" IS NULL"},
        {"NOME = 'a' || 'b'", "\"NOME\" = 'a' || 'b'"},
        {"NOME LIKE CODIGO", "\"NOME\" LIKE \"CODIGO\""},
        {"1 = 1", "1 = 1"},
        // not one expression over the columns
        {"NOME = 'x'; DELETE FROM T", nullptr},
        {"NOME = 'x' -- comment", nullptr},
        {"NOME = 'x' /* c */", nullptr},
        {"NOME = (SELECT MAX(NOME) FROM T)", nullptr},
        {"DROP TABLE T", nullptr},
        {"NOME = :senha", nullptr},
        {"CODIGO = DURNA.SQ_X.NEXTVAL", nullptr},
        {"DURNA.PKG_DURNA.GET_EMPRESA = 1", nullptr},
        {"SENHA = 'x'", nullptr},
        {"NOME = OTHER", nullptr},
        {"NOME = 'open", nullptr},
        {"NOME = 'a' NOME", nullptr},
        {"(NOME = 'a'", nullptr},
    };
    for (const auto& c : cases) {
        if (c.out) {
            EXPECT_EQ(ParseCriterion(c.typed, kFields), c.out) << c.typed;
        } else {
            EXPECT_THROW(ParseCriterion(c.typed, kFields), ECriterioInvalido) << c.typed;
        }
    }
}

TEST(SqlRewrite, ValuesByFieldKind) {
    struct Case {
        const char* value;
        TFieldKind kind;
        const char* out; // nullptr: refused
    };
    const Case cases[] = {
        {"O'BRIEN", TFieldKind::Text, "'O''BRIEN'"},
        {"5/3/2024", TFieldKind::Date, "TO_DATE('05/03/2024','DD-MM-YYYY')"},
        {"31/02/2024", TFieldKind::Date, nullptr},
        {"2024-03-05", TFieldKind::Date, nullptr},
        {"10,5", TFieldKind::Other, "10.5"},
        {"-3", TFieldKind::Other, "-3"},
        {"1 OR 1=1", TFieldKind::Other, nullptr},
    };
    for (const auto& c : cases) {
        if (c.out)
            EXPECT_EQ(FormatValue(c.value, c.kind, "F"), c.out) << c.value;
        else if (c.kind == TFieldKind::Date)
            EXPECT_THROW(FormatValue(c.value, c.kind, "F"), EDataInvalida) << c.value;
        else
            EXPECT_THROW(FormatValue(c.value, c.kind, "F"), ECriterioInvalido) << c.value;
    }
}

TEST(SqlRewrite, SecondBuilderCriteriaRows) {
    const Lines sql{"SELECT * FROM T", kWhereComment, "WHERE OLD = 1", kOrderByComment, "ORDER BY \"NOME\""};
    struct Case {
        const char* name;
        std::vector<TCriterioRow> rows;
        Lines filtered; // after the head "SELECT * FROM T"
    };
    const Case cases[] = {
        {"no rows drops the filter", {}, {}},
        {"every operator",
         {{"", "NOME", "IGUAL", " O'BRIEN ", ""},
          {"E", "CODIGO", "MAIOR IGUAL", "10", ""},
          {"OU", "NOME", "CONTENDO", "a'b", ""},
          {"E", "CODIGO", "INICIADO", "12", ""},
          {"E", "DATA", "ENTRE", "01/01/2024", "31/01/2024"},
          {"E", "CODIGO", "DENTRO", "1, 2,3", ""},
          {"E", "NOME", "DENTRO", "'A','B''C', D", ""},
          {"E", "NOME", "NULO", "", ""},
          {"E", "NOME", "FINALIZADO", "z", ""},
          {"E", "CODIGO", "DIFERENTE", "0", ""}},
         {kWhereComment, "WHERE ", "  \"NOME\" = 'O''BRIEN'", "AND  \"CODIGO\" >= 10",
          "OR  \"NOME\" LIKE '%a''b%'", "AND  \"CODIGO\" LIKE '12%'",
          "AND  \"DATA\" BETWEEN TO_DATE('01/01/2024','DD-MM-YYYY') AND TO_DATE('31/01/2024','DD-MM-YYYY')",
          "AND  \"CODIGO\" IN (1,2,3)", "AND  \"NOME\" IN ('A','B''C','D')", "AND  \"NOME\" IS NULL ",
          "AND  \"NOME\" LIKE '%z'", "AND  \"CODIGO\" <> 0"}},
    };
    for (const auto& c : cases) {
        const TFilter2Statement st = BuildFilter2(sql, c.rows, kFields);
        Lines expected{"SELECT * FROM T"};
        expected.insert(expected.end(), c.filtered.begin(), c.filtered.end());
        EXPECT_EQ(st.Filtered, expected) << c.name;
        EXPECT_EQ(st.OrderBy, (Lines{kOrderByComment, "ORDER BY \"NOME\""})) << c.name;
        EXPECT_EQ(st.Test.back(), c.rows.empty() ? "WHERE 1 = 0" : "AND 1 = 0") << c.name;
        Lines result = expected;
        result.push_back(kOrderByComment);
        result.push_back("ORDER BY \"NOME\"");
        EXPECT_EQ(st.Result(), result) << c.name;
    }

    struct Bad {
        TCriterioRow row;
        bool date;
    };
    const Bad refused[] = {
        {{"", "DATA", "ENTRE", "01/01/2024", "32/01/2024"}, true},
        {{"", "CODIGO", "IGUAL", "1) OR (1=1", ""}, false},
        {{"", "CODIGO", "DENTRO", "1) UNION SELECT SENHA FROM USUARIO --", ""}, false},
        {{"", "NOME", "DENTRO", "'A', 'B", ""}, false},
        {{"", "SENHA", "IGUAL", "x", ""}, false},
        {{"", "NOME", "IGUAL; DROP", "x", ""}, false},
    };
    for (const auto& b : refused) {
        if (b.date)
            EXPECT_THROW(BuildFilter2(sql, {b.row}, kFields), EDataInvalida) << b.row.Valor1;
        else
            EXPECT_THROW(BuildFilter2(sql, {b.row}, kFields), ECriterioInvalido) << b.row.Valor1;
    }
    EXPECT_THROW(BuildFilter2(sql, {{"", "NOME", "NULO", "", ""}, {"XOR", "NOME", "NULO", "", ""}}, kFields),
                 ECriterioInvalido);
}

TEST(SqlRewrite, RefreshStatement) {
    EXPECT_EQ(RefreshStatement("SELECT * FROM T\n", "CODIGO"),
              (Lines{"SELECT * FROM ( SELECT * FROM T", " )", " WHERE CODIGO = :pChaveUnica"}));
    EXPECT_THROW(RefreshStatement("SELECT 1 FROM DUAL", "A = 1 OR 1"), rtl::Exception);
}

// A megabyte of typed text is refused or kept without running out of stack.
TEST(SqlRewrite, LongInputIsScannedWithoutRecursion) {
    const std::string digits(1 << 20, '7');
    EXPECT_EQ(FormatValue(digits, TFieldKind::Other, "F"), digits);
    EXPECT_THROW(FormatValue("1/1/" + digits, TFieldKind::Date, "F"), EDataInvalida);
    EXPECT_THROW(FormatValue(digits + "/1/2024", TFieldKind::Date, "F"), EDataInvalida);
    const std::string name(1 << 20, 'N');
    EXPECT_EQ(SortText({name + " desc"}), "\"" + name + "\" desc");
    EXPECT_EQ(SortText({name + " x"}), "\"" + name + " x\"");
    EXPECT_EQ(RefreshStatement("SELECT 1 FROM DUAL", name).back(), " WHERE " + name + " = :pChaveUnica");
    EXPECT_THROW(RefreshStatement("SELECT 1 FROM DUAL", name + " "), rtl::Exception);
}
