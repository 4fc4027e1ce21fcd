/*
 * Asks a question with three answers and leaves the chosen one in RespostaTela and ModalResult.
 * The three button handlers go through responder, and the close query reads what it stored.
 */
#include "edoc/aux/U_eDoc_MensagemBoleto.h"

#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_eDoc_MensagemBoleto* F_eDoc_MensagemBoleto = nullptr;

TF_eDoc_MensagemBoleto::TF_eDoc_MensagemBoleto(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_eDoc_MensagemBoleto_Components::kResourceName,
                     TF_eDoc_MensagemBoleto_Components::Fields());
    using F = TF_eDoc_MensagemBoleto;
    BindHandlers(*this, {
                            {"btnSim", &TButton::OnClick, &F::btnSimClick},
                            {"btnNao", &TButton::OnClick, &F::btnNaoClick},
                            {"btnCancela", &TButton::OnClick, &F::btnCancelaClick},
                            {&F::OnCloseQuery, &F::FormCloseQuery},
                        });
}

void TF_eDoc_MensagemBoleto::responder(TModalResult resposta) {
    // RespostaTela must be set as well as ModalResult, because FormCloseQuery looks at it alone;
    // with mrNone still there, the window would refuse to close.
    RespostaTela = resposta;
    ModalResult = resposta;
}

void TF_eDoc_MensagemBoleto::btnSimClick(rtl::TObject*) {
    responder(mrYes);
}

void TF_eDoc_MensagemBoleto::btnNaoClick(rtl::TObject*) {
    responder(mrNo);
}

void TF_eDoc_MensagemBoleto::btnCancelaClick(rtl::TObject*) {
    responder(mrCancel);
}

// Only an answer closes the alert.
void TF_eDoc_MensagemBoleto::FormCloseQuery(rtl::TObject*, bool& CanClose) {
    // Closing from the title bar before an answer finds mrNone and is refused; after btnNao it
    // finds mrNo and passes.
    CanClose = RespostaTela != mrNone;
}
