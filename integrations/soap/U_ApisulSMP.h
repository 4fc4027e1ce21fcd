#pragma once
// The risk-management operations of the trip-monitoring window for layout "A": a shipping manifest sent
// as an SMP (InsereSMP), its state read (BuscaSMP) and its cancellation (CancelaSMP), with the SMP identity
// "number/year" and status 7 or 0 kept on the manifest. The window hands over what it holds: the company and
// manifest, the registry row's API, resource and token, the shipper's CNPJ, its transport, its progress log
// and its integration-log writer.
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/Variant.h"
#include "platform/vcl/Graphics.h"

namespace soap {
class THTTPRIO;
}

struct TJanelaApisul {
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    // Q_ParametrosIntegracao: id_integracao_api, nome_recurso and the token as stored (trimmed here).
    double IdIntegracaoApi = 0;
    std::string NomeRecurso;
    std::string Token;
    // Q_Parametros: cnpj_embarcador_apisullog.
    std::string CnpjEmbarcador;
    // The window's transport for the send, and the last request it carried (the window's hidden memo,
    // which the transport's before-execute event fills).
    std::shared_ptr<soap::THTTPRIO> HTTPRIO;
    std::function<std::string()> mmRequest;
    // exibirLog, and the whole text of the progress log (memoRetorno).
    std::function<void(const std::string& texto, vcl::TColor cor)> exibirLog;
    std::function<std::string()> memoRetorno;
    // GravaLogIntegracao as an inclusion: operation name, returned and sent texts, key (the manifest) and
    // status.
    std::function<void(const std::string& operacao, const std::string& retorno, const std::string& enviado,
                       const std::string& chave, int status)>
        GravaLogIntegracao;
};

void btnApisulEnviaClick(TJanelaApisul& J);
void btnApisulBuscaClick(TJanelaApisul& J);
void btnApisulCancelaClick(TJanelaApisul& J);

// The start of trip as the service reads it: "yyyy-mm-ddThh:nn:ss" of the departure date and time.
std::string InicioViagemApisul(double dataSaida, double horarioSaida);
// A cargo value as the process's number format writes it with its first "," made ".", "" for none.
std::string ValorCargaApisul(const rtl::Variant& valor);
