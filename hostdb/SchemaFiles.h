#pragma once
// The schema files compiled into the binary, in the order they are applied.
#include <string_view>
#include <vector>

namespace hostdb {

struct SchemaFile {
    std::string_view name; // "DURNA.sql"
    std::string_view text;
};

const std::vector<SchemaFile>& SchemaFiles();

} // namespace hostdb
