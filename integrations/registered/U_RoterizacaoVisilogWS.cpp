/*
 * Describes the route planner's operations to the SOAP run time. The metadata is built once and
 * shared by reference, and registration passes that same object to each registry call. A counter
 * guards the work, so it is done again only when Initialize answers true.
 */
#include "integrations/registered/U_RoterizacaoVisilogWS.h"

#include <string>

namespace visilog {

namespace {
soap::TInitializationCounter visilogInitCounter;
}

const soap::TIntfMetaData& VisiLog_Rotas_PRO_WSSoapInfo() {
    using soap::ValueTypeOf;
    auto texto = [](const char* nome) { return soap::TIntfParam{nome, ValueTypeOf<std::string>()}; };
    static const soap::TIntfMetaData info{
        "VisiLog_Rotas_PRO_WSSoap",
        "{9077118E-58D1-808B-0617-66BCB229FBDB}",
        {{"getRotas",
          {texto("SeacAut"), texto("Lote"), texto("status"), texto("codRota"), texto("date")},
          ValueTypeOf<std::string>()},
         {"deletePedidosLote",
          {texto("SeacAut"), texto("Lote"), texto("Justificativa")},
          ValueTypeOf<std::string>()},
         {"getRotasPer",
          {texto("SeacAut"), texto("Lote"), texto("status"), texto("codRota"), texto("dateI"),
           texto("dateF")},
          ValueTypeOf<std::string>()}}};
    return info;
}

void RegisterU_RoterizacaoVisilogWS() {
    // The counter is asked before the registry is touched, so a repeated call adds no second
    // entry.
    if (!visilogInitCounter.Initialize())
        return;
    const soap::TIntfMetaData& intf = VisiLog_Rotas_PRO_WSSoapInfo();
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(intf, kNamespace, "utf-8", "", "");
    // The action is the namespace followed by a placeholder for the operation's name, so one entry
    // serves the three operations.
    inv.RegisterDefaultSOAPAction(intf, std::string(kNamespace) + "%operationName%");
    inv.RegisterInvokeOptions(intf, soap::ioDocument);
}

void FinalizeU_RoterizacaoVisilogWS() {
    visilogInitCounter.Finalize();
}

} // namespace visilog
