#pragma once
// Demonstration rows of the sanitary certificate: company 1's certificate defaults and plant number, the
// print routines named in the settings, two edible products with their certificate texts, two customers in
// two cities, and an authorised stand-alone outgoing invoice (NF-e origin "A") whose items go to one
// customer, with a second invoice whose items go to both.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the customers and products exist.
void FillDemoCertificado(db::driver::Connection& conn);

inline constexpr int kNotaCertificadoDemo = 70501;         // one customer
inline constexpr int kNotaCertificadoDiversosDemo = 70502; // two customers in two cities
inline constexpr int kProdutoCertificadoDemo = 70501;      // and the next

} // namespace hostdb
