/*
 * Brings up the SOAP contracts and then hands three functions to RegistraExportacaoViagem, so the
 * managers get them only after the contracts are registered. Release undoes the steps in exactly
 * the reverse order.
 */
#include "integrations/soap/SoapIntegrationClasses.h"

#include "integrations/soap/ApisulLog.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/WSIntegracaoRavex.h"
#include "integrations/soap/WSIntegracaoSafeTrace.h"

#include "edoc/MonitoramentoEdoc.h"
#include "integrations/soap/U_IntegracaoMonitoramento.h"
#include "integrations/soap/U_IntegracaoSafeTrace.h"

void RegisterSoapIntegrationClasses() {
    ravex::RegisterWSIntegracaoRavex();
    apisul_prod::RegisterApisulLogProd();
    safetrace::RegisterWSIntegracaoSafeTrace();
    apisul::RegisterApisulLog();
    // The managers reach the trip export and the traceability send through their contract.
    RegistraExportacaoViagem({ImportarViagemMonitoramento, CancelarViagemMonitoramento, EnviarXMLSafeTrace});
}

void ReleaseSoapIntegrationClasses() {
    // The empty registration comes first, so the managers lose the functions before the contracts
    // behind them are finalized.
    RegistraExportacaoViagem({});
    apisul::FinalizeApisulLog();
    safetrace::FinalizeWSIntegracaoSafeTrace();
    apisul_prod::FinalizeApisulLogProd();
    ravex::FinalizeWSIntegracaoRavex();
}
