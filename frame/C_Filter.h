#pragma once
// The parameter dialog of the first family: OK and Cancel on the tool bar.
#include <string>

#include "frame/C_Global_Form.h"
#include "platform/vcl/Buttons.h"

class TFilter : public vcl::TForm {
public:
    explicit TFilter(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TFilter"; }

    vcl::TPanel* Panel_ToolBar;
    vcl::TPanel* Panel_TopToolBar;
    vcl::TToolBar* ToolBar1;
    vcl::TBevel* Bevel_Panel;
    vcl::TSpeedButton* B_OK;
    vcl::TSpeedButton* B_Cancela;

    // Both only close; the dialog then ends cancelled unless a descendant sets another result first.
    virtual void B_OKClick(rtl::TObject* Sender);
    virtual void B_CancelaClick(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
};
