#pragma once
// `notas-standin manager`: the document-manager stand-in answering as the server a host database is
// configured for.

// argv[0] is "manager"; answers the process's exit code.
int RunManagerStandin(int argc, char** argv);
