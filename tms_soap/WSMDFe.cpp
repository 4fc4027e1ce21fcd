/*
 * Registers the IMDFe unit when its counter allows; finalizing touches only that counter.
 */
#include "tms_soap/WSMDFe.h"

namespace tms {

namespace {
soap::TInitializationCounter wsMDFeCounter;
}

void RegisterWSMDFe() {
    if (wsMDFeCounter.Initialize())
        RegisterUnit(WSMDFeTable());
}

void FinalizeWSMDFe() {
    wsMDFeCounter.Finalize();
}

} // namespace tms
