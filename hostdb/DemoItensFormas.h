#pragma once
// Demonstration data of the described, livestock-species and customer-return item forms: species, units,
// fiscal operations by state, default PIS/COFINS rates, PIS/COFINS observations and the showcase rows'
// taxes, so that each form opens and saves as it is.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after FillDemoItens.
void FillDemoItensFormas(db::driver::Connection& conn);

} // namespace hostdb
