#include "hostdb/ReferenceData.h"

#include <string>

#include "hostdb/SchemaFiles.h"
#include "hostdb/Texts.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

void ApplyReferenceFile(db::driver::Connection& conn, std::string_view name) {
    for (const SchemaFile& file : ReferenceFiles())
        if (file.name == name) {
            conn.ExecuteScript(std::string(file.text));
            return;
        }
    throw rtl::Exception(texts::NoReferenceFile(std::string(name)));
}

} // namespace hostdb
