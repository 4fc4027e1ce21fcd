#pragma once
// The recording of the card checkout's replies: the order's link and card situation, and one card-history
// row per event. Each routine raises with a message when the reply cannot be recorded, and writes nothing
// then.
#include <string>

#include "platform/db/FireDAC.h"

// The code of a status text (ASCII letters compared in upper case): 1 pending, 2 paid, 3 denied, 4 expired,
// 5 cancelled or voided, 6 not finished, 7 authorised, 8 chargeback, 0 any other.
int RetornaCodigoStatus(const std::string& AStatus);

// After creating ("I"), updating ("U"), reading ("G") or deleting ("D") a link.
void ProcessarRetornoLink(const std::string& APedido, const std::string& ARetorno,
                          db::TFDConnection& AConexao, const std::string& AOperacao);
// After a capture ("U") or a void ("D"); AValor is the notes' total in cents.
void ProcessarRetornoTransacao(const std::string& APedido, const std::string& ARetorno, double AValor,
                               db::TFDConnection& AConexao, const std::string& AOperacao);
// After the query of a payment by checkout order number.
void ProcessarRetornoPedidoCheckout(const std::string& APedido, const std::string& ARetorno,
                                    db::TFDConnection& AConexao, const std::string& AOperacao);
// After the query of the payments of a link.
void ProcessarRetornoPagamentosLink(const std::string& APedido, const std::string& ARetorno,
                                    db::TFDConnection& AConexao, const std::string& AOperacao);

namespace TextosRetornoCheckout {
inline constexpr const char* kRetornoVazio = "Retorno da API vazio. Por favor verifique.";
inline constexpr const char* kErroCaptura = "Erro ao capturar a transação: ";
} // namespace TextosRetornoCheckout
