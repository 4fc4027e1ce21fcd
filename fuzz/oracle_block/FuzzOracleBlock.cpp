// Arbitrary text inside BEGIN ... END; (or after DECLARE): parsed and run by the block
// interpreter, never a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzDb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte picks the frame, so that statements, declarations and handlers all get tried.
    switch (data[0] % 3) {
    case 0:
        fuzzdb::Run("BEGIN\n" + body + "\nEND;");
        break;
    case 1:
        fuzzdb::Run("DECLARE\n" + body + "\nEND;");
        break;
    default:
        fuzzdb::Run("BEGIN\n" + body + "\nEXCEPTION WHEN OTHERS THEN NULL;\nEND;");
        break;
    }
    return 0;
}
