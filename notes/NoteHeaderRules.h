#pragma once
// The checks and derived values of a note header's post. The main window's before-post handler runs them
// and applies a refusal to the note form; they read the header row, the database and what the note form
// says through INotaFormRegras.
#include <optional>
#include <string>

#include "platform/db/DB.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Dialogs.h"

// A refused save: the message, its kind, whether the "Dados" tab comes forward and which header column's
// edit takes the focus ("" for none).
struct TRecusaNota {
    std::string Mensagem;
    vcl::TMsgDlgType Tipo = vcl::mtError;
    bool AbaDados = false;
    std::string Foco;
    bool operator==(const TRecusaNota&) const = default;
};

// What the rules ask of the open note form.
class INotaFormRegras {
public:
    virtual ~INotaFormRegras() = default;
    virtual int PlanoContasUnificado() = 0;
    virtual bool ChaveAcessoHabilitada() = 0;
    // Reopens the form's ledger-account query for the commitment and the header's company and answers it.
    virtual db::TDataSet* verifica_conta_contabil(const rtl::Variant& codigo_empenho) = 0;
    // Shows the refusal's tab and focus.
    virtual void MostraRecusa(const TRecusaNota& recusa) = 0;
};

// True when the category asks that the issue date not precede the purchase orders'.
bool ValidarEmissaoCompra(const rtl::Variant& SequencialCategoria);

// Runs the nine rules on the header in edit or insert state; the first refusal ends them. Without a form
// (nullptr) the ledger-account and electronic-document rules do not run.
std::optional<TRecusaNota> VerificaCabecalhoNota(db::TDataSet& Nota, INotaFormRegras* Form);

namespace TextosRegrasNota {
inline constexpr const char* kModelo = "É necessário informar o Modelo do Documento na Aba Dados! ";
inline constexpr const char* kTransmitida = "Esta nota já foi transmitida, impossível alterar sua numeração!";
inline constexpr const char* kImprimeDevolucao =
    "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota Devolução! "
    "Pois notas com esta opção são transmitidas!";
inline constexpr const char* kOrdemCompra =
    "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !";
inline constexpr const char* kEmissaoEntrada =
    "ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!";
inline constexpr const char* kDevolucaoPedido =
    "ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do pedido "
    "devolvido! Pedido: ";
inline constexpr const char* kDataFaturamento = " Data Faturamento: ";
inline constexpr const char* kObjetoCusto =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
inline constexpr const char* kContaContabil =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ";
inline constexpr const char* kCategoriaPrefixo = "Não é possível alterar a categoria ";
inline constexpr const char* kImprimeParaNao = " que imprime nota, para a ";
inline constexpr const char* kNaoImprime = " que não imprime!";
inline constexpr const char* kNaoImprimeParaSim = " que não imprime nota, para a ";
inline constexpr const char* kImprime = " que imprime!";
inline constexpr const char* kGeraParaNao = " que Gera Patrimonio/Bem, para a ";
inline constexpr const char* kNaoGera = " que Não Gera Patrimonio/Bem!";
inline constexpr const char* kNaoGeraParaSim = " que Não Gera Patrimonio/Bem, para a ";
inline constexpr const char* kGera = " que Gera Patrimonio/Bem!";
inline constexpr const char* kChaveObrigatoria =
    "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!";
inline constexpr const char* kSerieNumerica =
    "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!";
inline constexpr const char* kEstadoPrefixo = "Estado (";
inline constexpr const char* kEstadoSufixo =
    ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o "
    "Cadastro!";
inline constexpr const char* kOrgaoPrefixo = "É Necessário informar o Código do Orgão Sefaz para o Estado ";
inline constexpr const char* kOrgaoSufixo = ", Essa Código deve ser informado no Cadastro de estado!";
} // namespace TextosRegrasNota
