#pragma once
// Lets connection components (TDatabase, TFDConnection) connect from their
// parameter list to a host database: "SERVER NAME" (or "DATABASE") names the
// file, "USER NAME" the session's user; what is missing comes from defaults.
#include "hostdb/HostDatabase.h"

namespace hostdb {

void InstallHostConnectionFactory(HostOptions defaults = {});

} // namespace hostdb
