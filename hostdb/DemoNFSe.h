#pragma once
// The in-process company's service notes of the demonstration: two RPS in typing for one customer, the
// first with two service lines and two receivable titles (instalments), the second with one of each.
#include "hostdb/Demo.h"

namespace hostdb {

inline constexpr int kDemoNFSeNumero = 7001; // the first RPS; the second is the next number

// Writes the notes for company `empresa` (nothing when it does not exist) and answers the first note's
// id (0 when none was written).
int FillDemoNFSe(db::driver::Connection& conn, int empresa = 2);

} // namespace hostdb
