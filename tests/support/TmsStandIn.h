#pragma once
// The transport-management service on 127.0.0.1: the SOAP stand-in answering the operations of the
// four port types (ICargas, INFe, ICTe, IMDFe) with result wrappers in the wrapper namespace.
#include <string>

#include "tests/support/SoapStandIn.h"

namespace standin {

class TmsStandIn : public SoapStandIn {
public:
    explicit TmsStandIn(int port = 0) : SoapStandIn(port) {}

    // The SOAPAction of an operation: the service namespace, the port type, "/" and the operation.
    static std::string Action(const std::string& port, const std::string& operation);
    // The wrapper namespace (VOZ.WebService's data contract).
    static std::string WrapperNamespace();

    // The operation answers a result whose members are `content`, elements without prefix in the
    // wrapper namespace ("<Status>true</Status><Objeto>7</Objeto>"; "i:" is the schema-instance prefix).
    void AnswerWrapper(const std::string& port, const std::string& operation, const std::string& content);
    // Every operation of the four port types answers Status true, CodigoMensagem 200 and Mensagem "OK".
    void AnswerEveryOperation();
};

} // namespace standin
