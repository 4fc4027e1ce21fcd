#pragma once
// Entry-tax checks shared by the item save rules of the note form and by every item form: tax situations,
// fiscal operation codes and PIS/COFINS credits against the fiscal tables, the tax edits switched to match
// the situation, relieved ICMS and the ICMS rate difference (DIFAL). A routine that answers false has told
// the user already; callers stop silently. A release box may be nil.
#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/StdCtrls.h"

// Colours of a value edit whose release box is ticked, and locked again.
inline constexpr vcl::TColor kCorLiberado = static_cast<vcl::TColor>(0x00AEFFFF);
inline constexpr vcl::TColor kFonteBloqueado = static_cast<vcl::TColor>(0x00808080);

bool ValidaCSTICMS(const std::string& CodigoSituacao, bool Validar, vcl::TCustomEdit* EdtAliquota,
                   double NotaTransferencia, vcl::TCustomEdit* EdtValor, vcl::TCustomCheckBox* Liberado,
                   const std::string& CategoriaEntrada, double PossuiRegimeEspecial);
bool ValidaCSTIPI(const std::string& CodigoSituacao, bool Validar, vcl::TCustomEdit* EdtAliquota,
                  vcl::TCustomEdit* EdtValor, vcl::TCustomCheckBox* Liberado);
bool ValidaCSTPisCofins(const std::string& CodigoSituacao, bool Validar, vcl::TCustomEdit* EdtAliquotaPis,
                        vcl::TCustomEdit* EdtValorPis, vcl::TCustomEdit* EdtAliquotaCofins,
                        vcl::TCustomEdit* EdtValorCofins, vcl::TCustomCheckBox* LiberadoPis,
                        vcl::TCustomCheckBox* LiberadoCofins);
bool ValidaCFOPEntrada(double Cfop);
// The control is bound to the item's description field, which takes the credit's description.
bool ValidaTipoCreditoCFOP(vcl::TControl* EdtDescricao, double Cfop, double TipoCredito);
bool ValidaBaseCreditoCFOP(vcl::TControl* EdtDescricao, double Cfop, double BaseCredito);
bool ValidaPisCofinsPessoaFisica(const std::string& CodigoSituacao, double CodigoFornecedor);
bool AjustaEdicaoLiberado(vcl::TCustomEdit* EdtValor, vcl::TCustomCheckBox* Liberado);
bool AjustaLiberadoISS(vcl::TCustomEdit* EdtBase, vcl::TCustomEdit* EdtAliquota, vcl::TCustomEdit* EdtValor,
                       vcl::TCustomCheckBox* Liberado);

// Rounded to the hundredth, halves to even.
void CalculaIcmsDesonerado(double& ValorIcms, double& ValorDesonerado, double BaseIcms, double AliquotaIcms,
                           double AliquotaDesoneracao);

std::string FormaCalculoDifal(const std::string& CodigoSituacao, const std::string& UfOrigem,
                              const std::string& UfDestino, double CodigoFornecedor, double CodigoMaterial,
                              double CategoriaEntrada, double NaturezaEstabelecimento,
                              double EnquadramentoEstabelecimento, double IdClassificacaoFiscal, double Cfop,
                              rtl::TDateTime DataEntrada);
double DiferencaAliquotasICMS(double AliquotaIcms, double AliquotaEstadoOrigem);
double CalculaBaseDifAliquota(const std::string& FormaCalculo, double ValorMercadoria, double Diferencial,
                              double AliquotaEstadoOrigem, double AliquotaIcmsInterno, int LiberaBase,
                              double BaseInformada);
double CalculaValorDifAliquota(const std::string& FormaCalculo, double ValorMercadoria, double Diferencial,
                               double AliquotaEstadoOrigem, double AliquotaIcmsInterno, double BaseDifal);
void CalculaDifal(const std::string& FormaCalculo, double& ValorDifal, double& BaseDifal,
                  double ValorMercadoria, double Diferencial, double AliquotaEstadoOrigem,
                  double AliquotaIcmsInterno, int LiberaBase, double BaseInformada);

// The texts these routines show.
namespace TextosTributacaoEntrada {
inline constexpr const char* kIcmsNaoCadastrado =
    "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!";
inline constexpr const char* kAliquotaIcms =
    "A alíquota de ICMS deve ser maior que zero. Por favor verifique!";
inline constexpr const char* kValorIcms = "O valor de ICMS deve ser maior que zero. Por favor verifique!";
inline constexpr const char* kIpiNaoCadastrado =
    "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!";
inline constexpr const char* kIpiNaoEntrada =
    "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!";
inline constexpr const char* kAliquotaIpi = "A alíquota de IPI deve ser maior que zero. Por favor verifique!";
inline constexpr const char* kValorIpi = "O valor de IPI deve ser maior que zero. Por favor verifique!";
inline constexpr const char* kPisCofinsNaoCadastrado =
    "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!";
inline constexpr const char* kPisCofinsNaoEntrada =
    "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!";
inline constexpr const char* kAliquotaPisCofins =
    "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!";
inline constexpr const char* kValorPisCofins =
    "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!";
inline constexpr const char* kCfopInvalido = "É necessário informar um CFOP válido! Por favor verifique!";
inline constexpr const char* kCfopNaoEntrada = "O CFOP informado não é de Entrada! Por favor, verifique! ";
inline constexpr const char* kTipoCredito = "Tipo de Crédito não permitido para o CFOP ";
inline constexpr const char* kBaseCredito = "Base de Crédito não permitido para o CFOP ";
inline constexpr const char* kTituloAtencao = "..:: Atenção ::..";
} // namespace TextosTributacaoEntrada
