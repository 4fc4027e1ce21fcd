#pragma once

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "tests/support/SoapStandIn.h"

namespace standin {

// Blocks SIGINT and SIGTERM before a server starts, so its threads inherit the mask and the main thread
// alone takes them in WaitForStop.
inline sigset_t BlockStopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    return stop;
}

// Says where the server listens and waits for a stop signal.
inline void WaitForStop(const sigset_t& stop, int port) {
    std::printf("listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
}

// Where a SOAP stand-in writes each request it gets: the record file, or standard output without one.
class SoapRecord {
public:
    // False, with the reason on standard error, when the record file cannot be written.
    bool Open(const std::string& path, const char* command) {
        if (path.empty())
            return true;
        file_.open(path, std::ios::app);
        if (!file_)
            std::fprintf(stderr, "notas-standin %s: cannot write %s\n", command, path.c_str());
        return static_cast<bool>(file_);
    }
    void Write(const SoapRequest& r) {
        std::lock_guard lock(mutex_);
        std::ostream& out = file_.is_open() ? static_cast<std::ostream&>(file_) : std::cout;
        out << "POST " << r.path << " SOAPAction: " << r.action << "\n" << r.body << "\n" << std::flush;
    }

private:
    std::ofstream file_;
    std::mutex mutex_;
};

} // namespace standin
