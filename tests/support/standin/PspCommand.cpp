/*
 * Runs a local PIX provider over HTTPS from the command line until a stop signal arrives, writing
 * each request as plain text. The directory, client id and secret file are required, and the
 * secret and record file are checked before the server is made. The request callback writes to the
 * file or to standard output under a mutex.
 */
#include "tests/support/standin/PspCommand.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "tests/support/PspStandIn.h"
#include "tests/support/standin/CommandLoop.h"

namespace {

constexpr const char* kPspUsage =
    "usage: notas-standin psp --dir DIR --client-id ID --client-secret-file FILE [--port N] [--record FILE]\n"
    "  Writes a test CA (DIR/ca.pem) and a client certificate and key (DIR/client.pem, DIR/client-key.pem),\n"
    "  listens over HTTPS on 127.0.0.1 (port 0 or none: a free one), requires that client certificate,\n"
    "  issues tokens to ID with the secret held in FILE, prints \"listening on 127.0.0.1:PORT\" and records\n"
    "  each request (method, path, query, body; the secret masked) to FILE or standard output.\n";

int PspUsage() {
    std::fputs(kPspUsage, stderr);
    return 2;
}

} // namespace

int RunPspStandin(int argc, char** argv) {
    int port = 0;
    std::string dir, clientId, secretFile, record;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // One test covers both cases because the usage text is the same; --help as an option name
        // is refused even when something follows it.
        if (opt == "--help" || i + 1 >= argc)
            return PspUsage();
        const std::string arg = argv[++i];
        if (opt == "--port")
            port = std::atoi(arg.c_str());
        else if (opt == "--dir")
            dir = arg;
        else if (opt == "--client-id")
            clientId = arg;
        else if (opt == "--client-secret-file")
            secretFile = arg;
        else if (opt == "--record")
            record = arg;
        else
            return PspUsage();
    }
    if (dir.empty() || clientId.empty() || secretFile.empty())
        return PspUsage();
    std::string secret;
    {
        std::ifstream in(secretFile);
        // The secret is the first line of the file, without its newline; later lines are ignored.
        // A file that cannot be opened, has no line or starts with an empty one ends with 2.
        if (!in || !std::getline(in, secret) || secret.empty()) {
            std::fprintf(stderr, "notas-standin psp: no secret in %s\n", secretFile.c_str());
            return 2;
        }
    }
    std::ofstream file;
    if (!record.empty()) {
        file.open(record, std::ios::app);
        if (!file) {
            std::fprintf(stderr, "notas-standin psp: cannot write %s\n", record.c_str());
            return 2;
        }
    }
    // Blocked before the server is made, so that threads started from here on inherit the mask and
    // the signal is left for the wait below.
    const sigset_t stop = standin::BlockStopSignals();
    standin::PspStandIn server(dir, clientId, secret, port);
    std::mutex m;
    server.OnRequest([&](const standin::PspRequest& r) {
        std::lock_guard lock(m);
        std::ostream& out = file.is_open() ? static_cast<std::ostream&>(file) : std::cout;
        // Writes two parts per request, such as "GET /cob?x=1" and then the body; the question
        // mark appears only when there is a query, and an empty body leaves an empty line.
        out << r.method << ' ' << r.path << (r.query.empty() ? "" : "?" + r.query) << '\n'
            << r.body << '\n'
            << std::flush;
    });
    standin::WaitForStop(stop, server.Port());
    return 0;
}
