#pragma once
// Demonstration rows of NF-e cancellation: an authorised NF-e of company 1 whose sales order was loaded by
// reader and shipped (two boxes of one product), and a destination order on another load list, approved and
// not shipped, with an item of the same product.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the load-list demonstration.
void FillDemoCancelamento(db::driver::Connection& conn);
// An approved order of company 1 whose two boxes of the same product are shipped (kPedidoExpedidoDemo):
// what the box transfer moves to the master database's order.
void FillDemoExpedicao(db::driver::Connection& conn);
// The master database's rows: an approved destination order of company 1 with an item of the demo note's
// product, on a load list of its own, not shipped, and its customer.
void FillDemoMaster(db::driver::Connection& conn);

inline constexpr int kPedidoMasterDemo = 80001;
inline constexpr int kProdutoCancelamentoDemo = 70001;
inline constexpr int kPedidoExpedidoDemo = 70010;

inline constexpr int kNumeroNotaCancelamentoDemo = 9001;
inline constexpr const char* kChaveNotaCancelamentoDemo = "35260312345678000195550010000090011000090017";

} // namespace hostdb
