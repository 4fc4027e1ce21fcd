#pragma once
// The unit of the port type ICargas: its types and proxy (generated from the contract tables) and its
// registration at load.
#include "tms_soap/ICargas.h"

namespace tms {

// Registers ICargas and every type that it reaches, once whatever the number of calls.
void RegisterWSCargas();
// Undoes nothing: the registries drop their entries when the SOAP run time shuts down.
void FinalizeWSCargas();

} // namespace tms
