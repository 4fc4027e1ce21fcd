#include "frame/U_RelatorioExportar.h"

#include "frame/C_Print_Form5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kSemCaminho =
    "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!";
} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(rtl::TComponent* AOwner) : TF_Consult_Form5(AOwner) {
    ReadFormResource(*this, TF_RelatorioExportar_Components::kResourceName,
                     TF_RelatorioExportar_Components::Fields());
    SaveDialog1->DefaultExt = "xlsx";
    SaveDialog1->Filter = "Excel (*.xlsx)|*.xlsx";
    impressao = NewForm<TF_Print_Form5>(this);
    vcl::BindHandlers(*this,
                      {
                          {"b_arquivo", &vcl::TSpeedButton::OnClick, &TF_RelatorioExportar::b_arquivoClick},
                          {&TF_RelatorioExportar::OnShow, &TF_RelatorioExportar::FormShow},
                      });
}

void TF_RelatorioExportar::FormShow(TObject*) {
    cxComboFormaExportar->ItemIndex = cxComboFormaExportar->Items->IndexOf("Excel");
}

void TF_RelatorioExportar::b_arquivoClick(TObject*) {
    if (SaveDialog1->Execute())
        caminho->Text = SaveDialog1->FileName;
}

void TF_RelatorioExportar::B_LocalizaClick(TObject* Sender) {
    TF_Consult_Form5::B_LocalizaClick(Sender);
    const std::string arquivo = caminho->Text();
    if (arquivo.empty()) {
        MessageDlg(kSemCaminho, mtInformation, {mbOK});
        caminho->SetFocus();
        return;
    }
    if (cxComboFormaExportar->Text() == "PDF")
        impressao->exportar_pdf(ppRelatorio, arquivo + ".pdf");
    else if (cxComboFormaExportar->Text() == "Excel")
        impressao->exportar_excel2(Q_Registro, arquivo);
}
