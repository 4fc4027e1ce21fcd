#include "slips/window/SlipWindowClasses.h"

#include "frame/U_JanelaNotasEntrada.h"
#include "slips/window/U_EdocImpressaoBoleto.h"
#include "slips/window/U_MensagemNossoNumero.h"

void RegisterSlipWindowForms(); // generated from the slip window's .dfm files

void RegisterSlipWindowClasses() {
    RegisterSlipWindowForms();
    // The range warning also opens on its own (notas-host --form), to be looked at.
    RegistraJanela("TF_MensagemNossoNumero", F_MensagemNossoNumero);
    RegistraImpressaoBoleto();
}
