#include "frame/C_Filter5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Filter5.dfm";
} // namespace

TFilter5::TFilter5(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource,
                     {{"Panel_ToolBar", Panel_ToolBar},
                      {"Panel_TopToolBar", Panel_TopToolBar},
                      {"ToolBar1", ToolBar1},
                      {"Bevel_Panel", Bevel_Panel},
                      {"SpeedButton2", SpeedButton2},
                      {"SpeedButton1", SpeedButton1}});

    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

// Taking the focus away runs the exit checks of the field being typed; one that fails keeps the dialog open.
void TFilter5::SpeedButton2Click(rtl::TObject*) {
    ActiveControl = nullptr;
    ModalResult = mrOk;
}

void TFilter5::SpeedButton1Click(rtl::TObject*) {
    ActiveControl = nullptr;
    ModalResult = mrCancel;
}

void TFilter5::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    TRegraEnter regra{ProximaColuna, ProximoControle, ProximoControle, ProximoControle, Deixa};
    regra.IgnoraErroFoco = true;
    TrataEnter(*this, Key, regra);
}
