#pragma once
// A stand-in run as the program a walk starts beside notas-host (notas-standin SERVICE …): a child process
// whose first line of output says where it listens, stopped with SIGTERM at the latest when the object goes.
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace standin {

class StandInProgram {
public:
    // Runs `program` with `args`; raises when it cannot start or prints nothing.
    StandInProgram(const std::string& program, std::vector<std::string> args);
    ~StandInProgram();
    StandInProgram(const StandInProgram&) = delete;
    StandInProgram& operator=(const StandInProgram&) = delete;

    // Stops it and answers its exit code (-1 when it did not exit by itself).
    int Stop();
    const std::string& FirstLine() const { return firstLine_; }
    // The port of "listening on 127.0.0.1:PORT".
    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    std::string firstLine_;
    int port_ = 0;
};

} // namespace standin
