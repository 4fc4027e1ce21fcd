#pragma once
// A stand-in for a SOAP 1.1 service on 127.0.0.1 (a free port, or the one asked): canned answers per
// SOAPAction, every request recorded; an answer may be a result, a fault, an HTTP error, malformed XML,
// and may come late.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

struct SoapReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/xml; charset=utf-8";
    int delayMs = 0; // longer than the client's time-out makes a silent server
};

struct SoapRequest {
    std::string path;
    std::string action; // the SOAPAction header without its quotes
    std::string contentType;
    std::string body;
};

class SoapStandIn {
public:
    explicit SoapStandIn(int port = 0);
    ~SoapStandIn();
    SoapStandIn(const SoapStandIn&) = delete;
    SoapStandIn& operator=(const SoapStandIn&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/Servico.svc") const;

    // The answer to an action from now on; an action without one gets a client fault.
    void Answer(const std::string& action, SoapReply reply);
    void AnswerResult(const std::string& action, const std::string& operation, const std::string& ns,
                      const std::string& resultContent);
    void AnswerFault(const std::string& action, const std::string& code, const std::string& text,
                     const std::string& detail = "", int status = 500);
    void AnswerHttpError(const std::string& action, int status, const std::string& body = "Erro interno");
    void AnswerMalformed(const std::string& action);
    // The action's answer, given later.
    void Delay(const std::string& action, int delayMs);

    std::vector<SoapRequest> Requests() const;
    // Called with each request as it arrives (on the server's thread).
    std::function<void(const SoapRequest&)> OnRequest;

    static std::string Envelope(const std::string& bodyContent);
    // <operation>Response in the namespace holding <operation>Result with the content.
    static std::string ResultEnvelope(const std::string& operation, const std::string& ns,
                                      const std::string& resultContent);
    static std::string FaultEnvelope(const std::string& code, const std::string& text,
                                     const std::string& detail);

private:
    SoapReply answer(const SoapRequest& r);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, SoapReply> replies_;
    std::vector<SoapRequest> requests_;
};

} // namespace standin
