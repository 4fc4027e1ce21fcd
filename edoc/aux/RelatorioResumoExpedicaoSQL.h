#pragma once
// The statements of the shipping summary by product of the manifests under key 0 of DURNA.CLAUSULA_IN.
#include <string>

namespace RelatorioResumoExpedicaoSQL {

// Per product, boxes (pecas false) or pieces: units and kilograms to ship and under a client restriction,
// with their totals over every row, by description.
std::string Produtos(bool pecas);
// Per product line, boxes or pieces: units and kilograms, with their totals, by line description.
std::string Linhas(bool pecas);

} // namespace RelatorioResumoExpedicaoSQL
