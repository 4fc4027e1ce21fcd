#include "payables/PayablesClasses.h"

#include "frame/U_JanelaNotasEntrada.h"
#include "payables/U_Banco.h"
#include "payables/U_Titulo_Pagar.h"

void RegisterPayablesForms(); // generated from the payables' .dfm files

void RegisterPayablesClasses() {
    RegisterPayablesForms();
    RegistraJanela("TF_Titulo_Pagar", F_Titulo_Pagar);
    RegistraJanela("TF_Banco", F_Banco);
}
