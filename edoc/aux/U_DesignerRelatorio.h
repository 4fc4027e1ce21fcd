#pragma once
// "Gerador de Relatórios": the designer of a stored band-report template, edited as the report layer's
// declarative layout text (bands and items, no code). The window that opens it decides, on close, what a
// changed template becomes.
#include <string>

#include "forms/edoc/aux/U_DesignerRelatorio.dfm.h"
#include "platform/vcl/Forms.h"

class TF_DesignerRelatorio : public vcl::TForm, public TF_DesignerRelatorio_Components {
public:
    explicit TF_DesignerRelatorio(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DesignerRelatorio"; }

    // The template to edit; unchanged until the person types.
    void Edita(const std::string& texto);
    std::string Texto() const;
    bool Modificado() const;
    // After a save the current text is the template's.
    void Salvo();

    void B_SalvarClick(rtl::TObject* Sender);
    void B_FecharClick(rtl::TObject* Sender);

    // A save asked for by the button; the opener stores the text (raising keeps the designer open).
    std::function<void(TF_DesignerRelatorio& designer)> OnSalvar;

private:
    std::string original_;
};
