#pragma once
// An amount of money written out in Portuguese words, in reais and centavos, as receipts and cheques print
// it.
#include <string>

// 21,50 -> "vinte e um reais e cinquenta centavos"; 1.000.000,00 -> "um milhão de reais"; the sign is ignored
// and the amount is taken to the cent.
std::string ValorPorExtenso(double valor);
