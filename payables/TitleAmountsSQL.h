#pragma once
// The statements behind a title's amounts, as plain texts: its updated value and quotation, the payment
// history with its filter mark, the totals liquidated per currency, the advances and the conversion.
#include <string>

namespace TitleAmountsSQL {

// Q_ValorAtualizado (:sequencial_titulo_pagar).
const std::string& ValorAtualizado();
// Q_Cotacao (:ORIGEM, :VALOR, :HOJE, :CODIGO_INDICE).
const std::string& Cotacao();
// Q_ConfigDurna (:sequencial_titulo_pagar): the international-accounts setting and the currencies of the
// title's first and second payments in a currency other than the national one.
const std::string& ConfigDurna();
// The symbols the summary captions take (:sequencial_titulo_pagar).
const std::string& CifrasResumo();
// COTACAO_DIA of a third currency (:CODIGO_INDICE): the server date, " - " and its index value.
const std::string& CotacaoDia();
// Q_Baixa (:sequencial, :HOJE): the payment branch carries the comment "/*FILTRO*/".
const std::string& Baixa();
// The payment history of payments made without an instruction: the filter mark of every line replaced.
std::string BaixaSemModalidade(const std::string& sqlBaixa);
// Q_Resumo (:sequencial, :moeda_internacional1, :moeda_internacional2).
const std::string& Resumo();
// Q_NotaEntrada (:SEQUENCIAL_TITULO_PAGAR): the title's own note, the notes of its due dates, and the notes
// of the livestock settlements it pays.
const std::string& NotaEntrada();
// Q_TipoBaixa (:CHAVE), Q_TitulosAdiantamento (:sequencial_titulo_pagar).
const std::string& TipoBaixa();
// Q_Total (:CHAVE): an advance title's value, what compensated and what reimbursed it, and its balance.
const std::string& Total();
const std::string& TitulosAdiantamento();
// The title's conversion number (:sequencial_titulo_pagar), and its origin and destination titles
// (:SEQUENCIAL_CONVERSAO).
const std::string& Conversao();
const std::string& ConversaoOrigem();
const std::string& ConversaoDestino();

} // namespace TitleAmountsSQL
