#pragma once
// Bank-slip and collection codes as plain functions: checking a typed slip code, cutting it into the
// columns of a bar-code type's layout, and decoding a utility or tax bar code into its typed-line
// blocks, value and due date.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

// A decoded utility or tax bar code.
struct TCodBarFEBRABAN {
    std::string codigoBarra;
    std::string linhaDigitavelBloco1;
    std::string linhaDigitavelBloco2;
    std::string linhaDigitavelBloco3;
    std::string linhaDigitavelBloco4;
    rtl::TDateTime DataVencimento = 0;
    double Valor = 0;
};

namespace codbar_textos {
inline constexpr const char* QuantidadeCodigoBarra =
    "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
inline constexpr const char* QuantidadeLinhaDigitavel =
    "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
inline constexpr const char* CodigoBarraIncorreto =
    "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!";
inline constexpr const char* LinhaDigitavelIncorreta =
    "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!";
inline constexpr const char* DigitoGeral = "Atenção! Dígito Verificador não confere!";
inline constexpr const char* BlocoTamanho =
    "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
inline constexpr const char* BlocoUmPrimeiro =
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.";
inline constexpr const char* DigitoBloco = "Atenção! Dígito Verificardo não confere!";
} // namespace codbar_textos

// Whether the text is exactly that many decimal digits.
bool SoDigitos(const std::string& texto, int tamanho);

// The check of a slip code edit by its layout choice (0 bar code, 1 typed line): the exact count of
// digits first (44 or 47), then the check digits. Answers the message to show (one of the texts above),
// empty when valid.
std::string_view ValidaCodigoBoleto(const std::string& codigo, int tipoLayout);

// Decodes a utility or tax bar code. The result is filled only when the whole code is valid:
// 44 digits and its general check digit. A due date before dataEmissao is not taken.
// Answers the message to show, empty when decoded.
std::string DecodificaCodBarFEBRABAN(const std::string& codigo, rtl::TDateTime dataEmissao,
                                     TCodBarFEBRABAN& resultado);

// Whether the bar code carries a valid due date not before dataEmissao.
bool VencimentoNoCodBarra(const std::string& codigo, rtl::TDateTime dataEmissao);

// Which check a typed-line block failed, in the order the block exit tests them.
enum class TFalhaBloco { Nenhuma, Tamanho, BlocoUm, Digito };

// The check of one 12-digit block of a collection typed line; bloco1 chooses the modulus.
TFalhaBloco ValidaBlocoLinhaDigitavel(const std::string& bloco, const std::string& bloco1);
const char* MensagemFalhaBloco(TFalhaBloco falha);

// The 44-digit bar code of four complete 12-digit blocks; empty while they are not 48 digits.
std::string CodigoBarraDosBlocos(const std::string& bloco1, const std::string& bloco2,
                                 const std::string& bloco3, const std::string& bloco4);

// One row of a bar-code type's layout, in ORDEM order; pontoFlutuante tells that the record column
// is a floating-point one.
struct TCampoLayoutBoleto {
    std::string NomeCampo;
    int Posicao = 0;
    int Tamanho = 0;
    bool PontoFlutuante = false;
};

// What a cut writes: first every column of the layout is cleared, then each gets its value.
struct TCorteBoleto {
    std::string Mensagem; // when set, nothing is to be written
    std::vector<std::string> Limpar;
    std::vector<std::pair<std::string, rtl::Variant>> Valores;
};

// Columns a layout may never name: the row's keys and its paying bank.
bool CampoProtegidoBoleto(const std::string& nomeCampo);

// Cuts a slip code by the layout. A field cut in several runs is joined; VALOR_DOCUMENTO's first run
// is read as cents. A piece that a floating-point column cannot take raises rtl::EConvertError
// before anything is to be written.
TCorteBoleto CortaCodigoBoleto(const std::string& codigo, const std::vector<TCampoLayoutBoleto>& layout);

// The text the slip-field grid shows for a record column's value.
std::string TextoCampoBoleto(const rtl::Variant& valor, bool pontoFlutuante);
