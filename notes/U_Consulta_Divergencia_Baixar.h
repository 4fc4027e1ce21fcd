#pragma once
// The justification asked for when a note's purchase divergence is closed.
#include <string>

#include "forms/notes/U_Consulta_Divergencia_Baixar.dfm.h"
#include "frame/C_Filter.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TF_Consulta_Divergencia_Baixar : public TFilter, public TF_Consulta_Divergencia_Baixar_Components {
public:
    explicit TF_Consulta_Divergencia_Baixar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Consulta_Divergencia_Baixar"; }

    void B_OKClick(rtl::TObject* Sender) override;
    void B_CancelaClick(rtl::TObject* Sender) override;
};

extern TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar;
