#pragma once
// Demonstration data of a note's other taxes: entry tax types by country and category, withholding codes,
// a fixed-rate withholding, a freight note with its ISS row, items with taxes changed by hand and stamps of
// the Paraguayan company's suppliers.
#include "platform/db/Driver.h"

namespace hostdb {

// Writes the data after FillDemoNotaDetalhe.
void FillDemoTributos(db::driver::Connection& conn);

} // namespace hostdb
