/*
 * Carries one call from its arguments to its result. Invoke checks the settings and the
 * registration, writes the request, has exchange post it and hands the answer to the reader.
 * Failures leave as exceptions, and the checks come before anything is sent. A port type must be
 * registered with the document option before it is called.
 */
#include "platform/soap/SOAPHTTPClient.h"

#include "platform/net/IdHTTP.h"
#include "platform/soap/SoapConsts.h"
#include "platform/soap/XmlText.h"

namespace soap {

using rtl::consts::Fmt;

THTTPRIO::THTTPRIO(rtl::TComponent* owner) : rtl::TComponent(owner), SecretWords(DefaultSecretWords()) {}

void THTTPRIO::log(const std::string& line) {
    if (OnLog)
        OnLog(line);
}

void THTTPRIO::Invoke(const TIntfMetaData& intf, const std::string& method, const std::vector<TSoapArg>& args,
                      void* result) {
    CheckSetting(URL, "address");
    if (URL.rfind("http://", 0) != 0 && URL.rfind("https://", 0) != 0)
        throw ESOAPError(Fmt(consts::SBadAddress, URL));
    if (ConnectTimeout <= 0 || ReceiveTimeout <= 0)
        throw ESOAPError(std::string(consts::SNoTimeOut));
    const TRegIntfEntry* entry = InvRegistry().Find(intf);
    if (!entry)
        throw ESOAPError(Fmt(consts::SNotRegistered, intf.Name));
    // ioLiteral alone is not enough: 2 & 1 is 0 and the call is refused, while 3 passes.
    if (!(entry->Options & ioDocument))
        throw ESOAPError(Fmt(consts::SNotDocument, intf.Name));

    const std::string request = WriteRequest(intf, method, args);
    const std::string action = InvRegistry().GetActionURIOfInfo(intf, method);
    if (OnBeforeExecute)
        OnBeforeExecute(method, request);
    if (LogBodies)
        log("SOAP request " + method + ": " + RedactSecrets(request, SecretWords));
    const std::string answer = exchange(method, action, request);
    // An empty answer still reaches this hook, as the test for it comes later; an HTTP failure
    // does not, since exchange has thrown.
    if (OnAfterExecute)
        OnAfterExecute(method, answer);
    if (LogBodies)
        log("SOAP answer " + method + ": " + RedactSecrets(answer, SecretWords));
    if (answer.empty())
        throw ESOAPDomConvertError(std::string(consts::SEmptyAnswer));
    ReadResponse(answer, intf, method, result, Limits);
}

std::string THTTPRIO::exchange(const std::string& method, const std::string& action,
                               const std::string& request) {
    // One client per call, so no header or reply carries over to the next.
    net::TIdHTTP http(nullptr);
    http.Request.ContentType = "text/xml; charset=utf-8";
    http.Request.Accept = "text/xml";
    http.Request.UserAgent = "notas SOAP";
    // SOAP 1.1 quotes the action.
    http.Request.CustomHeaders.Add("SOAPAction: \"" + action + "\"");
    http.AllowCookies = false;
    http.ConnectTimeout = ConnectTimeout;
    http.ReadTimeout = ReceiveTimeout;
    http.CAFile = CAFile;
    http.MaxReplySize = static_cast<int64_t>(Limits.MaxBytes);
    std::string answer;
    try {
        http.Post(URL, request, answer);
    } catch (const net::EIdHTTPProtocolException& E) {
        log("SOAP " + method + " to " + URL + ": " + E.Message);
        // A fault found in the reply outranks the status: a 500 with one is thrown as that fault
        // with HTTPStatus 500, a 500 without one as ESOAPHTTPException with StatusCode 500.
        if (auto fault = FindFault(E.ErrorMessage, Limits)) {
            fault->HTTPStatus = E.ErrorCode;
            throw *fault;
        }
        throw ESOAPHTTPException(E.ErrorCode, E.Message);
    } catch (const net::EIdException& E) {
        log("SOAP " + method + " to " + URL + ": " + E.Message);
        throw ESOAPHTTPException(0, E.Message);
    }
    log("SOAP " + method + " to " + URL + ": " + std::to_string(http.Response.ResponseCode) + ", " +
        std::to_string(answer.size()) + " bytes");
    return answer;
}

} // namespace soap
