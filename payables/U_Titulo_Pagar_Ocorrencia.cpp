#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include "platform/vcl/FormReader.h"

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Titulo_Pagar_Ocorrencia.dfm", {{"mObservacao", mObservacao}});
    OnCreate = std::bind_front(&TF_Titulo_Pagar_Ocorrencia::FormCreate, this);
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(rtl::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    mObservacao->Lines->Clear();
}
