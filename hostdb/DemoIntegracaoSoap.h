#pragma once
// The SOAP and file integrations of company 2: a manifest of layout "R" for the SOAP trip export (a
// delivery place with two notes, a customer's order without a place), ready for a risk-management SMP
// (tractor with tracker, trailer, driver, operation type), and traceability for its customer: boxes of
// a lot deboned from a slaughtered carcass. The services' addresses are on 127.0.0.1:8090, to be pointed at
// the stand-ins. Its notes are authorised NF-e of a monitored carrier, so that the in-process manager's
// load-list tab lists them and its monitoring button exports the manifest.
#include "hostdb/Demo.h"

namespace hostdb {

inline constexpr int kDemoRomaneioSoap = 9301;
// The manifest's three notes as NF-e, authorised (73501 to 73503).
inline constexpr int kDemoNFeSoap = 73501;

void FillDemoIntegracaoSoap(db::driver::Connection& conn);

} // namespace hostdb
