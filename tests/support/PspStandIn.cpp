#include "tests/support/PspStandIn.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace standin {

namespace {

using nlohmann::json;

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct StoreFree {
    void operator()(X509_STORE* s) const { X509_STORE_free(s); }
};
using Cert = std::unique_ptr<X509, X509Free>;
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("PSP stand-in: certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `cn`, signed by the issuer (itself when none), valid for a day.
Cert MakeCert(const char* cn, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool ca, long serial) {
    Cert cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (ca) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

void WritePem(const std::string& file, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f)
        throw std::runtime_error("PSP stand-in: cannot write " + file);
    if (cert)
        PEM_write_X509(f, cert);
    if (key)
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    chmod(file.c_str(), key ? 0600 : 0644);
}

constexpr const char* kSandboxBase = "/sandboxapi/pix_recebimentos_ext_v2/v2";
constexpr const char* kProductionBase = "/pix_recebimentos/v2";
constexpr const char* kMoved = "/moved";

bool StartsWith(const std::string& s, const std::string& p) {
    return s.rfind(p, 0) == 0;
}

std::string Problem(int status, const std::string& title, const std::string& detail) {
    return json{{"type", "https://pix.bcb.gov.br/api/v2/error/" + title},
                {"title", title},
                {"status", status},
                {"detail", detail}}
        .dump();
}

long long NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::string PspRequest::Header(const std::string& name) const {
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = headers.find(lower);
    return it == headers.end() ? "" : it->second;
}

PspStandIn::PspStandIn(const std::string& dir, std::string clientId, std::string clientSecret, int port)
    : dir_(dir), clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)) {
    mkdir(dir_.c_str(), 0700);
    Key caKey(EVP_EC_gen("P-256")), serverKey(EVP_EC_gen("P-256")), clientKey(EVP_EC_gen("P-256")),
        strangerKey(EVP_EC_gen("P-256"));
    Cert ca = MakeCert("Notas PSP Test CA", caKey.get(), nullptr, nullptr, true, 1);
    Cert server = MakeCert("127.0.0.1", serverKey.get(), ca.get(), caKey.get(), false, 2);
    Cert client = MakeCert("notas-pix-client", clientKey.get(), ca.get(), caKey.get(), false, 3);
    Cert stranger = MakeCert("stranger", strangerKey.get(), nullptr, nullptr, false, 4);
    WritePem(CAFile(), ca.get(), nullptr);
    WritePem(ClientCertificate(), client.get(), nullptr);
    WritePem(ClientKey(), nullptr, clientKey.get());
    WritePem(StrangerCertificate(), stranger.get(), nullptr);
    WritePem(StrangerKey(), nullptr, strangerKey.get());

    // The store goes to the server, which frees it.
    X509_STORE* clientCAs = X509_STORE_new();
    X509_STORE_add_cert(clientCAs, ca.get());
    server_ = std::make_unique<httplib::SSLServer>(server.get(), serverKey.get(), clientCAs);
    if (!server_->is_valid())
        throw std::runtime_error("PSP stand-in: TLS set-up failed");
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Patch(".*", handler);
    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1)
                     : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("PSP stand-in: the port is not free");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PspStandIn::~PspStandIn() {
    server_->stop();
    thread_.join();
}

void PspStandIn::SetTokenLifetime(int seconds) {
    std::lock_guard lock(mutex_);
    lifetime_ = seconds;
}
void PspStandIn::RevokeTokenOnce() {
    std::lock_guard lock(mutex_);
    revokeOnce_ = true;
}
void PspStandIn::FailNext(const std::string& method, const std::string& pathPrefix, int status,
                          const std::string& body) {
    std::lock_guard lock(mutex_);
    failures_.push_back({method, pathPrefix, body, status});
}
void PspStandIn::RedirectNext(int status, const std::string& location) {
    std::lock_guard lock(mutex_);
    redirectStatus_ = status;
    redirectTo_ = location;
}
void PspStandIn::SetCopiaECola(const std::string& text) {
    std::lock_guard lock(mutex_);
    copiaECola_ = text;
}
void PspStandIn::Pay(const std::string& txid, std::vector<PspPayment> payments) {
    std::lock_guard lock(mutex_);
    auto it = cobs_.find(txid);
    if (it == cobs_.end())
        return;
    json c = json::parse(it->second);
    c["status"] = "CONCLUIDA";
    json pix = json::array();
    for (const PspPayment& p : payments)
        pix.push_back(
            {{"endToEndId", p.endToEndId}, {"txid", txid}, {"valor", p.valor}, {"horario", p.horario}});
    c["pix"] = pix;
    it->second = c.dump();
}
std::vector<PspRequest> PspStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
std::vector<std::string> PspStandIn::TokensIssued() const {
    std::lock_guard lock(mutex_);
    return tokens_;
}
void PspStandIn::OnRequest(std::function<void(const PspRequest&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void PspStandIn::handle(const httplib::Request& req, httplib::Response& res) {
    PspRequest r;
    r.method = req.method;
    r.path = req.path;
    // The query as sent: the server also lists a form body's fields among its parameters.
    if (const size_t q = req.target.find('?'); q != std::string::npos)
        r.query = req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) {
        std::string lower;
        for (char c : k)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        r.headers[lower] = v;
    }
    r.body = req.body;
    const bool tokenPath = r.path == "/api/jwt" || r.path == "/as/token.oauth2";
    std::map<std::string, std::string> form;
    if (tokenPath) {
        httplib::Params parsed;
        httplib::detail::parse_query_text(req.body, parsed);
        for (const auto& [k, v] : parsed)
            form[k] = v;
        if (form.count("client_secret")) {
            const size_t p = r.body.find("client_secret=");
            r.body = r.body.substr(0, p) + "client_secret=***";
        }
    }

    std::unique_lock lock(mutex_);
    requests_.push_back(r);
    if (observer_)
        observer_(r);
    auto reply = [&](int status, const std::string& body) {
        res.status = status;
        if (!body.empty())
            res.set_content(body, status >= 400 ? "application/problem+json" : "application/json");
    };
    for (auto it = failures_.begin(); it != failures_.end(); ++it)
        if (it->method == r.method && StartsWith(r.path, it->prefix)) {
            reply(it->status, it->body);
            failures_.erase(it);
            return;
        }

    if (tokenPath) {
        if (r.method != "POST" || form["grant_type"] != "client_credentials" ||
            form["client_id"] != clientId_ || form["client_secret"] != clientSecret_)
            return reply(401, Problem(401, "NaoAutorizado", "Credenciais recusadas"));
        const std::string token = "tok" + std::to_string(tokens_.size() + 1) + "x" + std::to_string(port_);
        tokens_.push_back(token);
        tokenExpiry_[token] = NowSeconds() + lifetime_;
        return reply(200, json{{"access_token", token},
                               {"token_type", "Bearer"},
                               {"expires_in", lifetime_},
                               {"refresh_token", "r" + token}}
                              .dump());
    }

    std::string path = r.path;
    if (StartsWith(path, kMoved))
        path = path.substr(std::string(kMoved).size());
    std::string base;
    for (const char* b : {kSandboxBase, kProductionBase})
        if (StartsWith(path, b))
            base = b;
    if (base.empty())
        return reply(404, Problem(404, "NaoEncontrado", "Caminho desconhecido"));
    path = path.substr(base.size());

    if (redirectStatus_) {
        const int status = redirectStatus_;
        const std::string to = redirectTo_.empty() ? std::string(kMoved) + r.path : redirectTo_;
        redirectStatus_ = 0;
        res.set_header("Location", to);
        return reply(status, "");
    }
    const std::string auth = r.Header("Authorization");
    const std::string token = StartsWith(auth, "Bearer ") ? auth.substr(7) : "";
    auto known = tokenExpiry_.find(token);
    if (known == tokenExpiry_.end() || known->second < NowSeconds() || revokeOnce_) {
        revokeOnce_ = false;
        if (known != tokenExpiry_.end())
            tokenExpiry_.erase(known);
        return reply(401, Problem(401, "AcessoNegado", "Token ausente, vencido ou revogado"));
    }

    const std::string origin = "pix.standin.example/qr/v2/";
    if (path == "/loc" && r.method == "POST") {
        const long long id = nextLoc_++;
        json l = {{"id", id},
                  {"location", origin + "loc" + std::to_string(id)},
                  {"tipoCob", "cob"},
                  {"criacao", "2026-12-17T03:00:00.000Z"}};
        locs_[id] = l.dump();
        return reply(201, l.dump());
    }
    if (StartsWith(path, "/loc/") && r.method == "GET") {
        auto it = locs_.find(std::atoll(path.substr(5).c_str()));
        if (it == locs_.end())
            return reply(404, Problem(404, "LocationNaoEncontrada", "Location não encontrada"));
        return reply(200, it->second);
    }
    const bool cob = StartsWith(path, "/cob/"), cobv = StartsWith(path, "/cobv/");
    if (cob || cobv) {
        const std::string txid = path.substr(cob ? 5 : 6);
        auto& store = cob ? cobs_ : cobvs_;
        json body = json::parse(r.body.empty() ? "{}" : r.body, nullptr, false);
        if (r.method == "PUT") {
            if (body.is_discarded() || !body.contains("valor") || !body.contains("chave"))
                return reply(400,
                             json{{"type", "https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida"},
                                  {"title", "Cobrança inválida."},
                                  {"status", 400},
                                  {"detail", "A requisição não respeita o schema."},
                                  {"violacoes", {{{"razao", "obrigatório"}, {"propriedade", "cob.valor"}}}}}
                                 .dump());
            const long long id = nextLoc_++;
            body["txid"] = txid;
            body["revisao"] = 0;
            body["status"] = "ATIVA";
            body["loc"] = {{"id", id},
                           {"location", origin + (cob ? "cob" : "cobv") + std::to_string(id)},
                           {"tipoCob", cob ? "cob" : "cobv"}};
            body["location"] = body["loc"]["location"];
            if (!copiaECola_.empty())
                body["pixCopiaECola"] = copiaECola_;
            store[txid] = body.dump();
            return reply(201, body.dump());
        }
        auto it = store.find(txid);
        if (it == store.end())
            return reply(404, Problem(404, "CobranaNaoEncontrada", "Cobrança não encontrada"));
        if (r.method == "GET")
            return reply(200, it->second);
        if (r.method == "PATCH" && cobv) {
            json stored = json::parse(it->second);
            if (!body.is_discarded() && body.contains("status"))
                stored["status"] = body["status"];
            stored["revisao"] = stored.value("revisao", 0) + 1;
            it->second = stored.dump();
            return reply(200, it->second);
        }
    }
    reply(405, Problem(405, "MetodoNaoPermitido", r.method + " " + path));
}

} // namespace standin
