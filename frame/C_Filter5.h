#pragma once
// The parameter dialog of the second family: OK and Cancel end the dialog after the focused field's checks.
#include <string>

#include "frame/C_Global_Form.h"
#include "platform/vcl/Buttons.h"

class TFilter5 : public vcl::TForm {
public:
    explicit TFilter5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TFilter5"; }

    vcl::TPanel* Panel_ToolBar;
    vcl::TPanel* Panel_TopToolBar;
    vcl::TToolBar* ToolBar1;
    vcl::TBevel* Bevel_Panel;
    vcl::TSpeedButton* SpeedButton2; // OK
    vcl::TSpeedButton* SpeedButton1; // Cancel

    virtual void SpeedButton2Click(rtl::TObject* Sender);
    virtual void SpeedButton1Click(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
};
