#pragma once
// The title form's own statements: its five queries, the reads of its show and close, the unlinking of a
// title's notes, and the header's lookups and checks.
namespace TituloPagarDetalheSQL {

// Q_HistoricoCancelamentoPagFor (:sequencial_titulo_pagar), newest cancellation first.
extern const char* const HistoricoCancelamentoPagFor;
// Q_HistoricoAprovacao (:sequencial_titulo_pagar): the creation row, then the approval rows.
extern const char* const HistoricoAprovacao;
// Q_Parametros (:codigo_empresa): the number of approval levels.
extern const char* const Parametros;
// Q_Conversao (:sequencial_titulo_pagar): the title as a conversion's destination.
extern const char* const Conversao;
// Q_Aux (:TIPO_ENTIDADE): the document mask of a person type.
extern const char* const Aux;

// PEDIDO_CHEQUE of the saved title (:chave).
extern const char* const PedidoCheque;
// ALTERAR_DISTRIBUICAO of the database user.
extern const char* const AlteraDistribuicao;
// NUMERO_RECNO_DATAFLEX and DATA_INTEGRACAO of the saved title (:chave).
extern const char* const Integracao;
// DIAS to the initial due date (:data_vencimento_original), NUMERO_RECNO_DATAFLEX and SITUACAO_APROVACAO
// of the saved title (:chave).
extern const char* const SituacaoGravada;
// The minimum due period of the collection place (:codigo_empresa, :data_vencimento, :data_emissao).
extern const char* const PrazoMinimo;
// The smallest minimum due period of the title's commitments (:chave, :codigo_empresa); -1 without one.
extern const char* const PrazoMinimoEmpenho;
// The unlinking of a title's notes (:chave).
extern const char* const DesligaNota;
extern const char* const ExcluiVencimentosNota;

// Header lookups: the dialogs' statements and the exits' checks.
extern const char* const PesquisaEmpresa;
extern const char* const PesquisaEspecie; // :usuario
extern const char* const PesquisaFornecedor;
extern const char* const PesquisaBanco; // the dialog's :WordSearch
extern const char* const PesquisaIndice;
extern const char* const PesquisaContrato;  // :fornecedor
extern const char* const PesquisaMatricula; // :empresa
extern const char* const PesquisaOrdemVenda;
// The collection place of the company for the user (:codigo_empresa).
extern const char* const LocalCobranca;
// A company among the user's permitted ones (:codigo_empresa).
extern const char* const EmpresaPermitida;
// The active supplier with its computed situation (:codigo_fornecedor).
extern const char* const Fornecedor;
// The contract, when it may be the title's (:id_contrato, :fornecedor).
extern const char* const ContratoDoFornecedor;
// The title's compensations against receivables (:chave).
extern const char* const TitulosCompensados;
// The condition of the species lookup: a species the user may use (:usuario).
extern const char* const EspecieDoUsuario;
// The saved cost rows of the title (:chave).
extern const char* const LinhasCusto;
// The national currency of the configuration.
extern const char* const MoedaNacional;

} // namespace TituloPagarDetalheSQL
