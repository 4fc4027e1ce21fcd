#pragma once
// The receipt-printing dialog of both managers: which printouts of the selected notes go out (delivery
// receipt, stub list, stub control, load-list report) and whether to the screen (vVisualiza) or the
// printer.
#include <string>

#include "forms/edoc/cte/U_eDoc_Impressao_Comprovantes.dfm.h"
#include "frame/C_Print_Form5.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5,
                                       public TF_eDoc_Impressao_Comprovantes_Components {
public:
    explicit TF_eDoc_Impressao_Comprovantes(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDoc_Impressao_Comprovantes"; }

    // The server manager's dialog starts with the receipt and the stub list ticked and prints only those
    // two; its preview takes any option.
    void ComoServidor();

    void FormShow(rtl::TObject* Sender) override;
    void B_ImprimeClick(rtl::TObject* Sender) override;
    void B_VisualizaClick(rtl::TObject* Sender) override;

    bool vVisualiza = false;

private:
    bool servidor_ = false;
    // Closes with OK when one of the options that count is ticked; else the warning and a silent abort.
    void fechar(bool visualiza, bool todasContam);
};
