/*
 * Runs a local slip-service server from the command line until a stop signal arrives, writing each
 * request it gets as one line of JSON. The options are read first, then the two software house
 * credentials from the settings file, then the record file is opened, so a bad setup ends before a
 * server exists. The request callback and the main function share the output stream, which a mutex
 * guards. The result is 0 after a stop, 2 for usage or setup errors and 1 for an exception.
 */
#include "tests/support/standin/PlugBoletoCommand.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/PlugBoletoStandIn.h"
#include "tests/support/standin/CommandLoop.h"

namespace {

constexpr const char* kPlugBoletoUsage =
    "usage: notas-standin plugboleto --settings FILE [--port N] [--record FILE] [--processing N]\n"
    "         [--fail-print DOCUMENT]...\n"
    "  Answers as the PlugBoleto slip service for the software house of [PlugBoleto] in the settings file\n"
    "  (SoftwareHouseCNPJ, SoftwareHouseToken) on 127.0.0.1 (port 0 or none: a free one), prints\n"
    "  \"listening on 127.0.0.1:PORT\" and appends each request (method, path, query, body; no header) to\n"
    "  FILE or standard output, until SIGINT or SIGTERM. --processing: fetches of a print that answer\n"
    "  \"PROCESSANDO\" before its PDF. A slip whose document or bank number is a --fail-print value, or\n"
    "  whose payer is named with FALHA, is included but fails to print; a payer without a document is\n"
    "  refused.\n";

// An empty reason prints the usage text alone, which is how --help uses it; the result is 2 either
// way.
int PlugBoletoUsage(const std::string& why) {
    if (!why.empty())
        std::fprintf(stderr, "notas-standin plugboleto: %s\n", why.c_str());
    std::fputs(kPlugBoletoUsage, stderr);
    return 2;
}

} // namespace

int RunPlugBoletoStandin(int argc, char** argv) {
    std::string settings, record;
    std::vector<std::string> failPrint;
    int port = 0, processing = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help")
            return PlugBoletoUsage("");
        // --help is tested before this because it takes no value. An unknown option in last place
        // is reported here as lacking a value, not as unknown.
        if (i + 1 >= argc)
            return PlugBoletoUsage(opt + " needs a value");
        // The next argument is taken whatever it looks like: "--port --record" makes "--record"
        // the port text, which atoi turns into 0, a free port.
        const std::string arg = argv[++i];
        if (opt == "--settings")
            settings = arg;
        else if (opt == "--record")
            record = arg;
        else if (opt == "--port")
            port = std::atoi(arg.c_str());
        else if (opt == "--fail-print")
            failPrint.push_back(arg);
        else if (opt == "--processing")
            processing = std::atoi(arg.c_str());
        else
            return PlugBoletoUsage("unknown option " + opt);
    }
    if (settings.empty())
        return PlugBoletoUsage("no --settings");
    try {
        rtl::TSettingsFile ini(settings);
        const std::string cnpj = rtl::Trim(ini.ReadString("PlugBoleto", "SoftwareHouseCNPJ", ""));
        const std::string token = rtl::Trim(ini.ReadString("PlugBoleto", "SoftwareHouseToken", ""));
        // Both values were trimmed, so one made of blanks counts as missing.
        if (cnpj.empty() || token.empty())
            return PlugBoletoUsage(settings +
                                   " has no [PlugBoleto] SoftwareHouseCNPJ and SoftwareHouseToken");
        std::ofstream file;
        if (!record.empty()) {
            file.open(record, std::ios::app);
            if (!file)
                return PlugBoletoUsage("cannot write " + record);
        }
        // Must come before the server is made: a new thread inherits the signal mask of the thread
        // that creates it, so the stop signals stay blocked there and are left for WaitForStop.
        const sigset_t stop = standin::BlockStopSignals();
        standin::PlugBoletoStandIn server(cnpj, token, port);
        server.SetProcessing(processing);
        for (const std::string& d : failPrint)
            server.FailPrint(d);
        std::mutex writing;
        server.OnRequest([&](const standin::Request& r) {
            std::lock_guard lock(writing);
            // The file is open exactly when --record was given, since a failed open has already
            // returned.
            std::ostream& out = file.is_open() ? static_cast<std::ostream&>(file) : std::cout;
            nlohmann::json line = {{"method", r.method}, {"path", r.path}, {"query", r.query}};
            // Requests of other methods get a line with no "body" key at all, rather than an empty
            // one.
            if (r.method == "POST")
                line["body"] = r.body;
            // The arguments give one line without indentation, with UTF-8 left unescaped. The
            // replace handler puts U+FFFD for invalid bytes, where the default would throw; endl
            // flushes, so a reader following the file sees each request at once.
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        });
        standin::WaitForStop(stop, server.Port());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-standin plugboleto: %s\n", e.what());
        return 1;
    }
}
