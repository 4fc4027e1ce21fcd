#pragma once
// The statements of a title's payment instructions, as plain texts: the list with its fallbacks and totals,
// its update statements and the totals of saved instructions.
#include <string>
#include <vector>

namespace TituloModalidadeSQL {

// The columns the update statements write, after the key, in their order.
const std::vector<std::string>& Colunas();

// Q_Titulo_Modalidade (:SEQUENCIAL_TITULO_PAGAR).
const std::string& TituloModalidade();
// Upd_Titulo_Modalidade.
const std::string& InsereModalidade();
const std::string& AtualizaModalidade();
const std::string& ExcluiModalidade();
// Q_Total_Modalidade (:SEQUENCIAL_TITULO_PAGAR).
const std::string& TotalModalidade();

} // namespace TituloModalidadeSQL
