/*
 * Runs a local webhook receiver by way of the shared REST steps, with a chosen kind of reply and
 * optional credentials. The reply name is checked before the settings file is read or a server is
 * made. Parsing and reply errors end with 2, an exception with 1.
 */
#include "tests/support/standin/WebhookCommand.h"

#include <cstdio>

#include "tests/support/WebhookStandIn.h"
#include "tests/support/standin/CommandLoop.h"
#include "tests/support/standin/RestCommand.h"

namespace {

constexpr const char* kWebhookUsage =
    "usage: notas-standin webhook [--settings FILE] [--port N] [--record FILE] [--reply KIND]\n"
    "  Answers as a webhook receiver on 127.0.0.1 (port 0 or none: a free one), prints\n"
    "  \"listening on 127.0.0.1:PORT\" and appends each request (method, path, query, body, the\n"
    "  authorization's scheme) to FILE or standard output, until SIGINT or SIGTERM. With [Webhook] Usuario\n"
    "  and Senha in the settings file, other credentials get 401. KIND: ok (the default, "
    "{\"status\":\"OK\"}),\n"
    "  erro (status ERRO with \"mensagem\"), fora (no status), vazia (an empty 200), 403 (empty), 500.\n";

int WebhookUsage(const std::string& why) {
    if (!why.empty())
        std::fprintf(stderr, "notas-standin webhook: %s\n", why.c_str());
    std::fputs(kWebhookUsage, stderr);
    return 2;
}

} // namespace

int RunWebhookStandin(int argc, char** argv) {
    standin::RestCommandOptions o;
    std::string why;
    if (!standin::ParseRestCommand(argc, argv, o, why))
        return WebhookUsage(why);
    auto resposta = standin::WebhookStandIn::Resposta::Ok;
    // No --reply keeps Ok. Otherwise the name is looked up and the result stored in `resposta`,
    // and an unknown name stops the command here.
    if (!o.reply.empty() && !standin::WebhookStandIn::RespostaPorNome(o.reply, resposta))
        return WebhookUsage("unknown reply " + o.reply);
    try {
        // Both are empty strings when no settings file was named. Reading inside the try turns an
        // exception from it into a message and exit code 1.
        const auto [usuario, senha] = standin::RestCredentials(o.settings, "Webhook", "Usuario", "Senha");
        // Precedes the server, as ServeRest requires.
        const sigset_t stop = standin::BlockStopSignals();
        standin::WebhookStandIn server(usuario, senha, o.port);
        server.SetResposta(resposta);
        return standin::ServeRest(server, o.record, stop);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-standin webhook: %s\n", e.what());
        return 1;
    }
}
