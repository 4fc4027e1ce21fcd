#pragma once
// Demonstration data of single-phase fuel ICMS: the single-phase ICMS situations 02, 15, 53 and 61, a
// diesel with its ANP ad rem and ICMS group, and one diesel item of each situation on the import note.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after the demo notes and their items.
void FillDemoItemMonofasico(db::driver::Connection& conn);

} // namespace hostdb
