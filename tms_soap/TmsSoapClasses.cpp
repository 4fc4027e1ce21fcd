/*
 * Starts the four contract units in a fixed order and finalizes them in reverse, so the last
 * registered is released first.
 */
#include "tms_soap/TmsSoapClasses.h"

#include "tms_soap/WSCTe.h"
#include "tms_soap/WSCargas.h"
#include "tms_soap/WSMDFe.h"
#include "tms_soap/WSNFe.h"

namespace tms {

void RegisterTmsSoapClasses() {
    RegisterWSCargas();
    RegisterWSNFe();
    RegisterWSCTe();
    RegisterWSMDFe();
}

void ReleaseTmsSoapClasses() {
    FinalizeWSMDFe();
    FinalizeWSCTe();
    FinalizeWSNFe();
    FinalizeWSCargas();
}

} // namespace tms
