#pragma once
// The SQL files compiled into the binary: the schema, in the order it is
// applied, and the demonstration database's reference rows.
#include <string_view>
#include <vector>

namespace hostdb {

struct SchemaFile {
    std::string_view name; // "DURNA.sql"
    std::string_view text;
};

const std::vector<SchemaFile>& SchemaFiles();
const std::vector<SchemaFile>& ReferenceFiles();

} // namespace hostdb
