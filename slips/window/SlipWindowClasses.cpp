#include "slips/window/SlipWindowClasses.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "slips/window/U_EdocImpressaoBoleto.h"
#include "slips/window/U_GeracaoBoletosSessao.h"
#include "slips/window/U_MensagemNossoNumero.h"

void RegisterSlipWindowForms(); // generated from the slip window's .dfm files

void RegisterSlipWindowClasses() {
    RegisterSlipWindowForms();
    // The range warning also opens on its own (notas-host --form), to be looked at.
    RegistraJanela("TF_MensagemNossoNumero", F_MensagemNossoNumero);
    RegistraImpressaoBoleto();
    // The slip command: the session company's invoiced notes get their slips (notas-host --form).
    RegistraJanela("TF_eDocImpressaoBoleto.Geracao",
                   TJanelaNotasEntrada{[](rtl::TComponent*) -> vcl::TCustomForm* {
                                           GerarBoletosSessao(
                                               ParametroReal(DataModule_Library->Database1->Params(),
                                                             "DEFAULT COMPANY", 1));
                                           return nullptr;
                                       },
                                       [] {}});
}
