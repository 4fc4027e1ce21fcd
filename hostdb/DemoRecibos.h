#pragma once
// Demo rows of the payment receipts: settlement types, the suppliers' addresses, and payments on 10/03/2026
// of two suppliers' open titles (one by a payment and an invoice payment).
#include "platform/db/Driver.h"

namespace hostdb {

void FillDemoRecibos(db::driver::Connection& conn);

} // namespace hostdb
