#pragma once
// The empty base dialog of the second family: the tool-bar panel and a separator below it.
#include <string>

#include "frame/C_Global_Form.h"

class TF_Global_Form5 : public vcl::TForm {
public:
    explicit TF_Global_Form5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Global_Form5"; }

    vcl::TPanel* Panel_ToolBar;
    vcl::TPanel* Panel_TopToolBar;
    vcl::TToolBar* ToolBar1;
    vcl::TBevel* Bevel_Panel;
    vcl::TPanel* Panel_Separator_1;
};
