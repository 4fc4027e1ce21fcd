/*
 * Registers the INFe unit when its counter allows; finalizing touches only that counter.
 */
#include "tms_soap/WSNFe.h"

namespace tms {

namespace {
soap::TInitializationCounter wsNFeCounter;
}

void RegisterWSNFe() {
    if (wsNFeCounter.Initialize())
        RegisterUnit(WSNFeTable());
}

void FinalizeWSNFe() {
    wsNFeCounter.Finalize();
}

} // namespace tms
