/*
 * Registers the ICTe unit when its counter allows; finalizing touches only that counter.
 */
#include "tms_soap/WSCTe.h"

namespace tms {

namespace {
soap::TInitializationCounter wsCTeCounter;
}

void RegisterWSCTe() {
    if (wsCTeCounter.Initialize())
        RegisterUnit(WSCTeTable());
}

void FinalizeWSCTe() {
    wsCTeCounter.Finalize();
}

} // namespace tms
