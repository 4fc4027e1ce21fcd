#include "tests/support/ManagerStandIn.h"

#include "tests/support/NFCeBook.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <stdexcept>

namespace standin {

namespace {

// An A4 page as a well-formed PDF, its cross-reference table pointing at each object, naming the document
// it stands for so that a print of it can be read back.
std::string UmaPaginaPdf(const std::string& nome) {
    // The name goes between parentheses as it is, so it must hold no parenthesis or backslash; the
    // caller strips such characters.
    const std::string texto = "BT /F1 12 Tf 56 780 Td (" + nome + ") Tj ET";
    // The entry at index i becomes object i + 1, and references such as "3 0 R" rely on that
    // order. The stream's Length must be the size of the text without the line breaks around it.
    const std::string objetos[] = {
        "<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 4 0 R>>>>/Contents 5 0 R>>",
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
        "<</Length " + std::to_string(texto.size()) + ">>stream\n" + texto + "\nendstream\n"};
    std::string pdf = "%PDF-1.4\n";
    // Six entries: the head of the free list, which the format asks for as object 0, and the five
    // objects.
    std::string xref = "xref\n0 6\n0000000000 65535 f \n";
    for (int i = 0; i < 5; ++i) {
        char linha[24];
        // The offset is the size of the file so far, so it has to be taken before the object is
        // appended. A cross-reference entry is exactly 20 bytes: 10 digits, a space, 5 digits, a
        // space, the letter, a space and the line feed.
        std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", pdf.size());
        xref += linha;
        pdf += std::to_string(i + 1) + " 0 obj" + objetos[i] + "endobj\n";
    }
    // Where the table will start, which startxref must name for a reader to find it.
    const size_t inicio = pdf.size();
    return pdf + xref + "trailer<</Size 6/Root 1 0 R>>\nstartxref\n" + std::to_string(inicio) + "\n%%EOF\n";
}

struct X509Deleter {
    void operator()(X509* x) const { X509_free(x); }
};
struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

// A self-signed certificate for 127.0.0.1, valid for a day.
std::unique_ptr<httplib::Server> MakeTlsServer() {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_RSA_gen(2048));
    std::unique_ptr<X509, X509Deleter> cert(X509_new());
    if (!key || !cert)
        throw std::runtime_error("stand-in: no key");
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equal to subject makes the certificate self-signed. Signing comes last because the
    // signature covers the fields set before it; a later change would make it invalid.
    X509_set_issuer_name(cert.get(), name);
    X509_sign(cert.get(), key.get(), EVP_sha256());
    // The server's TLS context holds its own references to certificate and key, so the two local
    // owners may release theirs on return.
    auto server = std::make_unique<httplib::SSLServer>(cert.get(), key.get());
    if (!server->is_valid())
        throw std::runtime_error("stand-in: TLS set-up failed");
    return server;
}

// Answers -1 for a character that is no hexadecimal digit, which DecodeForm uses to recognise a
// broken escape.
int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string Key(const std::string& method, const std::string& path) {
    return method + " " + path;
}

// Keeps empty pieces and gives at least one: "a,,b" yields "a", "" and "b", and an empty text
// yields one empty piece.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

} // namespace

// Creates the table if it is absent, keeping the rows of an existing store, and answers the
// connection string for the file.
std::string CreateNFSeStore(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it has to be closed on
        // this path too; closing a null one does nothing.
        sqlite3_close(db);
        throw std::runtime_error("stand-in: cannot open the NFS-e store " + file);
    }
    char* error = nullptr;
    const int rc =
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS TspdNFSe (nrps TEXT, situacao TEXT, nprotocolo TEXT,"
                     " dtautorizacao TEXT, nnota TEXT, codverificacao TEXT)",
                     nullptr, nullptr, &error);
    // Copied before the buffer is freed. The pointer is null on success, and sqlite3_free accepts
    // that.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("stand-in: NFS-e store: " + message);
    return "Driver=SQLite3;Database=" + file;
}

std::string Request::Header(const std::string& name) const {
    // Header names are compared without regard to case, as HTTP treats them. The sizes must be
    // equal first, because this form of std::equal reads as many characters from the name as the
    // key has. An absent header gives an empty text.
    for (const auto& [k, v] : headers)
        if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    return "";
}

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign without two hexadecimal digits
// after it stays as it is, so "%zz" comes out unchanged.
std::string DecodeForm(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::map<std::string, std::string> ParseForm(const std::string& text) {
    std::map<std::string, std::string> out;
    // Without this an empty text would give one field with an empty name, since Split answers one
    // empty piece.
    if (text.empty())
        return out;
    // The text is split before it is decoded, so an escaped "%26" inside a value is not taken for
    // a separator. The first equals sign ends the name: "a=b=c" gives a the value "b=c". A name
    // that comes twice keeps its last value.
    for (const std::string& pair : Split(text, '&')) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos)
            out[DecodeForm(pair)] = "";
        else
            out[DecodeForm(pair.substr(0, eq))] = DecodeForm(pair.substr(eq + 1));
    }
    return out;
}

ManagerStandIn::ManagerStandIn(bool tls, int port) : nfce_(std::make_unique<NFCeBook>()) {
    server_ = tls ? MakeTlsServer() : std::make_unique<httplib::Server>();
    // Serves GET and POST alike; the two routes differ just in how they obtain the body.
    auto handler = [this](const httplib::Request& req, httplib::Response& res, const std::string& body) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        const size_t q = req.target.find('?');
        r.query = q == std::string::npos ? "" : req.target.substr(q + 1);
        r.body = body;
        for (const auto& [k, v] : req.headers)
            r.headers.emplace(k, v);
        r.fields = ParseForm(r.query);
        // Form fields of a POST body are laid over those of the query, so the body wins when both
        // carry a name.
        if (req.method == "POST")
            for (auto& [k, v] : ParseForm(body))
                r.fields[k] = v;
        // answer() takes and releases mutex_ itself, so the lock for the delay below is taken
        // after it has returned.
        Reply reply = answer(r);
        if (reply.delayMs > 0) {
            std::unique_lock lock(mutex_);
            // The wait lets go of mutex_ while it lasts, so a delayed reply does not hold up other
            // requests or the test. The destructor sets stopped_ and wakes it early.
            stopping_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopped_; });
        }
        res.status = reply.status;
        res.set_content(reply.body, "text/plain; charset=" + reply.charset);
    };
    server_->Get(".*",
                 [handler](const httplib::Request& req, httplib::Response& res) { handler(req, res, ""); });
    // Read through a content reader, so a form of any size arrives whole.
    server_->Post(".*", [handler](const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, size_t n) {
            body.append(data, n);
            return true;
        });
        handler(req, res, body);
    });
    // Binding is done here and not in the thread, so the port is known, and a taken one is
    // reported by an exception, before any thread exists.
    if (port > 0)
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : 0;
    else
        port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error(port > 0 ? "stand-in: port " + std::to_string(port) + " is taken"
                                          : std::string("stand-in: no free port"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The constructor returns once the loop runs, so that a test can connect at once and a stop()
    // from the destructor finds a running server.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ManagerStandIn::~ManagerStandIn() {
    {
        // The flag is set under the lock, so a handler that is just about to wait cannot miss it.
        // Waking the delayed handlers comes before stop and join, which would otherwise last as
        // long as the longest delay.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
}

void ManagerStandIn::Script(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // Replies for one route queue up in the order they were scripted.
    scripts_[Key(method, path)].push_back(std::move(reply));
}

void ManagerStandIn::Replace(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // Drops whatever was still queued, so the next request gets this reply.
    scripts_[Key(method, path)] = {std::move(reply)};
}

void ManagerStandIn::Unscript(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    // Without a script the route falls back to the books, or to a 404 while they are off.
    scripts_.erase(Key(method, path));
}

void ManagerStandIn::Authorise(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Puts the note in the book as if it had been sent and authorised, but without a lot, so it is
    // found by its key and not by a lot number.
    notes_[key] = {"100", "Autorizado o uso da NF-e", "AUTORIZADA"};
}

void ManagerStandIn::AuthoriseNFCe(const std::string& key) {
    std::lock_guard lock(mutex_);
    nfce_->Authorise(key);
}

NFCeBook& ManagerStandIn::NFCe() {
    return *nfce_;
}

void ManagerStandIn::ExpectCookie(const std::string& value) {
    std::lock_guard lock(mutex_);
    // An empty value turns the cookie check off.
    cookie_ = value;
}

void ManagerStandIn::EnableNFeBook(const std::string& delimitador) {
    std::lock_guard lock(mutex_);
    book_ = true;
    delimitador_ = delimitador;
}

std::vector<std::string> ManagerStandIn::LotKeys(const std::string& lote) const {
    std::lock_guard lock(mutex_);
    // NF-e lots are stored under their bare number and CT-e lots with "CTe" before it, so lot 7 of
    // the CT-e is asked for as "CTe7". An unknown lot gives an empty list.
    auto it = lots_.find(lote);
    return it == lots_.end() ? std::vector<std::string>{} : it->second;
}

std::string ManagerStandIn::Mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void ManagerStandIn::SetMode(const std::string& mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void ManagerStandIn::SetCertificateExpiry(const std::string& text) {
    std::lock_guard lock(mutex_);
    // A flag of its own, so that an empty text can also be set as the server's answer.
    expirySet_ = true;
    expiry_ = text;
}

std::string ManagerStandIn::ModeCTe() const {
    std::lock_guard lock(mutex_);
    return modeCTe_;
}

void ManagerStandIn::SetModeCTe(const std::string& mode) {
    std::lock_guard lock(mutex_);
    modeCTe_ = mode;
}

void ManagerStandIn::OnRequest(std::function<void(const Request&)> observer) {
    std::lock_guard lock(mutex_);
    // The observer is called from answer() with mutex_ held, so other requests and setters wait
    // until it returns.
    observer_ = std::move(observer);
}

std::vector<Request> ManagerStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Request> ManagerStandIn::RequestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<Request> r;
    for (const Request& q : requests_)
        if (q.path == path)
            r.push_back(q);
    return r;
}

Reply ManagerStandIn::answer(const Request& r) {
    std::lock_guard lock(mutex_);
    // Recorded before anything is decided, so requests refused for their cookie or answered with a
    // 404 also show up in Requests().
    requests_.push_back(r);
    if (observer_)
        observer_(r);
    if (!cookie_.empty() && r.Header("Cookie") != cookie_)
        return {.status = 401, .body = "Unauthorized"};
    auto it = scripts_.find(Key(r.method, r.path));
    if (it != scripts_.end() && !it->second.empty()) {
        // The last reply of a queue stays: with A and B scripted, the first request gets A and the
        // later ones get B. An emptied queue would drop through to the books.
        Reply reply = it->second.front();
        if (it->second.size() > 1)
            it->second.erase(it->second.begin());
        return reply;
    }
    if (book_ && NFCeBook::Serves(r))
        return nfce_->Answer(r, delimitador_, port_);
    // The three paths left out here are answered by book() together with those of the other kinds.
    if (book_ && r.path.rfind("/ManagerAPIWeb/nfse/", 0) == 0 && r.path != "/ManagerAPIWeb/nfse/inutiliza" &&
        r.path != "/ManagerAPIWeb/nfse/imprime" && r.path != "/ManagerAPIWeb/nfse/modo")
        return bookNFSe(r);
    // The certificate's expiry is the server's, whatever the kind: the main book answers it.
    if (book_ && r.path.rfind("/ManagerAPIWeb/mdfe/", 0) == 0 && !r.fields.count("GETVENCIMENTOCERTIFICADO"))
        return bookMDFe(r);
    if (book_)
        return book(r);
    return {.status = 404, .body = "Not Found"};
}

// The book's answers, for NF-e and CT-e alike under their own paths. In Normal mode and on a contingency
// server every document is authorised; in FS-DA it is registered in contingency, in EPEC its event is
// received; a note sent again ignoring the mode while the server is in contingency finds the tax authority
// still out of service. A resolve in Normal mode authorises the document.
Reply ManagerStandIn::book(const Request& r) {
    const std::string& d = delimitador_;
    const bool cte = r.path.rfind("/ManagerAPIWeb/cte/", 0) == 0;
    // The documents' own operations, by the name after their kind; letters, voidings and PDFs by path.
    const bool documento = cte || r.path.rfind("/ManagerAPIWeb/nfe/", 0) == 0;
    // The NF-e and CT-e prefixes have the same length, so one cut serves both:
    // "/ManagerAPIWeb/cte/envia" gives "envia". Other paths leave it empty and match none of the
    // comparisons with rota below.
    const std::string rota = documento ? r.path.substr(std::string("/ManagerAPIWeb/nfe/").size()) : "";
    const std::string tipo = cte ? "CTe" : "NFe";
    // Hides the member of the same name on purpose: what follows reads and writes the mode of the
    // document kind at hand, so a CT-e mode change leaves the NF-e mode as it was.
    std::string& mode_ = cte ? modeCTe_ : this->mode_;
    // Errors of the manager travel in the body under status 200, so a client has to look for the
    // leading word.
    auto excecao = [&d](const std::string& nome, const std::string& texto) {
        return Reply{.status = 200, .body = "EXCEPTION" + d + nome + d + texto};
    };
    auto naoEncontrada = [&] {
        return excecao("EspdMan" + tipo + "HandleNotFoundException",
                       cte ? "CTe nao encontrado" : "Nota nao encontrada");
    };
    // The server reads its keys without regard to case (the point of sale asks "chavenota").
    auto campo = [&r](const std::string& nome) {
        // An exact match is tried first, then one without regard to case. A missing field and an
        // empty one both give an empty text.
        auto it = r.fields.find(nome);
        if (it == r.fields.end())
            it = std::find_if(r.fields.begin(), r.fields.end(), [&](const auto& f) {
                return std::equal(f.first.begin(), f.first.end(), nome.begin(), nome.end(),
                                  [](char a, char b) { return std::tolower(a) == std::tolower(b); });
            });
        return it == r.fields.end() ? std::string() : it->second;
    };
    // Must come before the sending of lots below, which has the same method and path and would
    // take the letter for a lot.
    if (r.method == "POST" && r.path == "/ManagerAPIWeb/nfe/envia" && campo("DOCUMENTO") == "CCE") {
        // A correction letter: only for an authorised note, once per sequence number, with a text of at
        // least 15 characters, as the tax authority takes it.
        const std::string chave = campo("chavenota");
        auto rejeita = [&d](const std::string& codigo, const std::string& motivo) {
            return Reply{.status = 200, .body = "REJEITADA" + d + d + codigo + d + motivo};
        };
        auto nota = notes_.find(chave);
        if (nota == notes_.end())
            return rejeita("217", "Rejeicao: NF-e nao consta na base de dados da SEFAZ");
        if (nota->second.situacao != "AUTORIZADA")
            return rejeita("580", "Rejeicao: NF-e nao autorizada");
        // atoi gives 0 for a missing or unreadable number, which the check for seq < 1 then
        // refuses.
        const int seq = std::atoi(campo("SeqEvento").c_str());
        std::vector<int>& cartas = letters_[chave];
        if (seq < 1 || std::find(cartas.begin(), cartas.end(), seq) != cartas.end())
            return rejeita("573", "Rejeicao: Duplicidade de Evento");
        size_t letras = 0;
        // Counts characters and not bytes: UTF-8 continuation bytes have the top bits 10 and are
        // skipped, so "ção" has 5 bytes and counts 3.
        for (unsigned char c : campo("correcao"))
            letras += (c & 0xC0) != 0x80;
        if (letras < 15)
            return rejeita("225", "Rejeicao: Falha no Schema XML do evento");
        cartas.push_back(seq);
        // The first 12 characters of the key and the sequence in two digits, so letter 3 ends in
        // "03" and each letter of a note gets its own protocol.
        const std::string protocolo = "1" + chave.substr(0, 12) + (seq < 10 ? "0" : "") + std::to_string(seq);
        return {.status = 200,
                .body =
                    "AUTORIZADA" + d + protocolo + d + "Evento registrado e vinculado a NF-e" + d + "135"};
    }
    if (r.method == "GET" && r.path == "/ManagerAPIWeb/nfe/imprime" && campo("DOCUMENTO") == "CCE") {
        const std::string chave = campo("ChaveNota");
        // Looking up an unknown key adds an empty list, which counts as no letter, just like an
        // absent one.
        if (letters_[chave].empty())
            return excecao("EspdManCCeNaoEncontrada", "Nenhuma CCe registrada para a nota");
        // The address points back to this server, whose PDF branch below answers it.
        if (campo("ModoImpressao") == "PDF")
            return {.status = 200,
                    .body = "http://127.0.0.1:" + std::to_string(port_) + "/ManagerAPIWeb/pdf/" + chave +
                            "-cce.pdf"};
        return {.status = 200,
                .body = "OK" + d + "Documento enviado para a impressora " + campo("Impressora")};
    }
    // The DANFE, the DACTE and the NFS-e image: the address of a PDF, or a print on one of the server's
    // printers.
    if (r.method == "GET" &&
        (r.path == "/ManagerAPIWeb/nfe/imprime" || r.path == "/ManagerAPIWeb/nfse/imprime" ||
         r.path == "/ManagerAPIWeb/cte/imprime")) {
        const bool nfse = r.path == "/ManagerAPIWeb/nfse/imprime";
        const std::string chave = campo("ChaveNota");
        // An RPS is known by its number (it may have no key yet); the others by their key.
        if (nfse ? campo("NumRPS").empty() : chave.empty())
            return naoEncontrada();
        if (campo("url") == "1")
            return {.status = 200,
                    .body = "http://127.0.0.1:" + std::to_string(port_) + "/ManagerAPIWeb/pdf/" +
                            (nfse ? "nfse-" + campo("NumRPS") : chave) + ".pdf"};
        return {.status = 200,
                .body = "OK" + d + "Documento enviado para a impressora " + campo("Impressora")};
    }
    // Any name gets a page; whether the document is in the book is not asked.
    if (r.method == "GET" && r.path.rfind("/ManagerAPIWeb/pdf/", 0) == 0) {
        // The page names the file asked for, kept to the characters a PDF string takes as they are.
        std::string nome = r.path.substr(std::string("/ManagerAPIWeb/pdf/").size());
        nome.erase(std::remove_if(nome.begin(), nome.end(),
                                  [](unsigned char c) { return !std::isalnum(c) && c != '-' && c != '.'; }),
                   nome.end());
        return {.status = 200, .body = UmaPaginaPdf(nome)};
    }
    if (r.method == "POST" &&
        (r.path == "/ManagerAPIWeb/nfe/inutiliza" || r.path == "/ManagerAPIWeb/nfse/inutiliza" ||
         r.path == "/ManagerAPIWeb/cte/inutiliza")) {
        // A missing or unreadable number becomes 0 and fails the range check below.
        const long inicial = std::atol(campo(cte ? "CTIni" : "NFIni").c_str());
        const long final_ = std::atol(campo(cte ? "CTFin" : "NFFin").c_str());
        const std::string serie = campo("Serie");
        auto rejeita = [](const std::string& motivo) {
            return Reply{.status = 200, .body = "0|241|REJEICAO, Inutilizacao nao homologada, " + motivo};
        };
        size_t letras = 0;
        for (unsigned char c : campo("Justificativa"))
            letras += (c & 0xC0) != 0x80;
        if (letras < 15)
            return rejeita("Justificativa com menos de 15 caracteres");
        if (inicial < 1 || final_ < inicial)
            return rejeita("Faixa de numeracao invalida");
        // Two ranges collide when each starts no later than the other ends: after 10 to 20, a
        // request for 20 to 30 is refused because of 20. Comparing the path keeps the kinds apart,
        // so the same series may be voided once for each.
        for (const Voided& v : voided_)
            if (v.path == r.path && v.serie == serie && inicial <= v.last && v.first <= final_)
                return rejeita("Duplicidade de inutilizacao");
        voided_.push_back({r.path, serie, inicial, final_});
        // The entry is already in the list, so the first voiding ends in 1: "2100000000000001", or
        // with a leading 3 for a CT-e. The count runs across the kinds.
        const std::string protocolo = (cte ? "3" : "2") + std::to_string(100000000000000L + voided_.size());
        return {.status = 200,
                .body = protocolo + "|102|Inutilizacao de numero homologado, Faixa " +
                        std::to_string(inicial) + " a " + std::to_string(final_) + " da serie " + serie};
    }
    const std::string autorizado = cte ? "Autorizado o uso do CT-e" : "Autorizado o uso da NF-e";
    if (r.method == "POST" && rota == "envia") {
        // A missing field is refused here for both kinds, while a text without any key is refused
        // below just for the CT-e.
        auto arquivo = r.fields.find("arquivo");
        if (arquivo == r.fields.end())
            return excecao("EspdMan" + tipo + "ArquivoVazio", "Arquivo nao informado");
        const std::string marcaLote = cte ? "idLote=" : "NumLote=";
        // The key is whatever follows this mark on its line. The capital spelling accepted below
        // has the same length, so the same cut fits both.
        const std::string marcaChave = cte ? "ID_3=CTe" : "ID_A03=NFe";
        std::string lote;
        std::vector<std::string> keys;
        bool ignorarModo = false;
        std::istringstream lines(arquivo->second);
        for (std::string line; std::getline(lines, line);) {
            // getline cuts at the line feed alone; a carriage return left behind would become part
            // of the lot number or the key.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.rfind(marcaLote, 0) == 0)
                lote = line.substr(marcaLote.size());
            // The NF-e of a point-of-sale receipt spells its kind word in capitals ("NFE").
            else if (line.rfind(marcaChave, 0) == 0 || (!cte && line.rfind("ID_A03=NFE", 0) == 0))
                keys.push_back(line.substr(marcaChave.size()));
            else if (line == "ignorarmodo=true")
                ignorarModo = true;
        }
        // As the server does: a CT-e text with no document is refused.
        if (cte && keys.empty())
            return excecao("EspdMan" + tipo + "ArquivoVazio", "Nenhum documento no arquivo");
        // The prefix keeps a CT-e lot from replacing an NF-e lot of the same number. A lot number
        // sent again takes the new keys.
        lots_[(cte ? "CTe" : "") + lote] = keys;
        // The order of the cases counts: ignoring the mode is asked first, so under EPEC such a
        // note gets 108 and not 124. The server contingencies have no case of their own and end in
        // the last one. A key sent again replaces its earlier note.
        for (const std::string& chave : keys) {
            if (ignorarModo && mode_ != "NORMAL")
                notes_[chave] = {"108", "Servico Paralisado Momentaneamente", "RECEBIDA"};
            else if (mode_ == "EPEC")
                notes_[chave] = {"124", "EPEC recebido pelo Sistema de Registro de Eventos", "RECEBIDA"};
            else if (mode_ == "FSDA")
                notes_[chave] = {"999", "Registrada em contingencia FS-DA", "REGISTRADA"};
            else
                notes_[chave] = {"100", autorizado, "AUTORIZADA"};
        }
        return {.status = 200, .body = "Lote " + lote + " recebido"};
    }
    if (r.method == "GET" && rota == "consulta") {
        const std::string campos = campo("Campos");
        const std::string filtro = campo("Filtro");
        // Without fields or a filter there is nothing to list, and the answer is an empty body and
        // not an exception.
        if (campos.empty() || filtro.empty())
            return {.status = 200, .body = ""};
        std::vector<std::string> keys;
        // Two filters are known, "lote=" and "chave=", cut off after 5 and 6 characters. Any other
        // filter, an unknown lot or an unknown key gives an empty list.
        if (filtro.rfind("lote=", 0) == 0) {
            auto it = lots_.find((cte ? "CTe" : "") + filtro.substr(5));
            if (it != lots_.end())
                keys = it->second;
        } else if (filtro.rfind("chave=", 0) == 0 && notes_.count(filtro.substr(6))) {
            keys = {filtro.substr(6)};
        }
        std::string body;
        for (const std::string& chave : keys) {
            const Note& nota = notes_[chave];
            std::string line;
            bool first = true;
            // One column per name, in the order asked. A name that is unknown, or has no value for
            // this note, leaves its column empty but keeps the delimiter, so the positions hold:
            // "chave,nprotcanc" for a note not cancelled gives the key, a delimiter and nothing.
            for (const std::string& nome : Split(campos, ',')) {
                if (!first)
                    line += d;
                first = false;
                // Series and number are read from the key, where they stand at fixed places:
                // characters 22 to 24 and 25 to 33, counted from 0. Leading zeros stay, and a key
                // that is not 44 long leaves those columns empty.
                if (nome == "chave")
                    line += chave;
                else if (nome == "nprotenvio")
                    line += "1" + chave.substr(0, 14);
                else if (nome == "cstat")
                    line += nota.cstat;
                else if (nome == "xmotivo" || nome == "motivo")
                    line += nota.motivo;
                else if (nome == "situacao")
                    line += nota.situacao;
                else if (nome == "dtAutorizacao" && nota.situacao == "AUTORIZADA")
                    line += "16/12/2026 09:00:00";
                else if (nome == "dtCancelamento" && cancelled_.count(chave))
                    line += cancelled_[chave].second;
                else if (nome == "nprotcanc" && cancelled_.count(chave))
                    line += cancelled_[chave].first;
                else if (nome == "xmlctecancelamento" && cancelled_.count(chave))
                    line += "xmlcancel<procEventoCTe><chCTe>" + chave + "</chCTe></procEventoCTe>";
                else if ((nome == "nnf" || nome == "nct" || nome == "numero") && chave.size() == 44)
                    line += chave.substr(25, 9);
                else if (nome == "serie" && chave.size() == 44)
                    line += chave.substr(22, 3);
            }
            body += line + "\r\n";
        }
        return {.status = 200, .body = body};
    }
    // Takes any path ending in "/modo", so the NFS-e and MDF-e requests sent on by answer() end
    // here too. It must come before the mode branch, which shares the path. The size check keeps
    // the subtraction from going below zero.
    if (r.method == "GET" && r.path.size() > 5 && r.path.compare(r.path.size() - 5, 5, "/modo") == 0 &&
        r.fields.count("GETVENCIMENTOCERTIFICADO")) {
        if (!r.fields.count("Grupo") || !r.fields.count("CNPJ"))
            return excecao("EspdManCertificadoNaoEncontrado", "Grupo e CNPJ devem ser informados");
        if (expirySet_)
            return {.status = 200, .body = expiry_};
        // Unless a test set an expiry, the certificate ends 365 days from now, at the last second
        // of that local day, so it does not run out as the calendar moves on.
        const std::time_t daqui = std::time(nullptr) + 365L * 86400L;
        std::tm t{};
        localtime_r(&daqui, &t);
        char texto[32];
        std::strftime(texto, sizeof texto, "%d/%m/%Y 23:59:59", &t);
        return {.status = 200, .body = texto};
    }
    if (r.method == "GET" && rota == "modo") {
        // With a Modo field the request changes the mode; without one it reports the present mode.
        if (r.fields.count("Modo")) {
            std::string modo = campo("Modo");
            for (char& c : modo)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Compared after the change to capitals, so "Normal" is accepted and stored as
            // "NORMAL", the spelling the other branches compare with. SVCAN and EPEC exist just
            // for the NF-e, SVCSP just for the CT-e.
            const bool valido = cte ? modo == "NORMAL" || modo == "FSDA" || modo == "SVCRS" || modo == "SVCSP"
                                    : modo == "NORMAL" || modo == "FSDA" || modo == "SVCAN" ||
                                          modo == "SVCRS" || modo == "EPEC";
            if (!valido)
                return excecao("EspdMan" + tipo + "ModoInvalido", "Modo invalido: " + campo("Modo"));
            mode_ = modo;
            return {.status = 200, .body = "OK" + d + "Modo de operacao alterado para " + modo};
        }
        return {.status = 200, .body = "Ambiente=2\r\nModoOperacao=" + mode_ + "\r\nNumeroAutomatico=0\r\n"};
    }
    if (r.method == "GET" && rota == "status") {
        // Any mode but NORMAL reports the normal service as stopped, with 108. The count of
        // documents sent covers NF-e and CT-e together, as both live in notes_.
        const std::string atual = mode_ == "NORMAL" ? "Normal" : mode_;
        const std::string normal =
            mode_ == "NORMAL" ? "107|Servico em Operacao" : "108|Servico Paralisado Momentaneamente";
        return {.status = 200,
                .body = "AMBIENTE=Homologacao\r\nMODOATUAL=" + atual +
                        "\r\nSCAN=107|Servico em Operacao\r\n" + "NORMAL=" + normal +
                        "\r\n[Estatística]\r\nEnviadas=" + std::to_string(notes_.size()) + "\r\n"};
    }
    if (r.method == "GET" && rota == "xml") {
        // The CT-e export names the key in lower case.
        const std::string chave = r.fields.count("chavenota") ? campo("chavenota") : campo("ChaveNota");
        // Being in the book is enough; the situation of the note does not matter for its XML.
        if (!notes_.count(chave))
            return naoEncontrada();
        if (cte)
            return {.status = 200,
                    .body = "<cteProc versao=\"4.00\"><CTe Id=\"CTe" + chave + "\"/></cteProc>"};
        return {.status = 200, .body = "<nfeProc versao=\"4.00\"><NFe Id=\"NFe" + chave + "\"/></nfeProc>"};
    }
    if (r.method == "POST" && rota == "cancela") {
        auto it = notes_.find(campo("ChaveNota"));
        if (it == notes_.end())
            return naoEncontrada();
        // As the tax authority does: only an authorised note, and a justification of 15 characters or more.
        if (it->second.situacao != "AUTORIZADA")
            return {.status = 200,
                    .body = "OK" + d + (cte ? "220" : "1") + d + "Rejeicao: " + (cte ? "CT-e" : "NF-e") +
                            " nao autorizada"};
        // Characters again and not bytes, so accented letters count once toward the 15.
        size_t letras = 0;
        for (unsigned char c : campo("Justificativa"))
            letras += (c & 0xC0) != 0x80;
        if (letras < 15)
            return {.status = 200,
                    .body = "OK" + d + "1" + d + "Rejeicao: Justificativa com menos de 15 caracteres"};
        const std::string protocolo = "2" + it->first.substr(0, 14);
        // The query above reads protocol and time from here; the note itself just carries the new
        // status. As it is then CANCELADA, a second cancellation is refused as not authorised.
        cancelled_[it->first] = {protocolo, "16/12/2026 10:00:00"};
        if (cte) {
            // The CT-e answer: the event's protocol, its status and its reason.
            it->second = {"135", "Evento registrado e vinculado a CT-e", "CANCELADA"};
            return {.status = 200,
                    .body = protocolo + d + "135" + d + "Evento registrado e vinculado a CT-e"};
        }
        // For an NF-e the reason changes in the body while the leading "OK" and "1" are the same
        // as in a refusal, so a client tells them apart by the text.
        it->second = {"101", "Cancelamento de NF-e homologado", "CANCELADA"};
        return {.status = 200, .body = "OK" + d + "1" + d + "Cancelamento de NF-e homologado"};
    }
    if (r.method == "POST" && rota == "email")
        return {.status = 200, .body = "OK,E-mail enviado"};
    if (r.method == "POST" && (rota == "resolve" || rota == "descarta")) {
        const std::string chave = campo("chaveNota");
        auto it = notes_.find(chave);
        if (it == notes_.end())
            return naoEncontrada();
        // Discarding removes the note, and the iterator must not be used after the erase.
        // Resolving outside Normal mode leaves the note as it is but still answers OK.
        if (rota == "descarta")
            notes_.erase(it);
        else if (mode_ == "NORMAL")
            it->second = {"100", autorizado, "AUTORIZADA"};
        return {.status = 200, .body = "OK"};
    }
    // What no branch above took ends here, such as an NFS-e mode request that does not ask for the
    // certificate's expiry.
    return {.status = 404, .body = "Not Found"};
}

} // namespace standin
