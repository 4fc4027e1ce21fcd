#pragma once
// The cargo insurer's endorsement service: the port type ATMWebSvrPortType, registered with the SOAP run
// time at start-up (namespace "urn:ATMWebSvr", action "urn:ATMWebSvr#%operationName%", ISO-8859-1), and
// its proxy. The service speaks RPC-encoded SOAP 1.1 in ISO-8859-1, which the run time's document-style
// writer does not, so the proxy writes its envelope on libxml2 and reads the answer without network,
// DTDs or entities.
#include <memory>
#include <string>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/SOAPHTTPClient.h"

namespace atm {

inline constexpr const char* kNamespaceATM = "urn:ATMWebSvr";
inline constexpr const char* kServicoATM = "ATMWebSvr";
inline constexpr const char* kPortaATM = "ATMWebSvrPort";

const soap::TIntfMetaData& ATMWebSvrPortTypeInfo();

// The operations the module calls (averbaCTe20) and the others of the port type, declared for the
// registry only.
class ATMWebSvrPortType : public soap::IInvokable {
public:
    virtual std::string averbaCTe20(const std::string& usuario, const std::string& senha,
                                    const std::string& codatm, const std::string& xmlCTe) = 0;
};

// The endpoint at Addr; an empty Addr takes the default host (the setting [Averbacao] Host of the
// installation's settings file, or of $NOTAS_CONFIG without one) at "/index.soap", with the description's
// query when UseWSDL. A proxy made here owns the client object it creates when none was given.
std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL = false, const std::string& Addr = "",
                                                        std::shared_ptr<soap::THTTPRIO> HTTPRIO = nullptr);
// The host of the service when the settings name none.
std::string HostPadraoATM();

// The request of one averbaCTe20 call as the proxy sends it (ISO-8859-1 bytes).
std::string EnvelopeAverbaCTe20(const std::string& usuario, const std::string& senha,
                                const std::string& codatm, const std::string& xmlCTe);
// The "return" text of an averbaCTe20 answer; raises for a fault, a malformed or foreign answer.
std::string LerRespostaAverbaCTe20(const std::string& resposta);

// Once per module life; a second call registers nothing.
void RegisterATMWebSvr();
void ReleaseATMWebSvr();

} // namespace atm
