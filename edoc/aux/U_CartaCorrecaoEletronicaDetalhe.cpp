/*
 * Takes the text of a letter and has it sent by whichever letter window serves the company's
 * transport. The dialog passes itself to enviarCCE, then reads the status and the e-mail result
 * back from that window to decide whether to close.
 */
#include "edoc/aux/U_CartaCorrecaoEletronicaDetalhe.h"

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/aux/C_CartaCorrecao.h"
#include "edoc/aux/U_CartaCorrecaoEletronica.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(rtl::TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
    ReadFormResource(*this, TF_CartaCorrecaoEletronicaDetalhe_Components::kResourceName,
                     TF_CartaCorrecaoEletronicaDetalhe_Components::Fields());
    BindHandlers(*this,
                 {{"B_Grava", &TSpeedButton::OnClick, &TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick}});
}

// The letter windows reach the dialog through its global: it must not point at a freed dialog.
TF_CartaCorrecaoEletronicaDetalhe::~TF_CartaCorrecaoEletronicaDetalhe() {
    if (F_CartaCorrecaoEletronicaDetalhe == this)
        F_CartaCorrecaoEletronicaDetalhe = nullptr;
}

void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario() {
    cxMemoTextoCorrecao->Lines->Clear();
    logProgresso->Lines->Clear();
}

// The exit button is switched together with the others, so it cannot close the dialog while the
// controls are disabled.
void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar) {
    B_Grava->Enabled = habilitar;
    B_Sair->Enabled = habilitar;
    cxMemoTextoCorrecao->Enabled = habilitar;
}

void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick(rtl::TObject*) {
    TF_CartaCorrecaoBase* janela = nullptr;
    // The transport is read at each click. The window chosen must already be open, as its
    // constructor is what sets the global; a null one raises below.
    if (lerMensageiro(vEmpresa) == "M")
        janela = F_CartaCorrecaoEletronica;
    else
        janela = F_CartaCorrecaoEletronicaComponente;
    if (!janela)
        throw rtl::Exception(TextosCCe::kJanelaFechada);
    janela->enviarCCE(this);
    // Any status but 135, the registered event, leaves the dialog open with its text, so the
    // person can correct it and send again.
    if (janela->getcStat() != "135")
        return;
    // The letter is registered by now, so a failed e-mail changes the message and nothing else.
    if (janela->getcStatusEmail())
        MessageDlg(TextosCCe::kEnviadaSucesso, mtInformation, {mbOK});
    else
        MessageDlg(TextosCCe::kEnviadaSemEmail, mtWarning, {mbOK});
    Close();
}
