#pragma once
// The expressions the tag queries share: every TX2 value leaves the database already as text.
#include <string>

namespace tagssql {

// A number with a point and `casas` decimals, never in exponent form.
std::string Num(const std::string& x, int casas = 2);
// The same, only when above zero.
std::string Pos(const std::string& x, int casas = 2);
// A date as YYYY-MM-DD.
std::string Data(const std::string& x);
// A date and time as YYYY-MM-DDTHH24:MI:SS followed by the zone expression, if any; null stays null.
std::string DataHora(const std::string& x, const std::string& zona = "");
// The digits of a text.
std::string Digitos(const std::string& x);
// Left-padded with zeros to `n` places.
std::string Zeros(const std::string& x, int n);
// The value only where the condition holds.
std::string Quando(const std::string& cond, const std::string& x);

} // namespace tagssql
