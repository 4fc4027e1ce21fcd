#pragma once
// Demonstration slips: one beneficiary, payer and account whose fields every bank's rules can read, so
// that a slip of any bank can be shown without a database (the walk command and the benchmark).
#include <memory>
#include <string>
#include <vector>

#include "slips/gbCobranca.h"

// A title of the bank, numbered by `Numero`, due 15/01/2026.
std::unique_ptr<TgbTitulo> BoletoDemo(const std::string& Banco, int Numero = 1);
// The demo slips of the walk: banks 341 (general form), 104 (its own form) and 399 without registration.
std::vector<std::unique_ptr<TgbTitulo>> BoletosDemo();
