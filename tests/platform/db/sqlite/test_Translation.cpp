// The translation keeps what it must keep (literals, quoted names, comments,
// program tags) and the encodings between copies of the driver lose nothing.
#include <gtest/gtest.h>

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Lexer.h"
#include "platform/db/sqlite/Values.h"

using namespace db::sqlite;
using rtl::Variant;

namespace {

TEST(Lexer, LiteralsNamesAndCommentsComeOutWhole) {
    struct Case {
        const char* sql;
        std::vector<std::pair<Tok, std::string>> tokens;
    } cases[] = {
        {"select 'it''s -- no comment' from dual",
         {{Tok::Ident, "SELECT"},
          {Tok::String, "it's -- no comment"},
          {Tok::Ident, "FROM"},
          {Tok::Ident, "DUAL"}}},
        {"/*PRG# 6773*/ \"Nome Misto\" || :p_1",
         {{Tok::Comment, "/*PRG# 6773*/"}, {Tok::QIdent, "Nome Misto"}, {Tok::Op, "||"}, {Tok::Bind, "P_1"}}},
        {"x:=1; y => :2 -- fim\n",
         {{Tok::Ident, "X"},
          {Tok::Op, ":="},
          {Tok::Number, "1"},
          {Tok::Op, ";"},
          {Tok::Ident, "Y"},
          {Tok::Op, "=>"},
          {Tok::Bind, "2"},
          {Tok::Comment, "-- fim"}}},
        {"q'[a 'b' c]' N'ç' 1.5e3 .5 a.b@link",
         {{Tok::String, "a 'b' c"},
          {Tok::String, "ç"},
          {Tok::Number, "1.5e3"},
          {Tok::Number, ".5"},
          {Tok::Ident, "A"},
          {Tok::Op, "."},
          {Tok::Ident, "B"},
          {Tok::Op, "@"},
          {Tok::Ident, "LINK"}}},
        {"':x' ':=' ", {{Tok::String, ":x"}, {Tok::String, ":="}}},
    };
    for (const auto& c : cases) {
        std::vector<Token> t = Tokenize(c.sql);
        ASSERT_EQ(t.size(), c.tokens.size() + 1) << c.sql;
        for (size_t i = 0; i < c.tokens.size(); ++i) {
            EXPECT_EQ(t[i].kind, c.tokens[i].first) << c.sql << " #" << i;
            EXPECT_EQ(t[i].text, c.tokens[i].second) << c.sql << " #" << i;
        }
        EXPECT_EQ(t.back().kind, Tok::End);
    }
}

TEST(Lexer, UnterminatedTextIsAnOracleError) {
    struct Case {
        const char* sql;
        const char* error;
    } cases[] = {{"select 'abc", "ORA-01756"},
                 {"select \"abc", "ORA-01740"},
                 {"/* x", "ORA-01742"},
                 {"select ` from dual", "ORA-00911"}};
    for (const auto& c : cases) {
        try {
            Tokenize(c.sql);
            ADD_FAILURE() << c.sql;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Message.rfind(c.error, 0), 0u) << e.Message;
        }
    }
}

TEST(Translation, KeepsTagsLiteralsAndQuotedNames) {
    auto conn = db::driver::Open(":memory:");
    conn->Execute("CREATE TABLE DURNA.T (ID NUMBER(5), \"Nome\" VARCHAR2(10))");
    std::string sql =
        conn->TranslateSql("/*PRG# 6773*/ SELECT \"Nome\" || '/*x*/ '' ?1' FROM durna.t WHERE id = :id "
                           "-- fim");
    EXPECT_NE(sql.find("/*PRG# 6773*/"), std::string::npos) << sql;
    EXPECT_NE(sql.find("'/*x*/ '' ?1'"), std::string::npos) << sql;
    EXPECT_NE(sql.find("\"Nome\""), std::string::npos) << sql;
    EXPECT_NE(sql.find("\"DURNA.T\""), std::string::npos) << sql;
    EXPECT_NE(sql.find("/* fim */"), std::string::npos) << sql;
    EXPECT_EQ(conn->TranslateSql("BEGIN NULL; END;"), "");
}

TEST(Values, EncodingsRoundTrip) {
    std::vector<Variant> values{Variant(),
                                Variant(42),
                                Variant(-1.25),
                                Variant("tab\there\nnew"),
                                Variant::DateTime(45322.5),
                                Variant(true),
                                Variant(std::string("\0x", 2))};
    std::string blob = EncodeValues(values);
    std::vector<Variant> back = DecodeValues(blob.data(), blob.size());
    ASSERT_EQ(back.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(back[i].Type(), values[i].Type()) << i;
        EXPECT_TRUE(back[i] == values[i]) << i;
    }
    EXPECT_TRUE(DecodeValues(blob.data(), blob.size() / 2).size() < values.size()); // cut short: no crash

    Routine r;
    r.name = "DURNA.PKG.X";
    r.kind = RoutineKind::Procedure;
    r.resultType = "DATE";
    r.params = {{"P_A", ParamMode::In, true, Variant("a\tb")},
                {"P_B", ParamMode::InOut, false, {}},
                {"P_C", ParamMode::Out, true, Variant::DateTime(1.5)}};
    r.tableColumns = {"C1", "C\t2"};
    Routine d;
    ASSERT_TRUE(DecodeSignature(EncodeSignature(r), d));
    EXPECT_EQ(d.name, r.name);
    EXPECT_EQ(d.kind, r.kind);
    EXPECT_EQ(d.resultType, "DATE");
    ASSERT_EQ(d.params.size(), 3u);
    EXPECT_EQ(d.params[0].defaultValue.AsString(), "a\tb");
    EXPECT_EQ(d.params[1].mode, ParamMode::InOut);
    EXPECT_FALSE(d.params[1].hasDefault);
    EXPECT_EQ(d.params[2].defaultValue.Type(), rtl::VarType::DateTime);
    EXPECT_EQ(d.tableColumns, r.tableColumns);
}

} // namespace
