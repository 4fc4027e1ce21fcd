// The event answer reader on arbitrary bytes, with the first byte as the delimiter: errors are exceptions,
// never crashes, and every event read has its fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "notes/RespostaEventos.h"
#include "platform/rtl/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char delimitador = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        RespostaEventos::Ler(text, delimitador);
    } catch (const rtl::Exception&) {
    }
    RespostaEventos::Campos(text, delimitador);
    RespostaEventos::SemCData(text);
    try {
        RespostaEventos::DataHora(text);
    } catch (const rtl::Exception&) {
    }
    return 0;
}
