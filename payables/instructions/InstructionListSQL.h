#pragma once
// The statements of a title's instruction list that are not the list's own queries.
#include <string>

namespace InstructionListSQL {
// The accounts of a supplier (:fornecedor) by their favoured party, for the title's favoured-party lookup.
const std::string& ContasFavorecido();
} // namespace InstructionListSQL
