#include "edoc/cte/U_eDoc_Impressao_Comprovantes.h"

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_eDoc_Impressao_Comprovantes_Components::kResourceName,
                     TF_eDoc_Impressao_Comprovantes_Components::Fields());
    using F = TF_eDoc_Impressao_Comprovantes;
    BindHandlers(*this, {
                            {"btnImprime", &TButton::OnClick, &F::btnImprimeClick},
                            {"btnVisualiza", &TButton::OnClick, &F::btnVisualizaClick},
                        });
    btnSair->ModalResult = mrCancel;
}

void TF_eDoc_Impressao_Comprovantes::fechar(bool visualiza) {
    if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked() &&
        !cbxControleCanhoto->Checked() && !cbxRomaneioExpedicao->Checked()) {
        MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK});
        return;
    }
    vVisualiza = visualiza;
    ModalResult = mrOk;
}

void TF_eDoc_Impressao_Comprovantes::btnImprimeClick(rtl::TObject*) {
    fechar(false);
}

void TF_eDoc_Impressao_Comprovantes::btnVisualizaClick(rtl::TObject*) {
    fechar(true);
}
