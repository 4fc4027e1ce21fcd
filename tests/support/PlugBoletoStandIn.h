#pragma once
// A stand-in for the PlugBoleto slip service on 127.0.0.1: a book of the slips it was sent, their print
// protocols and PDFs, every request recorded; replies can be scripted per method and path.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/RestStandIn.h"

namespace standin {

class PlugBoletoStandIn : public RestStandIn {
public:
    // Requests without exactly these identification headers get 401, ahead of any scripted reply. Port 0:
    // a free one.
    explicit PlugBoletoStandIn(std::string cnpjSh, std::string tokenSh, int port = 0);
    ~PlugBoletoStandIn() override;

    // A slip the service knows, as if included before.
    void Know(const std::string& id);
    bool Knows(const std::string& id) const;
    // A slip whose document or bank number is this text fails to print, as one whose payer is named with
    // "FALHA" does.
    void FailPrint(const std::string& documento);
    // How many fetches of a new print protocol answer "PROCESSANDO" before its PDF.
    void SetProcessing(int fetches);

protected:
    Reply Answer(const Request& r) override;
    std::optional<Reply> Refusal(const Request& r) override;

private:
    Reply book(const Request& r);

    std::string cnpjSh_, tokenSh_;
    // Per id: whether its print fails (a payer named with "FALHA").
    std::map<std::string, bool> slips_;
    // Per protocol: its slip and the fetches still processing.
    std::map<std::string, std::pair<std::string, int>> protocols_;
    std::vector<std::string> failPrint_;
    int processing_ = 0;
    int next_ = 1;
};

// The bytes of a one-page PDF that shows the text.
std::string SmallPdf(const std::string& text);

} // namespace standin
