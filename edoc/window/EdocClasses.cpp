#include "edoc/window/EdocClasses.h"

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/cancel/U_ExportacaoProdutosExpedidos.h"
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/window/BoletosEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_JanelaNotasEntrada.h"

namespace {

// The session's company, as the host's trip window would hand it over.
int32_t EmpresaSessao() {
    return static_cast<int32_t>(ParametroReal(DataModule_Library->Database1->Params(), "DEFAULT COMPANY", 1));
}

// The company's load lists with outgoing notes on the load-list tab, as the invoicing window hands them.
void gerenciarRomaneiosEmpresa(int32_t empresa) {
    LimpaClausulaIn(14);
    auto q = NewQuery({ImpressaoEdocSQL::RomaneiosEmpresa});
    q->ParamByName("empresa").SetAsInteger(empresa);
    q->Open();
    for (; !q->Eof(); q->Next())
        InsereClausulaIn(14, q->Fields()[0]->Value());
    IImplementsEdoc* edoc = criarGerenciadorEdoc(empresa, 0);
    // The invoicing window hands over the date chosen in it, when the session has one.
    const std::string data =
        static_cast<const rtl::TStrings&>(DataModule_Library->Database1->Params()).Values("INVOICING DATE");
    if (!data.empty())
        edoc->parametroControleDataFaturamento(1, data, empresa);
    edoc->gerenciarRomaneio();
}

// The manager of the session company (in-process or over the server, by its parameters) on its trips,
// manifests, load lists or loose CT-e, shown by its own entry operation; each manager's name reaches the
// same entries.
void RegistraJanelasCTe() {
    struct Entrada {
        const char* sufixo;
        void (*gerenciar)(int32_t empresa);
    };
    static constexpr Entrada kEntradas[] = {{".Viagem", gerenciarViagensEmpresa},
                                            {".MDFe", gerenciarMDFeEmpresa},
                                            {".Romaneio", gerenciarRomaneiosEmpresa},
                                            {".CTe", gerenciarCTeEmpresa},
                                            {".NFSe", gerenciarNFSeEmpresa}};
    for (const char* janela : {"TF_eDoc_Nativo", "TF_eDoc"})
        for (const Entrada& e : kEntradas)
            RegistraJanela(
                std::string(janela) + e.sufixo,
                TJanelaNotasEntrada{[gerenciar = e.gerenciar](rtl::TComponent*) -> vcl::TCustomForm* {
                                        gerenciar(EmpresaSessao());
                                        return nullptr;
                                    },
                                    [] {}});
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
    RegistraGerenciadoresBoleto();
}
