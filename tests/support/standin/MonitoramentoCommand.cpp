/*
 * Runs the trip-monitoring SOAP server from a command line. The options set the port, the record
 * file, the protocol number and the SMP status; the server is then given its general answers,
 * followed by those that depend on the options, and the main thread waits for a stop signal. Each
 * request is written through a SoapRecord.
 */
#include "tests/support/standin/MonitoramentoCommand.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/MonitoramentoStandIn.h"
#include "tests/support/standin/CommandLoop.h"

namespace {

constexpr const char* kMonitoramentoUsage =
    "usage: notas-standin soap-monitoramento --port N [--record FILE] [--protocolo N] [--status-smp TEXT]\n"
    "  The trip-monitoring SOAP services on 127.0.0.1 (port 0: a free one): ImportarViagem and\n"
    "  CancelarViagem of the SiviraFull service answer Id N (5501 unless given; 0 refuses), and InsereSMP,\n"
    "  BuscaSMP and CancelaSMP of ISMP accept (SMP 4711/2025, status TEXT, \"Em andamento\" unless given).\n"
    "  Prints \"listening on 127.0.0.1:PORT\" and records each request (its SOAPAction, then its body) to\n"
    "  FILE or to standard output, until SIGINT or SIGTERM.\n";

int MonitoramentoUsage() {
    std::fputs(kMonitoramentoUsage, stderr);
    return 2;
}

} // namespace

int RunMonitoramentoStandin(int argc, char** argv) {
    int port = -1, protocolo = 5501;
    std::string record, status = "Em andamento";
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // Options come in pairs of name and value, so a name at the end of the line leads to the
        // usage text, as --help does.
        if (opt == "--help" || i + 1 >= argc)
            return MonitoramentoUsage();
        const std::string arg = argv[++i];
        if (opt == "--port")
            port = std::atoi(arg.c_str());
        else if (opt == "--record")
            record = arg;
        else if (opt == "--protocolo")
            protocolo = std::atoi(arg.c_str());
        else if (opt == "--status-smp")
            status = arg;
        else
            return MonitoramentoUsage();
    }
    // -1 marks a missing --port; 0 is allowed and picks a free one.
    if (port < 0)
        return MonitoramentoUsage();

    const sigset_t stop = standin::BlockStopSignals();
    // Declared before the server and so destroyed after it, because the request hook holds a
    // reference to it.
    standin::SoapRecord log;
    if (!log.Open(record, "monitoramento"))
        return 2;

    standin::MonitoramentoStandIn server(port);
    server.OnRequest = [&log](const standin::SoapRequest& r) { log.Write(r); };
    // The general answers go in first, so that the ones below, built from the options, have the
    // last word.
    server.AnswerEveryOperation();
    // The sign of the number picks the text: 5501 goes with "Viagem importada", 0 with "Viagem
    // recusada".
    server.AnswerViagem("ImportarViagem", protocolo, protocolo > 0 ? "Viagem importada" : "Viagem recusada");
    server.AnswerViagem("CancelarViagem", protocolo,
                        protocolo > 0 ? "Viagem cancelada" : "Cancelamento recusado");
    server.AnswerBuscaSMP(true, status);

    standin::WaitForStop(stop, server.Port());
    return 0;
}
