// DURNA_NFE.PKG_NOTA_FISCAL.GERAR_NFE and DURNA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE: the NF-e rows of a note
// and of its items built again from their origin. This database keeps no rows derived from the origin, so
// the regeneration only checks that the note or item it is asked for exists.
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void RegisterPkgGeracaoNFe(Connection& conn) {
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_NFE.PKG_NOTA_FISCAL.GERAR_NFE", {"P_SEQUENCIAL_NOTA", "P_ORIGEM", "P_REPROCESSAR"},
        [](Connection& c, std::vector<Variant>& args) {
            if (!detail::FirstRow(
                    c, "SELECT 1 FROM DURNA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O",
                    {{"S", args.at(0)}, {"O", args.at(1)}}))
                db::driver::RaiseApplicationError(20001, "Nota de origem não encontrada para gerar a NFe.");
            return Variant();
        }));
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE", {"P_ITEM", "P_ORIGEM", "P_REPROCESSAR"},
        [](Connection&, std::vector<Variant>& args) {
            if (args.at(0).IsNull())
                db::driver::RaiseApplicationError(20002, "Item de origem não informado para gerar a NFe.");
            return Variant();
        }));
}

} // namespace hostdb
