#include "integrations/soap/ApisulLogProd.h"

#include "frame/U_DataModule_Library.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/XmlText.h"

namespace apisul_prod {

namespace {
// Set by SetISMPAddress; empty: the installation's setting.
std::string& configuredAddress() {
    static std::string address;
    return address;
}
soap::TInitializationCounter apisulLogProdCounter;
} // namespace

// The service's address: the one set for this run, else EnderecoSMP of the settings' section [ApisulLog].
std::string ISMPDefaultAddress() {
    if (!configuredAddress().empty())
        return configuredAddress();
    const std::string arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                                    ? DataModule_Library->ArquivoConfiguracao
                                    : ConfiguracaoInstalacao::CaminhoArquivo();
    const std::string endereco =
        rtl::Trim(rtl::TSettingsFile(arquivo).ReadString("ApisulLog", "EnderecoSMP", ""));
    if (endereco.empty())
        throw rtl::Exception("A configuração EnderecoSMP do gerenciamento de risco não está em " + arquivo +
                             " (seção [ApisulLog]).");
    soap::CheckSetting(endereco, "ISMP");
    return endereco;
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
