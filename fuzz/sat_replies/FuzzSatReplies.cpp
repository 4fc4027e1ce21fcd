// The SAT client's reply readers on arbitrary bytes, the first byte taken as the field delimiter: a reply
// that is not one raises rtl::Exception, never anything else, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edoc/aux/SATRegras.h"
#include "platform/rtl/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string delimitador(1, static_cast<char>(data[0]));
    const std::string retorno(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        VerificarExcecaoSAT(retorno, delimitador);
    } catch (const rtl::Exception&) {
    }
    try {
        CamposSAT(retorno, delimitador);
    } catch (const rtl::Exception&) {
    }
    try {
        LerConsultaSAT(retorno, delimitador);
    } catch (const rtl::Exception&) {
    }
    DepoisDoCampoSAT(retorno, delimitador, 2);
    DepoisDoCampoSAT(retorno, delimitador, 3);
    return 0;
}
