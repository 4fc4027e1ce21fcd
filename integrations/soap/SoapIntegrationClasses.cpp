#include "integrations/soap/SoapIntegrationClasses.h"

#include "integrations/soap/ApisulLog.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/WSIntegracaoRavex.h"
#include "integrations/soap/WSIntegracaoSafeTrace.h"

void RegisterSoapIntegrationClasses() {
    ravex::RegisterWSIntegracaoRavex();
    apisul_prod::RegisterApisulLogProd();
    safetrace::RegisterWSIntegracaoSafeTrace();
    apisul::RegisterApisulLog();
}

void ReleaseSoapIntegrationClasses() {
    apisul::FinalizeApisulLog();
    safetrace::FinalizeWSIntegracaoSafeTrace();
    apisul_prod::FinalizeApisulLogProd();
    ravex::FinalizeWSIntegracaoRavex();
}
