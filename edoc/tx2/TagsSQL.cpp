/*
 * Wraps an SQL expression, given as text, in another one and returns the new text; nothing is run
 * here, and Pos builds on Num.
 */
#include "edoc/tx2/TagsSQL.h"

namespace tagssql {

// The 0 before the point keeps the leading zero: with `casas` 2, 0.5 comes out as 0.50.
std::string Num(const std::string& x, int casas) {
    return "TO_CHAR(" + x + ", 'FM9999999999990." + std::string(static_cast<size_t>(casas), '0') + "')";
}

std::string Pos(const std::string& x, int casas) {
    return "CASE WHEN " + x + " > 0 THEN " + Num(x, casas) + " END";
}

std::string Data(const std::string& x) {
    return "TO_CHAR(" + x + ", 'YYYY-MM-DD')";
}

std::string DataHora(const std::string& x, const std::string& zona) {
    return "CASE WHEN " + x + " IS NOT NULL THEN TO_CHAR(" + x + ", 'YYYY-MM-DD') || 'T' || TO_CHAR(" + x +
           ", 'HH24:MI:SS')" + (zona.empty() ? "" : " || " + zona) + " END";
}

std::string Digitos(const std::string& x) {
    return "DURNA.SO_NUMERO(" + x + ")";
}

// LPAD also cuts: with `n` 3, 12345 becomes 123.
std::string Zeros(const std::string& x, int n) {
    return "LPAD(" + x + ", " + std::to_string(n) + ", '0')";
}

std::string Quando(const std::string& cond, const std::string& x) {
    return "CASE WHEN " + cond + " THEN " + x + " END";
}

} // namespace tagssql
