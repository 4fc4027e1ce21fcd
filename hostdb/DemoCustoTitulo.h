#pragma once
// Demo rows of the title form's sub-records: accounting histories, a cost row, an attachment and a
// cancelled settlement of the first demo title.
#include "platform/db/Driver.h"

namespace hostdb {

void FillDemoCustoTitulo(db::driver::Connection& conn);

} // namespace hostdb
