// A criterion as a person types it into a filter form: parsed against the query's fields and
// written again, or refused with ECriterioInvalido / EDataInvalida. What it writes must read back
// to itself, so that nothing typed survives as structure the parser did not make.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/SqlRewrite.h"

namespace {

const std::vector<SqlRewrite::TFieldInfo> kFields = {{"NOME", SqlRewrite::TFieldKind::Text},
                                                     {"DATA_EMISSAO", SqlRewrite::TFieldKind::Date},
                                                     {"VALOR_TOTAL", SqlRewrite::TFieldKind::Other},
                                                     {"CODIGO", SqlRewrite::TFieldKind::Other}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string written = SqlRewrite::ParseCriterion(text, kFields);
        if (SqlRewrite::ParseCriterion(written, kFields) != written)
            std::abort(); // the parser's own text must read back unchanged
    } catch (const rtl::Exception&) {
    }
    for (const auto& field : kFields) {
        try {
            (void)SqlRewrite::FormatValue(text, field.Kind, field.Name);
        } catch (const rtl::Exception&) {
        }
    }
    return 0;
}
