#include "integrations/soap/WSIntegracaoRavex.h"

namespace ravex {

// The vendor's host is a setting of each installation; the path is the service's own.
const char* const kSiviraNamespace = "https://monitoramento.invalid/sivirafull/Service.asmx";

std::string SiviraDefaultEndpoint() {
    return kSiviraNamespace;
}

std::string SiviraDefaultWSDL() {
    return SiviraDefaultEndpoint() + "?WSDL";
}

std::unique_ptr<SiviraFullWebServiceSoap>
GetSiviraFullWebServiceSoap(bool UseWSDL, const std::string& Addr, std::shared_ptr<soap::THTTPRIO> HTTPRIO) {
    // The run time reads no service description: with UseWSDL the port goes to the description's service.
    std::string address = Addr.empty() ? (UseWSDL ? SiviraDefaultWSDL() : SiviraDefaultEndpoint()) : Addr;
    if (UseWSDL && address.size() > 5 && address.compare(address.size() - 5, 5, "?WSDL") == 0)
        address.resize(address.size() - 5);
    return GetSiviraFullWebServiceSoap(address, std::move(HTTPRIO));
}

namespace {
soap::TInitializationCounter wsIntegracaoRavexCounter;
}

void RegisterWSIntegracaoRavex() {
    if (!wsIntegracaoRavexCounter.Initialize())
        return;
    tms::RegisterUnit(WSIntegracaoRavexTable());
    tms::RegisterUnit(WSIntegracaoRavexHttpGetTable());
    tms::RegisterUnit(WSIntegracaoRavexHttpPostTable());
}

void FinalizeWSIntegracaoRavex() {
    wsIntegracaoRavexCounter.Finalize();
}

} // namespace ravex
