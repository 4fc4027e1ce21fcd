// notas-standin SERVICE --port N ...: the stand-ins of the outside services as one program, one
// sub-command per peer.
#include <cstdio>
#include <cstring>

#include "tests/support/standin/SoapCommand.h"

namespace {

struct Command {
    const char* Name;
    int (*Run)(int argc, char** argv);
};

constexpr Command kCommands[] = {
    {"soap", RunSoapStandin},
};

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2)
        for (const Command& c : kCommands)
            if (std::strcmp(argv[1], c.Name) == 0)
                return c.Run(argc - 1, argv + 1);
    std::fputs("usage: notas-standin SERVICE --port N ...\nservices:\n", stderr);
    for (const Command& c : kCommands)
        std::fprintf(stderr, "  %s\n", c.Name);
    return 2;
}
