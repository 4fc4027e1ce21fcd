// The PathFind operations of the trip-monitoring window: the loading confirmation, the release request,
// its check and its reversal.
#include <nlohmann/json.hpp>

#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"

using namespace vcl;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;

// Each caller opens and checks its resource before asking for this address, since endereco() works
// from the resource in use. The route id is encoded so that its characters cannot change the path.
std::string W::enderecoRota() const {
    return rtl::StringReplace(endereco(), ":idRoute",
                              net::URLEncode(Q_Romaneio->FieldByName("ROTA_MONITORAMENTO_ID")->AsString()),
                              {rtl::rfReplaceAll});
}

// Returns only true: a failure leaves through Abort, so the release that follows in OperacaoEnvia
// is not reached.
bool W::ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Enviando Carregamento dos Pedidos", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "confirmarCarregamento");
    db::TQuery& poi = *Q_ValidaRotaMonitoramentoPOI;
    nlohmann::ordered_json carga;
    // Read before the loop, which moves the same dataset on to its end.
    carga["idRoute"] = poi.FieldByName("ROTA_MONITORAMENTO_ID")->AsString();
    carga["pois"] = nlohmann::ordered_json::array();
    for (; !poi.Eof(); poi.Next())
        carga["pois"].push_back(poi.FieldByName("ROTA_MONITORAMENTO_POI")->AsString());
    // The service gets an array holding one route. Route 7 with points 10 and 11 is sent as
    // [{"idRoute":"7","pois":["10","11"]}].
    const std::string enviado = nlohmann::ordered_json::array({carga}).dump();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST, endereco());
        restRequest->AddBody(enviado);
        executa();
        // Thrown to the handler just below, so that a refused answer and a failed call are
        // reported in the same way.
        if (restResponse->StatusCode != 200)
            throw rtl::Exception(resposta());
        // This is still inside the try: if recording the status or the log row fails, the step is
        // reported as failed although the service has accepted it.
        atualizaStatus("1");
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, 200, romaneioTexto(), enviado, resposta(),
                           "Confirmação de Careregamento Concluído");
        exibirLog("Carregamento de Pedidos confirmado", clGreen);
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "confirmarCarregamento", enviado,
               "Confirmação de Careregamento Pendente");
        exibirLog("Atenção! Falha na Confirmação do Carregamento de Pedidos - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        // The report and the red line are written first, because the abort ends the whole chain
        // and control goes to the button's error handling.
        rtl::Abort();
    }
}

// The route travels in the address and the body is an empty object, which is why the log row and
// the failure report carry the URL as what was sent.
bool W::LiberarViagem(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Enviando Liberação de Viagem", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "liberarViagem");
    const std::string url = enderecoRota();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST, url);
        restRequest->AddBody("{}");
        executa();
        // Only 202 counts, not 200: the request was accepted but the release is not yet done.
        // Status "2" records that, and it makes a later Resolve call ConsultarLiberacaoViagem.
        if (restResponse->StatusCode != 202)
            throw rtl::Exception(resposta());
        vStatusCode = restResponse->StatusCode;
        atualizaStatus("2");
        exibirLog(
            "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada "
            "pelo sistema de monitoramento",
            clHighlight);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(), url,
                           resposta(), "Liberação de Viagem Concluído");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "liberarViagem", "Apenas url: " + url,
               "Liberação de Viagem Pendente");
        exibirLog("Atenção! Falha na Liberação da Viagem - " + resposta(), clRed);
        rtl::Abort();
    }
}

// Asks whether a release requested earlier has finished. The "status" member of the answer
// decides, not the HTTP code, and an answer without that member takes the failure path.
bool W::ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Consultando Liberação de Viagem", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "ConsultarLiberacaoViagem");
    const std::string url = enderecoRota();
    try {
        preparaChamada(net::TRESTRequestMethod::rmGET, url);
        restRequest->AddBody("{}");
        executa();
        const auto status = F::MembroJson(resposta(), "status");
        if (!status)
            throw rtl::Exception(resposta());
        // Still pending is not a failure: the stored status is left alone, so Resolve can ask
        // again. Only "DONE", in exactly this spelling, moves it to "3".
        if (*status != "DONE") {
            exibirLog("Processo de Liberação Viagem pendente no Pathfind", clHighlight);
            return true;
        }
        atualizaStatus("3");
        exibirLog("Processo de Liberação de Viagem Concluído", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(), url,
                           resposta(), "Processo de Liberação de Viagem Concluído");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "ConsultarLiberacaoViagem", "Apenas url: " + url,
               "Processo de Liberação de Viagem Pendente");
        exibirLog("Atenção! Falha na Liberação da Viagem - " + resposta(), clRed);
        // Ends the chain by abort, as the confirmation and the release request do; the reversal
        // below answers false instead.
        rtl::Abort();
    }
}

// Undoes the release and, on "REVERTED", sets the monitoring status back to "0", for which
// OperacaoResolve makes no call.
bool W::ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Cancelando Liberação de Viagem", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "ReverterLiberacaoViagem");
    const std::string url = enderecoRota();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST, url);
        restRequest->AddBody("{}");
        executa();
        const auto status = F::MembroJson(resposta(), "status");
        if (!status)
            throw rtl::Exception(resposta());
        // Any other status value is shown with its HTTP code and counts as handled: the stored
        // status stays and no log row is written.
        if (*status != "REVERTED") {
            exibirLog("statuscode: " + std::to_string(restResponse->StatusCode) + " error: " + resposta(),
                      clRed);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        atualizaStatus("0");
        exibirLog("Liberação de Viagem Cancelada", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(), url,
                           resposta(), "Processo de Cancelamento da Liberação de Viagem Concluído");
        return true;
    } catch (const rtl::Exception&) {
        exibirLog("Atenção! Falha no Cancelamento da Liberação da Viagem - " + resposta(), clRed);
        // No abort here, so executaBotao's handler does not add a second message; OperacaoCancela
        // does not look at the result.
        return false;
    }
}
