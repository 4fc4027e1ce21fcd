#pragma once
// Trip monitoring of company 1: the PathFind, Trafegus and Ravex route-planner registry APIs (addresses on
// 127.0.0.1:8089, to be pointed at a stand-in), and a manifest with a vehicle, driver, assistant, carrier and
// two orders with their invoices and PathFind route.
#include "hostdb/Demo.h"

namespace hostdb {

inline constexpr int kDemoRomaneioMonitoramento = 9101;
inline constexpr int kDemoApiPathFind = 9201;
inline constexpr int kDemoApiTrafegus = 9202;
inline constexpr int kDemoApiRavex = 9203;

void FillDemoMonitoramento(db::driver::Connection& conn);

} // namespace hostdb
