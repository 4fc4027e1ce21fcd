#pragma once
// The trip-monitoring contract of the SiviraFull service: its three port types and records (generated from
// tables/SiviraFull.txt), the getter of the SOAP port and the registration at load.
#include <memory>
#include <string>

#include "integrations/soap/ravex/SiviraFullWebServiceHttpGet.h"
#include "integrations/soap/ravex/SiviraFullWebServiceHttpPost.h"
#include "integrations/soap/ravex/SiviraFullWebServiceSoap.h"

namespace ravex {

// The service's target namespace, which is also its default endpoint.
extern const char* const kSiviraNamespace;
// The default endpoint and its service description.
std::string SiviraDefaultEndpoint();
std::string SiviraDefaultWSDL();

// The SOAP port bound to `Addr` (empty: the default endpoint, or with UseWSDL the default description) on
// the caller's transport or a new one.
std::unique_ptr<SiviraFullWebServiceSoap>
GetSiviraFullWebServiceSoap(bool UseWSDL, const std::string& Addr, std::shared_ptr<soap::THTTPRIO> HTTPRIO);

// Registers the three port types and every record, once whatever the number of calls.
void RegisterWSIntegracaoRavex();
void FinalizeWSIntegracaoRavex();

} // namespace ravex
