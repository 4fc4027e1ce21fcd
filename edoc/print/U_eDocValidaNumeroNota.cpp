#include "edoc/print/U_eDocValidaNumeroNota.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_eDocValidaNumeroNota_Components::kResourceName,
                     TF_eDocValidaNumeroNota_Components::Fields());
    BindHandlers(*this, {{"btnOk", &TButton::OnClick, &TF_eDocValidaNumeroNota::btnOkClick}});
    btnCancela->ModalResult = mrCancel;
}

void TF_eDocValidaNumeroNota::btnOkClick(rtl::TObject*) {
    const std::string digitado = rtl::Trim(edNumero->Text());
    if (digitado.empty()) {
        MessageDlg(TextosValidaNumeroNota::kInformeNumero, mtError, {mbOK});
        return;
    }
    if (digitado != rtl::Trim(v_numero_nota)) {
        MessageDlg(TextosValidaNumeroNota::numeroDivergente(digitado, rtl::Trim(v_numero_nota)), mtError,
                   {mbOK});
        return;
    }
    ModalResult = mrOk;
}

std::string TextosValidaNumeroNota::numeroDivergente(const std::string& digitado,
                                                     const std::string& esperado) {
    return "O Número de Documento informado (" + digitado +
           ") não corresponde com a Sequencia correta de Numeração das Notas (" + esperado +
           "). Por favor, verifique!";
}
