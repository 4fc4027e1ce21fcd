#pragma once
// A stand-in for the document-manager server on 127.0.0.1 (a free port, or a given one): replies scripted per
// method and path, every request recorded raw and decoded, an optional cookie check and an NF-e book that
// keeps the keys of each lot sent, answers consults by lot or key with the asked fields in order, and keeps
// the server's emission mode, its status reply, the notes' XML, e-mails, resolves, discards and
// cancellations, correction letters (with their PDF), DANFE and NFS-e prints, number voidings, and the
// manifests of MDF-e lots with their events.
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

class NFCeBook;

struct Reply {
    int status = 200;
    std::string body;
    std::string charset = "utf-8"; // the body's bytes are sent as they stand
    int delayMs = 0;               // a delay longer than the client's time-out makes a silent server
};

struct Request {
    std::string method;
    std::string path;
    std::string query;                                 // raw, as sent
    std::string body;                                  // raw, as sent
    std::multimap<std::string, std::string> headers;   // names as sent
    std::map<std::string, std::string> fields;         // query and form decoded ("+" is a blank)
    std::string Header(const std::string& name) const; // case ignored; "" when absent
};

// Percent-decoding of a form or query value.
std::string DecodeForm(const std::string& text);
std::map<std::string, std::string> ParseForm(const std::string& text);

// The document manager's own NFS-e store, as an SQLite file that the SQLite ODBC driver opens: the table
// TspdNFSe, made when missing. Answers the ODBC connection string of the file.
std::string CreateNFSeStore(const std::string& file);

class ManagerStandIn {
public:
    // tls: serves HTTPS with a freshly made self-signed certificate; port 0: a free one.
    explicit ManagerStandIn(bool tls = false, int port = 0);
    ~ManagerStandIn();
    ManagerStandIn(const ManagerStandIn&) = delete;
    ManagerStandIn& operator=(const ManagerStandIn&) = delete;

    int Port() const { return port_; }
    std::string Host() const { return "127.0.0.1"; }

    // The next replies of a method and path, in order; the last one keeps answering.
    void Script(const std::string& method, const std::string& path, Reply reply);
    // Drops the replies still waiting for a method and path and answers with this one from now on.
    void Replace(const std::string& method, const std::string& path, Reply reply);
    // Drops the replies of a method and path: the book answers them again.
    void Unscript(const std::string& method, const std::string& path);
    // Requests whose Cookie header is not exactly this value get 401.
    void ExpectCookie(const std::string& value);
    // Serves the NF-e and CT-e paths (envia, consulta, modo, status, xml, cancela, email, resolve, descarta)
    // from the book, fields separated by `delimitador`.
    void EnableNFeBook(const std::string& delimitador);
    // A note the book knows as authorised, as if sent before.
    void Authorise(const std::string& key);
    // A receipt (NFC-e) the book knows as authorised; the receipts' book and its NFC-e mode.
    void AuthoriseNFCe(const std::string& key);
    NFCeBook& NFCe();
    // Keys kept for a lot number (CT-e lots under "CTe" + number).
    std::vector<std::string> LotKeys(const std::string& lote) const;
    // The book's emission mode as the server names it ("NORMAL", "FSDA", "SVCAN", "SVCRS", "EPEC").
    std::string Mode() const;
    void SetMode(const std::string& mode);
    // The same for CT-e ("NORMAL", "FSDA", "SVCRS", "SVCSP").
    std::string ModeCTe() const;
    void SetModeCTe(const std::string& mode);
    // The certificate's expiry the modo paths answer to GETVENCIMENTOCERTIFICADO ("dd/mm/yyyy hh:nn:ss");
    // empty: the server knows none. A year ahead of the machine's clock until set.
    void SetCertificateExpiry(const std::string& text);
    // The MDF-e book: the drivers an inclusion event added to a manifest ("name CPF"), and a manifest set
    // as the server would hold it ("AUTORIZADA" with its protocol, "REJEITADA", …).
    std::vector<std::string> DriversMDFe(const std::string& key) const;
    void SetMDFe(const std::string& key, const std::string& situacao, const std::string& motivo);
    // Sees every request as it arrives, before it is answered (the program's record file).
    void OnRequest(std::function<void(const Request&)> observer);

    std::vector<Request> Requests() const;
    // The requests to one path, in order.
    std::vector<Request> RequestsTo(const std::string& path) const;

private:
    Reply answer(const Request& r);
    Reply book(const Request& r);
    // The NFS-e paths (envia, consulta, resolve, descarta, email, cancela, exportaxml and its file), in
    // ManagerStandInNFSe.cpp.
    Reply bookNFSe(const Request& r);
    // The MDF-e paths, in ManagerStandInMDFe.cpp.
    Reply bookMDFe(const Request& r);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, std::vector<Reply>> scripts_;
    std::vector<Request> requests_;
    std::string cookie_;
    bool book_ = false;
    std::string delimitador_;
    std::map<std::string, std::vector<std::string>> lots_;
    // Per key: the consult's code, reason and status text.
    struct Note {
        std::string cstat, motivo, situacao;
    };
    std::map<std::string, Note> notes_;
    // Per cancelled key: the cancellation's protocol and date.
    std::map<std::string, std::pair<std::string, std::string>> cancelled_;
    // Per key: the sequence numbers of its registered correction letters.
    std::map<std::string, std::vector<int>> letters_;
    // Voided ranges: path and series, first and last number.
    struct Voided {
        std::string path, serie;
        long first, last;
    };
    std::vector<Voided> voided_;
    std::string mode_ = "NORMAL";
    std::string modeCTe_ = "NORMAL";
    bool expirySet_ = false;
    std::string expiry_;
    std::function<void(const Request&)> observer_;
    std::unique_ptr<NFCeBook> nfce_;
    // The RPS the server holds, by handle.
    struct Rps {
        std::string idintegracao, nrps, serie, situacao, motivo, nprotocolo, dtAutorizacao, dtCancelamento,
            nprotcanc;
    };
    std::map<std::string, Rps> rps_;
    // The manifests the server holds, by key.
    struct Manifesto {
        std::string lote, situacao, cstat, motivo, nprot, dtAutorizacao, dtCancelamento, nprotcanc,
            dtEncerramento, nprotenc;
        int ultimaSequenciaCondutor = 0;
        std::vector<std::string> condutores;
    };
    std::map<std::string, Manifesto> mdfe_;
    std::string modeMDFe_ = "NORMAL";
    int proximoHandle_ = 5000;
};

} // namespace standin
