#pragma once
// The risk-management contract ISMP (generated from tables/ISMP.txt), the getter of its port and the
// registration at load.
#include <memory>
#include <string>

#include "integrations/soap/apisul_prod/ISMP.h"

namespace apisul_prod {

// The service's production address and its description; settings of each installation (raises when the
// setting is missing).
std::string ISMPDefaultAddress();
std::string ISMPDefaultWSDL();

// The port bound to `Addr` (empty: the production address) on the caller's transport or a new one.
std::unique_ptr<ISMP> GetISMP(bool UseWSDL, const std::string& Addr, std::shared_ptr<soap::THTTPRIO> HTTPRIO);
// Where GetISMP sends a call given no address for this run (tests and walks point it at a stand-in);
// empty goes back to EnderecoSMP of the installation's settings ([ApisulLog]).
void SetISMPAddress(const std::string& address);

void RegisterApisulLogProd();
void FinalizeApisulLogProd();

} // namespace apisul_prod
