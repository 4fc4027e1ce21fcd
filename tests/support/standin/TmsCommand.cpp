/*
 * Runs a local transport-management service that answers its operations with success, except those
 * given a fault on the command line. Options are checked first; then come the signal mask, the
 * record, the server, its general answers, the faults and the wait for a stop signal.
 */
#include "tests/support/standin/TmsCommand.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TmsStandIn.h"
#include "tests/support/standin/CommandLoop.h"

namespace {

constexpr const char* kTmsUsage =
    "usage: notas-standin tms --port N [--record FILE] [--fault PORT/OPERATION=TEXT]\n"
    "  The transport-management service on 127.0.0.1 (port 0: a free one): every operation of ICargas,\n"
    "  INFe, ICTe and IMDFe answers Status true, CodigoMensagem 200 and Mensagem \"OK\", except those\n"
    "  given a server fault. Prints \"listening on 127.0.0.1:PORT\" and records each request (its\n"
    "  SOAPAction, then its body) to FILE or to standard output, until SIGINT or SIGTERM.\n";

int TmsUsage() {
    std::fputs(kTmsUsage, stderr);
    return 2;
}

} // namespace

int RunTmsStandin(int argc, char** argv) {
    int port = -1;
    std::string record;
    std::vector<std::pair<std::string, std::string>> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help" || i + 1 >= argc)
            return TmsUsage();
        const std::string arg = argv[++i];
        if (opt == "--port") {
            port = std::atoi(arg.c_str());
        } else if (opt == "--record") {
            // The slash must come before the first equals sign. With no slash, find gives npos,
            // which is larger than any position, so "AdicionarCarga=x" falls through to the usage
            // text.
            record = arg;
        } else if (opt == "--fault" && arg.find('=') != std::string::npos && arg.find('/') < arg.find('=')) {
            // Cuts at the first equals sign, so the fault text may hold more of them:
            // "ICargas/AdicionarCarga=a=b" gives the text "a=b".
            faults.emplace_back(arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1));
        } else {
            return TmsUsage();
        }
    }
    if (port < 0)
        return TmsUsage();

    const sigset_t stop = standin::BlockStopSignals();
    standin::SoapRecord log;
    if (!log.Open(record, "tms"))
        return 2;

    standin::TmsStandIn server(port);
    server.OnRequest = [&log](const standin::SoapRequest& r) { log.Write(r); };
    // The general answers go in before the faults, so that a fault is the last thing set for its
    // action.
    server.AnswerEveryOperation();
    // "ICargas/AdicionarCarga" is cut at its first slash into port and operation, from which the
    // SOAP action is built.
    for (const auto& [operation, text] : faults)
        server.AnswerFault(standin::TmsStandIn::Action(operation.substr(0, operation.find('/')),
                                                       operation.substr(operation.find('/') + 1)),
                           "s:Server", text);

    standin::WaitForStop(stop, server.Port());
    return 0;
}
