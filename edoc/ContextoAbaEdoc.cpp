/*
 * Binds a tab to the window's context and runs the XML export, whose selection, checks and writing
 * come from the caller as callbacks.
 */
#include "edoc/ContextoAbaEdoc.h"

#include "edoc/TextosEdocJanela.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// The reference members alias the context's own state, so the context must outlive the tab; Nativo
// is read once, here.
AbaEdocBase::AbaEdocBase(IContextoEdoc& contexto)
    : TF_eDocBase_Components(contexto.Controles()), contexto_(contexto), Nativo(contexto.ManagerNativo()),
      ManagerAPI(&contexto.Servidor()), Q_Parametros(&contexto.Parametros()),
      respostaCancelamento(contexto.Estado().respostaCancelamento),
      dialogoCancelamento(contexto.Estado().dialogoCancelamento), Height(contexto.Janela().Height),
      vCodigoEmpresa(contexto.Estado().vCodigoEmpresa),
      utilizaSistemaMonitoramento(contexto.Estado().utilizaSistemaMonitoramento) {}

void AbaEdocBase::exportarXmlSelecao(
    const std::function<db::TDataSet*()>& selecionar,
    const std::function<void(db::TDataSet& query)>& verificar,
    const std::function<void(db::TDataSet& query, const std::string& pasta)>& exportar) {
    verificar(*selecionar());
    if (MessageDlg(TextosEdocJanela::kExportarXml, mtConfirmation, mbYesNo) != mrYes)
        return;
    habilitaBotoes(false, false);
    std::string pasta;
    // An accepted dialog with an empty path counts as a cancel.
    if (!SelectDirectory("Selecione a pasta", "", pasta) || pasta.empty())
        return;
    RichProgresso->Lines->Clear();
    // Selects again, so the export does not depend on where verificar left the first dataset.
    exportar(*selecionar(), pasta);
    exibirLog("", clGreen);
    exibirLog(TextosEdocJanela::kXmlGerado + pasta, clGreen);
}
