// The PIX resource readers and the BR Code check on arbitrary bytes: a reply that is no resource raises
// rtl::Exception, never anything else, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "slips/pix/BRCode.h"
#include "slips/pix/PixSchemas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        pixjson::Location(text);
    } catch (const rtl::Exception&) {
    }
    try {
        pixjson::CobCompleta(text);
    } catch (const rtl::Exception&) {
    }
    try {
        pixjson::Problema(text);
    } catch (const rtl::Exception&) {
    }
    try {
        pixjson::LerValor(text);
    } catch (const rtl::Exception&) {
    }
    brcode::CRCConfere(text);
    return 0;
}
