#pragma once
// "Layout Nota Fiscal": the invoice print layouts that users design and store by name, the note categories
// pointing to one by id; the edit window of one layout opens the designer on its template with the note's
// two pipelines. The list window also registers the managers' custom paper form.
#include <string>

#include "forms/edoc/aux/U_LayoutNotaFiscal.dfm.h"
#include "forms/edoc/aux/U_LayoutNotaFiscalDetalhe.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_EntryGrid5.h"
#include "platform/report/Report.h"

class TF_DesignerRelatorio;
class TF_LayoutNotaFiscalDetalhe;

class TF_LayoutNotaFiscal : public TF_EntryGrid5, public TF_LayoutNotaFiscal_Components {
public:
    explicit TF_LayoutNotaFiscal(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_LayoutNotaFiscal"; }

    // Registers the paper form of ax by ay centimetres under its name (replacing one of that name) for the
    // print service's printers.
    void SetCustomForm(const std::string& FormName, int ax, int ay);
    // Makes the printers' stored default settings use a registered paper form (raises for another).
    void SetFormToPrinter(const std::string& FormName);

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void MainTableAfterInsert(db::TDataSet* DataSet);
    void B_NovoClick(rtl::TObject* Sender);
    void B_AlteraClick(rtl::TObject* Sender) override;
    void B_ExcluiClick(rtl::TObject* Sender) override;

    TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;
};

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5, public TF_LayoutNotaFiscalDetalhe_Components {
public:
    explicit TF_LayoutNotaFiscalDetalhe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_LayoutNotaFiscalDetalhe"; }

    void B_AbrirArquivoClick(rtl::TObject* Sender);
    void DesignReport();
    void LoadReport();
    void NewReport();
    void AtualizaQuerysReport();
    void DestroiFonteDados();
    void DesignerClose(rtl::TObject* Sender, bool& CanClose);

    // The report being designed, rebuilt by each load.
    report::TQuickRep* CurrentReport = nullptr;
    // The designer while it is open.
    TF_DesignerRelatorio* RB_Designer = nullptr;

private:
    // Checks the designer's text as a template with the note's pipelines and stores it in the layout.
    void salvarLayout(TF_DesignerRelatorio& designer);
};

extern TF_LayoutNotaFiscal* F_LayoutNotaFiscal;

namespace TextosLayoutNotaFiscal {
inline constexpr const char* kDescricao = "É necessário preencher o campo Descrição! Por favor, verifique!";
inline constexpr const char* kSalvar = "Deseja salvar as alterações?";
inline constexpr const char* kImpressora = "Epson LX-300";
} // namespace TextosLayoutNotaFiscal
