#pragma once
// Demonstration rows of the CF-e SAT: a terminal of company 1 whose SAT manager service answers on
// 127.0.0.1 (port 62080), the company's delimiter and software-house CNPJ, and two CF-e receipts in typing:
// one without an identified customer paid in cash with change, one for a customer with an address, paid by
// card (a TEF sale) and in cash.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the point-of-sale rows exist.
void FillDemoSAT(db::driver::Connection& conn);

inline constexpr int kDemoPDVSat = 62001;
inline constexpr int kCupomSatDemo = 62001;        // no customer, cash with change
inline constexpr int kCupomSatClienteDemo = 62002; // a customer with an address, card and cash
inline constexpr int kClienteSatDemo = 62001;
inline constexpr int kCidadeSatDemo = 62001;

} // namespace hostdb
