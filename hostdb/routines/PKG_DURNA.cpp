// DURNA.PKG_DURNA: the session's company, the user's edit rights and form
// permissions.
#include <cmath>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

Variant AsNumber(const Variant& v) {
    if (v.IsNull())
        return v;
    double d = 0;
    if (v.Type() == rtl::VarType::String) {
        if (!rtl::TryStrToFloat(v.AsString(), d))
            throw db::driver::EngineError(6502, "ORA-06502: PL/SQL: numeric or value error");
    } else {
        d = v.AsFloat();
    }
    if (std::floor(d) == d && std::fabs(d) < 9e15)
        return Variant(static_cast<long long>(d));
    return Variant(d);
}

// 1 = not allowed, Null = allowed. A user who is unknown or inactive may change nothing.
Variant Right(Connection& conn, const char* column) {
    auto row = detail::FirstRow(
        conn, std::string("SELECT ") + column + ", ATIVO FROM DURNA.USUARIO WHERE USUARIO = :USUARIO",
        {{"USUARIO", detail::SessionUser(conn)}});
    if (!row || (*row)[1].IsNull() || (*row)[1].AsInteger(0) != 1)
        return Variant(1);
    return (*row)[0];
}

Routine RightFunction(const char* name, const char* column) {
    Routine r;
    r.name = std::string("DURNA.PKG_DURNA.") + name;
    r.kind = RoutineKind::Function;
    r.resultType = "NUMBER";
    r.body = [column](Connection& conn, std::vector<Variant>&) { return Right(conn, column); };
    return r;
}

} // namespace

void RegisterPkgDurna(Connection& conn) {
    Routine setEmpresa;
    setEmpresa.name = "DURNA.PKG_DURNA.SET_EMPRESA";
    setEmpresa.kind = RoutineKind::Procedure;
    setEmpresa.params = {{"P_EMPRESA", ParamMode::In, false, {}}};
    setEmpresa.body = [](Connection& c, std::vector<Variant>& args) {
        c.SetSessionValue(kSessionEmpresa, AsNumber(args.at(0)));
        return Variant();
    };
    conn.RegisterRoutine(std::move(setEmpresa));

    Routine getEmpresa;
    getEmpresa.name = "DURNA.PKG_DURNA.GET_EMPRESA";
    getEmpresa.kind = RoutineKind::Function;
    getEmpresa.resultType = "NUMBER";
    getEmpresa.body = [](Connection& c, std::vector<Variant>&) { return c.SessionValue(kSessionEmpresa); };
    conn.RegisterRoutine(std::move(getEmpresa));

    conn.RegisterRoutine(RightFunction("GET_NO_INSERT", "NO_INSERT"));
    conn.RegisterRoutine(RightFunction("GET_NO_UPDATE", "NO_UPDATE"));
    conn.RegisterRoutine(RightFunction("GET_NO_DELETE", "NO_DELETE"));

    // 1 when the session's user was granted the action on the form ("*" grants every one).
    Routine temPermissao;
    temPermissao.name = "DURNA.PKG_DURNA.TEM_PERMISSAO";
    temPermissao.kind = RoutineKind::Function;
    temPermissao.resultType = "NUMBER";
    temPermissao.params = {{"P_ACAO", ParamMode::In, false, {}}, {"P_FORM", ParamMode::In, false, {}}};
    temPermissao.body = [](Connection& c, std::vector<Variant>& args) {
        auto row = detail::FirstRow(c,
                                    "SELECT COUNT(*) FROM DURNA.USUARIO_PERMISSAO P"
                                    " JOIN DURNA.USUARIO U ON U.USUARIO = P.USUARIO"
                                    " WHERE P.USUARIO = :USUARIO AND U.ATIVO = 1"
                                    " AND (P.FORM = :FORM OR P.FORM = '*')"
                                    " AND (P.ACAO = :ACAO OR P.ACAO = '*')",
                                    {{"USUARIO", detail::SessionUser(c)},
                                     {"FORM", detail::Upper(args.at(1).AsString())},
                                     {"ACAO", detail::Upper(args.at(0).AsString())}});
        return Variant(row && (*row)[0].AsInteger(0) > 0 ? 1 : 0);
    };
    conn.RegisterRoutine(std::move(temPermissao));

    // The user the package's audit columns name; this database keeps only the session's own.
    conn.RegisterRoutine(detail::Procedure("DURNA.PKG_DURNA.SET_USUARIO", {"P_USUARIO"},
                                           [](Connection&, std::vector<Variant>&) { return Variant(); }));
}

} // namespace hostdb
