/*
 * Holds the ordered table of the module's subsystems and passes it to Start. Each row written here
 * pairs a name with a function that registers and, where there is something to undo, one that
 * releases; nullptr means there is no release step. The platform supplies its own row through
 * Platform(). Because lower layers come first, a new subsystem belongs after the rows it builds
 * on.
 */
#include "startup/StartUp.h"

#include "edoc/aux/EdocAuxClasses.h"
#include "edoc/window/EdocClasses.h"
#include "frame/FrameClasses.h"
#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/monitoring/MonitoringClasses.h"
#include "integrations/registered/RegisteredClasses.h"
#include "integrations/soap/SoapIntegrationClasses.h"
#include "integrations/webhooks/Webhooks_API_Reclassificacao.h"
#include "notes/NotesClasses.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "payables/title/PayablesClasses.h"
#include "slips/gbCobranca.h"
#include "slips/gbTituloPix.h"
#include "slips/output/SlipOutputClasses.h"
#include "slips/service/SlipServiceClasses.h"
#include "slips/window/SlipWindowClasses.h"
#include "tms_soap/TmsSoapClasses.h"

namespace startup {

// The list is built on the first call, not during static initialisation, so it does not depend on
// the order in which source files initialise their globals. The language guarantees a single
// construction even when threads call at once.
const std::vector<TSubsystem>& Subsystems() {
    // One line per layer or subsystem, lowest first: what it registers (classes, form
    // resources) or creates, and what it releases.
    static const std::vector<TSubsystem> list = {
        Platform(),
        {"frame", RegisterFrameClasses, nullptr},
        {"payables", RegisterPayablesClasses, nullptr},
        {"notes", RegisterNotesClasses, nullptr},
        {"notes/items", RegisterItemsClasses, nullptr},
        {"edoc", RegisterEdocClasses, nullptr},
        {"edoc/aux", RegisterEdocAuxClasses, ReleaseEdocAuxClasses},
        {"slips", RegisterSlips, nullptr},
        {"slips/pix", RegisterSlipsPix, nullptr},
        {"slips/output", RegisterSlipOutput, nullptr},
        {"slips/window", RegisterSlipWindowClasses, nullptr},
        {"slips/service", RegisterSlipServiceClasses, ReleaseSlipServiceClasses},
        {"integrations/webhooks", RegisterWebhooksClasses, ReleaseWebhooksClasses},
        {"integrations/checkout", RegisterCheckoutClasses, ReleaseCheckoutClasses},
        {"integrations/registered", RegisterRegisteredContracts, ReleaseRegisteredContracts},
        {"integrations/monitoring", RegisterMonitoringClasses, nullptr},
        {"tms_soap", tms::RegisterTmsSoapClasses, tms::ReleaseTmsSoapClasses},
        {"integrations/soap", RegisterSoapIntegrationClasses, ReleaseSoapIntegrationClasses},
    };
    // Callers share this one vector, so the reference stays valid for the rest of the program's
    // normal run.
    return list;
}

void StartUp() {
    Start(Subsystems());
}

} // namespace startup
