#pragma once
// The statements of the trip-monitoring window's Ravex sends: the invoiced trip and its cancellation, the
// orders with their master data, and the cargo's vehicle.

namespace MonitoramentoRavexSQL {
// The manifest as an invoiced trip: totals of its outgoing notes, the shipper and unit, the vehicle's and
// its owner's Ravex ids, the trip's Ravex id ('0' when none); no row for a transshipment, a cancelled
// manifest or one with a returned note (:sequencial_romaneio, :codigo_empresa, 0 for any).
extern const char* const ViagemFaturada;
// One delivery per order, numbered in descending loading order (same parameters).
extern const char* const Entregas;
// The authorised NF-e of the manifest's notes with the authorised CT-e carrying each (same parameters).
extern const char* const NotasFiscais;
// The items of one NF-e (:id_nota_fiscal, :sequencial_romaneio, :codigo_empresa).
extern const char* const ItensNotasFiscais;

// Ravex ids stored back (:valor, :chave).
extern const char* const AtualizaViagem;
extern const char* const AtualizaEntrega;
extern const char* const AtualizaNota;
extern const char* const AtualizaItemNota;

// The order with its delivery client, the client's type and the delivery place (:codigo_empresa,
// :sequencial_pedido).
extern const char* const Pedido;
// The client's and its type's Ravex ids and the type's description (:codigo_cliente).
extern const char* const ValidaClienteRavex;
// The order's items with their products and the number of items (:codigo_empresa, :sequencial_pedido).
extern const char* const ItemPedido;
// The order's weights per product code ('0' for every product), then the total row "TOTAL"
// (:codigo_produto, :codigo_empresa, :sequencial_pedido); and the weight times the unit price.
extern const char* const Peso;
extern const char* const PesoAlt;
// The equipment's fleet type with its owner's document, and the equipment itself (:codigo_equipamento).
extern const char* const TipoVeiculo;
extern const char* const Veiculo;
// The order's integration row (:sequencial_pedido), its completion and its first one.
extern const char* const PedidoIntegracao;
extern const char* const ConcluiPedidoIntegracao;
extern const char* const InserePedidoIntegracao;
// The orders chosen under key 1 of the selection table.
extern const char* const PedidosSelecionados;

// Ravex ids stored back (:valor, :chave).
extern const char* const AtualizaPedido;
extern const char* const AtualizaItemPedido;
extern const char* const AtualizaProduto;
extern const char* const AtualizaCliente;
extern const char* const AtualizaTipoCliente;
extern const char* const AtualizaCidadeLocal;
extern const char* const AtualizaCidadeCliente;
extern const char* const AtualizaUfLocal;
extern const char* const AtualizaUfCliente;
extern const char* const AtualizaTipoFrota;
extern const char* const AtualizaEquipamento;
extern const char* const AtualizaProprietario;
} // namespace MonitoramentoRavexSQL
