#pragma once
// The card payment-link client's statements, run on its connector's connection.
namespace CieloCheckoutSQL {
// The order (:pedido) with its charge species, the amount last sent, the notes' total, the amount to
// pre-authorise, the items' weight and the installments.
extern const char* const Pedido;
// The order's items (:pedido) with the description, weight and value each contributes to the link.
extern const char* const ItensPedido;
// The pre-authorisation percentage of the order (:pedido), committed at once.
extern const char* const AtualizaPercentual;
// The API's token validity (:id_api), and the new token (:token, :validade, :id_api).
extern const char* const ValidadeToken;
extern const char* const GravaToken;
// 1 when the order's (:pedido) card authorisation still holds by the database clock.
extern const char* const AutorizacaoVigente;
} // namespace CieloCheckoutSQL
