// The risk-management (Apisul) steps of the trip-monitoring window: its three hidden buttons hand the
// window's company, manifest, registry row, transport, progress log and log writer to the SMP send, query
// and cancellation; the transport's before-execute event keeps the last request on the hidden memo.
#include "frame/U_DataModule_Library.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/soap/U_ApisulSMP.h"
#include "platform/db/DBTables.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"

using W = TF_IntegracaoMonitoramentoViagens;

void W::apisul(void (*operacao)(TJanelaApisul&), bool comTransporte) {
    TJanelaApisul J;
    J.vCodigoEmpresa = vCodigoEmpresa;
    J.vSequencialRomaneio = vSequencialRomaneio;
    const db::TQuery& r = *Q_ParametrosIntegracao;
    if (r.Active() && !r.IsEmpty()) {
        J.IdIntegracaoApi = r.FieldByName("ID_INTEGRACAO_API")->AsFloat();
        J.NomeRecurso = r.FieldByName("NOME_RECURSO")->AsString();
        J.Token = r.FieldByName("TOKEN")->AsString();
    }
    J.CnpjEmbarcador = Q_Parametros->FieldByName("CNPJ_EMBARCADOR_APISULLOG")->AsString();
    // Only the send goes through the window's transport, whose requests the hidden memo shows; a send
    // starts from an empty memo, so that its log row never carries an earlier manifest's request.
    if (comTransporte) {
        mmRequest->Lines->Clear();
        J.HTTPRIO = HTTPRIO;
        J.mmRequest = [this] { return mmRequest->Lines->Text(); };
    }
    J.exibirLog = [this](const std::string& texto, vcl::TColor cor) { exibirLog(texto, cor); };
    J.memoRetorno = [this] { return memoRetorno->Lines->Text(); };
    const double idApi = J.IdIntegracaoApi;
    const std::string recurso = J.NomeRecurso;
    J.GravaLogIntegracao = [this, idApi, recurso](const std::string& nome, const std::string& retorno,
                                                  const std::string& enviado, const std::string& chave,
                                                  int status) {
        GravaLogIntegracao(recurso, opInclusao, idApi, status, chave, enviado, retorno, nome);
    };
    operacao(J);
}

void W::HTTPRIOBeforeExecute(const std::string&, const std::string& Request) {
    mmRequest->Lines->SetText(Request);
}

void W::btnApisulEnviaClick(rtl::TObject*) {
    apisul(&::btnApisulEnviaClick, true);
}

void W::btnApisulBuscaClick(rtl::TObject*) {
    apisul(&::btnApisulBuscaClick, false);
}

void W::btnApisulCancelaClick(rtl::TObject*) {
    apisul(&::btnApisulCancelaClick, false);
}
