#pragma once
// The route-planning service's contract: routes of a batch by status and date or period, and the removal
// of a batch's orders, all texts. Registered at load; nothing in the module invokes it and no address is
// held for it.
#include "platform/soap/InvokeRegistry.h"

namespace visilog {

// The default namespace of ASP.NET web services.
inline constexpr const char* kNamespace = "http://tempuri.org/";

// VisiLog_Rotas_PRO_WSSoap: getRotas, deletePedidosLote, getRotasPer.
const soap::TIntfMetaData& VisiLog_Rotas_PRO_WSSoapInfo();

void RegisterU_RoterizacaoVisilogWS();
// Lets a later start register it again (the run time drops its entries when it shuts down).
void FinalizeU_RoterizacaoVisilogWS();

} // namespace visilog
