#pragma once
// Trip monitoring of company 1: the PathFind, Trafegus, Ravex and Apisul registry APIs (addresses on
// 127.0.0.1:8089, to be pointed at a stand-in), a manifest with a vehicle (of a fleet type and an owner),
// driver, assistant, carrier and two orders with their invoices and PathFind route, and an order with two
// products for the Ravex order send.
#include "hostdb/Demo.h"

namespace hostdb {

inline constexpr int kDemoRomaneioMonitoramento = 9101;
inline constexpr int kDemoApiPathFind = 9201;
inline constexpr int kDemoApiTrafegus = 9202;
inline constexpr int kDemoApiRavex = 9203;
// The risk-management service (layout "A"): its registry row holds the service token.
inline constexpr int kDemoApiApisul = 67004;
// The Ravex order send's order (with its two products and items under the same ids) and client type, and
// the cargo's fleet type and owner.
inline constexpr int kDemoPedidoRavex = 67001;
inline constexpr int kDemoTipoClienteMonitoramento = 67001;
inline constexpr int kDemoTipoFrotaMonitoramento = 67001;
inline constexpr int kDemoProprietarioMonitoramento = 67001;

void FillDemoMonitoramento(db::driver::Connection& conn);

} // namespace hostdb
