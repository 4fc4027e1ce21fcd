#pragma once
// The parameter dialog of the second family: OK and Cancel end the dialog after the focused field's checks.
#include <string>

#include "forms/frame/C_Filter5.dfm.h"
#include "frame/C_Global_Form.h"
#include "platform/vcl/Buttons.h"

class TFilter5 : public vcl::TForm, public TFilter5_Components {
public:
    explicit TFilter5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TFilter5"; }

    virtual void SpeedButton2Click(rtl::TObject* Sender);
    virtual void SpeedButton1Click(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
};
