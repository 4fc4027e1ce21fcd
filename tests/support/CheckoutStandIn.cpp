/*
 * Plays a card checkout service from memory. Answer is the entry point: it lets the token call
 * through first, then asks for a bearer token it has issued before passing the rest of the path to
 * links or pedidos. Creating a link also makes its order number, and pedidoLink_ leads from that
 * number back to the link, so an order can be found only while its link exists. Payment, capture
 * and void statuses are settings shared by all links, read when a reply is built.
 */
#include "tests/support/CheckoutStandIn.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

namespace standin {

namespace {

using Json = nlohmann::json;

Reply jsonCheckout(int status, const Json& body) {
    return {.status = status, .body = body.dump()};
}

// The clock gives whole seconds, so the milliseconds are a fixed ".000". The text takes 24
// characters and its terminator, which fits the 32 of the buffer.
std::string agoraUtcCheckout() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return text;
}

// Accepts a number or its text: 1500 and "1500" both give 1500, while an absent field, null or a
// boolean gives 0. Text that does not start with a number makes stoll throw, which Answer turns
// into a 422.
long long numeroCheckout(const Json& o, const char* campo) {
    auto it = o.find(campo);
    if (it == o.end())
        return 0;
    if (it->is_number())
        return it->get<long long>();
    return it->is_string() ? std::stoll(it->get<std::string>()) : 0;
}

std::string textoCheckout(const Json& o, const char* campo) {
    auto it = o.find(campo);
    return it != o.end() && it->is_string() ? it->get<std::string>() : "";
}

} // namespace

CheckoutStandIn::CheckoutStandIn(std::string clientId, std::string clientSecret, int port)
    : RestStandIn("checkout"), clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)) {
    // Comes after the credentials are stored, since a request may arrive once the server runs.
    Start(port);
}

CheckoutStandIn::~CheckoutStandIn() {
    // Done here and not left to the base class, while the maps and the Answer override still
    // exist.
    Stop();
}

// The value is only reported in "expires_in" of later tokens; Answer checks no age, so an issued
// token keeps working.
void CheckoutStandIn::SetExpiresIn(int seconds) {
    std::lock_guard lock(mutex_);
    expiresIn_ = seconds;
}

void CheckoutStandIn::SetStatusPagamento(const std::string& status) {
    std::lock_guard lock(mutex_);
    statusPagamento_ = status;
}

void CheckoutStandIn::SetStatusCaptura(int status) {
    std::lock_guard lock(mutex_);
    statusCaptura_ = status;
}

void CheckoutStandIn::SetStatusCancelamento(int status) {
    std::lock_guard lock(mutex_);
    statusCancelamento_ = status;
}

// Only "/{id}/payments" is affected: the link itself and its order can still be read.
void CheckoutStandIn::ExpiraPagamentos(const std::string& idLink) {
    std::lock_guard lock(mutex_);
    links_[idLink].expirado = true;
}

int CheckoutStandIn::Tokens() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(tokens_.size());
}

Reply CheckoutStandIn::Answer(const Request& r) {
    if (r.path == kToken)
        return token(r);
    const std::string h = r.Header("Authorization");
    if (h.rfind("Bearer ", 0) != 0 || !tokens_.count(h.substr(7)))
        return jsonCheckout(401, {{"message", "Authorization has been denied for this request."}});
    try {
        const std::string links = kLinks, pedidos = kPedidos;
        // A prefix match, so the handler gets the tail: "" for the bare resource or, say,
        // "/lnk2/payments".
        if (r.path.rfind(links, 0) == 0)
            return this->links(r, r.path.substr(links.size()));
        if (r.path.rfind(pedidos, 0) == 0)
            return this->pedidos(r, r.path.substr(pedidos.size()));
    } catch (const std::exception& e) {
        return jsonCheckout(422, {{"message", std::string("Invalid request: ") + e.what()}});
    }
    return {.status = 404, .body = ""};
}

Reply CheckoutStandIn::token(const Request& r) {
    if (r.method != "POST" || BasicCredentials(r) != std::make_pair(clientId_, clientSecret_))
        return jsonCheckout(401, {{"error", "invalid_client"}});
    // One counter numbers tokens, links and orders. From a fresh start the first token is "tok1",
    // the first link "lnk2" and its order "ord3".
    const std::string t = "tok" + std::to_string(proximo_++);
    tokens_[t] = true;
    return jsonCheckout(201, {{"access_token", t}, {"token_type", "bearer"}, {"expires_in", expiresIn_}});
}

// "" (create), "/{id}" (update, read, delete) and "/{id}/payments".
Reply CheckoutStandIn::links(const Request& r, const std::string& resto) {
    auto linkJson = [](const std::string& id, const Link& l) {
        return Json{{"id", id},
                    {"shortUrl", "https://checkout.standin/" + id},
                    {"type", "Asset"},
                    {"name", l.nome},
                    {"description", l.descricao},
                    {"price", l.preco}};
    };
    if (resto.empty() && r.method == "POST") {
        const Json corpo = Json::parse(r.body);
        const std::string id = "lnk" + std::to_string(proximo_++);
        Link l{textoCheckout(corpo, "name"), textoCheckout(corpo, "description"),
               numeroCheckout(corpo, "price"), "ord" + std::to_string(proximo_++), false};
        pedidoLink_[l.pedido] = id;
        links_[id] = l;
        return jsonCheckout(201, linkJson(id, l));
    }
    // For "/lnk2/payments" the next slash is at 5, so 4 characters from 1 give "lnk2". For "/lnk2"
    // there is no further slash and the huge count is cut at the end of the text.
    const std::string id = resto.size() > 1 ? resto.substr(1, resto.find('/', 1) - 1) : "";
    auto it = links_.find(id);
    const bool pagamentos = resto == "/" + id + "/payments";
    if (it == links_.end() || (it->second.expirado && pagamentos))
        return {.status = 404, .body = ""};
    Link& l = it->second;
    if (pagamentos && r.method == "GET") {
        const std::string agora = agoraUtcCheckout();
        // The additional braces around the order make "orders" an array holding one object.
        return jsonCheckout(200, {{"$id", "1"},
                                  {"productId", id},
                                  {"createdDate", agora},
                                  {"orders",
                                   {{{"$id", "2"},
                                     {"orderNumber", l.pedido},
                                     {"createdDate", agora},
                                     {"payment",
                                      {{"$id", "3"},
                                       {"price", l.preco},
                                       {"numberOfPayments", 1},
                                       {"createdDate", agora},
                                       {"status", statusPagamento_}}}}}}});
    }
    // Other tails, and payments asked for with a method other than GET, end here as 404; the 405
    // below is for the link's own path.
    if (resto != "/" + id)
        return {.status = 404, .body = ""};
    if (r.method == "PUT") {
        const Json corpo = Json::parse(r.body);
        // An update replaces all three fields: one left out becomes "" or 0. The order number and
        // the expired mark stay.
        l.nome = textoCheckout(corpo, "name");
        l.descricao = textoCheckout(corpo, "description");
        l.preco = numeroCheckout(corpo, "price");
        return jsonCheckout(200, linkJson(id, l));
    }
    if (r.method == "GET")
        return jsonCheckout(200, linkJson(id, l));
    if (r.method == "DELETE") {
        // The entry in pedidoLink_ remains, so pedidos has to check that the link still exists.
        links_.erase(it);
        return {.status = 204, .body = ""};
    }
    return {.status = 405, .body = ""};
}

// "/{orderNumber}", "/{orderNumber}/capture" and "/{orderNumber}/void", the last two with "?amount=".
Reply CheckoutStandIn::pedidos(const Request& r, const std::string& resto) {
    const std::string numero = resto.size() > 1 ? resto.substr(1, resto.find('/', 1) - 1) : "";
    auto it = pedidoLink_.find(numero);
    if (it == pedidoLink_.end() || !links_.count(it->second))
        return {.status = 404, .body = ""};
    // The order keeps no copy of name or price, so it shows the link's latest update.
    const Link& l = links_.at(it->second);
    if (r.method == "GET" && resto == "/" + numero) {
        const std::string agora = agoraUtcCheckout();
        return jsonCheckout(
            200, {{"merchantId", "standin"},
                  {"orderNumber", numero},
                  {"cart", {{"items", {{{"name", l.nome}, {"unitPrice", l.preco}, {"quantity", 1}}}}}},
                  {"payment",
                   {{"createdDate", agora},
                    {"finishedDate", agora},
                    {"status", statusPagamento_},
                    {"authorizationCode", "123456"},
                    {"brand", "Visa"}}}});
    }
    // A denied payment has nothing to capture.
    if (r.method == "PUT" && resto == "/" + numero + "/capture")
        return jsonCheckout(200, {{"success", statusPagamento_ != "Denied"},
                                  {"status", statusPagamento_ == "Denied" ? 3 : statusCaptura_}});
    // Neither capture nor void changes the stored payment status, and the amount is not looked at.
    if (r.method == "PUT" && resto == "/" + numero + "/void")
        return jsonCheckout(200, {{"success", true}, {"status", statusCancelamento_}});
    return {.status = 404, .body = ""};
}

} // namespace standin
