// Arbitrary text as a statement: translated, run when it translates, never a
// crash, a hang or a sanitizer report. Errors are the expected answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzDb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    fuzzdb::Run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
