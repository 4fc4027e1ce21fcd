/*
 * Builds the single dialog on top of TF_Global_Form: the base loads its own resource first, then
 * this one adds its controls and handlers, and both exit paths end in Close.
 */
#include "frame/C_Form.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Single_Form::TF_Single_Form(rtl::TComponent* AOwner) : TF_Global_Form(AOwner) {
    ReadFormResource(*this, TF_Single_Form_Components::kResourceName, TF_Single_Form_Components::Fields());

    vcl::BindHandlers(*this, {
                                 {"B_Sair", &vcl::TSpeedButton::OnClick, &TF_Single_Form::B_SairClick},
                                 {"Sair1", &vcl::TMenuItem::OnClick, &TF_Single_Form::Sair1Click},
                                 {&TF_Single_Form::OnCreate, &TF_Single_Form::FormCreate},
                                 {&TF_Single_Form::OnKeyPress, &TF_Single_Form::FormKeyPress},
                             });
}

void TF_Single_Form::B_SairClick(rtl::TObject*) {
    Close();
}

// Going through the button's Click runs whatever handler the button has at that moment, so the
// menu item follows it.
void TF_Single_Form::Sair1Click(rtl::TObject*) {
    B_Sair->Click();
}

void TF_Single_Form::FormCreate(rtl::TObject*) {
    if (Application)
        Application->ProcessMessages();
}

void TF_Single_Form::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    // The actions are in the order grid, memo, DevExpress grid, other, none; here Enter leaves a
    // memo too.
    TrataEnter(*this, Key,
               {ProximaColuna, ProximoControle, ProximoControle, ProximoControle, ProximoControle});
}
