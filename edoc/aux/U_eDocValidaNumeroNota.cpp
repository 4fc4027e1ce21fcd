/*
 * Compares the number typed by the user with v_numero_nota, which the caller must set before the
 * window is used. The base class's confirmation runs only on a match; otherwise a message is shown
 * and the handler returns.
 */
#include "edoc/aux/U_eDocValidaNumeroNota.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota = nullptr;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(rtl::TComponent* AOwner) : TFilter5(AOwner) {
    ReadFormResource(*this, TF_eDocValidaNumeroNota_Components::kResourceName,
                     TF_eDocValidaNumeroNota_Components::Fields());
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(rtl::TObject* Sender) {
    const std::string digitado = rtl::Trim(Edit1->Text());
    if (digitado.empty()) {
        MessageDlg(TextosValidaNumeroNota::kInforme, mtError, {mbOK});
        Edit1->SetFocus();
        return;
    }
    double numero = 0;
    if (!rtl::TryStrToFloat(digitado, numero)) {
        MessageDlg(TextosValidaNumeroNota::kNaoNumero + digitado, mtError, {mbOK});
        Edit1->SetFocus();
        return;
    }
    // Values are compared, not texts: "0123" matches 123. For 124 typed against 123, the message
    // shows both numbers.
    if (numero != v_numero_nota) {
        MessageDlg(TextosValidaNumeroNota::kDiferente + digitado + TextosValidaNumeroNota::kSequencia +
                       rtl::FloatToStr(v_numero_nota) + TextosValidaNumeroNota::kVerifique,
                   mtError, {mbOK});
        return;
    }
    TFilter5::SpeedButton2Click(Sender);
}
