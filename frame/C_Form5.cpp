/*
 * Builds the second family's single dialog in two steps, base resource first and own controls
 * after, then binds the exit and keyboard handlers by component name, which needs the controls
 * loaded.
 */
#include "frame/C_Form5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Single_Form5::TF_Single_Form5(rtl::TComponent* AOwner) : TF_Global_Form5(AOwner) {
    ReadFormResource(*this, TF_Single_Form5_Components::kResourceName, TF_Single_Form5_Components::Fields());

    vcl::BindHandlers(*this, {
                                 {"B_Sair", &vcl::TSpeedButton::OnClick, &TF_Single_Form5::B_SairClick},
                                 {"Sair1", &vcl::TMenuItem::OnClick, &TF_Single_Form5::Sair1Click},
                                 {&TF_Single_Form5::OnCreate, &TF_Single_Form5::FormCreate},
                                 {&TF_Single_Form5::OnKeyPress, &TF_Single_Form5::FormKeyPress},
                             });
}

void TF_Single_Form5::B_SairClick(rtl::TObject*) {
    Close();
}

void TF_Single_Form5::Sair1Click(rtl::TObject*) {
    B_Sair->Click();
}

void TF_Single_Form5::FormCreate(rtl::TObject*) {
    // Handles messages already waiting before creation goes on; without an application object
    // there is nothing to pump.
    if (Application)
        Application->ProcessMessages();
}

void TF_Single_Form5::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    // The two Deixa entries are for memos and DevExpress grids, so Enter still reaches them.
    TrataEnter(*this, Key, {ProximaColuna, Deixa, Deixa, ProximoControle, ProximoControle});
}
