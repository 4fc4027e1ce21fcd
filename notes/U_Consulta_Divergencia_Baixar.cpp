#include "notes/U_Consulta_Divergencia_Baixar.h"

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kJustificativaInvalida = "Justificativa inválida !";
} // namespace

TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar = nullptr;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(rtl::TComponent* AOwner) : TFilter(AOwner) {
    ReadFormResource(*this, TF_Consulta_Divergencia_Baixar_Components::kResourceName,
                     TF_Consulta_Divergencia_Baixar_Components::Fields());
    vcl::BindHandlers(
        *this, {
                   {"Cancela1", &vcl::TMenuItem::OnClick, &TF_Consulta_Divergencia_Baixar::B_CancelaClick},
               });
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject*) {
    if (rtl::Trim(Memo1->Text()).empty()) {
        MessageDlg(kJustificativaInvalida, mtError, {mbOK});
        Memo1->SetFocus();
        return;
    }
    ModalResult = mrOk;
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject*) {
    ModalResult = mrCancel;
}
