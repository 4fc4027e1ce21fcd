#pragma once
// Demonstration data of an item's cost allocation: assets of the fleet and of the plant (one inactive, one
// of another company), the fleet's fuel group and family, an expense account without cost centre, the
// allocation of the manual note's second item, and an outgoing note that the manual note's supplier
// received for storage.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after FillDemoCustoNota.
void FillDemoCustoItem(db::driver::Connection& conn);

} // namespace hostdb
