#include "frame/C_Global_Form.h"

#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

using namespace vcl;

void CriaPainelFerramentas(TForm* form, TPanel*& Panel_ToolBar, TPanel*& Panel_TopToolBar,
                           TToolBar*& ToolBar1, TBevel*& Bevel_Panel) {
    Panel_ToolBar = NewControl<TPanel>(form, "Panel_ToolBar", form);
    Panel_ToolBar->Align = alTop;
    Panel_ToolBar->Height = 44;
    Panel_ToolBar->Color = clWhite;
    Panel_ToolBar->BevelOuter = bvNone;
    Panel_ToolBar->Caption = "";
    Panel_TopToolBar = NewControl<TPanel>(form, "Panel_TopToolBar", Panel_ToolBar);
    Panel_TopToolBar->Align = alClient;
    Panel_TopToolBar->BevelOuter = bvNone;
    Panel_TopToolBar->Color = clWhite;
    Panel_TopToolBar->Caption = "";
    ToolBar1 = NewControl<TToolBar>(form, "ToolBar1", Panel_TopToolBar);
    ToolBar1->Align = alClient;
    ToolBar1->ShowCaptions = true;
    ToolBar1->Flat = true;
    Bevel_Panel = NewControl<TBevel>(form, "Bevel_Panel", Panel_ToolBar);
    Bevel_Panel->Align = alBottom;
    Bevel_Panel->Height = 2;
    Bevel_Panel->Shape = bsBottomLine;
}

TF_Global_Form::TF_Global_Form(rtl::TComponent* AOwner) : TForm(AOwner) {
    SetName("F_Global_Form");
    Caption = "<Inserir um Título>";
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    CriaPainelFerramentas(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
}

void TF_Global_Form::B_SairClick(rtl::TObject*) {
    Close();
}

namespace {

void ProximaColuna(TDBGrid& grid) {
    const int count = grid.ColumnCount();
    if (count == 0)
        return;
    grid.SelectedIndex = grid.SelectedIndex() + 1 < count ? grid.SelectedIndex() + 1 : 0;
}

} // namespace

void TrataEnter(TCustomForm& form, char32_t& Key, const TRegraEnter& regra) {
    if (Key != U'\r')
        return;
    TWinControl* focused = form.ActiveControl();
    TAcaoEnter acao = regra.Outro;
    if (!focused)
        acao = regra.Nenhum;
    else if (dynamic_cast<TDBGrid*>(focused))
        acao = regra.Grade;
    else if (dynamic_cast<TCustomMemo*>(focused))
        acao = regra.Memo;
    else if (dynamic_cast<TcxGridSite*>(focused))
        acao = regra.CxGrid;

    switch (acao) {
    case TAcaoEnter::Deixa:
        return;
    case TAcaoEnter::ProximaColuna:
        if (auto* grid = dynamic_cast<TDBGrid*>(focused))
            ProximaColuna(*grid);
        return;
    case TAcaoEnter::ProximoControle:
        Key = 0;
        if (regra.IgnoraErroFoco) {
            try {
                form.SelectNext(focused, true, true);
            } catch (const rtl::Exception&) {
            }
        } else {
            form.SelectNext(focused, true, true);
        }
        return;
    }
}
