#include "payables/title/U_Titulo_Pagar_Ocorrencia.h"

#include "platform/vcl/FormReader.h"

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    vcl::ReadFormResource(*this, "payables/title/U_Titulo_Pagar_Ocorrencia.dfm",
                          TF_Titulo_Pagar_Ocorrencia_Components::Fields());
    vcl::BindHandlers(*this,
                      {
                          {&TF_Titulo_Pagar_Ocorrencia::OnCreate, &TF_Titulo_Pagar_Ocorrencia::FormCreate},
                      });
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(rtl::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    mObservacao->Lines->Clear();
}
