// DURNA_VEN.PKG_ITEM_PEDIDO_LOTE (what an order item has shipped, recomputed from its boxes) and
// DURNA_MAT.COMPOSICAO_VIRTUAL (a material whose composition is kept outside the product).
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// The item's shipped quantity and weight are the sum of its boxes; it is shipped while it has one.
void AtualizaItemPedidoLote(Connection& conn, const Variant& item) {
    conn.Execute("UPDATE DURNA_VEN.ITEM_PEDIDO SET"
                 " QUANTIDADE_EXPEDIDA = (SELECT NVL(SUM(L.QUANTIDADE), 0) FROM DURNA_VEN.ITEM_PEDIDO_LOTE L"
                 " WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I),"
                 " PESO_EXPEDIDO = (SELECT NVL(SUM(L.PESO), 0) FROM DURNA_VEN.ITEM_PEDIDO_LOTE L"
                 " WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I),"
                 " EXPEDIDO = (SELECT DECODE(COUNT(1), 0, 0, 1) FROM DURNA_VEN.ITEM_PEDIDO_LOTE L"
                 " WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)"
                 " WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
                 {{"I", item}});
}

} // namespace

void RegisterPkgItemPedidoLote(Connection& conn) {
    conn.RegisterRoutine(detail::Procedure("DURNA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO",
                                           {"P_SEQUENCIAL_ITEM_PEDIDO"},
                                           [](Connection& c, std::vector<Variant>& args) {
                                               AtualizaItemPedidoLote(c, args.at(0));
                                               return Variant();
                                           }));
    // After a box moved: the item it now belongs to.
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO", {"P_ID_ITEM_PEDIDO_LOTE"},
        [](Connection& c, std::vector<Variant>& args) {
            const Variant item =
                detail::FirstValue(c,
                                   "SELECT SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO_LOTE WHERE "
                                   "ID_ITEM_PEDIDO_LOTE = :ID",
                                   {{"ID", args.at(0)}});
            if (!item.IsNull())
                AtualizaItemPedidoLote(c, item);
            return Variant();
        }));
    conn.RegisterRoutine(detail::Function(
        "DURNA_MAT.COMPOSICAO_VIRTUAL", {"P_CODIGO_MATERIAL"}, "NUMBER",
        [](Connection& c, std::vector<Variant>& args) {
            return Variant(detail::FirstInteger(c,
                                                "SELECT COUNT(1) FROM DURNA_MAT.MATERIAL_COMPOSICAO_VIRTUAL"
                                                " WHERE CODIGO_MATERIAL = :M",
                                                {{"M", args.at(0)}}) > 0
                               ? 1
                               : 0);
        }));
}

} // namespace hostdb
