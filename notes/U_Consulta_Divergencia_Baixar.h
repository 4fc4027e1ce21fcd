#pragma once
// The justification asked for when a note's purchase divergence is closed.
#include <string>

#include "frame/C_Filter.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TF_Consulta_Divergencia_Baixar : public TFilter {
public:
    explicit TF_Consulta_Divergencia_Baixar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Consulta_Divergencia_Baixar"; }

    vcl::TMemo* Memo1;
    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* Cancela1;

    void B_OKClick(rtl::TObject* Sender) override;
    void B_CancelaClick(rtl::TObject* Sender) override;
};

extern TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar;
