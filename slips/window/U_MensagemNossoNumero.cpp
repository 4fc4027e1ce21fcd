/*
 * Builds the warning window from its form resource and shows it modally, keeping the global
 * pointer set for the length of the call.
 */
#include "slips/window/U_MensagemNossoNumero.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/FormReader.h"

TF_MensagemNossoNumero* F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    vcl::ReadFormResource(*this, TF_MensagemNossoNumero_Components::kResourceName,
                          TF_MensagemNossoNumero_Components::Fields());
}

void ExibirMensagemNossoNumero(const std::string& Mensagem) {
    auto janela = vcl::MakeForm<TF_MensagemNossoNumero>(vcl::Application);
    F_MensagemNossoNumero = janela.get();
    // Clears the global pointer on exceptions too, and before janela, declared earlier, is
    // destroyed.
    rtl::ScopeExit solta([] { F_MensagemNossoNumero = nullptr; });
    janela->lblMensagem->Caption = Mensagem;
    janela->ShowModal();
}
