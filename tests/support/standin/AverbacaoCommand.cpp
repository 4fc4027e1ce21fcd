/*
 * Turns a command line into a running endorsement-service server. The options are parsed and the
 * reply name checked before the credentials are read from the settings file; then the stop signals
 * are blocked, the server is built and ServeRest takes over. A bad command line gives exit code 2,
 * a caught exception 1.
 */
#include "tests/support/standin/AverbacaoCommand.h"

#include <cstdio>

#include "tests/support/AverbacaoStandIn.h"
#include "tests/support/standin/CommandLoop.h"
#include "tests/support/standin/RestCommand.h"

namespace {

constexpr const char* kAverbacaoUsage =
    "usage: notas-standin averbacao [--settings FILE] [--port N] [--record FILE] [--reply KIND]\n"
    "  Answers averbaCTe20 of the insurer's endorsement service (RPC SOAP, ISO-8859-1) at /index.soap on\n"
    "  127.0.0.1 (port 0 or none: a free one), prints \"listening on 127.0.0.1:PORT\" and appends each "
    "request\n"
    "  (the password masked) to FILE or standard output, until SIGINT or SIGTERM. With [Averbacao] Usuario\n"
    "  and Senha in the settings file, other credentials get error 002. KIND: averbado (the default),\n"
    "  teste, erro (code 012), 001 (already endorsed, with its protocol).\n";

int AverbacaoUsage(const std::string& why) {
    // With no reason given, the usage text is printed alone.
    if (!why.empty())
        std::fprintf(stderr, "notas-standin averbacao: %s\n", why.c_str());
    std::fputs(kAverbacaoUsage, stderr);
    return 2;
}

} // namespace

int RunAverbacaoStandin(int argc, char** argv) {
    standin::RestCommandOptions o;
    std::string why;
    if (!standin::ParseRestCommand(argc, argv, o, why))
        return AverbacaoUsage(why);
    auto resposta = standin::AverbacaoStandIn::Resposta::Averbado;
    // Without --reply the answer stays Averbado; an unknown name is refused before a server
    // exists.
    if (!o.reply.empty() && !standin::AverbacaoStandIn::RespostaPorNome(o.reply, resposta))
        return AverbacaoUsage("unknown reply " + o.reply);
    try {
        const auto [usuario, senha] = standin::RestCredentials(o.settings, "Averbacao", "Usuario", "Senha");
        // Keep this above the server: a thread started with the signals unblocked could take
        // SIGINT and end the process at once.
        const sigset_t stop = standin::BlockStopSignals();
        standin::AverbacaoStandIn server(usuario, senha, "", o.port);
        server.SetResposta(resposta);
        // SemSenha goes along so that the recorded text has the password masked.
        return standin::ServeRest(server, o.record, stop, &standin::AverbacaoStandIn::SemSenha);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-standin averbacao: %s\n", e.what());
        return 1;
    }
}
