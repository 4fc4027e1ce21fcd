#pragma once
// The schema files of a new database as one script. The engine reads its whole schema again after every
// column a table gains later (over a thousand such columns, each its own ALTER TABLE ... ADD), so the
// columns added to a table the same script created go into its CREATE TABLE instead. The tables come out
// as the files leave them, with their columns in the same order.
#include <optional>
#include <string>
#include <vector>

#include "hostdb/SchemaFiles.h"

namespace hostdb {

// The files' statements, in order, with the folded ALTER TABLE statements left out; nothing when a file
// holds a block, which the script cannot carry.
std::optional<std::string> SchemaBatch(const std::vector<SchemaFile>& files);

} // namespace hostdb
