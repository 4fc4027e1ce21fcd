/*
 * Holds the steps that the REST sub-commands share: parsing options, reading a pair of
 * credentials, and serving while requests are recorded. Parsing hands its reason back instead of
 * printing it, so each command can show its own usage text. The caller then blocks the stop
 * signals, makes its server and passes both to ServeRest, which blocks until the stop and returns
 * the exit code.
 */
#include "tests/support/standin/RestCommand.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>

#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/standin/CommandLoop.h"

namespace standin {

bool ParseRestCommand(int argc, char** argv, RestCommandOptions& options, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        // False with an empty reason is how a closing --help is told from an error: the callers
        // then print the usage text without a message.
        if (i + 1 >= argc) {
            why = opt == "--help" ? "" : opt + " needs a value";
            return false;
        }
        const std::string arg = argv[++i];
        if (opt == "--settings")
            options.settings = arg;
        else if (opt == "--record")
            options.record = arg;
        else if (opt == "--port")
            options.port = std::atoi(arg.c_str());
        else if (opt == "--reply")
            options.reply = arg;
        else {
            why = "unknown option " + opt;
            return false;
        }
    }
    return true;
}

std::pair<std::string, std::string> RestCredentials(const std::string& settings, const char* section,
                                                    const char* user, const char* secret) {
    // Without a settings file both values are empty and nothing is opened.
    if (settings.empty())
        return {};
    rtl::TSettingsFile ini(settings);
    return {rtl::Trim(ini.ReadString(section, user, "")), rtl::Trim(ini.ReadString(section, secret, ""))};
}

int ServeRest(RestStandIn& server, const std::string& record, const sigset_t& stop,
              const std::function<std::string(const std::string&)>& corpo) {
    std::ofstream file;
    if (!record.empty()) {
        file.open(record, std::ios::app);
        if (!file) {
            std::cerr << "cannot write " << record << '\n';
            return 2;
        }
    }
    std::mutex writing;
    server.OnRequest([&](const Request& r) {
        std::lock_guard lock(writing);
        std::ostream& out = file.is_open() ? static_cast<std::ostream&>(file) : std::cout;
        // Where the header has a space, the text before it is what gets recorded: "Basic abc"
        // becomes "Basic".
        const std::string auth = r.Header("Authorization");
        // The body is recorded whatever the method. An empty `corpo` tests false, and the body
        // then goes in unchanged.
        nlohmann::json line = {{"method", r.method},
                               {"path", r.path},
                               {"query", r.query},
                               {"authorization", auth.substr(0, auth.find(' '))},
                               {"body", corpo ? corpo(r.body) : r.body}};
        // Invalid UTF-8 in a body is replaced instead of making dump throw, and the flush makes
        // the line visible at once.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    });
    WaitForStop(stop, server.Port());
    return 0;
}

} // namespace standin
