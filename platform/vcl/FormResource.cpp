/*
 * Turns the text of a form resource into a tree of objects, properties and values, and writes such
 * a tree back as text. Reading is one pass of recursive descent straight over the characters: an
 * object reads its properties and nested objects, and a property reads its value, which may hold
 * further values or properties. These steps share one position and one line counter, and the first
 * error ends the read with an exception naming the resource and line. Writing walks the tree in
 * the same shape and produces the syntax that the reader accepts.
 */
#include "platform/vcl/FormResource.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace vcl {

namespace {

namespace Texts {
constexpr const char* kEndOfText = "unexpected end of the resource";
constexpr const char* kExpected = "expected ";
constexpr const char* kBadChar = "unexpected character ";
constexpr const char* kBadNumber = "invalid number ";
constexpr const char* kBadCharCode = "invalid character code #";
constexpr const char* kTooDeep = "components nested too deeply";
constexpr const char* kTrailing = "text after the last end";
} // namespace Texts

// Bounds the recursion, so deeply nested input ends in an error rather than a stack overflow. The
// root is depth 0 and a property's value starts at its object's depth, so lists and collections
// draw on the same allowance as nested objects.
constexpr int kMaxDepth = 64;

// The cast matters here and in the other character tests: the ctype functions are undefined for
// negative values, which bytes of UTF-8 text can be where char is signed.
bool IdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// The dot counts as part of a name, so a property such as Font.Size is read as a single name.
bool IdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Expects a code point that String has already checked, so the last branch never needs more than
// four bytes. For example 233 (0xE9) takes the second branch: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29
// gives 0xA9.
void AppendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class TParser {
public:
    TParser(std::string_view text, const std::string& resource) : s_(text), resource_(resource) {}

    // Only blanks and // comments may follow the root's end.
    TResObject Root() {
        TResObject root = Object(0);
        Skip();
        if (pos_ < s_.size())
            Fail(Texts::kTrailing);
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { ResourceError(resource_, line_, message); }

    // The only place that passes a line break, so line_ stays right as long as no other method
    // steps over one. The comment branch stops at the break and leaves it for the next round to
    // count.
    void Skip() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                while (pos_ < s_.size() && s_[pos_] != '\n')
                    ++pos_;
            } else {
                break;
            }
        }
    }
    // Skips blanks and comments first, so pos_ then stands on the returned character. '\0' stands
    // for the end of the text.
    char Peek() {
        Skip();
        return pos_ < s_.size() ? s_[pos_] : '\0';
    }
    void Expect(char c) {
        if (Peek() != c)
            Fail(std::string(Texts::kExpected) + "'" + c + "'" + Found());
        ++pos_;
    }
    // Does not skip anything itself: callers have just used Peek or AtWord, so pos_ is already on
    // the offending character.
    std::string Found() {
        if (pos_ >= s_.size())
            return " at the end of the resource";
        return std::string(" but found '") + s_[pos_] + "'";
    }
    std::string Ident() {
        if (!IdentStart(Peek()))
            Fail(std::string(Texts::kExpected) + "a name" + Found());
        size_t start = pos_;
        while (pos_ < s_.size() && IdentChar(s_[pos_]))
            ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }
    // Looks ahead without consuming the word; callers advance past it themselves. Only the text is
    // lowered, so `word` must be given in lower case. A name character after the match rejects it,
    // so a property called EndColor is not taken for `end`.
    bool AtWord(std::string_view word) {
        Skip();
        if (s_.size() - pos_ < word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s_[pos_ + i])) != word[i])
                return false;
        return pos_ + word.size() == s_.size() || !IdentChar(s_[pos_ + word.size()]);
    }

    TResObject Object(int depth) {
        if (depth > kMaxDepth)
            Fail(Texts::kTooDeep);
        TResObject o;
        Skip();
        o.Line = line_;
        if (AtWord("inherited"))
            o.Inherited = true;
        else if (!AtWord("object"))
            Fail(std::string(Texts::kExpected) + "object or inherited" + Found());
        // Consumes the keyword, which AtWord only looked at.
        Ident();
        std::string first = Ident();
        // The colon decides what the first name meant: `object L: TLabel` gives Name L and
        // ClassName TLabel, while `object TLabel` gives the class and leaves Name empty.
        if (Peek() == ':') {
            ++pos_;
            o.Name = first;
            o.ClassName = Ident();
        } else {
            o.ClassName = first;
        }
        // Properties and nested objects may alternate in the text, but they go to separate lists,
        // so their order relative to each other is not kept. The keywords must be tested before
        // Prop, which would otherwise read them as property names.
        for (;;) {
            if (pos_ >= s_.size() || Peek() == '\0')
                Fail(Texts::kEndOfText);
            if (AtWord("end")) {
                pos_ += 3;
                return o;
            }
            if (AtWord("object") || AtWord("inherited")) {
                o.Children.push_back(Object(depth + 1));
                continue;
            }
            o.Props.push_back(Prop(depth));
        }
    }

    TResProp Prop(int depth) {
        TResProp p;
        Skip();
        p.Line = line_;
        p.Name = Ident();
        Expect('=');
        p.Value = Value(depth);
        return p;
    }

    // The first character alone settles the kind of value.
    TResValue Value(int depth) {
        if (depth > kMaxDepth)
            Fail(Texts::kTooDeep);
        TResValue v;
        char c = Peek();
        if (c == '\'' || c == '#') {
            v.Kind = TResValue::String;
            v.Text = String();
            // A plus sign joins string pieces, usually across lines: 'ab' + 'cd' becomes abcd.
            // Skip is needed before the next piece because String looks at the current character
            // directly.
            while (Peek() == '+') {
                ++pos_;
                Skip();
                v.Text += String();
            }
        } else if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            Number(v);
        } else if (c == '[') {
            ++pos_;
            v.Kind = TResValue::Set;
            // Each name after the first needs a comma before it, so [a, b] and [] are accepted,
            // but [a,] fails because a name must follow the comma.
            while (Peek() != ']') {
                if (!v.Names.empty())
                    Expect(',');
                v.Names.push_back(Ident());
            }
            ++pos_;
        } else if (c == '(') {
            ++pos_;
            v.Kind = TResValue::List;
            // List items have no separator but blanks, and each may be any kind of value,
            // including another list.
            while (Peek() != ')') {
                if (pos_ >= s_.size())
                    Fail(Texts::kEndOfText);
                v.Items.push_back(Value(depth + 1));
            }
            ++pos_;
        } else if (c == '<') {
            ++pos_;
            v.Kind = TResValue::Collection;
            while (Peek() != '>') {
                if (!AtWord("item"))
                    Fail(std::string(Texts::kExpected) + "item" + Found());
                TResItem item;
                item.Line = line_;
                pos_ += 4;
                while (!AtWord("end")) {
                    if (pos_ >= s_.size())
                        Fail(Texts::kEndOfText);
                    item.Props.push_back(Prop(depth + 1));
                }
                pos_ += 3;
                v.Entries.push_back(std::move(item));
            }
            ++pos_;
        } else if (c == '{') {
            ++pos_;
            v.Kind = TResValue::Binary;
            // The hex digits are kept as text, with the blanks and line breaks between them
            // dropped.
            while (Peek() != '}') {
                if (!std::isxdigit(static_cast<unsigned char>(s_[pos_])))
                    Fail(std::string(Texts::kBadChar) + "'" + s_[pos_] + "'");
                v.Text += s_[pos_++];
            }
            ++pos_;
        } else if (IdentStart(c)) {
            v.Kind = TResValue::Ident;
            v.Text = Ident();
        } else if (c == '\0') {
            Fail(Texts::kEndOfText);
        } else {
            Fail(std::string(Texts::kBadChar) + "'" + c + "'");
        }
        return v;
    }

    // Quoted runs and #nnn characters, side by side: 'a'#13#10'b'.
    std::string String() {
        std::string out;
        bool any = false;
        for (;;) {
            // Pieces must touch: a blank ends the string, since nothing is skipped between them.
            if (pos_ < s_.size() && s_[pos_] == '\'') {
                ++pos_;
                for (;;) {
                    // A line break inside quotes is an error, which also keeps the line count
                    // correct.
                    if (pos_ >= s_.size() || s_[pos_] == '\n')
                        Fail(std::string(Texts::kExpected) + "' to close the string");
                    if (s_[pos_] == '\'') {
                        // A doubled quote stands for one quote, so 'it''s' gives it's. This has to
                        // be tested before the quote is taken as the closing one.
                        if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
                            out += '\'';
                            pos_ += 2;
                            continue;
                        }
                        ++pos_;
                        break;
                    }
                    out += s_[pos_++];
                }
                any = true;
            } else if (pos_ < s_.size() && s_[pos_] == '#') {
                ++pos_;
                size_t start = pos_;
                while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])))
                    ++pos_;
                std::string digits(s_.substr(start, pos_ - start));
                // Seven digits hold the largest code point, 1114111, and keep the conversion below
                // from overflowing.
                if (digits.empty() || digits.size() > 7)
                    Fail(Texts::kBadCharCode + digits);
                unsigned long cp = std::strtoul(digits.c_str(), nullptr, 10);
                // Surrogate halves have no UTF-8 form, so a character above 0xFFFF has to be
                // written as one code, not as a pair.
                if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                    Fail(Texts::kBadCharCode + digits);
                AppendUtf8(out, cp);
                any = true;
            } else {
                break;
            }
        }
        // Tells the valid empty string '' from no string at all, as in 'a' + 5.
        if (!any)
            Fail(std::string(Texts::kExpected) + "a string" + Found());
        return out;
    }

    // Takes the whole run of letters, digits and dots before judging it, so 12abc is one invalid
    // number rather than 12 followed by a name.
    void Number(TResValue& v) {
        size_t start = pos_;
        if (s_[pos_] == '-' || s_[pos_] == '+')
            ++pos_;
        bool hex = pos_ < s_.size() && s_[pos_] == '$';
        if (hex)
            ++pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
            ++pos_;
        std::string text(s_.substr(start, pos_ - start));
        // The digits after the sign and the hex mark, taken whole rather than erased from the front.
        size_t skip = 0;
        bool negative = false;
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
            negative = text[0] == '-';
            skip = 1;
        }
        if (hex)
            ++skip;
        const std::string digits = text.substr(skip);
        if (digits.empty())
            Fail(Texts::kBadNumber + text);
        // The conversion functions set errno on failure but do not clear it on success, so an old
        // value would look like an error.
        errno = 0;
        char* end = nullptr;
        // Hex is ruled out first because E is a hex digit: $1E is the integer 30, not a real. For
        // reals the conversion only validates; the value is stored as its original text, sign
        // included.
        if (!hex && digits.find_first_of(".eE") != std::string::npos) {
            std::strtod(digits.c_str(), &end);
            if (*end != '\0' || errno != 0)
                Fail(Texts::kBadNumber + text);
            v.Kind = TResValue::Real;
            v.Text = text;
            return;
        }
        unsigned long long n = std::strtoull(digits.c_str(), &end, hex ? 16 : 10);
        // Hex is limited to 32 bits and decimal to the largest signed 64-bit value, so the
        // conversions and the negation below cannot overflow.
        if (*end != '\0' || errno != 0 || n > (hex ? 0xFFFFFFFFull : 0x7FFFFFFFFFFFFFFFull))
            Fail(Texts::kBadNumber + text);
        v.Kind = TResValue::Integer;
        // $FF000005 is a system colour: the 32 bits as the platform stores them.
        long long value = hex ? static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(n)))
                              : static_cast<long long>(n);
        // $FF000005 arrives here as -16777211, and -$10 becomes -16.
        v.Int = negative ? -value : value;
    }

    std::string_view s_;
    // A reference, like the view above: the text and the name must both outlive the parser.
    const std::string& resource_;
    size_t pos_ = 0;
    int line_ = 1;
};

// The inverse of String. Control characters are written outside the quotes, so a, CR, LF, b
// becomes 'a'#13#10'b'; quotes are doubled and bytes from 128 up pass unchanged. The empty string
// needs its own case, as the loop would write nothing and the reader would reject that.
std::string QuoteString(const std::string& s) {
    if (s.empty())
        return "''";
    std::string out;
    bool open = false;
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (u < 32) {
            if (open) {
                out += '\'';
                open = false;
            }
            out += '#' + std::to_string(u);
            continue;
        }
        if (!open) {
            out += '\'';
            open = true;
        }
        out += c;
        if (c == '\'')
            out += '\'';
    }
    if (open)
        out += '\'';
    return out;
}

void Indent(std::string& out, int depth) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

// Declared ahead because a collection's items hold properties, whose values come back to
// WriteValue.
void WriteProps(std::string& out, const std::vector<TResProp>& props, int depth);

// `depth` is the indentation of the line the value starts on; list items go one level deeper and
// an item's properties two. Integers are written in decimal, so a value read as $10 comes back as
// 16.
void WriteValue(std::string& out, const TResValue& v, int depth) {
    switch (v.Kind) {
    case TResValue::Ident:
    case TResValue::Real:
        out += v.Text;
        break;
    case TResValue::String:
        out += QuoteString(v.Text);
        break;
    case TResValue::Integer:
        out += std::to_string(v.Int);
        break;
    case TResValue::Set:
        out += '[';
        for (size_t i = 0; i < v.Names.size(); ++i)
            out += (i ? ", " : "") + v.Names[i];
        out += ']';
        break;
    case TResValue::List:
        out += '(';
        for (const TResValue& item : v.Items) {
            out += '\n';
            Indent(out, depth + 1);
            WriteValue(out, item, depth + 1);
        }
        out += ')';
        break;
    case TResValue::Collection:
        out += '<';
        for (const TResItem& item : v.Entries) {
            out += '\n';
            Indent(out, depth + 1);
            out += "item\n";
            WriteProps(out, item.Props, depth + 2);
            Indent(out, depth + 1);
            out += "end";
        }
        out += '>';
        break;
    case TResValue::Binary:
        out += '{' + v.Text + '}';
        break;
    }
}

void WriteProps(std::string& out, const std::vector<TResProp>& props, int depth) {
    for (const TResProp& p : props) {
        Indent(out, depth);
        out += p.Name + " = ";
        WriteValue(out, p.Value, depth);
        out += '\n';
    }
}

// Writes the class alone when there is no name, matching the two headings the reader accepts.
void WriteObject(std::string& out, const TResObject& o, int depth) {
    Indent(out, depth);
    out += o.Inherited ? "inherited " : "object ";
    out += o.Name.empty() ? o.ClassName : o.Name + ": " + o.ClassName;
    out += '\n';
    WriteProps(out, o.Props, depth + 1);
    for (const TResObject& c : o.Children)
        WriteObject(out, c, depth + 1);
    Indent(out, depth);
    out += "end\n";
}

} // namespace

// Lines are where a value was read, not part of it.
bool TResValue::operator==(const TResValue& o) const {
    // Items and Entries lead back into these operators, so the whole subtree is compared. Reals
    // are compared as text, so 1.5 and 1.50 differ.
    return Kind == o.Kind && Text == o.Text && Int == o.Int && Names == o.Names && Items == o.Items &&
           Entries == o.Entries;
}
bool TResProp::operator==(const TResProp& o) const {
    return Name == o.Name && Value == o.Value;
}
bool TResItem::operator==(const TResItem& o) const {
    return Props == o.Props;
}

// Must not return, since the parser's Fail is declared noreturn and relies on this throw.
void ResourceError(const std::string& resource, int line, const std::string& message) {
    throw EFormResourceError(resource + ": line " + std::to_string(line) + ": " + message);
}

// The parser lives only for this expression, so its references to the arguments do not outlast the
// call.
TResObject ParseFormResource(std::string_view text, const std::string& resource) {
    return TParser(text, resource).Root();
}

std::string WriteFormResource(const TResObject& root) {
    std::string out;
    WriteObject(out, root, 0);
    return out;
}

} // namespace vcl
