// DURNA_VEN.PKG_SUPPLIER_PAY: what the receivables-financing service is asked about a note. Each call is
// written down in DURNA_VEN.SUPPLIER_PAY_CHAMADA; an order without its transaction, or whose
// pre-authorisation has lapsed, is refused as the service would.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

#include <utility>

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

constexpr const char* kPedidoDaNota =
    "SELECT P.SEQUENCIAL_PEDIDO, P.SUPPLIER_CODIGO_TRANSACAO,"
    " CASE WHEN P.SUPPLIER_VALIDADE_AUTORIZACAO < TRUNC(SYSDATE) THEN 1 ELSE 0 END"
    " FROM DURNA_MAT.NOTA_SAIDA NS JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    " WHERE NS.ID_NOTA_FISCAL = :N";

void registrar(Connection& c, const Variant& nota, const char* operacao) {
    c.Execute("INSERT INTO DURNA_VEN.SUPPLIER_PAY_CHAMADA (ID_SUPPLIER_PAY_CHAMADA, ID_NOTA_FISCAL, OPERACAO,"
              " DATA_CHAMADA) VALUES (DURNA_VEN.SQ_SUPPLIER_PAY_CHAMADA.NEXTVAL, :N, :O, SYSDATE)",
              {{"N", nota}, {"O", Variant(std::string(operacao))}});
}

// The order of the note, refused when it has no transaction at the service.
std::vector<Variant> pedido(Connection& c, const Variant& nota) {
    auto p = detail::FirstRow(c, kPedidoDaNota, {{"N", nota}});
    if (!p)
        db::driver::RaiseApplicationError(20001, "A nota " + nota.AsString() + " não tem pedido.");
    if ((*p)[1].IsNull())
        db::driver::RaiseApplicationError(20002, "O pedido " + (*p)[0].AsString() +
                                                     " não tem transação no Supplier Pay.");
    return *p;
}

db::driver::Routine procedimento(const char* nome, db::driver::RoutineBody corpo) {
    return detail::Procedure(std::string("DURNA_VEN.PKG_SUPPLIER_PAY.") + nome, {"P_ID_NOTA_FISCAL"},
                             std::move(corpo));
}

} // namespace

void RegisterPkgSupplierPay(Connection& conn) {
    conn.RegisterRoutine(procedimento("REVALIDARPREAUTORIZACAO", [](Connection& c, std::vector<Variant>& a) {
        const auto p = pedido(c, a.at(0));
        if (p[2].AsInteger(0) == 1)
            db::driver::RaiseApplicationError(20003,
                                              "A pré-autorização do pedido " + p[0].AsString() + " venceu.");
        registrar(c, a.at(0), "REVALIDARPREAUTORIZACAO");
        return Variant();
    }));
    conn.RegisterRoutine(procedimento("ENVIARFATURAMENTO", [](Connection& c, std::vector<Variant>& a) {
        pedido(c, a.at(0));
        registrar(c, a.at(0), "ENVIARFATURAMENTO");
        return Variant();
    }));
    conn.RegisterRoutine(procedimento("SOLICITARBOLETOS", [](Connection& c, std::vector<Variant>& a) {
        pedido(c, a.at(0));
        registrar(c, a.at(0), "SOLICITARBOLETOS");
        return Variant();
    }));
    conn.RegisterRoutine(procedimento("CANCELARFATURAMENTO", [](Connection& c, std::vector<Variant>& a) {
        pedido(c, a.at(0));
        registrar(c, a.at(0), "CANCELARFATURAMENTO");
        c.Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE WHERE "
                  "ID_NOTA_FISCAL = :N",
                  {{"N", a.at(0)}});
        return Variant();
    }));
}

} // namespace hostdb
