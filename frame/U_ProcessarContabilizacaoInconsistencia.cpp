#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
    ReadFormResource(*this, TF_ProcessarContabilizacaoInconsistencia_Components::kResourceName,
                     TF_ProcessarContabilizacaoInconsistencia_Components::Fields());
    Relatorio->BeforePrint = [this](report::TQuickRep* s, bool&) { RelatorioBeforePrint(s); };
    vcl::BindHandlers(*this, {
                                 {"Detalhe", &report::TQRBand::BeforePrint,
                                  &TF_ProcessarContabilizacaoInconsistencia::DetalheBeforePrint},
                                 {&TF_ProcessarContabilizacaoInconsistencia::OnCreate,
                                  &TF_ProcessarContabilizacaoInconsistencia::FormCreate},
                                 {&TF_ProcessarContabilizacaoInconsistencia::OnShow,
                                  &TF_ProcessarContabilizacaoInconsistencia::FormShow},
                                 {"B_Imprime", &vcl::TSpeedButton::OnClick,
                                  &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick},
                             });
}

// The whole error text, not the grid's shortened one, wrapped under its heading.
void TF_ProcessarContabilizacaoInconsistencia::DetalheBeforePrint(report::TQRBand*, bool&) {
    db::TDataSet* ds = Relatorio->DataSet;
    db::TField* f = ds && ds->Active() ? ds->FindField("DESCRICAO_ERRO") : nullptr;
    DescricaoErro->Lines.SetText(f ? f->AsString() : "");
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(rtl::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    const rtl::Variant empresa = EmpresaAtual();
    sEmpresaContabil = NomeEmpresa(empresa.IsNull() ? 0 : empresa.AsFloat());
    const std::string hoje = rtl::DateToStr(DataHoraServidor());
    sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(rtl::TObject*) {}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(rtl::TObject*) {
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(rtl::TObject*) {
    Relatorio->DeviceType = "Printer";
    // Without a printer back end the pages go to the desktop's printer as a PDF, as the preview does.
    if (!report::HasPrintHandler()) {
        ImprimeRelatorioPorArquivo(Relatorio->Prepare());
        return;
    }
    Relatorio->Print();
}
