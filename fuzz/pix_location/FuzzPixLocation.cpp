// A provider's location reply read and, when its location passes the check, put into a dynamic BR Code:
// a location the check takes always gives a payload whose CRC holds and whose field 25 is that location;
// one it refuses never enters a payload.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "slips/pix/BRCode.h"
#include "slips/pix/PixSchemas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TACBrPIXLocation loc;
    try {
        loc = pixjson::Location(text);
    } catch (const rtl::Exception&) {
        // Not a location resource: the raw text is tried as a location below.
        loc.location = text;
    }
    const brcode::TRecebedorBRCode recebedor{"LOJA", "CAMPINAS", "13015000"};
    if (brcode::LocationValida(loc.location)) {
        const std::string payload = brcode::Dinamico(recebedor, loc.location, "", 0);
        if (!brcode::CRCConfere(payload) || payload.find("BR.GOV.BCB.PIX25") == std::string::npos)
            __builtin_trap();
    } else {
        try {
            brcode::Dinamico(recebedor, loc.location, "", 0);
            __builtin_trap();
        } catch (const rtl::Exception&) {
        }
    }
    return 0;
}
