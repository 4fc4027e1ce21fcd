#include "edoc/window/EdocClasses.h"

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"

void RegisterEdocForms(); // generated from the manager's .dfm files

void RegisterEdocClasses() {
    RegisterEdocForms();
    RegistraGerenciadorEdocServidor();
    RegistraGerenciadorEdocNativo();
    RegistraComponenteDanfeNFe();
}
