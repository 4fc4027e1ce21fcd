#pragma once
// notas-standin averbacao: the cargo insurer's endorsement service.
int RunAverbacaoStandin(int argc, char** argv);
