#pragma once
// notas-standin checkout: the card checkout service.
int RunCheckoutStandin(int argc, char** argv);
