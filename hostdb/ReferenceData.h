#pragma once
// The demonstration database's fixed reference rows, kept as SQL files in
// hostdb/reference/ and compiled in.
#include <string_view>

#include "platform/db/Driver.h"

namespace hostdb {

// Runs one reference file ("DEMO.sql") on the connection.
void ApplyReferenceFile(db::driver::Connection& conn, std::string_view name);

} // namespace hostdb
