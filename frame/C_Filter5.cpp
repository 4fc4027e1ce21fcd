/*
 * Connects a parameter dialog's two buttons and key handler to the components of its form
 * resource. Each button first drops the focus and then sets ModalResult, which is what ends the
 * dialog.
 */
#include "frame/C_Filter5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TFilter5::TFilter5(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TFilter5_Components::kResourceName, TFilter5_Components::Fields());

    vcl::BindHandlers(*this, {
                                 {"SpeedButton2", &vcl::TSpeedButton::OnClick, &TFilter5::SpeedButton2Click},
                                 {"SpeedButton1", &vcl::TSpeedButton::OnClick, &TFilter5::SpeedButton1Click},
                                 {&TFilter5::OnKeyPress, &TFilter5::FormKeyPress},
                             });
}

// Taking the focus away runs the exit checks of the field being typed; one that fails keeps the dialog open.
void TFilter5::SpeedButton2Click(rtl::TObject*) {
    ActiveControl = nullptr;
    ModalResult = mrOk;
}

void TFilter5::SpeedButton1Click(rtl::TObject*) {
    // Cancel drops the focus too, so a field whose exit check throws holds the dialog open here as
    // well, because ModalResult is not reached.
    ActiveControl = nullptr;
    ModalResult = mrCancel;
}

void TFilter5::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    TRegraEnter regra{ProximaColuna, ProximoControle, ProximoControle, ProximoControle, Deixa};
    regra.IgnoraErroFoco = true;
    TrataEnter(*this, Key, regra);
}
