#include "frame/C_Filter.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Filter.dfm";
} // namespace

TFilter::TFilter(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource,
                     {{"Panel_ToolBar", Panel_ToolBar},
                      {"Panel_TopToolBar", Panel_TopToolBar},
                      {"ToolBar1", ToolBar1},
                      {"Bevel_Panel", Bevel_Panel},
                      {"B_OK", B_OK},
                      {"B_Cancela", B_Cancela}});

    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

void TFilter::B_OKClick(rtl::TObject*) {
    Close();
}

void TFilter::B_CancelaClick(rtl::TObject*) {
    Close();
}

void TFilter::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    TrataEnter(*this, Key, {ProximaColuna, Deixa, ProximoControle, ProximoControle, ProximoControle});
}
