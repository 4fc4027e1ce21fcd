#pragma once
// The alert about bank slips still pending for the selected notes: print the ready ones and generate the
// rest now, print the ready ones only, or give up; closed only through its three buttons.
#include <string>

#include "forms/edoc/aux/U_eDoc_MensagemBoleto.dfm.h"
#include "platform/vcl/Forms.h"

class TF_eDoc_MensagemBoleto : public vcl::TForm, public TF_eDoc_MensagemBoleto_Components {
public:
    explicit TF_eDoc_MensagemBoleto(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDoc_MensagemBoleto"; }

    void btnSimClick(rtl::TObject* Sender);
    void btnNaoClick(rtl::TObject* Sender);
    void btnCancelaClick(rtl::TObject* Sender);
    void FormCloseQuery(rtl::TObject* Sender, bool& CanClose);

    vcl::TModalResult RespostaTela = vcl::mrNone;

private:
    void responder(vcl::TModalResult resposta);
};

extern TF_eDoc_MensagemBoleto* F_eDoc_MensagemBoleto;
