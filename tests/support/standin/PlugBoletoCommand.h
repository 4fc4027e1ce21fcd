#pragma once
// notas-standin plugboleto: the slip-service stand-in as a program, for walks beside the module.

// argv[0] is "plugboleto"; answers 0 when stopped by SIGINT or SIGTERM, 2 on a bad command line.
int RunPlugBoletoStandin(int argc, char** argv);
