/*
 * Turns a command line into a running card-checkout server. Unlike a service that can run without
 * credentials, this one needs a settings file holding both the client id and the secret, and
 * refuses to start otherwise. Once they are read, the stop signals are blocked, the server is
 * built, the payment status is set and ServeRest takes over.
 */
#include "tests/support/standin/CheckoutCommand.h"

#include <cstdio>

#include "tests/support/CheckoutStandIn.h"
#include "tests/support/standin/CommandLoop.h"
#include "tests/support/standin/RestCommand.h"

namespace {

constexpr const char* kCheckoutUsage =
    "usage: notas-standin checkout --settings FILE [--port N] [--record FILE] [--reply STATUS]\n"
    "  Answers as the card checkout service for the client of [Checkout] ClientId and ClientSecret in the\n"
    "  settings file on 127.0.0.1 (port 0 or none: a free one), prints \"listening on 127.0.0.1:PORT\" and\n"
    "  appends each request (method, path, query, body, the authorization's scheme) to FILE or standard\n"
    "  output, until SIGINT or SIGTERM. Tokens at /api/public/v2/token, links at /api/public/v1/products,\n"
    "  orders at /api/public/v2/orders; each new link is paid by one order whose payment has the status\n"
    "  text STATUS (Authorized by default); capture answers status 2 (3 for a Denied payment) and void "
    "status 5.\n";

// Answers 2, the exit code for a command line or settings file that cannot be used; a caught
// exception gives 1.
int CheckoutUsage(const std::string& why) {
    if (!why.empty())
        std::fprintf(stderr, "notas-standin checkout: %s\n", why.c_str());
    std::fputs(kCheckoutUsage, stderr);
    return 2;
}

} // namespace

int RunCheckoutStandin(int argc, char** argv) {
    standin::RestCommandOptions o;
    std::string why;
    if (!standin::ParseRestCommand(argc, argv, o, why))
        return CheckoutUsage(why);
    if (o.settings.empty())
        return CheckoutUsage("no --settings");
    try {
        const auto [cliente, segredo] =
            standin::RestCredentials(o.settings, "Checkout", "ClientId", "ClientSecret");
        // One of the two alone is not enough, so a half-filled section is refused like a missing
        // one.
        if (cliente.empty() || segredo.empty())
            return CheckoutUsage(o.settings + " has no [Checkout] ClientId and ClientSecret");
        // Before the server, whose threads take over the signal mask in force when they start.
        const sigset_t stop = standin::BlockStopSignals();
        standin::CheckoutStandIn server(cliente, segredo, o.port);
        // The text is passed on unchecked against a list; without --reply the server keeps its own
        // default.
        if (!o.reply.empty())
            server.SetStatusPagamento(o.reply);
        return standin::ServeRest(server, o.record, stop);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-standin checkout: %s\n", e.what());
        return 1;
    }
}
