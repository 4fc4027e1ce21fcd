#include "frame/C_Form5.h"

using namespace vcl;

TF_Single_Form5::TF_Single_Form5(rtl::TComponent* AOwner) : TF_Global_Form5(AOwner) {
    SetName("F_Single_Form5");
    BorderStyle = bsSizeable;
    KeyPreview = true;
    B_Sair = NewControl<TSpeedButton>(this, "B_Sair", ToolBar1);
    B_Sair->Caption = "&Sair";
    B_Sair->Hint = "Fechar a tela";
    B_Sair->ShowHint = true;
    PopupMenu3 = NewComponent<TPopupMenu>(this, "PopupMenu3");
    Sair1 = NewItem(this, PopupMenu3->Items, "Sair1", "&Sair", ShortCut(VK_ESCAPE, {}));
    PopupMenu = PopupMenu3;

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
