#include "tests/support/TmsStandIn.h"

#include "platform/soap/WcfNamespaces.h"
#include "tms_soap/WSCTe.h"
#include "tms_soap/WSCargas.h"
#include "tms_soap/WSMDFe.h"
#include "tms_soap/WSNFe.h"

namespace standin {

std::string TmsStandIn::Action(const std::string& port, const std::string& operation) {
    return soap::wcf::kServiceNamespace + port + "/" + operation;
}

std::string TmsStandIn::WrapperNamespace() {
    return std::string(soap::wcf::kDataContractPrefix) + "VOZ.WebService";
}

// The content goes in as it stands, so the caller must pass well-formed XML with its text already
// escaped.
void TmsStandIn::AnswerWrapper(const std::string& port, const std::string& operation,
                               const std::string& content) {
    // The result element takes the wrapper namespace as default, so its members are in it.
    const std::string body = "<" + operation + "Response xmlns=\"" + soap::wcf::kServiceNamespace + "\"><" +
                             operation + "Result xmlns=\"" + WrapperNamespace() +
                             "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + content + "</" +
                             operation + "Result></" + operation + "Response>";
    Answer(Action(port, operation), {.body = Envelope(body)});
}

// Names come from the interface metadata, so an operation added there is answered with no change
// here.
void TmsStandIn::AnswerEveryOperation() {
    for (const soap::TIntfMetaData* intf :
         {&tms::ICargasInfo(), &tms::INFeInfo(), &tms::ICTeInfo(), &tms::IMDFeInfo()})
        for (const soap::TIntfMethod& m : intf->Methods)
            AnswerWrapper(intf->Name, m.Name,
                          "<CodigoMensagem>200</CodigoMensagem><Mensagem>OK</Mensagem><Status>true</Status>");
}

} // namespace standin
