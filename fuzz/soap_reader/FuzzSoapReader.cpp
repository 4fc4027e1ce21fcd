// The SOAP reader on arbitrary bytes: the first byte picks the operation whose answer they are read as
// (or a bare record); errors are the run time's exceptions, never crashes, and whatever was read can be
// written again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "tests/platform/soap/Fixture.h"

namespace {

template <class R>
void ReadAnswer(const std::string& xml, const char* method, const soap::TSoapLimits& limits) {
    std::unique_ptr<R> result;
    soap::ReadResponse(xml, fixture::IFixtureInfo(), method, &result, limits);
    if (result)
        soap::WriteRecord(*result, R::ClassInfo(), "R");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (soap::StartUp(), fixture::RegisterFixture(), true);
    (void)registered;
    if (size == 0)
        return 0;
    const std::string xml(reinterpret_cast<const char*>(data) + 1, size - 1);
    soap::TSoapLimits limits;
    limits.MaxBytes = 1 << 20;
    limits.MaxBase64Bytes = 1 << 16;
    try {
        switch (data[0] % 4) {
        case 0:
            ReadAnswer<fixture::RetornoOfRegistro>(xml, "Gravar", limits);
            break;
        case 1:
            ReadAnswer<fixture::RetornoOfArrayOfItem>(xml, "Listar", limits);
            break;
        case 2:
            ReadAnswer<fixture::RetornoOfint>(xml, "Ping", limits);
            break;
        default: {
            auto r = soap::ReadRecord(xml, fixture::Registro2::ClassInfo(), limits);
            soap::WriteRecord(*r, fixture::Registro2::ClassInfo(), "R");
        }
        }
    } catch (const soap::ESOAPError&) {
    }
    return 0;
}
