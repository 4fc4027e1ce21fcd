#pragma once
// Demonstration rows of the cargo-insurance endorsement: an insurer that endorses through its web service
// (user, password and ATM code as settings of the row), the in-process company's authorised CT-e insured
// by the issuer with it, that CT-e's trip-order insurance and a manifest of the company that lists it.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the CT-e and the manifests exist.
void FillDemoSeguro(db::driver::Connection& conn);

inline constexpr int kSeguradoraDemo = 62001;
inline constexpr int kCTeSeguroDemo = 62001;       // the CT-e's insurance row
inline constexpr int kPedidoSeguroDemo = 62001;    // the trip order's insurance row
inline constexpr int kMDFeSeguroDemo = 62001;      // the manifest's insurance row
inline constexpr int kMDFeDocumentoSeguro = 62001; // the manifest's document row for the CT-e

} // namespace hostdb
