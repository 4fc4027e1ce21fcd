#pragma once
// The receipt-printing dialog: which printouts of the selected notes go out (delivery receipt, stub list,
// stub control, load-list report) and whether to the screen (vVisualiza) or the printer.
#include <string>

#include "forms/edoc/cte/U_eDoc_Impressao_Comprovantes.dfm.h"
#include "platform/vcl/Forms.h"

class TF_eDoc_Impressao_Comprovantes : public vcl::TForm, public TF_eDoc_Impressao_Comprovantes_Components {
public:
    explicit TF_eDoc_Impressao_Comprovantes(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDoc_Impressao_Comprovantes"; }

    void btnImprimeClick(rtl::TObject* Sender);
    void btnVisualizaClick(rtl::TObject* Sender);

    bool vVisualiza = false;

private:
    void fechar(bool visualiza);
};
