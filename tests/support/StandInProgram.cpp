/*
 * Starts a child with its standard output on a pipe and blocks until the first line arrives, which
 * also shows that the child is up. The port is read from that line, and Stop ends the child and
 * collects its exit status.
 */
#include "tests/support/StandInProgram.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace standin {

StandInProgram::StandInProgram(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent must drop its write end, or fgets would never see the end of output if the child
    // died silently.
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
    char line[256] = {};
    if (!out_ || !std::fgets(line, sizeof line, out_)) {
        Stop();
        throw std::runtime_error("the stand-in program printed nothing");
    }
    firstLine_ = line;
    if (const size_t colon = firstLine_.rfind(':'); colon != std::string::npos)
        port_ = std::atoi(firstLine_.c_str() + colon + 1);
}

StandInProgram::~StandInProgram() {
    if (pid_ > 0)
        Stop();
    if (out_)
        std::fclose(out_);
}

int StandInProgram::Stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as collected, so the destructor does not signal a process id that may since
    // belong to another process.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace standin
