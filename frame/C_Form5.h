#pragma once
// The single dialog of the second family: an exit button, Esc to close, Enter to the next control (memos and
// DevExpress grids keep it).
#include <string>

#include "forms/frame/C_Form5.dfm.h"
#include "frame/C_Global_Form5.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

class TF_Single_Form5 : public TF_Global_Form5, public TF_Single_Form5_Components {
public:
    explicit TF_Single_Form5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Single_Form5"; }

    void B_SairClick(rtl::TObject* Sender);
    void Sair1Click(rtl::TObject* Sender);
    void FormCreate(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
};
