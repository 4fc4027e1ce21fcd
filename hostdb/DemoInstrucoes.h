#pragma once
// Demonstration payment instructions over the demonstration titles: the paying banks that lack a row, one
// instruction per paying bank on the first open titles, payments in a second currency, a reversal, an advance
// that pays a title, a conversion, and social-security payment codes. Deterministic.
#include "platform/db/Driver.h"

namespace hostdb {

// Called by FillDemo after the titles exist.
void FillDemoInstrucoes(db::driver::Connection& conn);

} // namespace hostdb
