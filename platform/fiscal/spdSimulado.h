#pragma once
// A stand-in for the tax authority behind the MDF-e component, for walks through the host: the MDF-e
// calls answer as the authority would (every send authorised, events registered with 135, a consult telling
// what the earlier calls did), the DAMDFE exported or printed (through the print service) as one page naming
// the manifest, and each call is appended to a record file as one line. The other components
// are those of this build. Chosen by the environment variable NOTAS_FISCAL_SIMULADO (the record file);
// nothing here reaches a network or a real authority.
#include <string>

#include "platform/fiscal/spdComponentes.h"

namespace fiscal {

// The stand-in provider recording into `registro`, delegating the other components to `proprio`.
TFornecedorFiscal& FornecedorSimulado(const std::string& registro, TFornecedorFiscal& proprio);

} // namespace fiscal
