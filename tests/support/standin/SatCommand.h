#pragma once
// notas-standin sat: the point of sale's CF-e SAT manager service.
int RunSatStandin(int argc, char** argv);
