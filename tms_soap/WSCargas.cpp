/*
 * Registers the ICargas unit when its counter allows; finalizing touches only that counter.
 */
#include "tms_soap/WSCargas.h"

namespace tms {

namespace {
soap::TInitializationCounter wsCargasCounter;
}

void RegisterWSCargas() {
    if (wsCargasCounter.Initialize())
        RegisterUnit(WSCargasTable());
}

void FinalizeWSCargas() {
    wsCargasCounter.Finalize();
}

} // namespace tms
