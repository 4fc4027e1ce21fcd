// notas-sql: runs SQL through the embedded driver on a host database.
#include <iostream>

#include "hostdb/SqlShell.h"
#include "platform/startup/PlatformStartUp.h"

int main(int argc, char** argv) {
    startup::StartPlatform();
    return hostdb::SqlShellMain(argc, argv, std::cin, std::cout, std::cerr);
}
