#include "tests/support/standin/TmsCommand.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "tests/support/TmsStandIn.h"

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
            record = arg;
        } else if (opt == "--fault" && arg.find('=') != std::string::npos && arg.find('/') < arg.find('=')) {
            faults.emplace_back(arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1));
        } else {
            return TmsUsage();
        }
    }
    if (port < 0)
        return TmsUsage();

    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    std::ofstream file;
    if (!record.empty()) {
        file.open(record, std::ios::app);
        if (!file) {
            std::fprintf(stderr, "notas-standin tms: cannot write %s\n", record.c_str());
            return 2;
        }
    }
    std::ostream& out = record.empty() ? std::cout : file;
    std::mutex outMutex;

    standin::TmsStandIn server(port);
    server.OnRequest = [&](const standin::SoapRequest& r) {
        std::lock_guard lock(outMutex);
        out << "POST " << r.path << " SOAPAction: " << r.action << "\n" << r.body << "\n" << std::flush;
    };
    server.AnswerEveryOperation();
    for (const auto& [operation, text] : faults)
        server.AnswerFault(standin::TmsStandIn::Action(operation.substr(0, operation.find('/')),
                                                       operation.substr(operation.find('/') + 1)),
                           "s:Server", text);

    std::printf("listening on 127.0.0.1:%d\n", server.Port());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    return 0;
}
