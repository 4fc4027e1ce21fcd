#pragma once
// What the payables list reaches of the cheque-request report (TF_Relatorio_Solicitacao_Cheque): printing
// the chosen titles on a printer.
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

// Creates the report form (kept in F_Relatorio_Solicitacao_Cheque while it prints), prints the titles of
// `chaves` on `impressora` (empty: the system's default) and frees the form however the print ends.
void ImprimeSolicitacaoCheque(const std::vector<rtl::Variant>& chaves, const std::string& impressora);
