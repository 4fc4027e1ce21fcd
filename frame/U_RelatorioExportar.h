#pragma once
// The export dialog of the print forms: a format (Excel or PDF) and a path, saved through a print form of
// its own.
#include <string>

#include "forms/frame/U_RelatorioExportar.dfm.h"
#include "frame/C_Consult_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/StdCtrls.h"

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5, public TF_RelatorioExportar_Components {
public:
    explicit TF_RelatorioExportar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_RelatorioExportar"; }

    db::TQuery* Q_Registro = nullptr;
    report::TCustomReport* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void B_LocalizaClick(rtl::TObject* Sender) override;
    void b_arquivoClick(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);

    TF_Print_Form5* Impressao() const { return impressao; }

private:
    TF_Print_Form5* impressao = nullptr; // owned by this form
};
