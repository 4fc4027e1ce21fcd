#pragma once
// Fiscal helpers of U_DURNA: the consumption-tax reform (IBS/CBS) computed and checked by the database,
// single-phase fuel taxation, ICMS deferral, the client's region, the taxable unit, the access-key check,
// the CT-e permission, the release of a payable's due date and bank-slip homologation.
#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/DBCtrls.h"

void CalculaImpostosReforma(
    const std::string& UfDestino, const std::string& IdCidade, const std::string& IdCnae,
    const std::string& IdClassificacaoFiscal, rtl::TDateTime DataEmissao,
    const std::string& IdCClassTribIbsCbsDev, const std::string& IdEntidade, double ValorTotalProduto,
    double ValorServico, double ValorFrete, double ValorSeguro, double ValorOutrasDespesas, double ValorIS,
    double ValorImpostoImp, double ValorDesconto, double ValorPis, double ValorCofins, double ValorIcms,
    double ValorIcmsUfDest, double ValorFcp, double ValorFcpUfDest, double ValorIcmsMono, double ValorIssqn,
    bool CalculaBaseIbsCbs, bool CalculaValorIbsUf, bool CalculaValorIbsMun, double& BaseCalculoIbsCbs,
    double& ValorDiferimentoIbsUf, double& ValorIbsUf, double& ValorDiferimentoIbsMun, double& ValorIbsMun,
    double& ValorDiferimentoCbs, double& ValorCbs, double& ValorIbs, double& AliquotaIbsUf,
    double& PercDiferimentoIbsUf, double& AliquotaReducaoIbsUf, double& AliquotaEfetivaIbsUf,
    double& AliquotaIbsMun, double& PercDiferimentoIbsMun, double& AliquotaReducaoIbsMun,
    double& AliquotaEfetivaIbsMun, double& AliquotaCbs, double& PercDiferimentoCbs,
    double& AliquotaReducaoCbs, double& AliquotaEfetivaCbs, std::string& IdCClassTribIbsCbs,
    std::string& CstIbsCbs, bool RealizaValidacoes, const std::string& ModeloDocumento,
    double AliquotaIbsUfInformada, double AliquotaRedIbsUfInformada, double PercDiferimentoIbsUfInformado,
    double AliquotaIbsMunInformada, double AliquotaRedIbsMunInformada, double PercDiferimentoIbsMunInformado,
    double AliquotaEfetivaIbsInformada, double AliquotaCbsInformada, double AliquotaRedCbsInformada,
    double PercDiferimentoCbsInformado, double AliquotaEfetivaCbsInformada);

// Shows the database's refusal and returns: the caller goes on.
void ValidaRegrasReforma(const std::string& UfDestino, const std::string& IdCidade, const std::string& IdCnae,
                         const std::string& IdClassificacaoFiscal, rtl::TDateTime DataEmissao,
                         const std::string& IdEntidade, int ItemDeDevolucao);

// Flag 1 enables the edit, any other disables it and zeroes its field; -1 reads the tax situation's own.
void HabilitaDiferimento(const std::string& Codigo, vcl::TDBEdit* Edit, int Flag);
bool CSTMonofasica(const std::string& Codigo);
int ProdutoTributacaoMonofasica(const std::string& Tipo, double SequencialProduto);
void DadosCombustivelANP(double& AdRemIcms, double& IndiceMistura, double CodigoMaterial,
                         rtl::TDateTime DataEntrada);
std::string UnidadeTributavelProduto(double SequencialProduto);
std::string RegiaoUFCliente(double CodigoCliente);

// The problems found between a typed access key and the note's data; empty when none.
std::string ValidaChaveAcesso(const std::string& Chave, int CodigoEstado, const std::string& Documento,
                              rtl::TDateTime DataEmissao, int Modelo, int Serie, int Numero,
                              const std::string& DocumentoAlternativo);
// Aborts the caller's operation when the user may not issue a CT-e.
void VerificaPermissaoCTe();
// Non-zero when the short due date of the title was released for the user.
int VerificaLiberacaoVencimento(const std::string& NumeroTitulo, const std::string& Usuario,
                                double CodigoEmpresa, double CodigoFornecedor, rtl::TDateTime Vencimento);
bool VerificaHomologacaoBoleto(const std::string& Conta, bool Avisa, double SequencialContaCorrente,
                               double IdEspecieCobranca);

namespace TextosFiscal {
inline constexpr const char* kChaveTamanho = "Chave de Acesso deve possuir 44 dígitos";
inline constexpr const char* kChaveInvalida = "Chave de Acesso Inválida!";
inline constexpr const char* kEstado = "   Estado inválido";
inline constexpr const char* kMes = "   Mês Inválido";
inline constexpr const char* kAno = "   Ano Inválido";
inline constexpr const char* kDocumento = "   CNPJ/CPF inválido";
inline constexpr const char* kModelo = "   Modelo inválido";
inline constexpr const char* kSerie = "   Série inválida";
inline constexpr const char* kNumero = "   Número inválido";
inline constexpr const char* kDivergencia =
    "Divergencia entre Chave de Acesso e Informação Digitada na Nota: ";
inline constexpr const char* kCorrija = "Por Favor Corrija a Informação e Tente Novamente!";
inline constexpr const char* kSemPermissaoCTe =
    "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
    "sub-aba \"CTe\". Por Favor Verifique!";
inline constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kBoletoInicio =
    "ATENÇÃO: Não está homologada a impressão de boleto para a conta ";
inline constexpr const char* kBoletoEspecie = ", espécie de cobrança ";
inline constexpr const char* kBoletoFim =
    " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!";
inline constexpr const char* kBoletoVersao = " e versão do sistema  ";
} // namespace TextosFiscal
