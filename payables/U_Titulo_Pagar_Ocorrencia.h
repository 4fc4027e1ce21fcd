#pragma once
// The observation viewer of an occurrence: one read-only memo.
#include <string>

#include "frame/C_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Ocorrencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Ocorrencia"; }

    vcl::TMemo* mObservacao;

    void FormCreate(rtl::TObject* Sender);
};
