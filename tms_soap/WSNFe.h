#pragma once
// The unit of the port type INFe: its types and proxy (generated from the contract tables) and its
// registration at load.
#include "tms_soap/INFe.h"

namespace tms {

// Registers INFe and every type that it reaches, once whatever the number of calls.
void RegisterWSNFe();
// Undoes nothing: the registries drop their entries when the SOAP run time shuts down.
void FinalizeWSNFe();

} // namespace tms
