/*
 * Edits a template as plain text and tells whether it changed by comparing it with the text last
 * loaded or saved. Storing is left to OnSalvar; Salvo then makes the current text the new point of
 * comparison.
 */
#include "edoc/aux/U_DesignerRelatorio.h"

#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_DesignerRelatorio::TF_DesignerRelatorio(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_DesignerRelatorio_Components::kResourceName,
                     TF_DesignerRelatorio_Components::Fields());
    using F = TF_DesignerRelatorio;
    BindHandlers(*this, {
                            {"B_Salvar", &TButton::OnClick, &F::B_SalvarClick},
                            {"B_Fechar", &TButton::OnClick, &F::B_FecharClick},
                        });
}

void TF_DesignerRelatorio::Edita(const std::string& texto) {
    MemoLayout->Lines->SetText(texto);
    // Read back from the memo and not taken from texto, because the memo may change line ends; an
    // untouched template would otherwise count as modified.
    original_ = Texto();
}

std::string TF_DesignerRelatorio::Texto() const {
    return MemoLayout->Lines->Text();
}

bool TF_DesignerRelatorio::Modificado() const {
    return Texto() != original_;
}

void TF_DesignerRelatorio::Salvo() {
    original_ = Texto();
}

void TF_DesignerRelatorio::B_SalvarClick(rtl::TObject*) {
    // Salvo is not called here, so Modificado stays true until the callback calls it.
    if (OnSalvar)
        OnSalvar(*this);
}

void TF_DesignerRelatorio::B_FecharClick(rtl::TObject*) {
    Close();
}
