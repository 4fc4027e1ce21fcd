#pragma once
// The single dialog of the first family: an exit button, Esc to close, Enter to the next control.
#include <string>

#include "forms/frame/C_Form.dfm.h"
#include "frame/C_Global_Form.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

class TF_Single_Form : public TF_Global_Form, public TF_Single_Form_Components {
public:
    explicit TF_Single_Form(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Single_Form"; }

    void B_SairClick(rtl::TObject* Sender);
    void Sair1Click(rtl::TObject* Sender);
    void FormCreate(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
};
