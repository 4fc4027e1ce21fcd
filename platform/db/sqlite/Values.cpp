/*
 * Carries values between the program's Variant and SQLite, and writes them as SQL literals, as a
 * length-prefixed byte list and, for routines, as tab-separated signature lines. Binding and
 * returning a function result pick the same storage for a value, and reading turns both text and
 * blobs back into strings. SQLite keeps no date type, so a date travels as a plain number and
 * becomes a date again when the caller of the column reader says so. The byte list and the
 * signature share one set of type letters and one text form per value, so the encoding and
 * decoding sides must change together.
 */
#include "platform/db/sqlite/Values.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace db::sqlite {

using rtl::Variant;
using rtl::VarType;

namespace {

// Text that is not UTF-8 is bytes (a file's contents, a raw key): it is stored as a blob, so that a text
// column never holds what other readers of the database cannot decode. Reading gives the same bytes back.
bool IsUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        // Texts bound are mostly ASCII, and long ones (a whole document) are read eight bytes a step.
        if (end - p >= 8) {
            // The mask tests the top bit of eight bytes at once, so byte order does not matter.
            // memcpy is used because p may be unaligned. A word with a high bit set falls through
            // to the loop's slow path, which takes one character and tries again.
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // `more` is the number of bytes that follow the lead byte, and cp gathers the payload
        // bits. For E2 82 AC, more is 2 and cp goes 0x2, 0x82, 0x20AC.
        int more;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte (80 to BF) or F8 and above cannot start a character.
            return false;
        }
        // end - p counts the lead byte too, so more + 1 bytes must remain. This check has to come
        // before the loop reads p[i].
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // kLeast is indexed by `more`: C1 81 decodes to 0x41, below the 0x80 that a two-byte form
        // must reach, so it is refused.
        if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

} // namespace

// The index counts from 1, as SQLite numbers its parameters.
void BindVariant(sqlite3_stmt* st, int index, const Variant& v) {
    switch (v.Type()) {
    case VarType::Null:
        sqlite3_bind_null(st, index);
        break;
    case VarType::Integer:
        sqlite3_bind_int64(st, index, v.AsInteger());
        break;
    // A date is bound as its number with nothing to mark it, so ColumnVariant needs isDate to give
    // a date back.
    case VarType::Real:
    case VarType::DateTime:
        sqlite3_bind_double(st, index, v.AsFloat());
        break;
    case VarType::Boolean:
        sqlite3_bind_int(st, index, v.AsBoolean() ? 1 : 0);
        break;
    case VarType::String: {
        const std::string_view s = v.TextView();
        // An empty string is stored as NULL, as Oracle treats it; ResultVariant and SqlLiteral do
        // the same. SQLITE_TRANSIENT makes SQLite copy the bytes, since s only views v's text and
        // the statement may run after v is gone.
        if (s.empty())
            sqlite3_bind_null(st, index);
        else if (IsUtf8(s))
            sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_blob(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// The counterpart of BindVariant for the result of an SQL function. Keep the two in step, or a
// computed value would be stored differently from the same value bound as a parameter.
void ResultVariant(sqlite3_context* ctx, const Variant& v) {
    switch (v.Type()) {
    case VarType::Null:
        sqlite3_result_null(ctx);
        break;
    case VarType::Integer:
        sqlite3_result_int64(ctx, v.AsInteger());
        break;
    case VarType::Real:
    case VarType::DateTime:
        sqlite3_result_double(ctx, v.AsFloat());
        break;
    case VarType::Boolean:
        sqlite3_result_int(ctx, v.AsBoolean() ? 1 : 0);
        break;
    case VarType::String: {
        const std::string_view s = v.TextView();
        if (s.empty())
            sqlite3_result_null(ctx);
        else if (IsUtf8(s))
            sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        else
            sqlite3_result_blob(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

Variant FromValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The pointer is fetched before the length, the order SQLite advises, so that the length
        // belongs to the form just read. Passing the length keeps zero bytes inside the value.
        const char* p = static_cast<const char*>(sqlite3_value_blob(v));
        int n = sqlite3_value_bytes(v);
        if (!p || n == 0)
            return Variant();
        return Variant(std::string(p, static_cast<size_t>(n)));
    }
    default:
        return Variant();
    }
}

Variant ColumnVariant(sqlite3_stmt* st, int i, bool isDate) {
    // One column call per cell; the value is read on the statement's own thread.
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        // A column with numeric affinity stores a whole number such as 45000.0 as an integer, so a
        // date at midnight can arrive here as well as under SQLITE_FLOAT.
        if (isDate)
            return Variant::DateTime(static_cast<double>(sqlite3_value_int64(v)));
        return Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        if (isDate)
            return Variant::DateTime(sqlite3_value_double(v));
        return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const char* p = static_cast<const char*>(sqlite3_value_blob(v));
        int n = sqlite3_value_bytes(v);
        if (!p || n == 0)
            return Variant();
        return Variant(std::string(p, static_cast<size_t>(n)));
    }
    default:
        return Variant();
    }
}

std::string SqlLiteral(const Variant& v) {
    char buf[40];
    switch (v.Type()) {
    case VarType::Null:
        return "NULL";
    case VarType::Integer:
        return std::to_string(v.AsInteger());
    case VarType::Real:
    case VarType::DateTime:
        // 17 significant digits are enough to read the same double back. The longest result, with
        // sign, point and exponent, is 24 characters, well within buf.
        std::snprintf(buf, sizeof buf, "%.17g", v.AsFloat());
        return buf;
    case VarType::Boolean:
        return v.AsBoolean() ? "1" : "0";
    case VarType::String: {
        const std::string_view s = v.TextView();
        if (s.empty())
            return "NULL";
        // Bytes that are not UTF-8 become a blob literal with two hex digits each, matching the
        // blob BindVariant would store: bytes FF 0A give X'FF0A'.
        if (!IsUtf8(s)) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            std::string r = "X'";
            for (unsigned char c : s) {
                r += kHex[c >> 4];
                r += kHex[c & 15];
            }
            return r + "'";
        }
        std::string r = "'";
        for (char c : s) {
            // A quote inside the text is doubled so that it does not end the literal: it's becomes
            // 'it''s'.
            if (c == '\'')
                r += '\'';
            r += c;
        }
        return r + "'";
    }
    }
    return "NULL";
}

namespace {

// The low byte goes first whatever the machine's own order: 258 is written as 02 01 00 00.
void PutU32(std::string& out, uint32_t n) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((n >> (8 * i)) & 0xff);
}

// Moves p past the number only on success; with fewer than four bytes left, both p and n stay as
// they were.
bool GetU32(const unsigned char*& p, const unsigned char* end, uint32_t& n) {
    if (end - p < 4)
        return false;
    n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<uint32_t>(p[i]) << (8 * i);
    p += 4;
    return true;
}

// Null gives an empty text, just as an empty string does, so the text has to be kept with its
// TypeTag to tell them apart.
std::string ValueText(const Variant& v) {
    char buf[40];
    switch (v.Type()) {
    case VarType::Integer:
        return std::to_string(v.AsInteger());
    case VarType::Real:
    case VarType::DateTime:
        std::snprintf(buf, sizeof buf, "%.17g", v.AsFloat());
        return buf;
    case VarType::Boolean:
        return v.AsBoolean() ? "1" : "0";
    case VarType::String:
        return v.AsString();
    default:
        return {};
    }
}

// These letters are part of the encoded data. FromTagged must know each one, and changing a letter
// would make data already encoded read as another type.
char TypeTag(VarType t) {
    switch (t) {
    case VarType::Integer:
        return 'I';
    case VarType::Real:
        return 'R';
    case VarType::String:
        return 'S';
    case VarType::DateTime:
        return 'D';
    case VarType::Boolean:
        return 'B';
    default:
        return 'N';
    }
}

// The inverse of TypeTag and ValueText together. An unknown tag gives null, and a number's text
// that does not parse gives 0.
Variant FromTagged(char tag, const std::string& text) {
    switch (tag) {
    case 'I':
        return Variant(static_cast<long long>(std::strtoll(text.c_str(), nullptr, 10)));
    case 'R':
        return Variant(std::strtod(text.c_str(), nullptr));
    case 'D':
        return Variant::DateTime(std::strtod(text.c_str(), nullptr));
    case 'B':
        return Variant(text == "1");
    case 'S':
        return Variant(text);
    default:
        return Variant();
    }
}

// Fields of a signature line are separated by tabs; the texts escape them.
std::string Escape(const std::string& s) {
    // The backslash is escaped as well, so that a text holding a backslash followed by t is not
    // taken for a tab when read back.
    std::string r;
    for (char c : s) {
        if (c == '\\')
            r += "\\\\";
        else if (c == '\t')
            r += "\\t";
        else if (c == '\n')
            r += "\\n";
        else
            r += c;
    }
    return r;
}

std::string Unescape(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is. After any other,
        // t and n give tab and newline, and a different character stands for itself, which covers
        // the doubled backslash.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            r += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t b = 0;
    for (;;) {
        size_t e = s.find(sep, b);
        // Empty fields are kept, so positions hold: two tabs in a row give an empty field between
        // them, and an empty string gives one empty field. The result therefore has at least one
        // element, which lets DecodeSignature read f[0] unchecked.
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos)
            break;
        b = e + 1;
    }
    return out;
}

} // namespace

// Layout: the marker V1, a four-byte count, then for each value its tag, a four-byte length and
// the text. A list holding just the integer 42 takes 13 bytes: V1, 01 00 00 00, I, 02 00 00 00,
// 42.
std::string EncodeValues(const std::vector<Variant>& values) {
    std::string out = "V1";
    PutU32(out, static_cast<uint32_t>(values.size()));
    for (const auto& v : values) {
        out += TypeTag(v.Type());
        std::string text = ValueText(v);
        PutU32(out, static_cast<uint32_t>(text.size()));
        out += text;
    }
    return out;
}

std::vector<Variant> DecodeValues(const void* data, size_t size) {
    std::vector<Variant> out;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    // Six bytes are the marker and the count. A shorter or differently marked input gives an empty
    // list, the same as an encoded empty list.
    if (size < 6 || p[0] != 'V' || p[1] != '1')
        return out;
    p += 2;
    uint32_t n = 0;
    if (!GetU32(p, end, n))
        return out;
    for (uint32_t i = 0; i < n && p < end; ++i) {
        char tag = static_cast<char>(*p++);
        uint32_t len = 0;
        // The length is compared with the bytes that remain, before anything is copied. A value
        // cut short ends the reading, and the values before it are still returned.
        if (!GetU32(p, end, len) || static_cast<size_t>(end - p) < len)
            break;
        out.push_back(FromTagged(tag, std::string(reinterpret_cast<const char*>(p), len)));
        p += len;
    }
    return out;
}

// One R line for the routine, then an A line per parameter in order, then a C line per result
// column of a table function. Free texts pass through Escape; kind, mode and tags are fixed words
// that hold no separator.
std::string EncodeSignature(const Routine& r) {
    const char* kind = r.kind == RoutineKind::Function ? "F" : r.kind == RoutineKind::Procedure ? "P" : "T";
    std::string out = std::string("R\t") + kind + "\t" + Escape(r.name) + "\t" + Escape(r.resultType) + "\n";
    for (const auto& p : r.params) {
        const char* mode = p.mode == ParamMode::In ? "IN" : p.mode == ParamMode::Out ? "OUT" : "INOUT";
        // The default's tag and text are written even when there is no default, so a parameter
        // line has six fields, the number DecodeSignature asks for.
        out += "A\t" + Escape(p.name) + "\t" + mode + "\t" + (p.hasDefault ? "1" : "0") + "\t" +
               TypeTag(p.defaultValue.Type()) + "\t" + Escape(ValueText(p.defaultValue)) + "\n";
    }
    for (const auto& c : r.tableColumns)
        out += "C\t" + Escape(c) + "\n";
    return out;
}

// Clears r first, so its old contents are lost even when the result is false. True means an R line
// was read; lines of another kind or with too few fields are skipped.
bool DecodeSignature(const std::string& text, Routine& r) {
    r = Routine();
    bool ok = false;
    for (const auto& line : Split(text, '\n')) {
        if (line.empty())
            continue;
        // Splitting comes before Unescape: an escaped tab is still a backslash and a t here, so it
        // cannot break a field in two.
        std::vector<std::string> f = Split(line, '\t');
        if (f[0] == "R" && f.size() >= 4) {
            r.kind = f[1] == "F"   ? RoutineKind::Function
                     : f[1] == "P" ? RoutineKind::Procedure
                                   : RoutineKind::TableFunction;
            r.name = Unescape(f[2]);
            r.resultType = Unescape(f[3]);
            ok = true;
        } else if (f[0] == "A" && f.size() >= 6) {
            RoutineParam p;
            p.name = Unescape(f[1]);
            p.mode = f[2] == "IN" ? ParamMode::In : f[2] == "OUT" ? ParamMode::Out : ParamMode::InOut;
            p.hasDefault = f[3] == "1";
            // An empty tag field is read as N, which gives a null default and avoids taking the
            // first character of an empty string.
            p.defaultValue = FromTagged(f[4].empty() ? 'N' : f[4][0], Unescape(f[5]));
            r.params.push_back(p);
        } else if (f[0] == "C" && f.size() >= 2) {
            r.tableColumns.push_back(Unescape(f[1]));
        }
    }
    return ok;
}

} // namespace db::sqlite
