// DURNA_FIS.PKG_MDFE: the texts of a manifest's situation, form of issue and kind of issuer.
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

std::string TipoEmitenteMDFe(long long tipo) {
    switch (tipo) {
    case 1:
        return "Prestador de serviço de transporte";
    case 2:
        return "Transportador de carga própria";
    case 3:
        return "Prestador de serviço de transporte com CT-e globalizado";
    default:
        return "";
    }
}

void RegistraTexto(Connection& conn, const char* nome, const char* parametro,
                   std::string (*texto)(const Variant&)) {
    Routine r;
    r.name = nome;
    r.kind = RoutineKind::Function;
    r.resultType = "VARCHAR2";
    r.params = {{parametro, ParamMode::In, false, {}}};
    r.body = [texto](Connection&, std::vector<Variant>& args) {
        if (args.at(0).IsNull())
            return Variant();
        const std::string t = texto(args.at(0));
        return t.empty() ? Variant() : Variant(t);
    };
    conn.RegisterRoutine(std::move(r));
}

} // namespace

void RegisterPkgMdfe(Connection& conn) {
    RegistraTexto(conn, "DURNA_FIS.PKG_MDFE.DESCRICAO_SITUACAO", "P_SITUACAO",
                  [](const Variant& v) { return DescricaoSituacaoDocumento(v.AsString(), "NF"); });
    RegistraTexto(conn, "DURNA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO", "P_FORMA_EMISSAO",
                  [](const Variant& v) {
                      return v.AsInteger(1) == 2 ? std::string("Contingência") : std::string("Normal");
                  });
    RegistraTexto(conn, "DURNA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE", "P_TIPO_EMITENTE",
                  [](const Variant& v) { return TipoEmitenteMDFe(v.AsInteger(0)); });
}

} // namespace hostdb
