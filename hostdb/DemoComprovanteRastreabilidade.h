#pragma once
// A company-2 load list whose one order shipped boxes of a slaughter lot: its delivery receipt prints the
// slaughter traceability summary.
#include "platform/db/Driver.h"

namespace hostdb {

inline constexpr int kDemoComprovanteRastreabilidade = 73700;

void FillDemoComprovanteRastreabilidade(db::driver::Connection& conn);

} // namespace hostdb
