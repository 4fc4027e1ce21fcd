#pragma once
// A stand-in for the trip-monitoring REST providers on 127.0.0.1, one family per instance: Trafegus
// (basic authentication and the application header; vehicle, driver, assistant and carrier lookups and
// insertions, trip insertion and status changes), PathFind (JSON login with a bearer token; loading,
// release 202, its check "DONE", reversal "REVERTED") or Ravex (password grant; the planned routes with
// their orders, route and order cancellation; the invoiced trip; orders with their master data; vehicles).
// Every request is recorded; replies can be scripted per method and path.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ManagerStandIn.h"

namespace httplib {
class Server;
}

namespace standin {

class MonitoringStandIn {
public:
    // provider "trafegus", "pathfind" or "ravex"; user, password and (Trafegus) application code it accepts.
    MonitoringStandIn(std::string provider, std::string user, std::string password, std::string app = "",
                      int port = 0);
    ~MonitoringStandIn();
    MonitoringStandIn(const MonitoringStandIn&) = delete;
    MonitoringStandIn& operator=(const MonitoringStandIn&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The next replies of a method and path, in order; the last one keeps answering.
    void Script(const std::string& method, const std::string& path, Reply reply);
    // A record the provider already knows (e.g. "veiculo/ABC1D23").
    void Know(const std::string& key, const std::string& code);
    // The planner's routes: objects with "id", "veiculo" {"Placa"}, "distanciaAjustadaemMetros" and "itens"
    // (the entries {"pedido": {"numero"}, "sequencia"} answered for that route).
    void SetRoutes(const std::string& json);
    void OnRequest(std::function<void(const Request&)> observer);
    std::vector<Request> Requests() const;
    const std::string& Token() const { return token_; }

private:
    Reply answer(const Request& r);
    Reply trafegus(const Request& r);
    Reply pathfind(const Request& r);
    Reply ravex(const Request& r);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string provider_, user_, password_, app_, token_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Reply>> scripts_;
    std::vector<Request> requests_;
    std::map<std::string, std::string> known_;
    std::string routes_ = "[]";
    int next_ = 1;
    std::function<void(const Request&)> observer_;
};

} // namespace standin
