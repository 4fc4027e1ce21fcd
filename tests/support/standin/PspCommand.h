#pragma once
// notas-standin psp: the PIX provider stand-in as a program, for walks and the PIX demo.

// argv[0] is "psp"; answers 0 when stopped by SIGINT or SIGTERM, 2 on a bad command line.
int RunPspStandin(int argc, char** argv);
