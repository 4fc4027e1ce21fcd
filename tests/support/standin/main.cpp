// notas-standin: the stand-ins of the outside peers as one program, one sub-command per peer.
#include <cstring>
#include <iostream>

#include "tests/support/standin/AverbacaoCommand.h"
#include "tests/support/standin/CheckoutCommand.h"
#include "tests/support/standin/ManagerCommand.h"
#include "tests/support/standin/MonitoramentoCommand.h"
#include "tests/support/standin/MonitoringCommand.h"
#include "tests/support/standin/PlugBoletoCommand.h"
#include "tests/support/standin/PspCommand.h"
#include "tests/support/standin/SatCommand.h"
#include "tests/support/standin/SoapCommand.h"
#include "tests/support/standin/TmsCommand.h"
#include "tests/support/standin/WebhookCommand.h"

namespace {

// One row of the dispatch table; `run` gets the arguments shifted by one, so its argv[0] is the
// sub-command's name.
struct SubCommand {
    const char* name;
    int (*run)(int argc, char** argv);
};

// Both the lookup in main and the list in the usage text walk this table, so a new peer needs one
// row here and its header above. The names are matched exactly, case included.
constexpr SubCommand kSubCommands[] = {
    {"manager", RunManagerStandin},
    {"monitoring", RunMonitoringStandin},
    {"soap-monitoramento", RunMonitoramentoStandin},
    {"plugboleto", RunPlugBoletoStandin},
    {"psp", RunPspStandin},
    {"soap", RunSoapStandin},
    {"tms", RunTmsStandin},
    {"webhook", RunWebhookStandin},
    {"checkout", RunCheckoutStandin},
    {"averbacao", RunAverbacaoStandin},
    {"sat", RunSatStandin},
};

int Usage() {
    std::cerr << "usage: notas-standin SUB-COMMAND [OPTIONS]\nsub-commands:\n";
    for (const SubCommand& c : kSubCommands)
        std::cerr << "  " << c.name << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    for (const SubCommand& c : kSubCommands)
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(argc - 1, argv + 1);
    std::cerr << "notas-standin: unknown sub-command " << argv[1] << '\n';
    return Usage();
}
