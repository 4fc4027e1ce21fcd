#include "frame/C_Form.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Form.dfm";
} // namespace

TF_Single_Form::TF_Single_Form(rtl::TComponent* AOwner) : TF_Global_Form(AOwner) {
    ReadFormResource(*this, kResource, {{"B_Sair", B_Sair}, {"PopupMenu3", PopupMenu3}, {"Sair1", Sair1}});

    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

void TF_Single_Form::B_SairClick(rtl::TObject*) {
    Close();
}

void TF_Single_Form::Sair1Click(rtl::TObject*) {
    B_Sair->Click();
}

void TF_Single_Form::FormCreate(rtl::TObject*) {
    if (Application)
        Application->ProcessMessages();
}

void TF_Single_Form::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    TrataEnter(*this, Key,
               {ProximaColuna, ProximoControle, ProximoControle, ProximoControle, ProximoControle});
}
