#pragma once
// The statements of the window that moves shipped boxes between sales orders. Each statement that reads
// an order exists for the local database and for the master database behind the link MASTER (`remoto`).
#include <string>

namespace ExportacaoProdutosExpedidosSQL {

// Where an order or a box lives: the local database or the master one through MASTER.
enum class Ligacao { Local, Remoto };

// An order with its situation and its customer's name (:sequencial_pedido).
std::string Pedido(Ligacao ligacao);
// The order's item of a product, any item when the code is '0': its id and the product's description
// (:sequencial_pedido, :codigo_produto as text).
std::string ItemPedido(Ligacao ligacao);
// Q_Pedido_Normal / Q_Pedido_DBLink: the boxes of the order's items of a product, of every item when the
// code is '0' (:sequencial_pedido, :codigo_produto as text).
std::string Caixas(Ligacao ligacao);
// Q_Item_Pedido_Destino, with the text of Q_Item_Pedido_DestinoLocal or, through MASTER,
// Q_Item_Pedido_DestinoRemoto: the target order's items that hold a box's product, directly or through one
// or two composition levels; one item when :sequencial_item_pedido is not 0 (:sequencial_produto_expedido,
// :sequencial_pedido, :sequencial_item_pedido).
std::string Q_Item_Pedido_Destino(Ligacao ligacao);
// Q_Verifica_Composto, through MASTER Q_Verifica_Composto_DBLink: per item of the order, its product,
// composed in the load list or by its material (:sequencial_pedido).
std::string Q_Verifica_Composto(Ligacao ligacao);
// Q_Verifica_Similar, through MASTER Q_Verifica_Similar_DBLink: the order's items whose product is in a
// product group (:sequencial_pedido).
std::string Q_Verifica_Similar(Ligacao ligacao);
// The products of an order's items, for the item search (:sequencial_pedido).
std::string PesquisaItens(Ligacao ligacao);
// Whether the order's items still hold a shipped box (:sequencial_pedido).
std::string CaixasDoPedido(Ligacao ligacao);
// The products of the order's items, by their code (:sequencial_pedido).
std::string ProdutosDoPedido(Ligacao ligacao);

// The move of one box to a target item, by where the box is and where it goes
// (:id_item_pedido_lote, :seq_item_pedido_destino).
std::string MoverCaixa(Ligacao origem, Ligacao destino);
// An order item's shipment recomputed from its boxes, and marked shipped first when `expedido`
// (:sequencial_item_pedido).
std::string AtualizaItemPedido(Ligacao ligacao, bool expedido);

// Query2: the order's category and whether it generates reception consistency (:sequencial_pedido).
extern const char* const CategoriaPedido;
// The reception-consistency rows of a box in an order, deleted (:sequencial_pedido, :numero_caixa).
extern const char* const ExcluiConsistencia;
// The latest label-control row of a box (:numero_caixa).
extern const char* const UltimoControleEtiqueta;
extern const char* const ExcluiControleEtiqueta; // (:id_controle_etiqueta)
// Q_Controle: a box's move from one order to another, by the database user
// (:numero_caixa, :sequencial_pedido_origem, :sequencial_pedido_destino, :data_transferencia).
extern const char* const InsereControleEtiqueta;

// The searches: every order with its customer, without invoiced ones unless `faturados`; the orders not
// invoiced for a destination.
extern const char* const PesquisaPedidosOrigem;
extern const char* const PesquisaPedidosOrigemFaturados;
extern const char* const PesquisaPedidosDestino;

} // namespace ExportacaoProdutosExpedidosSQL
