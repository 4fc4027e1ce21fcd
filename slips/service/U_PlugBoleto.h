#pragma once
// The PlugBoleto slip-service client: a batch of receivables included as slips, a slip's situation at the
// service, every call logged; their PDFs printed there, fetched and stored with the receivable, and failed
// slips discarded so that the next batch sends them again.
#include <string>

namespace db {
class TDataSet;
}
namespace vcl {
class TRichEdit;
}

// One service call as logged (the title's field keeps its historical spelling).
struct tLogBoleto {
    double sequencial_ttulo_receber = 0;
    std::string json_envio, json_retorno, resultado, mensagem;
};

// A slip as the service knows it; both empty when it does not.
struct tplugBoleto {
    std::string id_integracao, situacao;
};

// A fetched slip PDF.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    std::string nomeArquivo, origem, justificativa;
    std::string arquivoBoleto;
};

// Includes at the service the slip of every title of the dataset that has none there yet. With a progress
// log the failures and successes go there; without one the failures raise together at the end.
void EnviarLoteBoletosPlugBoleto(db::TDataSet& Titulos, db::TDataSet* Observacao, vcl::TRichEdit* Log);
// The current title's slip at the service.
tplugBoleto ConsultarBoletoPlugBoleto(db::TDataSet& Titulos);
// A row of the call log; its own failure is ignored.
void GravarLogPlugBoleto(const std::string& json_envio, const std::string& json_retorno, double Titulo,
                         const std::string& resultado, const std::string& mensagem);

// Asks the service to print the slips of the dataset's titles and stores each PDF with its title
// (origin "FINANCEIRO" or "GESTAO_VENDAS"; process "E-DOC" keeps only the new slip, "TITULOS_RECEBER"
// adds it). Each title's failure is reported and logged, and the run goes on.
void GerarPDFBoletoPlugBoleto(db::TDataSet& Titulos, const std::string& Origem, const std::string& Processo,
                              const std::string& Justificativa, vcl::TRichEdit* Log);
// Discards one slip at the service and clears its id on the receivables holding it.
void DescartarBoletoPlugBoleto(db::TDataSet& Titulos, const std::string& IdIntegracao);
// Stores one PDF; answers the id of the new row, 0 when the insert failed (after a message box).
double GravarPDFBoletoPlugBoleto(const TDadosBoleto& Dados, const std::string& Origem,
                                 const std::string& Justificativa);

namespace TextosPlugBoleto {
inline constexpr const char* kCampoDiasAviso =
    "Atenção! Campo [certificado_boleto_dias_aviso] não informado no processo de Inclusão do PlugBoleto";
inline constexpr const char* kCampoVencimento =
    "Atenção! Campo [certificado_boleto_vencimento] não informado no processo de Inclusão do PlugBoleto";
inline constexpr const char* kCertificadoVencido = "O Certificado está Vencido desde ";
inline constexpr const char* kCertificadoVencidoFim =
    "! É necessário atualizá-lo na Plataforma PlugBoleto e também nos Parâmetros de Cobrança! ";
inline constexpr const char* kFaltam = "Faltam ";
inline constexpr const char* kFaltamFim =
    " dias para o vencimento do Certificado! É necessário atualizá-lo na Plataforma PlugBoleto e também nos "
    "Parâmetros de Cobrança antes do vencimento que é ";
inline constexpr const char* kBoletoTitulo = "Boleto com título nosso número ";
inline constexpr const char* kBoletoOTitulo = "Boleto com o título nosso número ";
inline constexpr const char* kFoiIncluido = " foi incluído.";
inline constexpr const char* kNaoFoiIncluido = " não foi incluído. ";
inline constexpr const char* kOcorreuErro = "Ocorreu um erro:";
inline constexpr const char* kVerifiqueCampos =
    "Verifique os campos Cedente Conta Número, Cedente Código Banco "
    "e/ou Cedente Convenio Número. Campos Obrigatórios. ";
inline constexpr const char* kBancoInvalido = "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ";
inline constexpr const char* kBoletoNaoGerado = " não Gerado, ";
inline constexpr const char* kFalhaAviso =
    "Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.";
inline constexpr const char* kFalhaMensagem = "Boleto em situação de Falha";
inline constexpr const char* kProcessando = "Impressão em processamento";
inline constexpr const char* kSemDados = "Atenção boleto não processado! Objeto _dados não encontrado";
inline constexpr const char* kPdfNaoPronto = "O PDF do boleto não ficou pronto no PlugBoleto.";
inline constexpr const char* kIdInvalido = "Identificador de boleto inválido recebido do PlugBoleto: ";
} // namespace TextosPlugBoleto
