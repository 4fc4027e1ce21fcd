#include "edoc/window/EdocClasses.h"

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/cancel/U_ExportacaoProdutosExpedidos.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/U_JanelaNotasEntrada.h"

void RegisterEdocForms(); // generated from the manager's .dfm files

void RegisterEdocClasses() {
    RegisterEdocForms();
    RegistraGerenciadorEdocServidor();
    RegistraGerenciadorEdocNativo();
    RegistraComponenteDanfeNFe();
    // The box transfer also opens on its own (notas-host --form), its orders typed by the person.
    RegistraJanela("TF_ExportacaoProdutosExpedidos", F_ExportacaoProdutosExpedidos);
}
