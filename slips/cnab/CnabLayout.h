#pragma once
// Records of remittance and return files as data: every field of a record is its position, width, kind
// and where its value comes from (a written record) or goes to (a read one). One writer and one reader
// walk those tables, so a bank's file format is its tables and the small functions they name.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "slips/gbCobranca.h"

namespace cnab {

// What a written record reads: the component, the title of the line (the first title for headers and
// trailers), its index and the line's number in the file (from 1).
struct TFonte {
    const TgbCobranca& Cobranca;
    const TgbTitulo& Titulo;
    int Indice = 0;
    int Linha = 0;
};

enum class TTipo {
    Texto, // through Formatar to the width: aligned and filled as the field says, cut to the first characters
           // (left-aligned) or the last ones (right-aligned)
    Brancos,
    Zeros,
    Data6, // ddmmyy; a date 0 gives zeros
    Data8, // ddmmyyyy; a date 0 gives zeros
    Hora,  // hhmmss
    Valor, // whole cents, zeros before; an amount that does not fit is refused
};

using TTextoDe = std::string (*)(const TFonte&);
using TDataDe = rtl::TDateTime (*)(const TFonte&);
using TQuantiaDe = rtl::Currency (*)(const TFonte&);

struct TCampo {
    int Posicao = 0;
    int Tamanho = 0;
    TTipo Tipo = TTipo::Brancos;
    bool Esquerda = true;
    char Preenchimento = ' ';
    const char* Constante = nullptr;
    TTextoDe Texto = nullptr;
    TDataDe Data = nullptr;
    TQuantiaDe Quantia = nullptr;
};

// Alphanumeric: left-aligned, blanks after.
constexpr TCampo A(int p, int n, TTextoDe f) {
    return {p, n, TTipo::Texto, true, ' ', nullptr, f};
}
constexpr TCampo A(int p, int n, const char* c) {
    return {p, n, TTipo::Texto, true, ' ', c};
}
// Numeric: right-aligned, zeros before.
constexpr TCampo N(int p, int n, TTextoDe f) {
    return {p, n, TTipo::Texto, false, '0', nullptr, f};
}
// Any other alignment and fill.
constexpr TCampo T(int p, int n, bool esquerda, char preenchimento, TTextoDe f) {
    return {p, n, TTipo::Texto, esquerda, preenchimento, nullptr, f};
}
// A constant written as it stands; its width is its length.
constexpr TCampo Fixo(int p, const char* c) {
    return {p, static_cast<int>(std::char_traits<char>::length(c)), TTipo::Texto, true, ' ', c};
}
constexpr TCampo Brancos(int p, int n) {
    return {p, n, TTipo::Brancos};
}
constexpr TCampo Zeros(int p, int n) {
    return {p, n, TTipo::Zeros};
}
constexpr TCampo Data6(int p, TDataDe f) {
    return {p, 6, TTipo::Data6, true, '0', nullptr, nullptr, f};
}
constexpr TCampo Data8(int p, TDataDe f) {
    return {p, 8, TTipo::Data8, true, '0', nullptr, nullptr, f};
}
constexpr TCampo Hora(int p, TDataDe f) {
    return {p, 6, TTipo::Hora, true, '0', nullptr, nullptr, f};
}
constexpr TCampo Valor(int p, int n, TQuantiaDe f) {
    return {p, n, TTipo::Valor, false, '0', nullptr, nullptr, nullptr, f};
}

struct TRegistro {
    const char* Nome;
    int Tamanho;
    std::span<const TCampo> Campos;
};

// Writes the record into `linha` (replacing it). Raises for an amount that does not fit, naming the title.
void Escrever(const TRegistro& Registro, const TFonte& Fonte, std::string& linha);

// --- reading ---------------------------------------------------------------------------------------

struct TDestino {
    TgbCobranca& Cobranca;
    TgbTitulo& Titulo;
};

enum class TLeitura {
    Texto,        // the characters as they stand
    Aparado,      // without leading and trailing blanks
    Data6,        // ddmmyy, strict; a year above 69 is 19yy
    Data8,        // ddmmyyyy, strict
    Data6OuVazia, // as Data6, but all zeros (no date) gives 0
    Data8OuVazia,
    Centavos, // digits, strict, with blanks around allowed
    Inteiro,  // the same digits as a whole number
};

using TTextoPara = void (*)(TDestino&, const std::string&);
using TDataPara = void (*)(TDestino&, rtl::TDateTime);
using TQuantiaPara = void (*)(TDestino&, rtl::Currency);
using TInteiroPara = void (*)(TDestino&, int64_t);

struct TCampoLido {
    int Posicao = 0;
    int Tamanho = 0;
    TLeitura Tipo = TLeitura::Texto;
    TTextoPara Texto = nullptr;
    TDataPara Data = nullptr;
    TQuantiaPara Quantia = nullptr;
    TInteiroPara Numero = nullptr;
};

constexpr TCampoLido LerTexto(int p, int n, TTextoPara f, bool aparado = false) {
    return {p, n, aparado ? TLeitura::Aparado : TLeitura::Texto, f};
}
constexpr TCampoLido LerData(int p, int n, TDataPara f, bool zerosVazia = false) {
    const TLeitura t = n == 6 ? (zerosVazia ? TLeitura::Data6OuVazia : TLeitura::Data6)
                              : (zerosVazia ? TLeitura::Data8OuVazia : TLeitura::Data8);
    return {p, n, t, nullptr, f};
}
constexpr TCampoLido LerCentavos(int p, int n, TQuantiaPara f) {
    return {p, n, TLeitura::Centavos, nullptr, nullptr, f};
}
constexpr TCampoLido LerInteiro(int p, int n, TInteiroPara f) {
    return {p, n, TLeitura::Inteiro, nullptr, nullptr, nullptr, f};
}

// A line of a file as read: one byte per character (Latin-1) and its number in the file.
struct TLinha {
    std::string_view Bytes;
    int Numero = 0;
    // The characters from p (from 1), n of them, as UTF-8.
    std::string Texto(int p, int n) const;
    bool Tem(int p, std::string_view s) const {
        return p >= 1 && static_cast<size_t>(p - 1) <= Bytes.size() &&
               Bytes.substr(static_cast<size_t>(p - 1), s.size()) == s;
    }
};

// Fills the destination from the fields of one line; a field that does not convert raises
// rtl::EConvertError naming the line and the positions.
void Ler(std::span<const TCampoLido> Campos, const TLinha& Linha, TDestino& Destino);
// The whole number of the characters, strict.
int64_t Inteiro(const TLinha& Linha, int p, int n);
// A date ddmmyy or ddmmyyyy, strict.
rtl::TDateTime Data(const TLinha& Linha, int p, int n);

// A code of a file and what it means.
template <class T> struct TCodigo {
    int Codigo;
    T Valor;
};
template <class T> T Procurar(std::span<const TCodigo<T>> Tabela, int Codigo, T Padrao) {
    for (const auto& c : Tabela)
        if (c.Codigo == Codigo)
            return c.Valor;
    return Padrao;
}
// The two-digit code of a value, or empty when the table has none.
template <class T> std::string CodigoDe(std::span<const TCodigo<T>> Tabela, T Valor) {
    for (const auto& c : Tabela)
        if (c.Valor == Valor)
            return std::string{static_cast<char>('0' + c.Codigo / 10),
                               static_cast<char>('0' + c.Codigo % 10)};
    return {};
}

// UTF-8 to Latin-1 (a character beyond Latin-1 becomes "?") and back.
std::string ParaLatin1(std::string_view utf8);
// Appends the line in Latin-1 and a CR LF.
void AcrescentarLatin1(std::string& Destino, std::string_view utf8);
std::string DeLatin1(std::string_view latin1);

} // namespace cnab
