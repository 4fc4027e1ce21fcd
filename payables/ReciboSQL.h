#pragma once
// The statements of the payment receipts. Every receipt query reads the titles selected under key 0 of
// DURNA.CLAUSULA_IN; a title's creditor is its client when it has one, else its supplier.
#include <cstddef>
#include <string>

namespace ReciboSQL {

// The company's name, address, phone and documents (`formatados` adds the formatted CNPJ/CPF and
// registration); parameter CODIGO_EMPRESA.
std::string Empresa(bool formatados);
// One row per creditor, company and settled or not; parameters data, LISTA_VALOR_LIQUIDADO.
std::string Recibo();
// One row per selected title.
std::string ReciboLayoutA();
// VALOR_PAGO of one creditor's selected titles; parameters codigo_fornecedor, lista_valor_liquidado.
std::string Pagamento();
// The same payments one line each, by date.
std::string FormaPagamento();
// The payments of the payable kinds of one creditor's selected titles on one day; parameters
// codigo_fornecedor, Data.
std::string HistoricoPagamento();
// The latest day of a title's payments of the payable kinds; parameter CHAVE.
std::string UltimoPagamento();
// `expr` (a date) written as day " de " month " de " year.
std::string DataPorExtenso(const std::string& expr);

} // namespace ReciboSQL

// The statement that marks the titles of `chaves` as asked for by cheque, with one parameter per key
// (:chave0, :chave1, ...), and the SELECT of the request over the same parameters.
std::string SolicitacaoChequeSQL(size_t chaves);
std::string MarcaPedidoChequeSQL(size_t chaves);
