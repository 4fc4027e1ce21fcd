#pragma once
// The unit of the port type ICTe: its types and proxy (generated from the contract tables) and its
// registration at load.
#include "tms_soap/ICTe.h"

namespace tms {

// Registers ICTe and every type that it reaches, once whatever the number of calls.
void RegisterWSCTe();
// Undoes nothing: the registries drop their entries when the SOAP run time shuts down.
void FinalizeWSCTe();

} // namespace tms
