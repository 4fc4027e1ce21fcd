#pragma once
// The common ground of the JSON REST stand-ins on 127.0.0.1: a server taking every method and path, each
// request recorded and shown to an observer, scripted replies per method and path ahead of the peer's own
// answer; a reply whose body is a PDF goes as one.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ManagerStandIn.h"

namespace httplib {
class Server;
}

namespace standin {

class RestStandIn {
public:
    virtual ~RestStandIn();
    RestStandIn(const RestStandIn&) = delete;
    RestStandIn& operator=(const RestStandIn&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The next replies of a method and path (without the query), in order; the last one keeps answering.
    void Script(const std::string& method, const std::string& path, Reply reply);
    // Sees every request as it arrives (the program's record).
    void OnRequest(std::function<void(const Request&)> observer);
    std::vector<Request> Requests() const;

protected:
    explicit RestStandIn(std::string name);
    // Listens on the port (0: a free one); the derived constructor calls it once its state is ready.
    void Start(int port);
    // The derived destructor calls it before its state goes.
    void Stop();
    // The peer's own answer, called with the stand-in's mutex held.
    virtual Reply Answer(const Request& r) = 0;
    // A refusal that comes ahead of the scripted replies (none by default), called the same way.
    virtual std::optional<Reply> Refusal(const Request&) { return std::nullopt; }

    mutable std::mutex mutex_;

private:
    Reply dispatch(const Request& r);

    std::string name_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::map<std::string, std::vector<Reply>> scripts_;
    std::vector<Request> requests_;
    std::function<void(const Request&)> observer_;
};

// The user and password of a "Basic" authorization header; empty when the header is not one.
std::pair<std::string, std::string> BasicCredentials(const Request& r);

} // namespace standin
