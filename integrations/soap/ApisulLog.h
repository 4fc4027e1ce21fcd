#pragma once
// The older copy of the risk-management contract: types of its own, registered after the unit the module
// calls; nothing creates a client of it.
#include "integrations/soap/apisul/ISMP.h"

namespace apisul {

void RegisterApisulLog();
void FinalizeApisulLog();

} // namespace apisul
