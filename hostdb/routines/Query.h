#pragma once
// Small statement helpers for routine bodies.
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace hostdb::detail {

using Params = std::map<std::string, rtl::Variant>;

// The first row of a query, or nothing.
std::optional<std::vector<rtl::Variant>> FirstRow(db::driver::Connection& conn, const std::string& sql,
                                                  const Params& params = {});
// The first column of that row, or null; as an integer, 0 for no row or null.
rtl::Variant FirstValue(db::driver::Connection& conn, const std::string& sql, const Params& params = {});
long long FirstInteger(db::driver::Connection& conn, const std::string& sql, const Params& params = {});

// A parameter of a kept statement, by its name.
struct Bound {
    const char* name;
    const rtl::Variant& value;
};
// FirstValue of a statement a routine runs on every call, kept prepared on the connection between calls
// (db::sqlite::KeptStatement): `sql` is a literal, which names it.
rtl::Variant KeptFirstValue(db::driver::Connection& conn, const char* sql,
                            std::initializer_list<Bound> params = {});

// The session's user in upper case, as names are stored.
std::string SessionUser(const db::driver::Connection& conn);

std::string Upper(std::string s);

// Money as the routines store it: rounded to the cent.
inline double Centavos(double v) {
    return std::round(v * 100) / 100;
}

// Money as the database's ROUND(v, 2) gives it: halves away from zero, on the decimal value.
double ArredondaBanco(double v);

// Refused by both cost-distribution packages when the table has no items.
inline constexpr const char* kTabelaRateioDesconhecida = "Tabela de rateio não cadastrada ou sem itens.";

// A routine whose parameters are all IN, by name: a procedure, or a function answering resultType.
db::driver::Routine Procedure(const std::string& name, std::vector<std::string> params,
                              db::driver::RoutineBody body);
db::driver::Routine Function(const std::string& name, std::vector<std::string> params, const char* resultType,
                             db::driver::RoutineBody body);

// The consumption-tax reform switch of a document kind, under its routine name: 1 for a date (P_DATA) on or
// after the reform's first start, 0 before it, for no date or while no start is stored.
db::driver::Routine ReformaTributariaAtiva(const std::string& name);

} // namespace hostdb::detail
