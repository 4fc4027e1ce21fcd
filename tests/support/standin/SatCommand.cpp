/*
 * Runs a local SAT manager service by way of the shared REST steps: parse, block the stop signals,
 * make the server, then serve and record. A parsing failure ends with 2 and an exception with 1;
 * otherwise the exit code is the one ServeRest returns.
 */
#include "tests/support/standin/SatCommand.h"

#include <cstdio>

#include "tests/support/SatStandIn.h"
#include "tests/support/standin/CommandLoop.h"
#include "tests/support/standin/RestCommand.h"

namespace {

constexpr const char* kSatUsage =
    "usage: notas-standin sat [--port N] [--record FILE] [--reply DELIMITER]\n"
    "  Answers as the point of sale's CF-e SAT manager service under /ManagerAPIWeb/nfce/ (envia,\n"
    "  consultaoffline, cancela, imprime) on 127.0.0.1 (port 0 or none: a free one), prints\n"
    "  \"listening on 127.0.0.1:PORT\" and appends each request (method, path, query, body) to FILE or\n"
    "  standard output, until SIGINT or SIGTERM. Reply fields are joined by DELIMITER (default \"|\").\n";

int SatUsage(const std::string& why) {
    if (!why.empty())
        std::fprintf(stderr, "notas-standin sat: %s\n", why.c_str());
    std::fputs(kSatUsage, stderr);
    return 2;
}

} // namespace

int RunSatStandin(int argc, char** argv) {
    standin::RestCommandOptions o;
    std::string why;
    // The reason is empty for a closing --help, and SatUsage then prints the usage text alone.
    if (!standin::ParseRestCommand(argc, argv, o, why))
        return SatUsage(why);
    try {
        const sigset_t stop = standin::BlockStopSignals();
        // The default delimiter is chosen here because the parser leaves the reply empty when the
        // option is absent; an empty --reply therefore also gives "|".
        standin::SatStandIn server(o.reply.empty() ? "|" : o.reply, o.port);
        return standin::ServeRest(server, o.record, stop);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-standin sat: %s\n", e.what());
        return 1;
    }
}
