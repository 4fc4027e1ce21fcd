#include "frame/C_PesquisaGlobal5Report.h"
#include "platform/vcl/FormReader.h"

namespace {
constexpr const char* kResource = "frame/C_PesquisaGlobal5Report.dfm";
} // namespace

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(rtl::TComponent* AOwner) : vcl::TForm(AOwner) {
    ReadFormResource(*this, kResource);
}
