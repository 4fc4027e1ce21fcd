// notas-sql: runs SQL through the embedded driver on a host database.
#include <iostream>

#include "hostdb/SqlShell.h"
#include "startup/StartUp.h"

int main(int argc, char** argv) {
    startup::StartUp();
    return hostdb::SqlShellMain(argc, argv, std::cin, std::cout, std::cerr);
}
