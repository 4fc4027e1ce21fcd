#pragma once
// The print base form of the second family: the guarded preview and print buttons, the preview call and
// the exports of a query or a report to a spreadsheet, to semicolon-separated text and to PDF.
#include <string>

#include "forms/frame/C_Print_Form5.dfm.h"
#include "frame/C_Global_Form5.h"
#include "frame/C_Print_Form.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/siLang.h"

namespace PrintForm5 {
// The dataset's fields from its first record: their display names and values (numbers, dates, else the
// display text). `aceita` picks the fields; `maximo` > 0 keeps only that many of the first ones.
TDadosGrade DadosDaConsulta(db::TDataSet& DataSet, const std::function<bool(const db::TField&)>& aceita,
                            int maximo = 0);
// The semicolon-separated text of the chosen fields from the current record on, titles first.
std::string TextoCSV(db::TDataSet& DataSet, const std::string& pJsonArrayStr);
} // namespace PrintForm5

class TF_Print_Form5 : public TF_Global_Form5,
                       protected TImpressaoProtegida,
                       public TF_Print_Form5_Components {
public:
    explicit TF_Print_Form5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Print_Form5"; }

    db::TQuery* MainTable = nullptr;
    report::TCustomReport* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    std::string caminho;

    void Preview(rtl::TObject* Sender, report::TCustomReport* Report);
    void exportar_excel(db::TQuery* Q_Registro, const std::string& caminho, int NumeroTotalColunas);
    void exportar_excel2(db::TQuery* Q_Registro, const std::string& caminho);
    void exportar_excel_filtro_fields(db::TQuery* Q_Registro, const std::string& pFields,
                                      const std::string& caminho);
    void exportar_csv_filtro_fields(db::TQuery* DataSet, const std::string& caminho,
                                    const std::string& pJsonArrayStr);
    void exportar_pdf(report::TCustomReport* ppRelatorio, const std::string& caminho);
    void exportar_relatorio(db::TQuery* Q_Registro, report::TCustomReport* ppRelatorio,
                            int NumeroTotalColunas);
    // Opens the spreadsheet with the desktop's program; a warning when none opens it.
    void AbrePlanilha(const std::string& caminho);

    virtual void B_VisualizaClick(rtl::TObject* Sender);
    virtual void B_ImprimeClick(rtl::TObject* Sender);
    virtual void FormShow(rtl::TObject* Sender);
    virtual void FormCreate(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void B_ConfiguraClick(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
    void VisualizaProtegido(rtl::TObject* Sender);
    void ImprimeProtegido(rtl::TObject* Sender);

private:
    // The overwrite question; false when the person keeps the existing file.
    bool PodeGravar(const std::string& arquivo);
    // Writes the spreadsheet through the writer, asks to show it; every error becomes the kit's message.
    void ExportaPlanilha(db::TQuery* Q_Registro, const std::string& caminho,
                         const std::function<bool(const db::TField&)>& aceita);
};
