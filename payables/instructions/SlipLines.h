#pragma once
// The bar code of a slip from its typed line, the Citibank branches an instruction may name and the line of
// the slip-field grid.
#include <string>

// The 44-character bar code of a 47-character slip typed line: bank, currency, general check digit, due-date
// factor and value, then the free field without the three field check digits. It checks nothing.
std::string LinhaDigitavelParaCodBarra(const std::string& Linha);

// The Citibank branches as a select over the dual table, columns "Código" and "Filial".
std::string FilialCitiBankSQL();

// One line of the slip-field grid over the dual table, its three columns as placeholders the grid replaces.
std::string CampoBoletoSQL();
