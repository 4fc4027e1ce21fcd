#include "frame/C_Global_Form5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Global_Form5.dfm";
} // namespace

TF_Global_Form5::TF_Global_Form5(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource,
                     {{"Panel_ToolBar", Panel_ToolBar},
                      {"Panel_TopToolBar", Panel_TopToolBar},
                      {"ToolBar1", ToolBar1},
                      {"Bevel_Panel", Bevel_Panel},
                      {"Panel_Separator_1", Panel_Separator_1}});
}
