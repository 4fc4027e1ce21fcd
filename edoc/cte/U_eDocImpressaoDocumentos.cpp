/*
 * Lets the user tick freight letters, fuelling orders or both, and hands each ticked printout to
 * the manager window. Both buttons end in one routine and differ only in its flag, true to print
 * and false to preview. Neither sets a modal result, so the dialog can serve another request until
 * it is left.
 */
#include "edoc/cte/U_eDocImpressaoDocumentos.h"

#include "edoc/window/U_eDoc_Nativo.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(rtl::TComponent* AOwner, TF_eDoc_Nativo* manager)
    : TForm(AOwner), manager_(manager) {
    ReadFormResource(*this, TF_eDocImpressaoDocumentos_Components::kResourceName,
                     TF_eDocImpressaoDocumentos_Components::Fields());
    using F = TF_eDocImpressaoDocumentos;
    BindHandlers(*this, {
                            {"btnImprimir", &TButton::OnClick, &F::btnImprimirClick},
                            {"btnVisualizar", &TButton::OnClick, &F::btnVisualizarClick},
                        });
    btnSair->ModalResult = mrCancel;
}

void TF_eDocImpressaoDocumentos::imprimir(bool p_imprimir) {
    if (!chkCartaFrete->Checked() && !chkAbastecimento->Checked()) {
        MessageDlg("Não foi selecionado uma opção para impressão!", mtWarning, {mbOK});
        return;
    }
    // Two separate tests, not an either-or: with both boxes ticked the letters go first, then the
    // orders.
    if (chkCartaFrete->Checked())
        manager_->imprimeCartaFrete(p_imprimir);
    if (chkAbastecimento->Checked())
        manager_->previewAbastecimentoViagem(p_imprimir);
}

void TF_eDocImpressaoDocumentos::btnImprimirClick(rtl::TObject*) {
    imprimir(true);
}

void TF_eDocImpressaoDocumentos::btnVisualizarClick(rtl::TObject*) {
    imprimir(false);
}
