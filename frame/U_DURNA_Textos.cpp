/*
 * Turns texts into other texts: month names, replacement, line joining, splitting, file-name
 * cleaning, scrambling and URL encoding. The functions stand alone except around the scrambler,
 * whose key is the caller's text followed by a fixed part held in one process-wide string. That
 * string must be the same when a text is scrambled and when it is restored. Texts are UTF-8;
 * splitting and scrambling work on code points, the others on bytes.
 */
#include "frame/U_DURNA_Textos.h"

#include <random>

#include "platform/rtl/SysUtils.h"

namespace {

const char* const kMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The installation's default; deployments set their own through SetChaveFixaEmbaralhamento.
std::string& ChaveFixa() {
    static std::string chave = "Dn7#qL2@xR9!vT4$mB6%kW1&zH8*pF3+sJ5=cG0?yN-eQ_u";
    return chave;
}

// Gives one code from 0 to 255 per character, so each fits in two hex digits. Anything above is
// lost for good: "€" (U+20AC) comes back from the scrambler as "?".
std::u32string Latin1(const std::string& utf8) {
    std::u32string out = rtl::Utf8ToCodePoints(utf8);
    for (auto& c : out)
        if (c > 255)
            c = U'?';
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void AppendHex(std::string& out, unsigned v) {
    static const char* digits = "0123456789ABCDEF";
    out += digits[(v >> 4) & 0xF];
    out += digits[v & 0xF];
}

} // namespace

std::string NomeMes(int Mes) {
    if (Mes < 1 || Mes > 12)
        throw rtl::Exception(rtl::Format("Mês inválido: %d", Mes));
    return kMeses[Mes - 1];
}

// The search resumes after the match, not inside it: "aaa" with "aa" replaced by "b" gives "ba".
// An empty Antigo would match everywhere without moving forward, so the text is returned as it is.
std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo, const std::string& Novo) {
    if (Antigo.empty())
        return Texto;
    std::string out;
    size_t from = 0;
    for (size_t at; (at = Texto.find(Antigo, from)) != std::string::npos; from = at + Antigo.size())
        out += Texto.substr(from, at - from) + Novo;
    return out + Texto.substr(from);
}

std::string JuntaLinhas(const std::string& Texto) {
    std::string out, line;
    auto flush = [&] {
        std::string t = rtl::Trim(line);
        // An empty line between two others still adds its blank, so "a", "" and "b" join as "a",
        // two blanks and "b". Empty lines at the start add nothing, because out is still empty.
        out += (out.empty() ? "" : " ") + t;
        line.clear();
    };
    for (size_t i = 0; i < Texto.size(); ++i) {
        char c = Texto[i];
        if (c == '\r' || c == '\n') {
            // CR followed by LF is one line end; without the skip it would count as an extra empty
            // line.
            if (c == '\r' && i + 1 < Texto.size() && Texto[i + 1] == '\n')
                ++i;
            flush();
        } else {
            line += c;
        }
    }
    flush();
    return rtl::Trim(out);
}

std::string NomeArquivoValido(const std::string& Texto) {
    std::string out = Texto;
    for (char& c : out)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
            c = '-';
    return out;
}

// Empty parts are kept: "a;b;" split at ";" gives "a", "b" and "". A text with nothing but line
// breaks gives no parts at all. Comparing code points keeps an accented delimiter from matching
// half of another character.
std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitadores) {
    std::u32string text;
    for (char32_t c : rtl::Utf8ToCodePoints(Texto))
        if (c != U'\r' && c != U'\n')
            text += c;
    std::vector<std::string> out;
    if (text.empty())
        return out;
    const std::u32string delims = rtl::Utf8ToCodePoints(Delimitadores);
    std::u32string part;
    for (char32_t c : text) {
        if (delims.find(c) != std::u32string::npos) {
            out.push_back(rtl::CodePointsToUtf8(part));
            part.clear();
        } else {
            part += c;
        }
    }
    out.push_back(rtl::CodePointsToUtf8(part));
    return out;
}

// Both values are already evaluated when the call is made, so this cannot guard an expression that
// must not run.
rtl::Variant IIfVariant(const rtl::Variant& Condicao, const rtl::Variant& SeVerdadeiro,
                        const rtl::Variant& SeFalso) {
    return Condicao.AsBoolean() ? SeVerdadeiro : SeFalso;
}

void SetChaveFixaEmbaralhamento(const std::string& Chave) {
    ChaveFixa() = Chave;
}
const std::string& ChaveFixaEmbaralhamento() {
    return ChaveFixa();
}

// Each byte is chained to the one before: v = ((previous + c) % 255) ^ key. With previous 200, "A"
// (65) and key byte 75, the sum 265 becomes 10 and 10 ^ 75 gives 65, written "41". Mode "D" undoes
// it: 65 ^ 75 is 10, not above 200, so 10 - 200 + 255 gives 65 again.
std::string EmbaralhaTexto(const std::string& Modo, const std::string& Texto, const std::string& ChaveTexto) {
    if (Modo != "E" && Modo != "D")
        return "";
    const std::u32string key = Latin1(ChaveTexto + ChaveFixa());
    size_t k = 0;
    auto nextKey = [&]() -> unsigned {
        // A zero leaves the byte unchanged under XOR, and returning here avoids a remainder by
        // zero below.
        if (key.empty())
            return 0;
        unsigned v = static_cast<unsigned>(key[k]);
        k = (k + 1) % key.size();
        return v;
    };
    std::string out;
    if (Modo == "E") {
        // The sums are taken modulo 255, so "ÿ" right after a 255 comes back as a zero; such a start is
        // skipped for the next one, which keeps the stored format readable by every other reader.
        const std::u32string texto = Latin1(Texto);
        static std::mt19937 generator{std::random_device{}()};
        const unsigned sorteado = std::uniform_int_distribution<unsigned>(0, 255)(generator);
        for (unsigned tentativa = 0; tentativa < 256; ++tentativa) {
            unsigned previous = (sorteado + tentativa) % 256;
            out.clear();
            // Each attempt must start at the first key byte, as the restoring side does.
            k = 0;
            // The random start goes out without the key, because mode "D" needs it as its first
            // previous value.
            AppendHex(out, previous);
            bool perde = false;
            for (char32_t c : texto) {
                perde = perde || (previous == 255 && c == 255);
                unsigned v = ((previous + static_cast<unsigned>(c)) % 255) ^ nextKey();
                AppendHex(out, v);
                previous = v;
            }
            if (!perde)
                break;
        }
        return out;
    }
    if (Texto.size() < 2)
        return "";
    auto pairAt = [&](size_t i) {
        int hi = HexValue(Texto[i]), lo = HexValue(Texto[i + 1]);
        if (hi < 0 || lo < 0)
            throw rtl::EConvertError("'" + Texto.substr(i, 2) + "' is not a valid hexadecimal value");
        return static_cast<int>(hi * 16 + lo);
    };
    int previous = pairAt(0);
    std::u32string restored;
    // The first pair is the start value, so characters begin at index 2; a lone digit at the end
    // is ignored.
    for (size_t i = 2; i + 1 < Texto.size(); i += 2) {
        int c = pairAt(i);
        int d = c ^ static_cast<int>(nextKey());
        int code = d > previous ? d - previous : d - previous + 255;
        restored += static_cast<char32_t>(code);
        // The chain runs on the stored byte, before the key is removed, just as mode "E" carries v
        // forward.
        previous = c;
    }
    return rtl::CodePointsToUtf8(restored);
}

// Works byte by byte, so "é" becomes "%C3%A9". A blank becomes "+", and a real "+" becomes "%2B",
// which keeps the two apart.
std::string CodificaURL(const std::string& Texto) {
    std::string out;
    for (unsigned char c : Texto) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::string_view("!$'()*-._@").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // characters above 127 arrive here byte by byte, as their UTF-8 encoding
            out += '%';
            AppendHex(out, c);
        }
    }
    return out;
}
