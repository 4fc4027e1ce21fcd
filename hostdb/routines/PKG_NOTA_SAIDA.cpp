// DURNA_VEN.PKG_NOTA_SAIDA: undoing the invoicing of an order of a load list. The order's outgoing notes
// are removed and the order is invoiced no more; its NF-e rows stay as they are, so a typed NF-e can be
// invoiced again and an authorised one keeps its history.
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

void DesfazerFaturamento(Connection& conn, const Variant& romaneio, const Variant& pedido) {
    if (!detail::FirstRow(
            conn, "SELECT 1 FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ROMANEIO = :R",
            {{"P", pedido}, {"R", romaneio}}))
        db::driver::RaiseApplicationError(20001, "O pedido não pertence ao romaneio informado.");
    // A note the tax authority is still processing cannot lose its outgoing note.
    if (detail::FirstRow(conn,
                         "SELECT 1 FROM DURNA_MAT.NOTA_SAIDA NS"
                         " JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
                         " WHERE NS.SEQUENCIAL_PEDIDO = :P AND NF.SITUACAO = 'P'",
                         {{"P", pedido}}))
        db::driver::RaiseApplicationError(
            20002, "A nota fiscal do pedido está em processamento. Resolva a nota antes.");
    conn.Execute("DELETE FROM DURNA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
    conn.Execute("UPDATE DURNA_VEN.PEDIDO SET DATA_FATURAMENTO = NULL WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", pedido}});
}

} // namespace

void RegisterPkgNotaSaida(Connection& conn) {
    Routine desfazer;
    desfazer.name = "DURNA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO";
    desfazer.kind = RoutineKind::Procedure;
    desfazer.params = {{"SEQ_ROMANEIO", ParamMode::In, false, {}},
                       {"SEQUENCIAL_PEDIDO", ParamMode::In, false, {}}};
    desfazer.body = [](Connection& c, std::vector<Variant>& args) {
        DesfazerFaturamento(c, args.at(0), args.at(1));
        return Variant();
    };
    conn.RegisterRoutine(std::move(desfazer));
}

} // namespace hostdb
