#pragma once
// Tokens of Oracle SQL and PL/SQL. String literals, quoted names and
// comments come out whole, so nothing downstream ever looks at raw text.
#include <string>
#include <vector>

namespace db::sqlite {

enum class Tok { Ident, QIdent, String, Number, Bind, Op, Comment, End };

struct Token {
    Tok kind = Tok::End;
    std::string text; // Ident: upper case; QIdent/String: content; Bind: name upper case; Comment: whole
    std::string raw;  // as written
    size_t pos = 0;
    bool Is(const char* s) const { return (kind == Tok::Ident || kind == Tok::Op) && text == s; }
    bool IsWord() const { return kind == Tok::Ident || kind == Tok::QIdent; }
};

// Raises EngineError on an unterminated literal or a character SQL has no use for.
std::vector<Token> Tokenize(const std::string& sql);

// Helpers for emitting SQLite text.
std::string QuoteIdent(const std::string& name);
std::string QuoteString(const std::string& text);

} // namespace db::sqlite
