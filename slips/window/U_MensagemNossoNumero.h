#pragma once
// The warning that an account's range of slip numbers has ended or is about to end.
#include <string>

#include "forms/slips/window/U_MensagemNossoNumero.dfm.h"
#include "frame/C_Form5.h"

class TF_MensagemNossoNumero : public TF_Single_Form5, public TF_MensagemNossoNumero_Components {
public:
    explicit TF_MensagemNossoNumero(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_MensagemNossoNumero"; }
};

extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

// Shows the text in the window, modally; the window is released when it closes.
void ExibirMensagemNossoNumero(const std::string& Mensagem);
