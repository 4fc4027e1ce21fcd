#include "platform/db/sqlite/Condition.h"

#include <set>

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/Lexer.h"

namespace db::sqlite {

namespace {

EngineError Refused(const std::string& why) {
    return EngineError(900, ErrorText(900, "invalid condition: " + why));
}

// Words that start a statement of their own.
bool StatementWord(const std::string& w) {
    static const std::set<std::string> words = {
        "SELECT", "WITH",     "INSERT", "UPDATE", "DELETE", "MERGE",   "CREATE",  "DROP",
        "ALTER",  "TRUNCATE", "GRANT",  "REVOKE", "BEGIN",  "DECLARE", "COMMIT",  "ROLLBACK",
        "EXEC",   "EXECUTE",  "CALL",   "LOCK",   "SET",    "ANALYZE", "COMMENT", "SAVEPOINT"};
    return words.count(w) > 0;
}

// Words after which a parenthesis opens a list or a group, not a call.
bool Keyword(const std::string& w) {
    static const std::set<std::string> words = {"IN",   "AND",  "OR",   "NOT",  "BETWEEN", "LIKE",  "IS",
                                                "THEN", "ELSE", "WHEN", "CASE", "EXISTS",  "ESCAPE"};
    return words.count(w) > 0;
}

} // namespace

std::string CheckCondition(const std::string& condition, const std::vector<ConditionColumn>& columns) {
    std::vector<Token> toks = Tokenize(condition);
    std::set<std::string> names;
    for (const auto& c : columns)
        names.insert(c.name);
    std::string out;
    bool spaceBefore = false;
    for (size_t i = 0; i < toks.size() && toks[i].kind != Tok::End; ++i) {
        const Token& t = toks[i];
        if (t.kind == Tok::Comment)
            throw Refused("a comment");
        if (t.kind == Tok::Bind)
            throw Refused("a parameter (" + t.raw + ")");
        if (t.Is(";"))
            throw Refused("more than one statement");
        if (t.kind == Tok::Ident && StatementWord(t.text))
            throw Refused("a statement inside (" + t.text + ")");
        if (t.kind == Tok::Ident && (t.text == "NEXTVAL" || t.text == "CURRVAL"))
            throw Refused("a sequence");
        std::string piece;
        switch (t.kind) {
        case Tok::Ident:
            piece = names.count(t.text) && !(i + 1 < toks.size() && toks[i + 1].Is("(")) ? QuoteIdent(t.text)
                                                                                         : t.text;
            break;
        case Tok::QIdent:
            piece = QuoteIdent(t.text);
            break;
        case Tok::String:
            piece = QuoteString(t.text);
            break;
        default:
            piece = t.raw;
        }
        // a function's parenthesis and a sign stay with what they belong to
        bool call = t.Is("(") && i > 0 && toks[i - 1].IsWord() && !Keyword(toks[i - 1].text);
        bool tight = t.Is(")") || t.Is(",") || t.Is(".") || (i > 0 && toks[i - 1].Is(".")) || call;
        if (!out.empty() && spaceBefore && !tight)
            out += ' ';
        out += piece;
        bool sign =
            (t.Is("-") || t.Is("+")) && (i == 0 || toks[i - 1].kind == Tok::Op
                                             ? !toks[i - 1].Is(")")
                                             : toks[i - 1].kind == Tok::Ident && Keyword(toks[i - 1].text));
        spaceBefore = !t.Is("(") && !t.Is(".") && !sign;
    }
    if (out.empty())
        return out;
    // The columns as a table of their own: the translator and SQLite then
    // refuse what is not one expression over them.
    auto conn = sqlite::Open(":memory:");
    std::string ddl;
    for (const auto& c : columns)
        ddl += (ddl.empty() ? "" : ", ") + QuoteIdent(c.name) + " " +
               (c.kind == ColumnKind::Text   ? "VARCHAR2(4000)"
                : c.kind == ColumnKind::Date ? "DATE"
                                             : "NUMBER");
    conn->Execute("CREATE TABLE CRITERIO (" + (ddl.empty() ? std::string("\"ROWID$\" NUMBER") : ddl) + ")");
    conn->Prepare("SELECT 1 FROM CRITERIO X WHERE " + out);
    return out;
}

} // namespace db::sqlite
