#pragma once
// Demo rows of the payment receipts: settlement types, the suppliers' addresses, and titles of two
// suppliers paid on 10/03/2026 (one partly, by a payment and an invoice payment; one in full).
#include "platform/db/Driver.h"

namespace hostdb {

void FillDemoRecibos(db::driver::Connection& conn);

} // namespace hostdb
