#pragma once
// Runs the built notas-host as a shell runs it, with a host database of the test's own and its settings.
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/support/HostDbFixture.h"

inline const std::string kHost = std::string(NOTAS_BINARY_DIR) + "/host/notas-host";

struct Result {
    int code = -1;
    std::string out;
};

// `env` comes before the program and `args` after it, both as a shell reads them; stderr joins stdout.
inline Result RunHost(const std::string& env, const std::string& args) {
    Result r;
    FILE* p = ::popen((env + " '" + kHost + "' " + args + " 2>&1").c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HostRun : public HostDbFixture {
protected:
    std::string Env() const {
        return "NOTAS_CONFIG='" + WriteSettings() + "' XDG_DATA_HOME='" + Dir() + "/data'";
    }
};
