// DURNA_FIN.PKG_TITULO_RECEBER and DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE: a receivable's open value on a day,
// and the purchase orders an incoming note delivered, as one text.
#include <cmath>
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

void RegisterPkgTituloReceber(Connection& conn) {
    Routine aberto;
    aberto.name = "DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO";
    aberto.resultType = "NUMBER";
    aberto.params = {{"P_TITULO", ParamMode::In, false, {}}, {"P_DATA", ParamMode::In, true, Variant()}};
    // The value less what was received up to the day (today without one); never below 0.
    aberto.body = [](Connection& c, std::vector<Variant>& a) {
        auto r =
            detail::FirstRow(c,
                             "SELECT T.VALOR - NVL((SELECT SUM(R.VALOR) FROM DURNA_FIN.RECEBIMENTO_TITULO R"
                             " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                             " AND TRUNC(R.DATA) <= TRUNC(NVL(:D, SYSDATE))), 0)"
                             " FROM DURNA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T",
                             {{"T", a.at(0)}, {"D", a.at(1)}});
        if (!r || (*r)[0].IsNull())
            return Variant();
        return Variant(std::max(0.0, std::round((*r)[0].AsFloat(0) * 100) / 100));
    };
    conn.RegisterRoutine(aberto);

    Routine ordens;
    ordens.name = "DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA";
    ordens.resultType = "VARCHAR2";
    ordens.params = {{"P_NOTA", ParamMode::In, false, {}}};
    ordens.body = [](Connection& c, std::vector<Variant>& a) {
        auto stmt = c.Prepare(
            "SELECT NUMERO_ORDEM_COMPRA || '/' || ANO_ORDEM_COMPRA FROM DURNA_MAT.ORDEM_COMPRA_ENTREGUE"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA");
        stmt->Bind("N", a.at(0));
        std::string texto;
        while (stmt->Step())
            texto += (texto.empty() ? "" : ", ") + stmt->Value(0).AsString();
        return texto.empty() ? Variant() : Variant(texto);
    };
    conn.RegisterRoutine(ordens);
}

} // namespace hostdb
