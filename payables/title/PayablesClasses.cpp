#include "payables/title/PayablesClasses.h"

#include "frame/U_JanelaNotasEntrada.h"
#include "payables/TitlePayablesListing.h"
#include "payables/U_Banco.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/instructions/InstructionClasses.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/vcl/Forms.h"

void RegisterPayablesForms(); // generated from the payables' .dfm files
void RegisterTitleForms();    // the title form's

void RegisterPayablesClasses() {
    RegisterPayablesForms();
    vcl::RegisterClass<TTitlePayablesListing>("TTitlePayablesListing");
    RegisterInstructionClasses();
    RegisterTitleForms();
    RegistraJanela("TF_Titulo_Pagar", F_Titulo_Pagar);
    RegistraJanela("TF_Banco", F_Banco);
    // Every list creates its title form, which it owns.
    SetTitleFormFactory([](TF_Titulo_Pagar& lista) {
        auto* form = vcl::CreateForm<TF_Titulo_Pagar_Detalhe>(&lista, F_Titulo_Pagar_Detalhe);
        lista.SetTitleForm(form, form);
    });
}
