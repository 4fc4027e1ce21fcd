/*
 * Runs a local SOAP server whose answers are set per action from the command line, until a stop
 * signal arrives. The answer options are first collected as a list, because the server they apply
 * to is made only after the whole command line has been accepted. Then come the signal mask, the
 * record, the server, its answers, its delays and the wait.
 */
#include "tests/support/standin/SoapCommand.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SoapStandIn.h"
#include "tests/support/standin/CommandLoop.h"

namespace {

constexpr const char* kUsage =
    "usage: notas-standin soap --port N [--record FILE]\n"
    "         [--reply ACTION=FILE]       answer ACTION with the envelope in FILE\n"
    "         [--fault ACTION=TEXT]       answer ACTION with a server fault\n"
    "         [--http-error ACTION=CODE]  answer ACTION with an HTTP error and no fault\n"
    "         [--malformed ACTION]        answer ACTION with XML cut short\n"
    "         [--slow ACTION=MS]          give ACTION's answer MS milliseconds late\n"
    "  Listens on 127.0.0.1 (port 0: a free one), prints \"listening on 127.0.0.1:PORT\" and records each\n"
    "  request (its SOAPAction, then its body) to FILE or to standard output, until SIGINT or SIGTERM.\n";

// Cuts at the last equals sign, so an action may contain one but a value may not: "urn:a=b=r.xml"
// gives the action "urn:a=b" and the value "r.xml". An empty action is refused; an empty value is
// accepted.
bool Split(const std::string& arg, std::string& action, std::string& value) {
    const size_t eq = arg.rfind('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    action = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    return true;
}

int SoapUsage() {
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int RunSoapStandin(int argc, char** argv) {
    // -1 stands for "not given", since 0 already asks for a free port. The port is required here,
    // unlike in the commands that start from 0.
    int port = -1;
    std::string record;
    struct Setting {
        std::string option, action, value;
    };
    std::vector<Setting> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help")
            return SoapUsage();
        if (i + 1 >= argc)
            return SoapUsage();
        const std::string arg = argv[++i];
        std::string action, value;
        if (opt == "--port") {
            port = std::atoi(arg.c_str());
        } else if (opt == "--record") {
            record = arg;
        } else if (opt == "--malformed") {
            // Takes the whole argument as the action, with no cut at an equals sign.
            settings.push_back({opt, arg, ""});
        } else if ((opt == "--reply" || opt == "--fault" || opt == "--http-error" || opt == "--slow") &&
                   Split(arg, action, value)) {
            settings.push_back({opt, action, value});
        } else {
            return SoapUsage();
        }
    }
    if (port < 0)
        return SoapUsage();

    const sigset_t stop = standin::BlockStopSignals();
    // Declared before the server, whose callback holds a reference to it: locals are destroyed in
    // reverse order, so the record outlives the server.
    standin::SoapRecord log;
    if (!log.Open(record, "soap"))
        return 2;

    standin::SoapStandIn server(port);
    server.OnRequest = [&log](const standin::SoapRequest& r) { log.Write(r); };
    // Answers are applied in the order of the command line. --slow entries match no branch here
    // and are left for the second pass.
    for (const Setting& s : settings) {
        if (s.option == "--reply") {
            // Binary mode keeps the envelope's bytes as they are, with no newline translation.
            std::ifstream in(s.value, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "notas-standin soap: cannot read %s\n", s.value.c_str());
                return 2;
            }
            std::stringstream body;
            body << in.rdbuf();
            server.Answer(s.action, {.body = body.str()});
        } else if (s.option == "--fault") {
            server.AnswerFault(s.action, "s:Server", s.value);
        } else if (s.option == "--http-error") {
            server.AnswerHttpError(s.action, std::atoi(s.value.c_str()));
        } else if (s.option == "--malformed") {
            server.AnswerMalformed(s.action);
        }
    }
    // Delays last: they apply to whatever answer the action has.
    for (const Setting& s : settings)
        if (s.option == "--slow")
            server.Delay(s.action, std::atoi(s.value.c_str()));

    standin::WaitForStop(stop, server.Port());
    return 0;
}
