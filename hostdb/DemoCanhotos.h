#pragma once
// Demonstration rows of the drivers' stub list: the demo manifest's truck, driver and agent, its notes'
// clients, one stub returned and one stand-alone note of the same day.
#include "platform/db/Driver.h"

namespace hostdb {

void FillDemoCanhotos(db::driver::Connection& c);

} // namespace hostdb
