/*
 * Runs an HTTP server on its own thread and answers as one of three monitoring providers. Each
 * request is converted, recorded and then answered from a scripted reply if its method and path
 * have one, otherwise by the provider's own handler. Known records, routes, scripts and the id
 * counter are shared between the test's thread and the server's, so one mutex guards them. Records
 * inserted over HTTP in the Trafegus family join those given through Know, and later lookups find
 * them.
 */
#include "tests/support/MonitoringStandIn.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace standin {

namespace {

// Collects bytes in v and takes out six bits at a time; bits is the shift for the next group,
// negative while fewer than six are waiting. For "M" (77) the loop emits 77 >> 2 = 19, "T"; the
// two bits left are filled with zeros to 16, "Q", and padding gives "TQ==".
std::string Base64Monitoring(const std::string& in) {
    static const char* const a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned v = 0;
    int bits = -6;
    for (unsigned char c : in) {
        v = (v << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out.push_back(a[(v >> bits) & 0x3F]);
            bits -= 6;
        }
    }
    if (bits > -6)
        out.push_back(a[((v << 8) >> (bits + 8)) & 0x3F]);
    while (out.size() % 4)
        out.push_back('=');
    return out;
}

// Members go in the order written, as the providers send them (the window's lookup depends on it).
Reply JsonMonitoring(int status, const nlohmann::ordered_json& j) {
    return Reply{status, j.dump()};
}

} // namespace

MonitoringStandIn::MonitoringStandIn(std::string provider, std::string user, std::string password,
                                     std::string app, int port)
    : provider_(std::move(provider)), user_(std::move(user)), password_(std::move(password)),
      app_(std::move(app)) {
    // Made anew for each instance, so a client has to log in, or a test read Token(), rather than
    // rely on a fixed value.
    token_ = "tok-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000003);
    server_ = std::make_unique<httplib::Server>();
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        // The target still holds the query string, which path does not. Fields are then read from
        // the query alone, so a form sent in the body has to be parsed by the handler that needs
        // it.
        const size_t q = req.target.find('?');
        r.query = q == std::string::npos ? "" : req.target.substr(q + 1);
        r.body = req.body;
        for (const auto& [k, v] : req.headers)
            r.headers.emplace(k, v);
        r.fields = ParseForm(r.query);
        const Reply reply = answer(r);
        res.status = reply.status;
        res.set_content(reply.body, "application/json; charset=" + reply.charset);
    };
    // One handler takes every path, which leaves the routing and the 404 answers to the provider
    // methods.
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    // bind_to_port gives only success or failure, mapped here to the port or 0, while
    // bind_to_any_port gives the chosen port or a negative number; the single check below covers
    // both.
    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : 0)
                     : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("monitoring stand-in: no port to listen on");
    // listen_after_bind blocks until the server stops, hence the thread. Waiting for is_running
    // means that the constructor returns only when the server is up, so a stop() soon afterwards
    // takes effect.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

MonitoringStandIn::~MonitoringStandIn() {
    // Stopping comes first because it makes the listening call return; joining before it would
    // wait forever. The handler uses this object, so the thread must end before the members go.
    server_->stop();
    thread_.join();
}

void MonitoringStandIn::Script(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    // Keyed by method and path, as in "GET /rotas". Repeated calls for one key queue up behind
    // each other.
    scripts_[method + " " + path].push_back(std::move(reply));
}

void MonitoringStandIn::Know(const std::string& key, const std::string& code) {
    std::lock_guard lock(mutex_);
    // The key is the lookup path without its leading slash and provider name; a second call with
    // the same key replaces the code.
    known_[key] = code;
}

void MonitoringStandIn::SetRoutes(const std::string& json) {
    std::lock_guard lock(mutex_);
    // Kept as text and parsed at each Ravex request, so a change counts from the next request on.
    routes_ = json;
}

void MonitoringStandIn::OnRequest(std::function<void(const Request&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

std::vector<Request> MonitoringStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can go through it while more requests
    // arrive.
    return requests_;
}

// Records the request before anything can refuse it, so requests answered 401 or 404 are in the
// list too.
Reply MonitoringStandIn::answer(const Request& r) {
    std::function<void(const Request&)> observer;
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
        // Copied so that it can be called after the lock is released: the mutex is not recursive,
        // and an observer calling Requests() or Script() under it would deadlock.
        observer = observer_;
        // Looked up by the path as received, provider name included, and ahead of the credential
        // checks, so a scripted reply is given whatever the request's authorization.
        auto s = scripts_.find(r.method + " " + r.path);
        if (s != scripts_.end() && !s->second.empty()) {
            reply = s->second.front();
            if (s->second.size() > 1)
                s->second.erase(s->second.begin());
        } else {
            // The provider's own name may lead the path, as the demo registry's addresses have it.
            Request proprio = r;
            // "/ravex/rotas" becomes "/rotas". The slash after the name is part of the test, so a
            // longer first segment that merely starts with the name is left alone.
            const std::string prefixo = "/" + provider_;
            if (proprio.path.rfind(prefixo + "/", 0) == 0)
                proprio.path = proprio.path.substr(prefixo.size());
            // A provider name other than the first two is answered as PathFind. These methods run
            // with the mutex held, so they may use the shared members directly but must not call
            // the public methods that lock it.
            reply = provider_ == "trafegus" ? trafegus(proprio)
                    : provider_ == "ravex"  ? ravex(proprio)
                                            : pathfind(proprio);
        }
    }
    // Runs before the reply is returned to the server, so a slow observer delays the client.
    if (observer)
        observer(r);
    return reply;
}

// Paths (after the provider's name): /{kind}/{document} looks up, POST /{kind} inserts, POST /viagem inserts
// a trip, PUT /viagem/{id}/status changes it (201).
Reply MonitoringStandIn::trafegus(const Request& r) {
    if (r.Header("Authorization") != "Basic " + Base64Monitoring(user_ + ":" + password_) ||
        r.Header("X-App-Trafegus") != app_)
        return JsonMonitoring(401, {{"error", {"acesso negado"}}});
    static const std::map<std::string, std::string> codigos = {{"veiculo", "codigo_veiculo"},
                                                               {"motorista", "codigo_motorista"},
                                                               {"ajudante", "codigo_embarcador"},
                                                               {"transportador", "codigo_transportador"}};
    // Dropping the slash gives the form of the known_ keys, such as "veiculo/ABC1D23".
    const std::string path = r.path.substr(1);
    const size_t barra = path.find('/');
    const std::string tipo = path.substr(0, barra);
    if (tipo == "viagem") {
        // The counter is shared with the insertions below: the first trip is "5001" if nothing
        // came before it, "5002" after one vehicle.
        if (r.method == "POST")
            return JsonMonitoring(200,
                                  {{"cod_viagem", std::to_string(5000 + next_++)}, {"mensagem", {"ok"}}});
        if (r.method == "PUT")
            return JsonMonitoring(201, {{"status", "alterado"}});
    }
    if (!codigos.count(tipo))
        return JsonMonitoring(404, {{"error", {"recurso desconhecido"}}});
    // An update answers the record's new code.
    if (r.method == "PUT") {
        // With no slash the start is the end of the path, which gives an empty id instead of an
        // exception. "veiculo/7" answers "U-7", and the known records stay unchanged.
        const std::string id = path.substr(barra == std::string::npos ? path.size() : barra + 1);
        return JsonMonitoring(200, {{"codigo", "U-" + id}, {"codigo_embarcador", "U-" + id}});
    }
    if (r.method == "GET") {
        // A record not known is still a 200, with an empty object, so the client has to look for
        // "codigo" in the body.
        auto k = known_.find(path);
        return k == known_.end() ? JsonMonitoring(200, nlohmann::ordered_json::object())
                                 : JsonMonitoring(200, {{"codigo", k->second}});
    }
    // Parsing without exceptions turns a malformed body into a discarded value, which the next
    // check answers as an error with status 200.
    const nlohmann::json corpo = nlohmann::json::parse(r.body, nullptr, false);
    if (corpo.is_discarded() || !corpo.contains(tipo) || !corpo[tipo].is_array() || corpo[tipo].empty())
        return JsonMonitoring(200, {{"error", {"corpo inválido"}}});
    const nlohmann::json& item = corpo[tipo][0];
    // The nested defaults take the first field present, in the order plate, driver, assistant,
    // carrier. Only the first item of the array is read.
    const std::string documento = item.value(
        "placa",
        item.value("cpf_motorista", item.value("cpf_ajudante", item.value("documento_transportador", ""))));
    // The first insertion gives "101". Storing it under type and document lets a later GET on
    // "veiculo/ABC1D23" find that code.
    const std::string codigo = std::to_string(100 + next_++);
    known_[tipo + "/" + documento] = codigo;
    return JsonMonitoring(200, {{codigos.at(tipo), codigo}});
}

// Paths: POST /login, POST /carregamento, POST /rota/{id}/liberar (202), GET /rota/{id}/liberacao
// ("DONE"), POST /rota/{id}/reverter ("REVERTED").
Reply MonitoringStandIn::pathfind(const Request& r) {
    // Has to come before the bearer check, as a client logging in has no token yet.
    if (r.path == "/login") {
        const nlohmann::json corpo = nlohmann::json::parse(r.body, nullptr, false);
        if (!corpo.is_discarded() && corpo.value("userCode", "") == user_ &&
            corpo.value("uuid", "") == password_)
            return JsonMonitoring(200, {{"token", token_}});
        return JsonMonitoring(401, {{"message", "invalid credentials"}});
    }
    if (r.Header("Authorization") != "Bearer " + token_)
        return JsonMonitoring(401, {{"message", "unauthorized"}});
    if (r.path == "/carregamento")
        return JsonMonitoring(200, {{"success", true}});
    // The path must be longer than the ending, so "/liberar" alone does not match while
    // "/rota/7/liberar" does.
    auto termina = [&r](const std::string& fim) {
        return r.path.size() > fim.size() && r.path.compare(r.path.size() - fim.size(), fim.size(), fim) == 0;
    };
    if (termina("/liberar"))
        return JsonMonitoring(202, {{"status", "PENDING"}});
    // No release is remembered: the check says "DONE" even if none was requested.
    if (termina("/liberacao"))
        return JsonMonitoring(200, {{"status", "DONE"}});
    if (termina("/reverter"))
        return JsonMonitoring(200, {{"status", "REVERTED"}});
    return JsonMonitoring(404, {{"message", "not found"}});
}

// Paths: POST /token (form grant), GET /rotas, GET /rotas/{id}/itens, PUT /rotas/{id}/cancelar,
// PUT /pedidos/{id}/cancelar, under /viagens the invoiced trip (lookups find nothing, each POST answers a
// new id, PUT .../cancelar cancels), and the master data: GET /estados/..., /cidades/... (found), other
// lookups found when known (e.g. "transportadoras/documento/45997418000153"), any other POST or PUT
// answered with a new id; answers carry "success" and "data".
Reply MonitoringStandIn::ravex(const Request& r) {
    if (r.path == "/token") {
        // The grant comes as a form in the body, while r.fields holds only the query.
        const auto campos = ParseForm(r.body);
        auto campo = [&campos](const char* nome) {
            auto c = campos.find(nome);
            return c == campos.end() ? std::string() : c->second;
        };
        if (campo("username") == user_ && campo("password") == password_ && campo("grant_type") == "password")
            return JsonMonitoring(200, {{"access_token", token_}, {"token_type", "bearer"}});
        return JsonMonitoring(401, {{"error", "invalid_grant"}});
    }
    if (r.Header("Authorization") != "Bearer " + token_)
        return JsonMonitoring(401, {{"success", false}, {"message", "unauthorized"}});
    const nlohmann::json rotas = nlohmann::json::parse(routes_, nullptr, false);
    if (r.method == "GET" && r.path == "/rotas") {
        nlohmann::json data = nlohmann::json::array();
        // Each route is copied, so removing "itens" for this list leaves them in rotas.
        for (nlohmann::json rota : rotas) {
            rota.erase("itens");
            data.push_back(rota);
        }
        return JsonMonitoring(200, {{"success", true}, {"data", data}});
    }
    auto termina = [&r](const std::string& fim) {
        return r.path.size() > fim.size() && r.path.compare(r.path.size() - fim.size(), fim.size(), fim) == 0;
    };
    if (r.method == "GET" && termina("/itens")) {
        // 7 is the length of "/rotas/" and 6 that of "/itens": "/rotas/12/itens" has 15
        // characters, which leaves 2 from position 7, "12".
        const std::string id = r.path.substr(7, r.path.size() - 7 - 6);
        for (const nlohmann::json& rota : rotas)
            if (rota.value("id", "") == id)
                return JsonMonitoring(
                    200, {{"success", true}, {"data", rota.value("itens", nlohmann::json::array())}});
        // An unknown route looks the same as one without orders: success with an empty list.
        return JsonMonitoring(200, {{"success", true}, {"data", nlohmann::json::array()}});
    }
    // The invoiced trip: unknown until sent; each record sent gets the next id.
    if (r.path.rfind("/viagens", 0) == 0) {
        if (r.method == "GET")
            return JsonMonitoring(200, {{"success", false}, {"data", nullptr}});
        // This branch stands before the general cancellation, which would otherwise answer a trip
        // with the text for orders.
        if (r.method == "PUT" && termina("/cancelar"))
            return JsonMonitoring(200, {{"success", true}, {"data", "Viagem cancelada"}});
        return JsonMonitoring(200, {{"success", true}, {"data", "RX-" + std::to_string(next_++)}});
    }
    // Has to precede the general PUT answer at the end, which would give a cancellation a new id
    // and advance the counter.
    if (r.method == "PUT" && termina("/cancelar"))
        return JsonMonitoring(
            200, {{"success", true},
                  {"data", r.path.rfind("/rotas/", 0) == 0 ? "Rota cancelada" : "Pedidos cancelados"}});
    // Master data: states and cities are always found; reference points and carriers only when known.
    if (r.method == "GET") {
        const std::string chave = r.path.substr(1);
        if (r.path.rfind("/estados/", 0) == 0 || r.path.rfind("/cidades/", 0) == 0)
            return JsonMonitoring(200, {{"success", true}, {"data", {{"id", "ID-" + chave}}}});
        auto k = known_.find(chave);
        if (k != known_.end())
            return JsonMonitoring(200, {{"success", true}, {"data", {{"id", k->second}}}});
        // A reference point that is not known counts as a successful lookup with null data; other
        // unknown records answer success false.
        if (r.path.rfind("/pontos-referencia/", 0) == 0)
            return JsonMonitoring(200, {{"success", true}, {"data", nullptr}});
        return JsonMonitoring(200, {{"success", false}, {"data", nullptr}});
    }
    // Every record sent or updated gets the next id.
    if (r.method == "POST" || r.method == "PUT")
        return JsonMonitoring(200, {{"success", true}, {"data", "RX-" + std::to_string(next_++)}});
    return JsonMonitoring(404, {{"success", false}, {"message", "not found"}});
}

} // namespace standin
