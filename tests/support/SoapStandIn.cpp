/*
 * Runs an HTTP server on its own thread and answers each POST, whatever its path, by looking up
 * the SOAPAction in a map of prepared replies. The Answer methods wrap their content in an
 * envelope and store it in that map, while the handler records the request and sends the stored
 * reply, late if asked. One mutex guards the replies, the recorded requests and the stop flag,
 * which the test's thread and the server's threads share.
 */
#include "tests/support/SoapStandIn.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace standin {

SoapStandIn::SoapStandIn(int port) : server_(std::make_unique<httplib::Server>()) {
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        SoapRequest r{req.path, req.get_header_value("SOAPAction"), req.get_header_value("Content-Type"),
                      req.body};
        if (r.action.size() >= 2 && r.action.front() == '"' && r.action.back() == '"')
            r.action = r.action.substr(1, r.action.size() - 2);
        // Called without the lock and before the lookup, so the callback may itself set the answer
        // to this request; the request is not yet in Requests() at that moment.
        if (OnRequest)
            OnRequest(r);
        SoapReply reply = answer(r);
        if (reply.delayMs > 0) {
            std::unique_lock lock(mutex_);
            // The wait gives up the mutex, so other requests go on meanwhile, and it ends early
            // once the destructor sets stopped_.
            stopping_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopped_; });
        }
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType);
    });
    if (port > 0)
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    else
        port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("SOAP stand-in: the port is not free");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Returns only when the server runs, so a client can call at once and the destructor's stop()
    // finds a running server to end.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SoapStandIn::~SoapStandIn() {
    {
        // The flag is set and announced before the server stops: a handler still waiting out a
        // long delay would otherwise hold up the join until its time ran out.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
}

std::string SoapStandIn::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void SoapStandIn::Answer(const std::string& action, SoapReply reply) {
    std::lock_guard lock(mutex_);
    // Replaces the whole reply, its delay included, so a Delay for the same action has to come
    // after this call.
    replies_[action] = std::move(reply);
}

void SoapStandIn::AnswerResult(const std::string& action, const std::string& operation, const std::string& ns,
                               const std::string& resultContent) {
    Answer(action, {.body = ResultEnvelope(operation, ns, resultContent)});
}

void SoapStandIn::AnswerFault(const std::string& action, const std::string& code, const std::string& text,
                              const std::string& detail, int status) {
    Answer(action, {.status = status, .body = FaultEnvelope(code, text, detail)});
}

void SoapStandIn::AnswerHttpError(const std::string& action, int status, const std::string& body) {
    Answer(action, {.status = status, .body = body, .contentType = "text/plain; charset=utf-8"});
}

void SoapStandIn::AnswerMalformed(const std::string& action) {
    Answer(action,
           {.body = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                    "<Resposta>sem fim"});
}

void SoapStandIn::Delay(const std::string& action, int delayMs) {
    std::lock_guard lock(mutex_);
    // An action without a reply gets an entry with an empty body here, which answer() still treats
    // as unknown but delays.
    replies_[action].delayMs = delayMs;
}

std::vector<SoapRequest> SoapStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

SoapReply SoapStandIn::answer(const SoapRequest& r) {
    std::lock_guard lock(mutex_);
    requests_.push_back(r);
    auto it = replies_.find(r.action);
    // An empty body counts as no answer, whatever status was stored with it, and leads to the
    // fault below.
    if (it != replies_.end() && !it->second.body.empty())
        return it->second;
    SoapReply reply{.status = 500,
                    .body = FaultEnvelope("soap:Client", "Unknown SOAPAction " + r.action, "")};
    if (it != replies_.end())
        reply.delayMs = it->second.delayMs;
    return reply;
}

std::string SoapStandIn::Envelope(const std::string& bodyContent) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\""
           " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>" +
           bodyContent + "</s:Body></s:Envelope>";
}

std::string SoapStandIn::ResultEnvelope(const std::string& operation, const std::string& ns,
                                        const std::string& resultContent) {
    return Envelope("<" + operation + "Response xmlns=\"" + ns + "\"><" + operation + "Result>" +
                    resultContent + "</" + operation + "Result></" + operation + "Response>");
}

std::string SoapStandIn::FaultEnvelope(const std::string& code, const std::string& text,
                                       const std::string& detail) {
    // Only the fault text is escaped, so "a<b & c" becomes "a&lt;b &amp; c". The code and the
    // detail go in as they are, which lets the detail carry XML elements.
    std::string escaped;
    for (char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    std::string fault =
        "<s:Fault><faultcode>" + code + "</faultcode><faultstring>" + escaped + "</faultstring>";
    if (!detail.empty())
        fault += "<detail>" + detail + "</detail>";
    return Envelope(fault + "</s:Fault>");
}

} // namespace standin
