#pragma once
// The card checkout service on 127.0.0.1: OAuth 2 tokens for the client's basic credentials, payment links
// (created, updated, read, deleted) each paid by one order at once, the payments of a link, an order by its
// number, and capture and void of the order's card transaction with their status 1 to 8.
#include <map>
#include <string>

#include "tests/support/RestStandIn.h"

namespace standin {

class CheckoutStandIn : public RestStandIn {
public:
    // The paths the demo registry rows give the service's resources.
    static constexpr const char* kToken = "/api/public/v2/token";
    static constexpr const char* kLinks = "/api/public/v1/products";
    static constexpr const char* kPedidos = "/api/public/v2/orders";

    // Port 0: a free one.
    CheckoutStandIn(std::string clientId, std::string clientSecret, int port = 0);
    ~CheckoutStandIn() override;

    // Seconds a new token holds.
    void SetExpiresIn(int seconds);
    // The status text of the payment of each new link's order ("Authorized" at first).
    void SetStatusPagamento(const std::string& status);
    // The "status" of capture and void replies (2 and 5 at first); a capture of a denied payment answers 3.
    void SetStatusCaptura(int status);
    void SetStatusCancelamento(int status);
    // The payments of the link answer 404 with an empty body, as for a lapsed authorisation.
    void ExpiraPagamentos(const std::string& idLink);
    // The tokens issued so far.
    int Tokens() const;

protected:
    Reply Answer(const Request& r) override;

private:
    struct Link {
        std::string nome, descricao;
        long long preco = 0;
        std::string pedido; // its paid order's number
        bool expirado = false;
    };
    Reply token(const Request& r);
    Reply links(const Request& r, const std::string& resto);
    Reply pedidos(const Request& r, const std::string& resto);

    std::string clientId_, clientSecret_;
    int expiresIn_ = 1200;
    std::string statusPagamento_ = "Authorized";
    int statusCaptura_ = 2, statusCancelamento_ = 5;
    std::map<std::string, Link> links_;
    std::map<std::string, std::string> pedidoLink_;
    std::map<std::string, bool> tokens_;
    int proximo_ = 1;
};

} // namespace standin
