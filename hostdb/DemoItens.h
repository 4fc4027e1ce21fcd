#pragma once
// Demonstration data of the item forms: PIS/COFINS situations, credits by CFOP, units and conversions,
// the showcase supply items' taxes and a complementary note of the first supply note.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after FillDemoNotaDetalhe.
void FillDemoItens(db::driver::Connection& conn);

} // namespace hostdb
