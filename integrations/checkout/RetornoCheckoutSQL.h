#pragma once
// The statements that record the checkout service's replies on the sales order and its card history.
namespace RetornoCheckoutSQL {
// The order's link (:ID_LINK, :URL_LINK, :SITUACAO kept when null, :CARTAO_SITUACAO, :PEDIDO).
extern const char* const AtualizaLink;
// One card event (:PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA, :VALOR, :STATUS, :LINK, :BANDEIRA,
// :CODIGO_AUTORIZACAO).
extern const char* const InsereHistorico;
// Queues the payment-link e-mail of the order (:PEDIDO).
extern const char* const NotificacaoLink;
// The order's card situation (:CARTAO_SITUACAO, :PEDIDO); only where it differs.
extern const char* const AtualizaCartao;
// The order's checkout number (kept when :ORDER_NUMBER is null), situations and change time (:SITUACAO,
// :CARTAO_SITUACAO, :PEDIDO).
extern const char* const AtualizaPagamentos;
extern const char* const LigaReplicacao;
extern const char* const DesligaReplicacao;
} // namespace RetornoCheckoutSQL
