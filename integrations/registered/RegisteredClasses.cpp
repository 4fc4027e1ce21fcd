/*
 * Registers the two SOAP contracts, card service first, and finalizes them in the reverse order.
 */
#include "integrations/registered/RegisteredClasses.h"

#include "integrations/registered/U_RoterizacaoVisilogWS.h"
#include "integrations/registered/WS_PamCard.h"

void RegisterRegisteredContracts() {
    pamcard::RegisterWS_PamCard();
    visilog::RegisterU_RoterizacaoVisilogWS();
}

void ReleaseRegisteredContracts() {
    visilog::FinalizeU_RoterizacaoVisilogWS();
    pamcard::FinalizeWS_PamCard();
}
