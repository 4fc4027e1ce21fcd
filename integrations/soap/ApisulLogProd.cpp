#include "integrations/soap/ApisulLogProd.h"

#include "platform/soap/XmlText.h"

namespace apisul_prod {

namespace {
std::string& configuredAddress() {
    static std::string address = "https://integracao.invalid/ApisulLog.Integracao.SMP.svc";
    return address;
}
soap::TInitializationCounter apisulLogProdCounter;
} // namespace

std::string ISMPDefaultAddress() {
    return configuredAddress();
}

std::string ISMPDefaultWSDL() {
    return ISMPDefaultAddress() + "?singleWsdl";
}

void SetISMPAddress(const std::string& address) {
    soap::CheckSetting(address, "ISMP");
    configuredAddress() = address;
}

std::unique_ptr<ISMP> GetISMP(bool UseWSDL, const std::string& Addr,
                              std::shared_ptr<soap::THTTPRIO> HTTPRIO) {
    // No description is read at run time: with UseWSDL the port goes to the described service itself.
    const std::string address = Addr.empty() ? ISMPDefaultAddress() : Addr;
    const std::string suffix = "?singleWsdl";
    if (UseWSDL && address.size() > suffix.size() &&
        address.compare(address.size() - suffix.size(), suffix.size(), suffix) == 0)
        return GetISMP(address.substr(0, address.size() - suffix.size()), std::move(HTTPRIO));
    return GetISMP(address, std::move(HTTPRIO));
}

void RegisterApisulLogProd() {
    if (apisulLogProdCounter.Initialize())
        tms::RegisterUnit(ApisulLogTable());
}

void FinalizeApisulLogProd() {
    apisulLogProdCounter.Finalize();
}

} // namespace apisul_prod
