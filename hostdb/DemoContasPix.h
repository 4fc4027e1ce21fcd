#pragma once
// Demonstration suppliers' bank accounts and PIX keys (one supplier per key type), more social-security
// payment codes, the bar-code reader of the demo company's workstation and the right to update a supplier
// from a payment instruction. Deterministic.
#include "platform/db/Driver.h"

namespace hostdb {

// Called by FillDemo after the payment instructions exist.
void FillDemoContasPix(db::driver::Connection& conn);

} // namespace hostdb
