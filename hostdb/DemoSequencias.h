#pragma once
// The demo's sequences after its fillers ran: many fillers write fixed ids of their own, so each sequence
// is moved past the highest id of the table it numbers, and a row the module adds never meets a demo row.
#include "platform/db/Driver.h"

namespace hostdb {

// Called last by FillDemo and FillDemoMaster.
void AvancaSequencias(db::driver::Connection& conn);

} // namespace hostdb
