#pragma once
// Demonstration bank register: web pages and insert defaults of the demo banks, a default bar-code
// type per bank with its layouts at the standard slip positions (bar code and typed line), a bank
// whose slips are homologated, and financial products.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the titles' banks, agencies and accounts exist.
void FillDemoBancos(db::driver::Connection& conn);

// The bank whose account has a homologated slip.
inline constexpr int kBancoHomologado = 237;

} // namespace hostdb
