#include "frame/U_Funcoes.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <openssl/evp.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string Caractere(char32_t c) {
    return rtl::CodePointsToUtf8(std::u32string(1, c));
}

bool EhDigito(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The digit of one character; anything else is a conversion error, as StrToInt gives.
int Digito(char32_t c) {
    if (!EhDigito(c))
        throw rtl::EConvertError("'" + Caractere(c) + "' is not a valid integer value");
    return static_cast<int>(c - U'0');
}

// The text as one byte per character, for the routines that work on bytes.
std::string Bytes(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (char32_t c : rtl::Utf8ToCodePoints(texto)) {
        if (c > 0xFF)
            throw rtl::EConvertError("'" + Caractere(c) + "' is not a character of codes 0 to 255");
        r += static_cast<char>(static_cast<unsigned char>(c));
    }
    return r;
}

// Raises the conversion error for the character that starts at `at`.
[[noreturn]] void NaoDigito(std::string_view texto, size_t at) {
    const auto chars = rtl::Utf8ToCodePoints(std::string(texto.substr(at)));
    Digito(chars.empty() ? U'?' : chars.front());
    throw rtl::EConvertError("'" + std::string(texto.substr(at, 1)) + "' is not a valid integer value");
}

std::string Preenche(const std::string& texto, int tamanho, char32_t c) {
    return Replica(c, tamanho - rtl::Length(texto)) + Apara(texto);
}

} // namespace

std::string Apara(const std::string& Texto) {
    size_t fim = Texto.size();
    while (fim > 0 && Texto[fim - 1] == ' ')
        --fim;
    size_t ini = 0;
    while (ini < fim && Texto[ini] == ' ')
        ++ini;
    return Texto.substr(ini, fim - ini);
}

std::string PreencheEspacosEsquerda(const std::string& Texto, int Tamanho) {
    return Preenche(Texto, Tamanho, U' ');
}

std::string PreencheZerosEsquerda(const std::string& Texto, int Tamanho) {
    return Preenche(Texto, Tamanho, U'0');
}

std::string Replica(char32_t Caractere, int Quantidade) {
    return rtl::StringOfChar(::Caractere(Caractere), Quantidade);
}

std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade) {
    std::string r = Texto;
    rtl::Delete(r, Posicao, Quantidade);
    return r;
}

std::string TrocaCaractere(const std::string& Texto, char32_t Antigo, char32_t Novo) {
    return rtl::StringReplace(Texto, Caractere(Antigo), Caractere(Novo), {rtl::rfReplaceAll});
}

void DecompoeDataHora(TDataHoraDecomposta& Partes, rtl::TDateTime DataHora) {
    int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, ms = 0;
    rtl::DecodeDateTime(DataHora, ano, mes, dia, hora, minuto, segundo, ms);
    Partes.Ano = static_cast<uint16_t>(ano);
    Partes.Mes = static_cast<uint16_t>(mes);
    Partes.Dia = static_cast<uint16_t>(dia);
    Partes.Hora = static_cast<uint16_t>(hora);
    Partes.Minuto = static_cast<uint16_t>(minuto);
    Partes.Segundo = static_cast<uint16_t>(segundo);
    Partes.Milissegundo = static_cast<uint16_t>(ms);
}

void DecompoeDataHora(rtl::TDateTime DataHora, uint16_t& Ano, uint16_t& Mes, uint16_t& Dia, uint16_t& Hora,
                      uint16_t& Minuto, uint16_t& Segundo, uint16_t& Milissegundo) {
    TDataHoraDecomposta p;
    DecompoeDataHora(p, DataHora);
    Ano = p.Ano, Mes = p.Mes, Dia = p.Dia, Hora = p.Hora, Minuto = p.Minuto, Segundo = p.Segundo,
    Milissegundo = p.Milissegundo;
}

std::string FormataCNPJNumerico(const std::string& Texto) {
    // Kept as text: read as a number, a long digit string would lose digits.
    std::string digitos;
    for (char c : Texto)
        if (c >= '0' && c <= '9' && !(digitos.empty() && c == '0'))
            digitos += c;
    if (digitos.size() >= 14)
        return digitos;
    return std::string(14 - digitos.size(), '0') + digitos;
}

double TextoParaValor(const std::string& Texto, double Padrao) {
    const auto& fs = rtl::FormatSettings();
    // Thousands separators are dropped; the comma is the decimal separator of the module's locale.
    const char milhar = fs.DecimalSeparator == ',' ? '.' : fs.ThousandSeparator;
    std::string t;
    t.reserve(Texto.size());
    for (char c : Texto)
        if (c != milhar || milhar == fs.DecimalSeparator)
            t += c;
    double v = 0;
    return rtl::TryStrToFloat(t, v) ? v : Padrao;
}

bool ValidaCodigoBarras(const std::string& Codigo) {
    const auto chars = rtl::Utf8ToCodePoints(Codigo);
    if (chars.size() < 5)
        return false;
    // Positions past the end of a short code count as 0; the weights stay anchored at position 44.
    std::string geral;
    geral.reserve(43);
    for (size_t pos = 1; pos <= 44; ++pos)
        if (pos != 5)
            geral += pos <= chars.size() ? rtl::CodePointsToUtf8(chars.substr(pos - 1, 1)) : "0";
    const int r = Mod11Remainder(geral, 9);
    const int dv = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return Digito(chars[4]) == dv;
}

bool ValidaLinhaDigitavel(const std::string& Linha) {
    struct Campo {
        size_t inicio, fim, dv;
    };
    static constexpr Campo campos[] = {{1, 9, 10}, {11, 20, 21}, {22, 31, 32}};
    constexpr size_t kExaminados = 32;
    // A typed line is plain digits: when its first 32 bytes are ASCII they are its first 32 characters,
    // and the fields are read in place.
    if (Linha.size() >= kExaminados && SoAscii(std::string_view(Linha).substr(0, kExaminados))) {
        const std::string_view l = Linha;
        for (const Campo& c : campos)
            if (Digito(static_cast<unsigned char>(l[c.dv - 1])) !=
                Mod10Digit(l.substr(c.inicio - 1, c.fim - c.inicio + 1)))
                return false;
        return true;
    }
    const auto chars = rtl::Utf8ToCodePoints(Linha);
    if (chars.size() < kExaminados)
        return false;
    for (const Campo& c : campos) {
        const std::string campo = rtl::CodePointsToUtf8(chars.substr(c.inicio - 1, c.fim - c.inicio + 1));
        if (Digito(chars[c.dv - 1]) != Mod10Digit(campo))
            return false;
    }
    return true;
}

std::string DigitoModulo11Peso7(const std::string& Numero) {
    for (char32_t c : rtl::Utf8ToCodePoints(Numero))
        Digito(c);
    const auto chars = rtl::Utf8ToCodePoints(PreencheZerosEsquerda(Numero, 7));
    // Padding never cuts; a longer number would silently lose its tail digits.
    if (chars.size() != 7)
        throw rtl::EConvertError("'" + Numero + "' has more than 7 digits");
    static constexpr int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (size_t i = 0; i < 7; ++i)
        soma += Digito(chars[i]) * pesos[i];
    const int r = soma % 11;
    return rtl::IntToStr(r <= 1 ? 0 : 11 - r);
}

std::string DigitoModulo11(const std::string& Digitos, int PesoMaximo, bool Resto) {
    const int r = Mod11Remainder(Digitos, PesoMaximo);
    if (Resto)
        return rtl::IntToStr(r);
    return rtl::IntToStr(r > 1 ? 11 - r : 0);
}

// The first character that is not a decimal digit raises; called once a loop has seen one.
void RaiseFirstNonDigit(std::string_view Digitos) {
    for (size_t i = 0; i < Digitos.size(); ++i)
        if (static_cast<unsigned>(static_cast<unsigned char>(Digitos[i])) - 48u > 9u)
            NaoDigito(Digitos, i);
    throw rtl::EConvertError("'" + std::string(Digitos) + "' is not a valid integer value");
}

namespace {

// A check digit of the CNPJ and CPF: weights 2 up to `pesoMaximo` from the right, then again from 2.
int DigitoDocumento(std::string_view valores, int pesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (size_t i = valores.size(); i-- > 0;) {
        soma += (static_cast<unsigned char>(valores[i]) - 48) * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Digits and, where letters are allowed, upper-case letters (lower case taken as upper).
std::string BaseDocumento(const std::string& base, size_t tamanho, bool letras) {
    std::string r;
    for (char32_t c : rtl::Utf8ToCodePoints(base)) {
        if (letras && c >= U'a' && c <= U'z')
            c -= 32;
        if (!EhDigito(c) && !(letras && c >= U'A' && c <= U'Z'))
            throw rtl::EConvertError("'" + Caractere(c) + "' is not valid in a CNPJ or CPF");
        r += static_cast<char>(c);
    }
    if (r.size() != tamanho)
        throw rtl::EConvertError("'" + base + "' does not have " + std::to_string(tamanho) + " characters");
    return r;
}

std::string DigitosDocumento(std::string base, int pesoMaximo) {
    const int d1 = DigitoDocumento(base, pesoMaximo);
    base += static_cast<char>('0' + d1);
    const int d2 = DigitoDocumento(base, pesoMaximo);
    return {static_cast<char>('0' + d1), static_cast<char>('0' + d2)};
}

// The document without its mask; empty when it holds anything else or has another length.
std::string SemMascara(const std::string& texto, size_t tamanho) {
    std::string r;
    for (char c : texto) {
        if (c == '.' || c == '/' || c == '-' || c == ' ')
            continue;
        r += c;
    }
    return rtl::Length(r) == static_cast<int>(tamanho) ? r : std::string();
}

bool ValidaDocumento(const std::string& texto, size_t tamanho, bool letras, int pesoMaximo) {
    const std::string doc = SemMascara(texto, tamanho);
    if (doc.empty() || doc.find_first_not_of(doc[0]) == std::string::npos)
        return false;
    try {
        const std::string base = BaseDocumento(doc.substr(0, tamanho - 2), tamanho - 2, letras);
        return DigitosDocumento(base, pesoMaximo) == doc.substr(tamanho - 2);
    } catch (const rtl::EConvertError&) {
        return false;
    }
}

} // namespace

std::string DigitosCNPJ(const std::string& Base) {
    return DigitosDocumento(BaseDocumento(Base, 12, true), 9);
}

std::string DigitosCPF(const std::string& Base) {
    return DigitosDocumento(BaseDocumento(Base, 9, false), 11);
}

bool ValidaCNPJ(const std::string& CNPJ) {
    return ValidaDocumento(CNPJ, 14, true, 9);
}

bool ValidaCPF(const std::string& CPF) {
    return ValidaDocumento(CPF, 11, false, 11);
}

int DigitoModulo10ou11(const std::string& Digitos, int Modulo) {
    if (Modulo != 10 && Modulo != 11)
        return 0;
    const auto chars = rtl::Utf8ToCodePoints(Digitos);
    int r = 0;
    int peso = 2;
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
        if (!EhDigito(*it))
            continue;
        const int p = Digito(*it) * peso;
        if (Modulo == 10) {
            r = (r + p / 10 + p % 10) % 10;
            peso = 3 - peso;
        } else {
            r = (r + p) % 11;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (r == 0)
        return 0;
    if (Modulo == 10)
        return 10 - r;
    return r == 1 ? 0 : 11 - r;
}

void SHA1Texto(const std::string& Texto, TSHA1Digest& Digest) {
    const std::string bytes = Bytes(Texto);
    unsigned int tamanho = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), Digest.data(), &tamanho, EVP_sha1(), nullptr) != 1 ||
        tamanho != Digest.size())
        throw rtl::Exception("SHA-1 digest failed");
}

std::string SHA1Hex(const TSHA1Digest& Digest) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string r;
    r.reserve(Digest.size() * 2);
    for (uint8_t b : Digest) {
        r += hex[b >> 4];
        r += hex[b & 0x0F];
    }
    return r;
}

std::string CodificaRadix64(const std::string& Texto) {
    static constexpr char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    const std::string bytes = Bytes(Texto);
    std::string r;
    r.reserve((bytes.size() * 8 + 5) / 6);
    uint32_t acumulador = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        acumulador = (acumulador << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            r += alfabeto[acumulador >> bits];
            acumulador &= (1u << bits) - 1;
        }
    }
    if (bits > 0)
        r += alfabeto[acumulador << (6 - bits)];
    return r;
}

std::string NomeModulo() {
    // Any object of this unit lies in the binary that was linked with it.
    static const char marca = 0;
    Dl_info info{};
    link_map* mapa = nullptr;
    if (dladdr1(&marca, &info, reinterpret_cast<void**>(&mapa), RTLD_DL_LINKMAP) == 0)
        return {};
    // The main program's map has no name; its file is reached through /proc.
    const bool biblioteca = mapa && mapa->l_name && *mapa->l_name;
    const std::string nome = biblioteca ? mapa->l_name : "/proc/self/exe";
    std::unique_ptr<char, decltype(&std::free)> real(realpath(nome.c_str(), nullptr), &std::free);
    if (real)
        return real.get();
    return biblioteca ? nome : std::string();
}
