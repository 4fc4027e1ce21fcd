#pragma once
// The observation viewer of an occurrence: one read-only memo.
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Ocorrencia.dfm.h"
#include "frame/C_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5, public TF_Titulo_Pagar_Ocorrencia_Components {
public:
    explicit TF_Titulo_Pagar_Ocorrencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Ocorrencia"; }

    void FormCreate(rtl::TObject* Sender);
};
