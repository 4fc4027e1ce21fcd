#include "integrations/soap/SoapIntegrationClasses.h"

#include "integrations/soap/ApisulLog.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/WSIntegracaoRavex.h"

void RegisterSoapIntegrationClasses() {
    ravex::RegisterWSIntegracaoRavex();
    apisul_prod::RegisterApisulLogProd();
    apisul::RegisterApisulLog();
}

void ReleaseSoapIntegrationClasses() {
    apisul::FinalizeApisulLog();
    apisul_prod::FinalizeApisulLogProd();
    ravex::FinalizeWSIntegracaoRavex();
}
