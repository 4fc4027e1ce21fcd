#pragma once
// The outside slip generator ("CobreBemX.ContaCorrente") of the accounts that use it: what is set on the
// automation object for one title. The object is reached through an interface; this build has no real
// server, only the recording stand-in the tests use.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"
#include "slips/window/U_LinhaBoleto.h"

namespace TextosCobreBemX {
inline constexpr const char* kProgID = "CobreBemX.ContaCorrente";
inline constexpr const char* kSemCaminhoImagens =
    "É necessário informar o caminho das imagens nos Parâmetros Financeiro!";
// The same, as the error dialog shows it.
inline constexpr const char* kSemCaminhoImagensAviso =
    "É necessário informar o caminho das imagens nos Parâmetros Financeiro! ";
inline constexpr const char* kNossoNumeroInvalido = "Nosso Número em branco ou Inválido (";
} // namespace TextosCobreBemX

// The automation object by member paths ("PadroesBoleto.PadroesBoletoImpresso.MargemSuperior"), as a late
// bound call names them; a document added is addressed as "Documento.X".
class ICobreBemX {
public:
    virtual ~ICobreBemX() = default;
    virtual void Definir(const std::string& Membro, const rtl::Variant& Valor) = 0;
    virtual rtl::Variant Ler(const std::string& Membro) = 0;
    virtual void Chamar(const std::string& Metodo) = 0;
};

// Records what is set and called; Ler answers what was set, or the values given beforehand.
class TCobreBemXGravador : public ICobreBemX {
public:
    std::vector<std::pair<std::string, rtl::Variant>> Definidos;
    std::vector<std::string> Chamados;
    std::vector<std::pair<std::string, rtl::Variant>> Respostas;

    void Definir(const std::string& Membro, const rtl::Variant& Valor) override;
    rtl::Variant Ler(const std::string& Membro) override;
    void Chamar(const std::string& Metodo) override;
    // The last value set on the member, Null when none.
    rtl::Variant Valor(const std::string& Membro) const;
};

// Creates the object of the ProgID; none is registered in this build.
using TCriaCobreBemX = std::function<std::unique_ptr<ICobreBemX>(const std::string& ProgID)>;
void RegistrarCobreBemX(TCriaCobreBemX Cria);
// The object, or nullptr when no generator is installed.
std::unique_ptr<ICobreBemX> CriaCobreBemX();

// What the account's settings give beside the title's row.
struct TContaCobreBemX {
    rtl::Variant CaminhoImagens;                 // CAMINHO_IMAGENS_COBREBEMX of the financial parameters
    std::string CodigoAgencia, DigitoAgencia;    // of Q_AgenciaBoleto
    std::string UsuarioSmtp, SenhaSmtp, UrlBase; // module settings
};

struct TDocumentoCobreBemX {
    std::string HtmlBoletoBanco; // HTML_BOLETO_COBREBEMX of the bank, empty when none
    std::string CalculoMora, CalculoMulta;
    int DescontoAbatimentoBoleto = 0;
    int ObservacaoValorAbatimento = 0;
    std::string Instrucoes;  // the observation with its tags filled, empty when none
    std::string NossoNumero; // for bank 104 already without its first character
    std::string Hoje;        // the local date, "dd/mm/yyyy"
};

// "folder\" once, whatever the folder ended with.
std::string PastaComBarra(const std::string& Pasta);
// The agency code, with "-" and the digit when there is one.
std::string AgenciaCobreBemX(const std::string& Codigo, const std::string& Digito);
// "PadraoReciboPersonalizado" with a bank HTML, else "CarnetReciboTopo".
std::string LayoutCobreBemX(const std::string& HtmlBanco);
// Whether the number is usable: not blank and not zero.
bool NossoNumeroValido(const std::string& NossoNumero);

// Raise their message (the run ends) when the images folder or the slip number is missing.
void ConfigurarContaCobreBemX(ICobreBemX& CobreBemX, const TLinhaBoleto& Titulo,
                              const TContaCobreBemX& Conta);
void PreencherDocumentoCobreBemX(ICobreBemX& CobreBemX, const TLinhaBoleto& Titulo,
                                 const TDocumentoCobreBemX& Documento);
// Both steps, then the print without preview.
void GerarBoletoCobreBemX(ICobreBemX& CobreBemX, const TLinhaBoleto& Titulo, const TContaCobreBemX& Conta,
                          const TDocumentoCobreBemX& Documento);
