// Arbitrary text as a form resource: it parses or fails with an error; what parses writes back to a text
// that parses to the same tree, and reads into a form or fails with an error. Never a crash, a hang or a
// sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

namespace {

class TF_Fuzz : public vcl::TForm {
public:
    using vcl::TForm::TForm;
    std::string ClassName() const override { return "TF_Fuzz"; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024)
        return 0;
    vcl::RegisterVclClasses();
    const std::string text(reinterpret_cast<const char*>(data), size);
    vcl::TResObject tree;
    try {
        tree = vcl::ParseFormResource(text, "fuzz.dfm");
    } catch (const vcl::EFormResourceError&) {
        return 0;
    }
    const std::string written = vcl::WriteFormResource(tree);
    if (!(vcl::ParseFormResource(written, "written.dfm") == tree))
        std::abort();
    // The project's resources name their own form classes; read the tree into one form class.
    tree.ClassName = "TF_Fuzz";
    rtl::TComponent owner(nullptr);
    auto* form = rtl::NewOwned<TF_Fuzz>(&owner);
    try {
        vcl::ReadFormResourceText(*form, vcl::WriteFormResource(tree), "fuzz.dfm");
    } catch (const rtl::Exception&) {
    }
    return 0;
}
