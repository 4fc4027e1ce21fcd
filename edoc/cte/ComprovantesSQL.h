#pragma once
// The statements of the delivery receipts and the stub list of the selected notes.

namespace ComprovantesSQL {

// Whether a note's order category issues documents without fiscal validity, and its load list (:id).
extern const char* const SituacaoNota;
// Q_Comprovante: a note's header with its customer, order and totals (:id).
extern const char* const Nota;
// Its item lines in order (:id).
extern const char* const Itens;
// Q_ComprovanteTitulos: its receivable titles, related to its exit note, by their number (:id).
extern const char* const Titulos;
// The company prints the payment receipt under the delivery receipt (:codigo_empresa).
extern const char* const ReciboPagamento;
// Q_ComprovanteRastreabilidade: the slaughter records behind the boxes the orders under key 13 shipped.
extern const char* const Rastreabilidade;
// Q_Canhotos: the NF-e under key 13 by load list, issue date and number.
extern const char* const Canhotos;

} // namespace ComprovantesSQL
