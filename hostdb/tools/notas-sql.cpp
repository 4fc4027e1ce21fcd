// notas-sql: runs SQL through the embedded driver on a host database.
#include <iostream>

#include "hostdb/SqlShell.h"

int main(int argc, char** argv) {
    return hostdb::SqlShellMain(argc, argv, std::cin, std::cout, std::cerr);
}
