#pragma once
// Text helpers of U_DURNA: month names, replacing, joining and splitting texts, file-name cleaning, the
// reversible text scrambler and URL encoding.
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

// "Janeiro" to "Dezembro"; a month outside 1 to 12 raises.
std::string NomeMes(int Mes);
// Every occurrence of Antigo, left to right, by Novo; replaced text is not scanned again.
std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo, const std::string& Novo);
// Each line trimmed, the lines joined by single blanks, the whole trimmed.
std::string JuntaLinhas(const std::string& Texto);
// The characters a file name cannot hold become "-".
std::string NomeArquivoValido(const std::string& Texto);
// Line breaks removed, then split at each of the delimiter characters.
std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitadores);
rtl::Variant IIfVariant(const rtl::Variant& Condicao, const rtl::Variant& SeVerdadeiro,
                        const rtl::Variant& SeFalso);

// Mode "E" scrambles, "D" restores; any other mode gives an empty text. Characters are taken by their
// Latin-1 codes, as texts scrambled by earlier versions were.
std::string EmbaralhaTexto(const std::string& Modo, const std::string& Texto, const std::string& ChaveTexto);
// The fixed part of the scrambler's key (47 characters), a setting of the installation.
void SetChaveFixaEmbaralhamento(const std::string& Chave);
const std::string& ChaveFixaEmbaralhamento();

// The text as it goes into the query string of a web request.
std::string CodificaURL(const std::string& Texto);
