#pragma once
// notas-standin monitoring --provider trafegus|pathfind --user U --password P [--app N] [--port N]
// [--record FILE]
int RunMonitoringStandin(int argc, char** argv);
