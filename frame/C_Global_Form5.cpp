#include "frame/C_Global_Form5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Global_Form5.dfm";
} // namespace

TF_Global_Form5::TF_Global_Form5(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource, TF_Global_Form5_Components::Fields());
}
