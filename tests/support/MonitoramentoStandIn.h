#pragma once
// The SOAP services of trip monitoring on one stand-in: the SiviraFull trip service (ImportarViagem,
// CancelarViagem) and the risk-management service ISMP (InsereSMP, BuscaSMP, CancelaSMP), each answer
// canned and every request recorded.
#include <string>

#include "tests/support/SoapStandIn.h"

namespace standin {

class MonitoramentoStandIn : public SoapStandIn {
public:
    using SoapStandIn::SoapStandIn;

    static std::string SiviraAction(const std::string& operation);
    static std::string ApisulAction(const std::string& operation);

    // The reply record of a trip operation (Retorno: Id, Mensagem).
    void AnswerViagem(const std::string& operation, int id, const std::string& mensagem);
    // InsereSMP: TransacaoOk, the success message (none when empty) and the identity.
    void AnswerInsereSMP(bool ok, const std::string& sucesso, int numero, int ano,
                         const std::string& erro = "");
    // BuscaSMP: TransacaoOk and the SMP's status.
    void AnswerBuscaSMP(bool ok, const std::string& status);
    // CancelaSMP: TransacaoOk and SMPCancelada.
    void AnswerCancelaSMP(bool ok, bool cancelada);
    // Accepting answers to every operation above.
    void AnswerEveryOperation();
};

} // namespace standin
