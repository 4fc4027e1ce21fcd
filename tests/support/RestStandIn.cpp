#include "tests/support/RestStandIn.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace standin {

namespace {

std::string decodeBase64Rest(const std::string& text) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            break;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

} // namespace

RestStandIn::RestStandIn(std::string name) : name_(std::move(name)) {}

RestStandIn::~RestStandIn() {
    Stop();
}

void RestStandIn::Start(int port) {
    server_ = std::make_unique<httplib::Server>();
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        const size_t q = req.target.find('?');
        r.query = q == std::string::npos ? "" : req.target.substr(q + 1);
        r.body = req.body;
        for (const auto& [k, v] : req.headers)
            r.headers.emplace(k, v);
        r.fields = ParseForm(r.query);
        const Reply reply = dispatch(r);
        if (reply.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        res.status = reply.status;
        if (!reply.body.empty())
            res.set_content(reply.body, reply.body.rfind("%PDF", 0) == 0
                                            ? "application/pdf"
                                            : "application/json; charset=" + reply.charset);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    server_->Patch(".*", handler);
    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : 0)
                     : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error(name_ + " stand-in: no port to listen on");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void RestStandIn::Stop() {
    if (!server_)
        return;
    server_->stop();
    if (thread_.joinable())
        thread_.join();
    server_.reset();
}

void RestStandIn::Script(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    scripts_[method + " " + path].push_back(std::move(reply));
}

void RestStandIn::OnRequest(std::function<void(const Request&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

std::vector<Request> RestStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

Reply RestStandIn::dispatch(const Request& r) {
    std::lock_guard lock(mutex_);
    requests_.push_back(r);
    if (observer_)
        observer_(r);
    if (auto refusal = Refusal(r))
        return *refusal;
    auto it = scripts_.find(r.method + " " + r.path);
    if (it != scripts_.end() && !it->second.empty()) {
        Reply reply = it->second.front();
        if (it->second.size() > 1)
            it->second.erase(it->second.begin());
        return reply;
    }
    return Answer(r);
}

std::pair<std::string, std::string> BasicCredentials(const Request& r) {
    const std::string h = r.Header("Authorization");
    if (h.rfind("Basic ", 0) != 0)
        return {};
    const std::string decoded = decodeBase64Rest(h.substr(6));
    const size_t colon = decoded.find(':');
    if (colon == std::string::npos)
        return {};
    return {decoded.substr(0, colon), decoded.substr(colon + 1)};
}

} // namespace standin
