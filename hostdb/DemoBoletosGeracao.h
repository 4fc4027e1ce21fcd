#pragma once
// Demonstration receivables whose slips the slip window generates: two authorised notes of company 1 with
// titles at banks 341, 104 (its account in homologation) and 399 (its slip-number range ending after the
// first title), the finance e-mail addresses of the clients and the company's slip e-mail template.
#include "platform/db/Driver.h"

namespace hostdb {

// Called by FillDemo after the banks and the e-mail templates exist.
void FillDemoBoletosGeracao(db::driver::Connection& conn);

} // namespace hostdb
