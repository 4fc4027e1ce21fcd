#pragma once
// Demonstration of the managers' printing: the load list's recipient receives the customer expedition
// file in the ";" layout (one layout of each kind exists), with the auto text of its e-mail, and the load
// list's notes carry items.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the load list of the e-document manager exists.
void FillDemoImpressao(db::driver::Connection& conn);

} // namespace hostdb
