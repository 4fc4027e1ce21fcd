/*
 * Runs a trip-monitoring provider, one of three kinds, from a command line. The options are
 * gathered and checked first; then the record file is opened, the stop signals are blocked, the
 * server is built and given its known records and routes, and a hook writes one JSON line per
 * request. SemSenhaMonitoring masks the body on its way to that record, while the server itself
 * works on the request as it came.
 */
#include "tests/support/standin/MonitoringCommand.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/MonitoringStandIn.h"
#include "tests/support/standin/CommandLoop.h"

namespace {

constexpr const char* kMonitoringUsage =
    "usage: notas-standin monitoring --provider trafegus|pathfind|ravex --user USER --password PASSWORD\n"
    "         [--app CODE] [--routes FILE] [--know KEY=CODE]... [--port N] [--record FILE]\n"
    "  Answers as the trip-monitoring provider on 127.0.0.1 (port 0 or none: a free one), prints\n"
    "  \"listening on 127.0.0.1:PORT\" and appends each request (method, path, body; no header) to FILE or\n"
    "  standard output (login secrets masked), until SIGINT or SIGTERM. Trafegus takes basic authentication "
    "with USER and PASSWORD\n"
    "  and the X-App-Trafegus header CODE; PathFind a JSON login with userCode USER and uuid PASSWORD; "
    "Ravex\n"
    "  a password grant, and answers the planned routes of FILE (a JSON array of routes with their "
    "\"itens\").\n"
    "  --know makes a record known to the provider (e.g. transportadoras/documento/45997418000153=TR-1).\n";

// The record keeps no login secret: the JSON login's "uuid" and the grant's "password" are masked.
std::string SemSenhaMonitoring(const std::string& body) {
    // Parsed without exceptions: a body that is not JSON gives a discarded value and goes on to
    // the form check below. The ordered type keeps the members in the order they were sent.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("uuid")) {
        j["uuid"] = "***";
        return j.dump();
    }
    // Masks from the key up to the next "&" or the end:
    // "username=U&password=P&grant_type=password" becomes
    // "username=U&password=***&grant_type=password". The last word there is not matched, having no
    // "=" after it.
    const size_t p = body.find("password=");
    if (p == std::string::npos)
        return body;
    const size_t fim = body.find('&', p);
    return body.substr(0, p) + "password=***" + (fim == std::string::npos ? "" : body.substr(fim));
}

int MonitoringUsage(const std::string& why) {
    if (!why.empty())
        std::fprintf(stderr, "notas-standin monitoring: %s\n", why.c_str());
    std::fputs(kMonitoringUsage, stderr);
    return 2;
}

} // namespace

int RunMonitoringStandin(int argc, char** argv) {
    std::string provider, user, password, app, record, routes;
    std::vector<std::pair<std::string, std::string>> known;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help")
            return MonitoringUsage("");
        // Apart from --help, each option takes a value, so the loop moves two arguments at a time.
        if (i + 1 >= argc)
            return MonitoringUsage(opt + " needs a value");
        const std::string arg = argv[++i];
        // --know splits at the first "=", so "a/b=T=1" gives the key "a/b" and the code "T=1";
        // without an "=" it falls through to the unknown-option message. It may be repeated, while
        // for the other options the last value counts.
        if (opt == "--provider")
            provider = arg;
        else if (opt == "--user")
            user = arg;
        else if (opt == "--password")
            password = arg;
        else if (opt == "--app")
            app = arg;
        else if (opt == "--routes")
            routes = arg;
        else if (opt == "--know" && arg.find('=') != std::string::npos)
            known.emplace_back(arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1));
        else if (opt == "--record")
            record = arg;
        else if (opt == "--port")
            port = std::atoi(arg.c_str());
        else
            return MonitoringUsage("unknown option " + opt);
    }
    // Checked here so that the server is built only with a provider name it is meant for.
    if (provider != "trafegus" && provider != "pathfind" && provider != "ravex")
        return MonitoringUsage("--provider must be trafegus, pathfind or ravex");
    // Both are required for all three providers; --app may stay empty.
    if (user.empty() || password.empty())
        return MonitoringUsage("no --user or --password");
    try {
        std::ofstream file;
        if (!record.empty()) {
            file.open(record, std::ios::app);
            if (!file)
                return MonitoringUsage("cannot write " + record);
        }
        // Blocked before the server starts its threads, so that a stop signal waits for the
        // sigwait in WaitForStop.
        const sigset_t stop = standin::BlockStopSignals();
        standin::MonitoringStandIn server(provider, user, password, app, port);
        for (const auto& [chave, codigo] : known)
            server.Know(chave, codigo);
        if (!routes.empty()) {
            std::ifstream in(routes);
            if (!in)
                return MonitoringUsage("cannot read " + routes);
            // The file is handed over whole, as text; this function does not parse it.
            server.SetRoutes(std::string(std::istreambuf_iterator<char>(in), {}));
        }
        std::mutex writing;
        server.OnRequest([&](const standin::Request& r) {
            // Keeps the lines whole when requests are handled on more than one thread.
            std::lock_guard lock(writing);
            // The cast gives both branches one type, which the conditional operator needs.
            std::ostream& out = file.is_open() ? static_cast<std::ostream&>(file) : std::cout;
            // This plain json type sorts its members, so a line reads body, method, path.
            nlohmann::json line = {
                {"method", r.method}, {"path", r.path}, {"body", SemSenhaMonitoring(r.body)}};
            // Bytes that are not valid UTF-8 are replaced, where the default handler would throw;
            // endl flushes the line at once.
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        });
        standin::WaitForStop(stop, server.Port());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-standin monitoring: %s\n", e.what());
        return 1;
    }
}
