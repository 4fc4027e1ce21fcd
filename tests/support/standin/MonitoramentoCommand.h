#pragma once
// notas-standin soap-monitoramento: the trip-monitoring SOAP services' stand-in as a program, for walks.

// argv[0] is "monitoramento"; answers 0 when stopped by SIGINT or SIGTERM, 2 on a bad command line.
int RunMonitoramentoStandin(int argc, char** argv);
