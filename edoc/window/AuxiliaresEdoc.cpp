// The managers' side of their auxiliary windows: the pending-EPEC list and the number voidings, opened
// through what the auxiliary library registered.
#include "edoc/window/AuxiliaresEdoc.h"

#include "edoc/JanelasAuxiliares.h"
#include "edoc/window/C_eDoc.h"
#include "edoc/window/GerenciadorContingenciaEPEC.h"
#include "edoc/window/U_eDoc_Nativo.h"

using namespace vcl;

AuxiliaresEdoc::AuxiliaresEdoc(TF_eDocBase& janela)
    : AbaEdoc(janela), janela_(janela), vEmitenteCTe(janela.Estado().vEmitenteCTe) {}

void AuxiliaresEdoc::abrirContingenciaEPEC() {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().ContingenciaEPEC);
    // The list goes through the in-process window when there is one, else through the server window
    // that opens it.
    TF_eDocBase& janela = Nativo || !F_eDoc_Nativo ? janela_ : *F_eDoc_Nativo;
    GerenciadorContingenciaEPEC gerenciador(janela);
    // The company whose pending notes the alert counts.
    abrirParametros();
    abrir(janela_, gerenciador,
          Q_Parametros->IsEmpty() ? empresaAtiva() : Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat());
}

void AuxiliaresEdoc::abrirInutilizacao(double tipo) {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().Inutilizacao);
    // The NF-e of a company without the server are voided through the in-process window's component.
    auto* nativo = dynamic_cast<IGerenciadorInutilizacao*>(&janela_);
    abrir(janela_, tipo, nativo ? nativo : F_eDoc_Nativo);
}

void AuxiliaresEdoc::abrirInutilizacaoCTe() {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().InutilizacaoCTe);
    abrir(janela_, vEmitenteCTe);
}

void imprimirRomaneioCarregamento(TForm& dono, int codigo_empresa, const std::string& dt_ini,
                                  const std::string& dt_fim) {
    registrada(JanelasAuxiliaresEdoc().RomaneioCarregamento)(dono, codigo_empresa, dt_ini, dt_fim);
}
