#include "frame/C_Global_Form5.h"

using namespace vcl;

TF_Global_Form5::TF_Global_Form5(rtl::TComponent* AOwner) : TForm(AOwner) {
    SetName("F_Global_Form5");
    Caption = "<Inserir um Título>";
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    CriaPainelFerramentas(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Panel_Separator_1 = NewControl<TPanel>(this, "Panel_Separator_1", this);
    Panel_Separator_1->Align = alTop;
    Panel_Separator_1->Top = Panel_ToolBar->Height();
    Panel_Separator_1->Height = 4;
    Panel_Separator_1->BevelOuter = bvNone;
    Panel_Separator_1->Caption = "";
}
