#include "platform/db/sqlite/Lexer.h"

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/OracleFunctions.h"

namespace db::sqlite {

namespace {

bool IdStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IdChar(unsigned char c) {
    return IdStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#';
}
bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Unquoted names fold as Oracle folds them, accented letters included.
std::string Upper(const std::string& s) {
    return UpperText(s);
}

char ClosingQuote(char open) {
    switch (open) {
    case '[':
        return ']';
    case '{':
        return '}';
    case '(':
        return ')';
    case '<':
        return '>';
    default:
        return open;
    }
}

} // namespace

std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> out;
    size_t i = 0, n = s.size();
    auto push = [&](Tok k, std::string text, size_t b) {
        Token t;
        t.kind = k;
        t.text = std::move(text);
        t.raw = s.substr(b, i - b);
        t.pos = b;
        out.push_back(std::move(t));
    };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t b = i;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            push(Tok::Comment, s.substr(b, i - b), b);
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            if (e == std::string::npos)
                throw EngineError(1742, ErrorText(1742, "comment not terminated properly"));
            i = e + 2;
            push(Tok::Comment, s.substr(b, i - b), b);
            continue;
        }
        // q'[...]' and N'...' literals
        if ((c == 'q' || c == 'Q') && i + 2 < n && s[i + 1] == '\'') {
            char close = ClosingQuote(s[i + 2]);
            size_t j = i + 3;
            while (j + 1 < n && !(s[j] == close && s[j + 1] == '\''))
                ++j;
            if (j + 1 >= n)
                throw EngineError(1756, ErrorText(1756, "quoted string not properly terminated"));
            std::string text = s.substr(i + 3, j - (i + 3));
            i = j + 2;
            push(Tok::String, std::move(text), b);
            continue;
        }
        if ((c == 'n' || c == 'N') && i + 1 < n && s[i + 1] == '\'') {
            ++i;
            c = '\'';
        }
        if (c == '\'') {
            std::string text;
            ++i;
            for (;;) {
                if (i >= n)
                    throw EngineError(1756, ErrorText(1756, "quoted string not properly terminated"));
                if (s[i] == '\'') {
                    if (i + 1 < n && s[i + 1] == '\'') {
                        text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            push(Tok::String, std::move(text), b);
            continue;
        }
        if (c == '"') {
            size_t e = s.find('"', i + 1);
            if (e == std::string::npos || e == i + 1)
                throw EngineError(1740, ErrorText(1740, "missing double quote in identifier"));
            std::string text = s.substr(i + 1, e - i - 1);
            i = e + 1;
            push(Tok::QIdent, std::move(text), b);
            continue;
        }
        if (Digit(static_cast<char>(c)) || (c == '.' && i + 1 < n && Digit(s[i + 1]))) {
            while (i < n && Digit(s[i]))
                ++i;
            if (i < n && s[i] == '.' && !(i + 1 < n && s[i + 1] == '.')) {
                ++i;
                while (i < n && Digit(s[i]))
                    ++i;
            }
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                size_t j = i + 1;
                if (j < n && (s[j] == '+' || s[j] == '-'))
                    ++j;
                if (j < n && Digit(s[j])) {
                    i = j;
                    while (i < n && Digit(s[i]))
                        ++i;
                }
            }
            push(Tok::Number, s.substr(b, i - b), b);
            continue;
        }
        if (IdStart(c)) {
            while (i < n && IdChar(static_cast<unsigned char>(s[i])))
                ++i;
            push(Tok::Ident, Upper(s.substr(b, i - b)), b);
            continue;
        }
        if (c == ':' && i + 1 < n && (IdChar(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '"')) {
            ++i;
            std::string name;
            if (s[i] == '"') {
                size_t e = s.find('"', i + 1);
                if (e == std::string::npos)
                    throw EngineError(1740, ErrorText(1740, "missing double quote in identifier"));
                name = Upper(s.substr(i + 1, e - i - 1));
                i = e + 1;
            } else {
                while (i < n && IdChar(static_cast<unsigned char>(s[i])))
                    ++i;
                name = Upper(s.substr(b + 1, i - b - 1));
            }
            push(Tok::Bind, std::move(name), b);
            continue;
        }
        static const char* twoChar[] = {"||", ":=", "=>", "<>", "!=", "^=", "<=", ">=", ".."};
        bool matched = false;
        if (i + 1 < n) {
            for (const char* op : twoChar) {
                if (s[i] == op[0] && s[i + 1] == op[1]) {
                    i += 2;
                    std::string t = op;
                    if (t == "^=")
                        t = "!=";
                    push(Tok::Op, t, b);
                    matched = true;
                    break;
                }
            }
        }
        if (matched)
            continue;
        if (std::string("()+-*/,;.=<>@%|:").find(static_cast<char>(c)) != std::string::npos) {
            ++i;
            push(Tok::Op, std::string(1, static_cast<char>(c)), b);
            continue;
        }
        throw EngineError(911, ErrorText(911, "invalid character"));
    }
    Token end;
    end.kind = Tok::End;
    end.pos = n;
    out.push_back(end);
    return out;
}

std::string QuoteIdent(const std::string& name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + "\"";
}

std::string QuoteString(const std::string& text) {
    std::string r = "'";
    for (char c : text) {
        if (c == '\'')
            r += '\'';
        r += c;
    }
    return r + "'";
}

} // namespace db::sqlite
