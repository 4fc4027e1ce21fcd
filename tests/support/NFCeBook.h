#pragma once
// The document manager's receipt (NFC-e) side for the stand-in: the nfce/ paths (send, consult, resolve,
// discard, cancel, void, e-mail, print in its variants, modo with its alive check and settings, status)
// and the print manager, with the receipts' states kept per key and the NFC-e emission mode.
#include <map>
#include <string>
#include <vector>

namespace standin {

struct Reply;
struct Request;

class NFCeBook {
public:
    // Whether the request is one of the book's paths.
    static bool Serves(const Request& r);
    // Answers it; `porta` names the PDF addresses.
    Reply Answer(const Request& r, const std::string& delimitador, int porta);
    // A receipt the server knows as authorised.
    void Authorise(const std::string& key);
    // The NFC-e mode as the server names it ("1" normal, "FSDA", "10" offline).
    std::string Mode() const { return mode_; }
    std::vector<std::string> LotKeys(const std::string& lote) const;

private:
    struct Receipt {
        std::string cstat, motivo, situacao, protocoloCancelamento, dataCancelamento;
    };
    std::map<std::string, Receipt> receipts_;
    std::map<std::string, std::vector<std::string>> lots_;
    std::vector<std::pair<long, long>> voided_;
    std::string mode_ = "1";
};

} // namespace standin
