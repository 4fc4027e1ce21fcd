/*
 * Runs small queries for the stored routines and builds the descriptors under which those routines
 * are registered. Single-value reads go through FirstRow, which prepares, binds and steps a
 * statement once, while KeptFirstValue does the same on a kept statement. Procedure fills a
 * descriptor and Function adapts the one it returns. ReformaTributariaAtiva joins both halves: a
 * function descriptor whose body does a kept read.
 */
#include "hostdb/routines/Query.h"

#include <cctype>

#include "platform/db/sqlite/KeptStatement.h"
#include "platform/rtl/Math.h"

namespace hostdb::detail {

// Only one step is made, so further rows are ignored. The values are gathered in a vector of their
// own because the statement ends with this call.
std::optional<std::vector<rtl::Variant>> FirstRow(db::driver::Connection& conn, const std::string& sql,
                                                  const Params& params) {
    auto stmt = conn.Prepare(sql);
    for (const auto& [name, value] : params)
        stmt->Bind(name, value);
    // No row gives nullopt, which a caller can tell apart from a row whose columns are null.
    if (!stmt->Step())
        return std::nullopt;
    std::vector<rtl::Variant> row;
    row.reserve(stmt->ColumnCount());
    for (int i = 0; i < stmt->ColumnCount(); ++i)
        row.push_back(stmt->Value(i));
    return row;
}

// Here a missing row and a null first column look the same to the caller.
rtl::Variant FirstValue(db::driver::Connection& conn, const std::string& sql, const Params& params) {
    auto row = FirstRow(conn, sql, params);
    return row ? (*row)[0] : rtl::Variant();
}

rtl::Variant KeptFirstValue(db::driver::Connection& conn, const char* sql,
                            std::initializer_list<Bound> params) {
    db::sqlite::KeptStatement stmt(conn, sql);
    for (const Bound& p : params)
        stmt->Bind(p.name, p.value);
    return stmt->Step() ? stmt->Value(0) : rtl::Variant();
}

long long FirstInteger(db::driver::Connection& conn, const std::string& sql, const Params& params) {
    return FirstValue(conn, sql, params).AsInteger(0);
}

double ArredondaBanco(double v) {
    // The -2 is a power of ten, so rounding is to hundredths: 0.125 gives 0.13 and -0.125 gives
    // -0.13.
    return rtl::RoundTo(v, -2, rtl::HalfAwayFromZero);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which bytes of accented letters can be where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string SessionUser(const db::driver::Connection& conn) {
    return Upper(conn.User());
}

db::driver::Routine Procedure(const std::string& name, std::vector<std::string> params,
                              db::driver::RoutineBody body) {
    db::driver::Routine r;
    r.name = name;
    r.kind = db::driver::RoutineKind::Procedure;
    // The list was taken by value, so its names can be moved out.
    for (auto& p : params)
        r.params.push_back({std::move(p), db::driver::ParamMode::In, false, {}});
    r.body = std::move(body);
    return r;
}

db::driver::Routine Function(const std::string& name, std::vector<std::string> params, const char* resultType,
                             db::driver::RoutineBody body) {
    db::driver::Routine r = Procedure(name, std::move(params), std::move(body));
    r.kind = db::driver::RoutineKind::Function;
    r.resultType = resultType;
    return r;
}

db::driver::Routine ReformaTributariaAtiva(const std::string& name) {
    return Function(
        name, {"P_DATA"}, "NUMBER", [](db::driver::Connection& c, std::vector<rtl::Variant>& args) {
            const rtl::Variant inicio =
                KeptFirstValue(c, "SELECT MIN(DATA_INICIO) FROM DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA");
            // MIN over an empty table still yields a row, holding null, so this test covers a
            // reform without a stored start as well as a missing date.
            if (inicio.IsNull() || args.at(0).IsNull())
                return rtl::Variant(0);
            return rtl::Variant(args.at(0).AsFloat() >= inicio.AsFloat() ? 1 : 0);
        });
}

} // namespace hostdb::detail
