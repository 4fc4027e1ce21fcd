#pragma once
// What the REST stand-ins' commands share: the options, the settings file's two values and the record
// of each request (method, path, query, body and the authorization's scheme, never its value).
#include <functional>
#include <string>

#include "tests/support/RestStandIn.h"

namespace standin {

struct RestCommandOptions {
    std::string settings, record, reply;
    int port = 0;
};

// Reads --settings, --record, --port and --reply; false with the reason in `why` for anything else.
bool ParseRestCommand(int argc, char** argv, RestCommandOptions& options, std::string& why);
// The two values of a section of the settings file, trimmed; empty when the file or a key is missing.
std::pair<std::string, std::string> RestCredentials(const std::string& settings, const char* section,
                                                    const char* user, const char* secret);
// Records every request of the server to the file (appended) or standard output, says where it listens
// and waits for SIGINT or SIGTERM; the server must have been made after BlockStopSignals. `corpo`, when
// given, turns each body into what is recorded (to mask a secret it carries).
int ServeRest(RestStandIn& server, const std::string& record, const sigset_t& stop,
              const std::function<std::string(const std::string&)>& corpo = {});

} // namespace standin
