#include "frame/C_Form5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Form5.dfm";
} // namespace

TF_Single_Form5::TF_Single_Form5(rtl::TComponent* AOwner) : TF_Global_Form5(AOwner) {
    ReadFormResource(*this, kResource, {{"B_Sair", B_Sair}, {"PopupMenu3", PopupMenu3}, {"Sair1", Sair1}});

    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

void TF_Single_Form5::B_SairClick(rtl::TObject*) {
    Close();
}

void TF_Single_Form5::Sair1Click(rtl::TObject*) {
    B_Sair->Click();
}

void TF_Single_Form5::FormCreate(rtl::TObject*) {
    if (Application)
        Application->ProcessMessages();
}

void TF_Single_Form5::FormKeyPress(rtl::TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    TrataEnter(*this, Key, {ProximaColuna, Deixa, Deixa, ProximoControle, ProximoControle});
}
