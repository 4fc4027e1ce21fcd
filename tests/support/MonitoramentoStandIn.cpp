/*
 * Builds the XML results for two SOAP services and registers each under its SOAP action through
 * the inherited AnswerResult. The action helpers join namespace and operation, and the Answer
 * methods fill in the result's fields from their arguments. AnswerEveryOperation sets one
 * accepting answer for each operation, for tests that need no particular reply.
 */
#include "tests/support/MonitoramentoStandIn.h"

#include "integrations/soap/WSIntegracaoRavex.h"
#include "platform/soap/WcfNamespaces.h"

namespace standin {

namespace {

// Wraps the text in a list of one message with code 1. Empty text gives no element at all, not an
// empty list.
std::string mensagens(const char* lista, const std::string& texto) {
    if (texto.empty())
        return "";
    return std::string("<") + lista + " xmlns:b=\"" + soap::wcf::kDataContractPrefix +
           "ApisulLog.Modelo.Retorno\"><b:RetornoMensagem><b:Codigo>1</b:Codigo><b:Mensagem>" + texto +
           "</b:Mensagem></b:RetornoMensagem></" + lista + ">";
}

} // namespace

std::string MonitoramentoStandIn::SiviraAction(const std::string& operation) {
    return std::string(ravex::kSiviraNamespace) + "/" + operation;
}

// Adds no slash between the namespace and "ISMP/", unlike the helper above, so the constant has to
// supply it.
std::string MonitoramentoStandIn::ApisulAction(const std::string& operation) {
    return std::string(soap::wcf::kServiceNamespace) + "ISMP/" + operation;
}

void MonitoramentoStandIn::AnswerViagem(const std::string& operation, int id, const std::string& mensagem) {
    AnswerResult(SiviraAction(operation), operation, ravex::kSiviraNamespace,
                 "<Id>" + std::to_string(id) + "</Id><Mensagem>" + mensagem + "</Mensagem>");
}

void MonitoramentoStandIn::AnswerInsereSMP(bool ok, const std::string& sucesso, int numero, int ano,
                                           const std::string& erro) {
    // The two lists are independent of ok, so a caller wanting a refusal passes false and the
    // error text. IdSMP is the same in every answer; only number and year vary.
    AnswerResult(ApisulAction("InsereSMP"), "InsereSMP", soap::wcf::kServiceNamespace,
                 mensagens("MensagensErro", erro) + "<TransacaoOk>" + (ok ? "true" : "false") +
                     "</TransacaoOk>" + mensagens("MensagensSucesso", sucesso) + "<AnoSMP>" +
                     std::to_string(ano) + "</AnoSMP><IdSMP>9001</IdSMP><NumeroSMP>" +
                     std::to_string(numero) + "</NumeroSMP>");
}

void MonitoramentoStandIn::AnswerBuscaSMP(bool ok, const std::string& status) {
    AnswerResult(ApisulAction("BuscaSMP"), "BuscaSMP", soap::wcf::kServiceNamespace,
                 std::string("<TransacaoOk>") + (ok ? "true" : "false") + "</TransacaoOk><SMP><Status>" +
                     status + "</Status></SMP>");
}

void MonitoramentoStandIn::AnswerCancelaSMP(bool ok, bool cancelada) {
    AnswerResult(ApisulAction("CancelaSMP"), "CancelaSMP", soap::wcf::kServiceNamespace,
                 std::string("<TransacaoOk>") + (ok ? "true" : "false") + "</TransacaoOk><SMPCancelada>" +
                     (cancelada ? "true" : "false") + "</SMPCancelada>");
}

void MonitoramentoStandIn::AnswerEveryOperation() {
    AnswerViagem("ImportarViagem", 5501, "Viagem importada");
    AnswerViagem("CancelarViagem", 5501, "Viagem cancelada");
    // The error text is left at its empty default, so this answer carries only the success list.
    AnswerInsereSMP(true, "SMP gerada", 4711, 2025);
    AnswerBuscaSMP(true, "Em andamento");
    AnswerCancelaSMP(true, true);
}

} // namespace standin
