#pragma once
// A stand-in for the PIX provider of bank 341 on 127.0.0.1: HTTPS with certificates of a test CA made
// when it starts, the client's certificate required; OAuth 2.0 client credentials at the production and
// sandbox token paths; "/loc", "/cob" and "/cobv" under both API base paths, kept in memory; problem-JSON
// errors, a revoked token and redirects on request; JSON replies go gzip-compressed to a client that
// accepts it. Every request is recorded, the
// client secret masked.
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
struct Request;
struct Response;
} // namespace httplib

namespace standin {

struct PspRequest {
    std::string method, path, query, body;
    std::map<std::string, std::string> headers; // names in lower case
    std::string Header(const std::string& name) const;
};

struct PspPayment {
    std::string endToEndId, valor, horario;
};

class PspStandIn {
public:
    // Writes ca.pem, client.pem and client-key.pem into `dir` (made when missing); port 0: a free one.
    PspStandIn(const std::string& dir, std::string clientId, std::string clientSecret, int port = 0);
    ~PspStandIn();
    PspStandIn(const PspStandIn&) = delete;
    PspStandIn& operator=(const PspStandIn&) = delete;

    int Port() const { return port_; }
    std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string CAFile() const { return dir_ + "/ca.pem"; }
    std::string ClientCertificate() const { return dir_ + "/client.pem"; }
    std::string ClientKey() const { return dir_ + "/client-key.pem"; }
    // A certificate and key of another CA, which the server refuses.
    std::string StrangerCertificate() const { return dir_ + "/stranger.pem"; }
    std::string StrangerKey() const { return dir_ + "/stranger-key.pem"; }

    // Seconds a token lives (default 3600).
    void SetTokenLifetime(int seconds);
    // The next endpoint request is answered 401, as if its token had been revoked.
    void RevokeTokenOnce();
    // The next request whose method and path start so gets this status and body.
    void FailNext(const std::string& method, const std::string& pathPrefix, int status,
                  const std::string& body);
    // The next endpoint request is sent to `location` with this status first.
    void RedirectNext(int status, const std::string& location);
    // The charge is concluded with these payments.
    void Pay(const std::string& txid, std::vector<PspPayment> payments);
    // The copy-and-paste text that created charges carry (none by default).
    void SetCopiaECola(const std::string& text);

    std::vector<PspRequest> Requests() const;
    std::vector<std::string> TokensIssued() const;
    // Called with each request as it arrives (on the server's thread).
    void OnRequest(std::function<void(const PspRequest&)> observer);

private:
    void handle(const httplib::Request& req, httplib::Response& res);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string dir_, clientId_, clientSecret_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<PspRequest> requests_;
    std::function<void(const PspRequest&)> observer_;
    std::vector<std::string> tokens_;
    std::map<std::string, long long> tokenExpiry_;
    int lifetime_ = 3600;
    bool revokeOnce_ = false;
    struct Failure {
        std::string method, prefix, body;
        int status;
    };
    std::vector<Failure> failures_;
    int redirectStatus_ = 0;
    std::string redirectTo_;
    std::string copiaECola_;
    long long nextLoc_ = 1;
    std::map<long long, std::string> locs_; // id -> JSON
    std::map<std::string, std::string> cobs_, cobvs_;
};

} // namespace standin
