#pragma once
// The statements of the NF-e tab's own checks.

namespace NFeSQL {

// The load list's orders still without the buyer's key, and whether its consignment is open (:romaneio).
extern const char* const RomaneioPendenteChave;

} // namespace NFeSQL
