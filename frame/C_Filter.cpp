/*
 * Binds the two buttons and the key handler of a parameter dialog to components read from its form
 * resource. Neither button sets a result, so a descendant that overrides B_OKClick must set
 * ModalResult before the window closes.
 */
#include "frame/C_Filter.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TFilter::TFilter(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TFilter_Components::kResourceName, TFilter_Components::Fields());

    vcl::BindHandlers(*this, {
                                 {"B_OK", &vcl::TSpeedButton::OnClick, &TFilter::B_OKClick},
                                 {"B_Cancela", &vcl::TSpeedButton::OnClick, &TFilter::B_CancelaClick},
                                 {&TFilter::OnKeyPress, &TFilter::FormKeyPress},
                             });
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
