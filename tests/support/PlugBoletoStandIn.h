#pragma once
// A stand-in for the PlugBoleto slip service on 127.0.0.1: a book of the slips it was sent, their print
// protocols and PDFs, every request recorded; replies can be scripted per method and path.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ManagerStandIn.h"

namespace httplib {
class Server;
}

namespace standin {

class PlugBoletoStandIn {
public:
    // Requests without exactly these identification headers get 401. Port 0: a free one.
    explicit PlugBoletoStandIn(std::string cnpjSh, std::string tokenSh, int port = 0);
    ~PlugBoletoStandIn();
    PlugBoletoStandIn(const PlugBoletoStandIn&) = delete;
    PlugBoletoStandIn& operator=(const PlugBoletoStandIn&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The next replies of a method and path (without the query), in order; the last one keeps answering.
    void Script(const std::string& method, const std::string& path, Reply reply);
    // A slip the service knows, as if included before.
    void Know(const std::string& id);
    bool Knows(const std::string& id) const;
    // A slip whose document or bank number is this text fails to print, as one whose payer is named with
    // "FALHA" does.
    void FailPrint(const std::string& documento);
    // How many fetches of a new print protocol answer "PROCESSANDO" before its PDF.
    void SetProcessing(int fetches);
    // Sees every request as it arrives (the program's record).
    void OnRequest(std::function<void(const Request&)> observer);
    std::vector<Request> Requests() const;

private:
    Reply answer(const Request& r);
    Reply book(const Request& r);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string cnpjSh_, tokenSh_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Reply>> scripts_;
    std::vector<Request> requests_;
    // Per id: whether its print fails (a payer named with "FALHA").
    std::map<std::string, bool> slips_;
    // Per protocol: its slip and the fetches still processing.
    std::map<std::string, std::pair<std::string, int>> protocols_;
    std::vector<std::string> failPrint_;
    int processing_ = 0;
    int next_ = 1;
    std::function<void(const Request&)> observer_;
};

// The bytes of a one-page PDF that shows the text.
std::string SmallPdf(const std::string& text);

} // namespace standin
