#include "edoc/window/EdocClasses.h"

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/cancel/U_ExportacaoProdutosExpedidos.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_JanelaNotasEntrada.h"

namespace {

// The session's company, as the host's trip window would hand it over.
int32_t EmpresaSessao() {
    return static_cast<int32_t>(ParametroReal(DataModule_Library->Database1->Params(), "DEFAULT COMPANY", 1));
}

// The manager of the session company (in-process or over the server, by its parameters) on its trips or
// loose CT-e, shown by its own entry operation; each manager's name reaches the same entries.
void RegistraJanelasCTe() {
    for (const char* janela : {"TF_eDoc_Nativo", "TF_eDoc"}) {
        RegistraJanela(std::string(janela) + ".Viagem",
                       TJanelaNotasEntrada{[](rtl::TComponent*) -> vcl::TCustomForm* {
                                               gerenciarViagensEmpresa(EmpresaSessao());
                                               return nullptr;
                                           },
                                           [] {}});
        RegistraJanela(std::string(janela) + ".MDFe",
                       TJanelaNotasEntrada{[](rtl::TComponent*) -> vcl::TCustomForm* {
                                               gerenciarMDFeEmpresa(EmpresaSessao());
                                               return nullptr;
                                           },
                                           [] {}});
        RegistraJanela(std::string(janela) + ".NFSe",
                       TJanelaNotasEntrada{[](rtl::TComponent*) -> vcl::TCustomForm* {
                                               gerenciarNFSeEmpresa(EmpresaSessao());
                                               return nullptr;
                                           },
                                           [] {}});
        RegistraJanela(std::string(janela) + ".CTe",
                       TJanelaNotasEntrada{[](rtl::TComponent*) -> vcl::TCustomForm* {
                                               gerenciarCTeEmpresa(EmpresaSessao());
                                               return nullptr;
                                           },
                                           [] {}});
    }
}

} // namespace

void RegisterEdocForms(); // generated from the manager's .dfm files

void RegisterEdocClasses() {
    RegisterEdocForms();
    RegistraGerenciadorEdocServidor();
    RegistraGerenciadorEdocNativo();
    RegistraComponenteDanfeNFe();
    // The box transfer also opens on its own (notas-host --form), its orders typed by the person.
    RegistraJanela("TF_ExportacaoProdutosExpedidos", F_ExportacaoProdutosExpedidos);
    RegistraJanelasCTe();
}
