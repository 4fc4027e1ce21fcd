/*
 * Asks which receipts to print and reports the choice through the modal result and the preview
 * flag. Both buttons pass through one closing routine, which checks that a counted option is
 * ticked. Server mode must be set before the user prints, since it narrows what counts.
 */
#include "edoc/cte/U_eDoc_Impressao_Comprovantes.h"

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(rtl::TComponent* AOwner)
    : TF_Print_Form5(AOwner) {
    ReadFormResource(*this, TF_eDoc_Impressao_Comprovantes_Components::kResourceName,
                     TF_eDoc_Impressao_Comprovantes_Components::Fields());
}

void TF_eDoc_Impressao_Comprovantes::ComoServidor() {
    servidor_ = true;
    cbxComprovanteEntrega->Checked = true;
    cbxRelacaoCanhotos->Checked = true;
}

void TF_eDoc_Impressao_Comprovantes::FormShow(rtl::TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::fechar(bool visualiza, bool todasContam) {
    const bool marcada = cbxComprovanteEntrega->Checked() || cbxRelacaoCanhotos->Checked() ||
                         (todasContam && (cbxControleCanhoto->Checked() || cbxRomaneioExpedicao->Checked()));
    if (!marcada) {
        MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK});
        // The abort leaves the handler before ModalResult is set, so the dialog stays open for a
        // new choice.
        rtl::Abort();
    }
    vVisualiza = visualiza;
    ModalResult = mrOk;
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(rtl::TObject*) {
    // In server mode, ticking only the stub control gives the warning here, while the preview
    // accepts it.
    fechar(false, !servidor_);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(rtl::TObject* Sender) {
    TF_Print_Form5::B_VisualizaClick(Sender);
    fechar(true, true);
}
