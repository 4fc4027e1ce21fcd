/*
 * Builds the reprint question for freight letters: the constructor loads the form, puts the
 * letters' numbers into the message and gives both buttons a modal result, through which the
 * caller learns the answer.
 */
#include "edoc/cte/U_ReimpressaoCartaFrete.h"

#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

TF_ReimpressaoCartaFrete::TF_ReimpressaoCartaFrete(rtl::TComponent* AOwner, const std::string& numeros)
    : TForm(AOwner) {
    vcl::ReadFormResource(*this, TF_ReimpressaoCartaFrete_Components::kResourceName,
                          TF_ReimpressaoCartaFrete_Components::Fields());
    lblMensagem->Caption = textoReimpressaoCartaFrete(numeros);
    btnSim->ModalResult = vcl::mrYes;
    btnNao->ModalResult = vcl::mrNo;
}

std::string textoReimpressaoCartaFrete(const std::string& numeros) {
    return "Carta Frete  Nº [" + numeros + "] já impressa.\rDeseja reimprimir?";
}
