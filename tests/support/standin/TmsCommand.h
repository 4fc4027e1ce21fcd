#pragma once
// notas-standin tms: the transport-management service stand-in as a program, for walks.

// argv[0] is "tms"; answers 0 when stopped by SIGINT or SIGTERM, 2 on a bad command line.
int RunTmsStandin(int argc, char** argv);
