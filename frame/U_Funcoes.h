#pragma once
// Stateless text and check-digit routines shared by the whole module.
// Texts are UTF-8; positions and lengths count characters, from 1.
#include <array>
#include <cstdint>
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

// Check digits. Non-digits raise rtl::EConvertError, except in DigitoModulo10ou11,
// which skips them.
std::string DigitoModulo11Peso7(const std::string& Numero);
std::string DigitoModulo11(const std::string& Digitos, int PesoMaximo, bool Resto);
int DigitoModulo10ou11(const std::string& Digitos, int Modulo);

// The arithmetic behind every check digit of the module, on decimal digits; any other character
// raises rtl::EConvertError naming it.
// 10 - (S mod 10), 0 when S is a multiple of 10; S adds the decimal digits of each digit times
// 2, 1, 2, 1 … from the rightmost.
int Mod10Digit(std::string_view Digitos);
// (sum of each digit times 2, 3 … PesoMaximo, then 2 again, from the rightmost) mod 11.
int Mod11Remainder(std::string_view Digitos, int PesoMaximo);

// Each character is one byte (codes 0 to 255); wider characters raise rtl::EConvertError.
void SHA1Texto(const std::string& Texto, TSHA1Digest& Digest);
std::string SHA1Hex(const TSHA1Digest& Digest);
std::string CodificaRadix64(const std::string& Texto);

// Full file name of the binary that holds this code (the module, not the host).
std::string NomeModulo();
