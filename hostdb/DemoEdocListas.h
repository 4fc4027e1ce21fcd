#pragma once
// Demonstration load list and cattle purchase order of the e-document manager: load list 1 of company 1
// with three outgoing NF-e (two typed, one authorised), and purchase order 1 whose closed settlement holds
// two of the company's own entry NF-e; the recipient of the company's own NF-e with its invoice e-mail
// addresses.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the notes and their NF-e exist.
void FillDemoEdocListas(db::driver::Connection& conn);

inline constexpr int kRomaneioDemo = 1;
inline constexpr int kOrdemCompraDemo = 1;

} // namespace hostdb
