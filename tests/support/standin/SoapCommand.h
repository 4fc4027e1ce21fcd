#pragma once
// notas-standin soap: the SOAP stand-in as a program, for walks beside notas-host.

// argv[0] is "soap"; answers 0 when stopped by SIGINT or SIGTERM, 2 on a bad command line.
int RunSoapStandin(int argc, char** argv);
