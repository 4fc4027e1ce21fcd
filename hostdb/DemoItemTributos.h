#pragma once
// Demonstration data of the supply item's tax fields: CFOPs of every place with their DIEF defaults and
// credits, the DIEF ST operations, ICMS situations of every tax type (with "090" and a reduction), a
// relief benefit with its adjustment code, tax observations, PIS/COFINS rates by classification, the
// company's default rates, IBS/CBS classes, and a supply item whose IBS/CBS rates differ from the current
// parametrisation.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after FillDemoItens.
void FillDemoItemTributos(db::driver::Connection& conn);

} // namespace hostdb
