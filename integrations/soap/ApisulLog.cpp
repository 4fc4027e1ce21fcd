/*
 * Registers the type table when the counter's Initialize grants it, and hands the release to
 * Finalize.
 */
#include "integrations/soap/ApisulLog.h"

namespace apisul {

namespace {
soap::TInitializationCounter apisulLogCounter;
}

void RegisterApisulLog() {
    if (apisulLogCounter.Initialize())
        tms::RegisterUnit(ApisulLogTable());
}

void FinalizeApisulLog() {
    apisulLogCounter.Finalize();
}

} // namespace apisul
