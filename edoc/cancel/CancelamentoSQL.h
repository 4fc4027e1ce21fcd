#pragma once
// The statements of NF-e cancellation and of its dialogs, and the manifests that hold back a cancellation.

namespace CancelamentoSQL {

// Q_cancelamento: one note with its cancellation date, the server's date when it has none
// (:id_nota_fiscal); the in-process manager's adds the protocol, the state's time zone and the kind.
const char* Cancelamento(bool nativo);
// The return occurrences of the order of the note's outgoing note (:id_nota_fiscal).
extern const char* const OcorrenciaDevolucao;
// The cancellation settings of the company's sales parameters (:codigo_empresa).
extern const char* const ParametrosCancelamento;
// Closed receptions of a note's outgoing note with items (:id_recepcao_produto, :codigo_empresa,
// :sequencial_nota).
extern const char* const RecepcaoEncerrada;
// A destination order of the company: found, its load list shipped, boxes of the load list's other orders
// and of its own (:sequencial_pedido, :codigo_empresa).
extern const char* const PedidoDestino;
// The lookups of the dialog's search buttons (:codigo_empresa, :sequencial_nota; :codigo_empresa).
extern const char* const PesquisaRecepcaoFisica;
extern const char* const PesquisaPedidoDestino;

} // namespace CancelamentoSQL

namespace CancelamentoSQL {
// A note still in processing back to authorised (:id_nota_fiscal); commits.
extern const char* const VoltaAutorizada;

// The cattle purchase order whose settlement holds the entry note (:sequencial_nota).
extern const char* const OrdemCompraDaNota;
// The ICMS collection slips of a purchase order, when the company asks for them (:id_ordem_compra,
// :codigo_empresa).
extern const char* const GuiaRecolhimentoICMS;
// The settled slaughter counts of a purchase order (:id_ordem_compra).
extern const char* const AbateApurado;

// Q_MDFeDocumentos: the manifests listing a note (:id_nota_fiscal) or a CT-e (:id_cte), the newest first.
extern const char* const MDFeDocumentos;
} // namespace CancelamentoSQL
