#pragma once
// Demonstration data of a note's financial distribution under both chart layouts: commitment groups and
// links, accounts with none, one and several cost objects, the cost objects each employee may use and
// the employees' rights on distribution rows, an apportionment table, distribution rows on the manual note
// and the manual showcase notes distributed in full.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after FillDemoTitulos.
void FillDemoCustoNota(db::driver::Connection& conn);

} // namespace hostdb
