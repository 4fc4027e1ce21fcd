#pragma once
// The unit of the port type IMDFe: its types and proxy (generated from the contract tables) and its
// registration at load.
#include "tms_soap/IMDFe.h"

namespace tms {

// Registers IMDFe and every type that it reaches, once whatever the number of calls.
void RegisterWSMDFe();
// Undoes nothing: the registries drop their entries when the SOAP run time shuts down.
void FinalizeWSMDFe();

} // namespace tms
