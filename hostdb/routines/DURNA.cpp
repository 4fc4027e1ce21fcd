// Stand-alone routines of schema DURNA.
#include <cctype>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

Variant SoNumero(const Variant& texto) {
    if (texto.IsNull())
        return Variant();
    std::string digits;
    for (char c : texto.AsString())
        if (c >= '0' && c <= '9')
            digits += c;
    // An empty text is Null, as the database has it.
    return digits.empty() ? Variant() : Variant(digits);
}

void RegisterDurnaRoutines(Connection& conn) {
    // The national-language settings the database side expects of a session.
    Routine nls;
    nls.name = "DURNA.SET_NLS_PARAMETERS";
    nls.kind = RoutineKind::Procedure;
    nls.body = [](Connection& c, std::vector<Variant>&) {
        c.SetSessionValue("NLS_DATE_FORMAT", Variant("DD/MM/YYYY"));
        c.SetSessionValue("NLS_NUMERIC_CHARACTERS", Variant(",."));
        c.SetSessionValue("NLS_LANGUAGE", Variant("BRAZILIAN PORTUGUESE"));
        c.SetSessionValue("NLS_TERRITORY", Variant("BRAZIL"));
        return Variant();
    };
    conn.RegisterRoutine(std::move(nls));

    Routine soNumero;
    soNumero.name = "DURNA.SO_NUMERO";
    soNumero.kind = RoutineKind::Function;
    soNumero.resultType = "VARCHAR2";
    soNumero.params = {{"P_TEXTO", ParamMode::In, false, {}}};
    soNumero.body = [](Connection&, std::vector<Variant>& args) { return SoNumero(args.at(0)); };
    conn.RegisterRoutine(std::move(soNumero));

    // 1 when the session's user may work with the company, else 0.
    Routine permissao;
    permissao.name = "DURNA.PERMISSAO_EMPRESA";
    permissao.kind = RoutineKind::Function;
    permissao.resultType = "NUMBER";
    permissao.params = {{"P_CODIGO_EMPRESA", ParamMode::In, false, {}}};
    permissao.body = [](Connection& c, std::vector<Variant>& args) {
        if (args.at(0).IsNull())
            return Variant(0);
        auto row = detail::FirstRow(c,
                                    "SELECT COUNT(*) FROM DURNA.USUARIO_EMPRESA UE"
                                    " JOIN DURNA.USUARIO U ON U.USUARIO = UE.USUARIO"
                                    " WHERE UE.USUARIO = :USUARIO AND U.ATIVO = 1"
                                    " AND UE.CODIGO_EMPRESA = :EMPRESA",
                                    {{"USUARIO", detail::SessionUser(c)}, {"EMPRESA", args.at(0)}});
        return Variant(row && (*row)[0].AsInteger(0) > 0 ? 1 : 0);
    };
    conn.RegisterRoutine(std::move(permissao));
}

} // namespace hostdb
