#include "frame/C_Filter.h"

using namespace vcl;

TFilter::TFilter(rtl::TComponent* AOwner) : TForm(AOwner) {
    SetName("Filter");
    Caption = "<Inserir um Título>";
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    KeyPreview = true;
    CriaPainelFerramentas(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = NewControl<TSpeedButton>(this, "B_OK", ToolBar1);
    B_OK->Caption = "&OK";
    B_Cancela = NewControl<TSpeedButton>(this, "B_Cancela", ToolBar1);
    B_Cancela->Caption = "&Cancela";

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
