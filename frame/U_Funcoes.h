#pragma once
// Stateless text and check-digit routines shared by the whole module.
// Texts are UTF-8; positions and lengths count characters, from 1.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/rtl/Variant.h"

// A date-time split into its parts, in this order.
struct TDataHoraDecomposta {
    uint16_t Ano = 0;
    uint16_t Mes = 0;
    uint16_t Dia = 0;
    uint16_t Hora = 0;
    uint16_t Minuto = 0;
    uint16_t Segundo = 0;
    uint16_t Milissegundo = 0;
};

using TSHA1Digest = std::array<uint8_t, 20>;

// Padding counts the untrimmed text, then pads the trimmed one; the text is never cut.
std::string PreencheEspacosEsquerda(const std::string& Texto, int Tamanho);
std::string PreencheZerosEsquerda(const std::string& Texto, int Tamanho);
// Only blanks are removed; tabs and line breaks stay.
std::string Apara(const std::string& Texto);
std::string Replica(char32_t Caractere, int Quantidade);
std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade);
std::string TrocaCaractere(const std::string& Texto, char32_t Antigo, char32_t Novo);

void DecompoeDataHora(TDataHoraDecomposta& Partes, rtl::TDateTime DataHora);
void DecompoeDataHora(rtl::TDateTime DataHora, uint16_t& Ano, uint16_t& Mes, uint16_t& Dia, uint16_t& Hora,
                      uint16_t& Minuto, uint16_t& Segundo, uint16_t& Milissegundo);

// The digits of the text as a number of at least 14 digits with leading zeros.
std::string FormataCNPJNumerico(const std::string& Texto);

// Reads "1.234,56" style numbers of the process locale; the default when unreadable.
double TextoParaValor(const std::string& Texto, double Padrao);

// Bank-slip checks. A non-digit raises rtl::EConvertError; a text too short to
// hold the checked digit is refused.
bool ValidaCodigoBarras(const std::string& Codigo);
bool ValidaLinhaDigitavel(const std::string& Linha);

// Whether every byte of the text is ASCII, so that its bytes are its characters.
inline bool SoAscii(std::string_view Texto) {
    unsigned char altos = 0;
    for (char c : Texto)
        altos |= static_cast<unsigned char>(c);
    return altos < 0x80;
}

// Check digits. Non-digits raise rtl::EConvertError, except in DigitoModulo10ou11,
// which skips them.
std::string DigitoModulo11Peso7(const std::string& Numero);
std::string DigitoModulo11(const std::string& Digitos, int PesoMaximo, bool Resto);
int DigitoModulo10ou11(const std::string& Digitos, int Modulo);

// The arithmetic behind every check digit of the module, on decimal digits; any other character
// raises rtl::EConvertError naming it. Inline, so that callers with fixed lengths get them unrolled.
// Mod10Digit: 10 - (S mod 10), 0 when S is a multiple of 10; S adds the decimal digits of each digit
// times 2, 1, 2, 1 … from the rightmost.
// Mod11Remainder: (sum of each digit times 2, 3 … PesoMaximo, then 2 again, from the rightmost) mod 11.
[[noreturn]] void RaiseFirstNonDigit(std::string_view Digitos);

namespace check_digits_detail {

// Eight digits at a time, as one 64-bit word whose lowest byte is the leftmost digit.
constexpr bool kSwar = std::endian::native == std::endian::little;
constexpr uint64_t kBytes(uint8_t b) {
    return 0x0101010101010101ull * b;
}

// Whether all eight bytes are '0' to '9': high nibble 3, and a low nibble that adding 6 keeps below 16.
inline uint64_t oitoInvalidos(uint64_t x) {
    return ((x & kBytes(0xF0)) ^ kBytes(0x30)) | (((x + kBytes(0x06)) & kBytes(0xF0)) ^ kBytes(0x30));
}
// The sum of the eight byte values (each at most 31).
inline unsigned somaBytes(uint64_t d) {
    return static_cast<unsigned>((d * kBytes(1)) >> 56);
}
inline uint64_t carregar(const unsigned char* p) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
}

} // namespace check_digits_detail

inline int Mod10Digit(std::string_view Digitos) {
    using namespace check_digits_detail;
    const auto* p = reinterpret_cast<const unsigned char*>(Digitos.data());
    size_t i = Digitos.size();
    unsigned soma = 0;
    uint64_t invalido = 0;
    if constexpr (kSwar) {
        // In each word the rightmost digit (highest byte) is doubled, then every other one.
        constexpr uint64_t dobrados = 0xFF00FF00FF00FF00ull;
        for (; i >= 8; i -= 8) {
            const uint64_t x = carregar(p + i - 8);
            invalido |= oitoInvalidos(x);
            const uint64_t d = x - kBytes(0x30);
            const uint64_t dd = d & dobrados;
            // A doubled digit of 5 or more has two digits: 2d - 9.
            const unsigned grandes = somaBytes(((dd + kBytes(0x7B)) & kBytes(0x80)) >> 7);
            soma += somaBytes(d & ~dobrados) + 2 * somaBytes(dd) - 9 * grandes;
        }
    }
    // The digit sum of 2 x d for each digit d.
    static constexpr unsigned dobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (; i >= 2; i -= 2) {
        const unsigned a = p[i - 1] - 48u;
        const unsigned b = p[i - 2] - 48u;
        invalido |= (a > 9u) | (b > 9u);
        soma += dobro[a > 9u ? 0 : a] + b;
    }
    if (i == 1) {
        const unsigned a = p[0] - 48u;
        invalido |= a > 9u;
        soma += dobro[a > 9u ? 0 : a];
    }
    if (invalido)
        RaiseFirstNonDigit(Digitos);
    const unsigned r = soma % 10;
    return r == 0 ? 0 : static_cast<int>(10 - r);
}

inline int Mod11Remainder(std::string_view Digitos, int PesoMaximo) {
    using namespace check_digits_detail;
    const auto* p = reinterpret_cast<const unsigned char*>(Digitos.data());
    const unsigned maximo = PesoMaximo < 2 ? 2u : static_cast<unsigned>(PesoMaximo);
    size_t i = Digitos.size();
    uint64_t soma = 0;
    uint64_t invalido = 0;
    if (kSwar && maximo == 9 && i >= 8) {
        // The usual base 9: each word from the right weighs its digits 9 (leftmost) down to 2,
        // which is 9 x (sum) - (sum of k x digit k).
        for (; i >= 8; i -= 8) {
            const uint64_t x = carregar(p + i - 8);
            invalido |= oitoInvalidos(x);
            const uint64_t d = x - kBytes(0x30);
            soma += 9 * somaBytes(d) - static_cast<unsigned>((d * 0x0001020304050607ull) >> 56);
        }
        // The first i digits, the low bytes of the first word, weigh i + 1 down to 2.
        if (i > 0) {
            const uint64_t x = carregar(p);
            invalido |= oitoInvalidos(x);
            const uint64_t d = (x - kBytes(0x30)) & ((1ull << (8 * i)) - 1);
            soma += (i + 1) * somaBytes(d) - static_cast<unsigned>((d * 0x0001020304050607ull) >> 56);
            i = 0;
        }
    }
    for (unsigned peso = 2; i-- > 0;) {
        const unsigned d = p[i] - 48u;
        invalido |= d > 9u;
        soma += static_cast<uint64_t>(d) * peso;
        peso = peso >= maximo ? 2 : peso + 1;
    }
    if (invalido)
        RaiseFirstNonDigit(Digitos);
    return static_cast<int>(soma % 11);
}

// CNPJ and CPF check digits. The CNPJ may carry letters in its first twelve places (each character
// counts its code minus 48, so digits keep their value); the two check places are always digits.
// The validators ignore the mask characters ". / -" and blanks, and refuse a text of one repeated character.
// The digit routines answer the two check digits of a base of 12 (CNPJ) or 9 (CPF) characters and raise
// rtl::EConvertError for a base of another length or with a character out of place.
std::string DigitosCNPJ(const std::string& Base);
std::string DigitosCPF(const std::string& Base);
bool ValidaCNPJ(const std::string& CNPJ);
bool ValidaCPF(const std::string& CPF);

// Each character is one byte (codes 0 to 255); wider characters raise rtl::EConvertError.
void SHA1Texto(const std::string& Texto, TSHA1Digest& Digest);
std::string SHA1Hex(const TSHA1Digest& Digest);
std::string CodificaRadix64(const std::string& Texto);

// Full file name of the binary that holds this code (the module, not the host).
std::string NomeModulo();
