#pragma once
// The banded page layout every listing starts from: A4 portrait, the company logo, a title and a footer
// with the issue date and the page number (frame/U_Relatorio_Default.dfm).
#include <optional>
#include <string>

#include "forms/frame/U_Relatorio_Default.dfm.h"
#include "forms/frame/U_Relatorio_Default5.dfm.h"
#include "platform/report/Report.h"

class TF_Relatorio_Default : public report::TQuickRep, public TF_Relatorio_Default_Components {
public:
    explicit TF_Relatorio_Default(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Relatorio_Default"; }

    void F_Relatorio_DefaultBeforePrint(report::TQuickRep* Sender, bool& PrintReport);

protected:
    // The company's logo, once per report instance; a missing or failing logo leaves the image as it is.
    void CarregaLogotipo();
};

// The same layout, one family later: the footer text has a leading blank and the logo is loaded by the page
// header's own before-print as well.
class TF_Relatorio_Default5 : public TF_Relatorio_Default, public TF_Relatorio_Default5_Components {
public:
    explicit TF_Relatorio_Default5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Relatorio_Default5"; }
    void QuickRepBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void QRBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand);
};

// Loads the current company's logo; a hook so that tests and callers without a database can do without.
using TLogotipoLoader = std::optional<std::string> (*)();
void SetLogotipoLoader(TLogotipoLoader loader);
