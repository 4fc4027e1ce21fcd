#include "integrations/monitoring/MonitoringClasses.h"

#include "edoc/MonitoramentoEdoc.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "integrations/monitoring/MonitoramentoViagensSQL.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"
#include "platform/net/RESTClient.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/FormReader.h"

void RegisterMonitoringForms(); // generated from the window's .dfm

void RegisterMonitoringClasses() {
    vcl::RegisterClass<net::TRESTClient>("TRESTClient");
    vcl::RegisterClass<net::TRESTRequest>("TRESTRequest");
    vcl::RegisterClass<net::TRESTResponse>("TRESTResponse");
    vcl::RegisterClass<net::THTTPBasicAuthenticator>("THTTPBasicAuthenticator");
    vcl::RegisterClass<net::TOAuth2Authenticator>("TOAuth2Authenticator");
    RegisterMonitoringForms();
    // Opened on its own (notas-host --form) for the session company's first manifest with a vehicle, as
    // the managers prepare it.
    RegistraJanela(
        "TF_IntegracaoMonitoramentoViagens",
        TJanelaNotasEntrada{[](rtl::TComponent* owner) -> vcl::TCustomForm* {
                                auto* janela = vcl::CreateForm<TF_IntegracaoMonitoramentoViagens>(
                                    owner, F_IntegracaoMonitoramentoViagens);
                                janela->vCodigoEmpresa = ParametroInteiro(
                                    DataModule_Library->Database1->Params(), "DEFAULT COMPANY", 1);
                                db::TQuery q(nullptr);
                                q.SetDatabaseName("Data_Base");
                                q.SQL().SetText(MonitoramentoViagensSQL::PrimeiroRomaneio);
                                q.ParamByName("codigo_empresa").SetAsInteger(janela->vCodigoEmpresa);
                                q.Open();
                                janela->vSequencialRomaneio = q.Fields()[0]->AsFloat();
                                return janela;
                            },
                            [] { F_IntegracaoMonitoramentoViagens = nullptr; }});
    // The managers' hand-over after an MDF-e: a window per manifest, owned by the manager and kept in the
    // global, prepared and sent without being shown.
    RegistraEnvioMonitoramento([](vcl::TForm& dono, int empresa, double romaneio) {
        auto* janela =
            vcl::CreateForm<TF_IntegracaoMonitoramentoViagens>(&dono, F_IntegracaoMonitoramentoViagens);
        janela->vCodigoEmpresa = empresa;
        janela->vSequencialRomaneio = romaneio;
        janela->FormShow(nullptr);
        janela->btn_EnviaClick(nullptr);
        return TEnvioMonitoramentoResultado{janela->vViagemFaturada, janela->memoRetorno->Lines->Text()};
    });
}
