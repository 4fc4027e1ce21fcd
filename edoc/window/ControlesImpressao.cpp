// The pre-printed panel's controls and cancellations, and the user's print preferences that both managers
// keep in DURNA.USUARIO_PREFERENCIAS.
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/window/C_eDoc.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"

using namespace vcl;
namespace IES = ImpressaoEdocSQL;

// With (true, false) all four buttons come on, except that the form cancellation also needs the
// manifest page to be active at the time of the call. With (false, true) only the documents and
// receipt buttons stay on; with (false, false) all four go off.
void TF_eDocBase::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    BtnCancelaIntegral->Enabled = habilitar;
    BtnCancelaFormulario->Enabled = habilitar && PageControl1->ActivePage() == TabSheetRomaneio;
    btnDocumentosPy->Enabled = habilitar || habilitarCasoException;
    btnComprovantePy->Enabled = habilitar || habilitarCasoException;
}

void TF_eDocBase::cancelarImpressao(int32_t pImprime) {
    // Created before the buttons are disabled, so they come back on however the method ends,
    // including by exception.
    rtl::ScopeExit habilita([this] { habilitaControlesImpressao(true, false); });
    habilitaControlesImpressao(false, false);
    cancelamentoNFe_->cancelarNFeSelecionadas(pImprime, TextosFormulario::kConfirmaCancelamento);
    // Read only after the cancellation call has returned; if that call throws, the group is left
    // as it was.
    if (respostaCancelamento.cancelamento_nota && TabSheetNFe->TabVisible()) {
        GroupCancelamento->Visible = true;
        GroupCancelamento->Height = 50;
        PnlProtocolo->Visible = false;
    }
}

void TF_eDocBase::BtnCancelaIntegralClick(rtl::TObject*) {
    cancelarImpressao(0);
}

void TF_eDocBase::BtnCancelaFormularioClick(rtl::TObject*) {
    cancelarImpressao(1);
}

void TF_eDocBase::carregarPreferenciasImpressao() {
    auto entidade = NewQuery({IES::EntidadeUsuario});
    entidade->Open();
    // Must be set before Edit below, because the insert that Edit may start runs
    // Q_UsuarioPreferenciasAfterInsert, which copies this value into the new row.
    vIdEntidadeUsuario = entidade->Fields()[0]->Value().AsFloat(0);
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->ParamByName("id_entidade").SetAsFloat(vIdEntidadeUsuario);
    Q_UsuarioPreferencias->Open();
    Q_UsuarioPreferencias->Edit(); // no row: a pending insert with its new key
}

void TF_eDocBase::Q_UsuarioPreferenciasAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_USUARIO_PREFERENCIAS")
        ->SetValue(ProximoSequencial("DURNA.SQ_USUARIO_PREFERENCIAS"));
    DataSet->FieldByName("ID_ENTIDADE")->SetAsFloat(vIdEntidadeUsuario);
}

void TF_eDocBase::Q_UsuarioPreferenciasAfterPost(db::TDataSet*) {
    // Post alone leaves the change in the dataset's cache; this sends it to the database.
    Q_UsuarioPreferencias->Database()->ApplyUpdates({Q_UsuarioPreferencias});
}
