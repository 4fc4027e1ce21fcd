#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "platform/report/Listing.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/U_ProcessarContabilizacaoInconsistencia.dfm";
} // namespace

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
    ReadFormResource(*this, kResource,
                     {{"Q_Inconsistencia", Q_Inconsistencia},
                      {"DS_Inconsistencia", DS_Inconsistencia},
                      {"cxGrid1", cxGrid1},
                      {"cxGrid1DBTableView1", cxGrid1DBTableView1},
                      {"cxGrid1DBTableView1CODIGO_EMPRESA", cxGrid1DBTableView1CODIGO_EMPRESA},
                      {"cxGrid1DBTableView1DATA", cxGrid1DBTableView1DATA},
                      {"cxGrid1DBTableView1CHAVE", cxGrid1DBTableView1CHAVE},
                      {"cxGrid1DBTableView1ESPECIE", cxGrid1DBTableView1ESPECIE},
                      {"cxGrid1DBTableView1DOCUMENTO", cxGrid1DBTableView1DOCUMENTO},
                      {"cxGrid1DBTableView1DESCRICAO", cxGrid1DBTableView1DESCRICAO},
                      {"B_Imprime", B_Imprime}});
    CriaRelatorio();

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
}

void TF_ProcessarContabilizacaoInconsistencia::CriaRelatorio() {
    using namespace report;
    Relatorio = rtl::NewOwned<TF_Relatorio_Default>(this);
    Relatorio->SetName("Relatorio");
    Relatorio->DataSet = DS_Inconsistencia->DataSet();
    Relatorio->ReportTitle = "Relação Inconsistências Contabilização";
    Relatorio->QRLabel1->Caption = Relatorio->ReportTitle;
    Relatorio->QRLabel6->Caption = "Pag.:";
    // This list carries no logo; a disabled image is never loaded.
    Relatorio->QRImage1->Enabled = false;
    Relatorio->BeforePrint = [this](TQuickRep* s, bool&) { RelatorioBeforePrint(s); };

    auto band = [this](const char* name, TQRBandType type, double height) {
        auto* b = rtl::NewOwned<TQRBand>(Relatorio);
        b->SetName(name);
        b->BandType = type;
        b->Height = height;
        b->SetReport(Relatorio);
        return b;
    };
    auto label = [this](TQRBand* b, double left, double top, double width, const std::string& caption) {
        auto* l = b->AddPrintable<TQRLabel>(Relatorio);
        l->Left = left;
        l->Top = top;
        l->Width = width;
        l->Caption = caption;
        return l;
    };
    Cabecalho = band("Cabecalho", rbPageHeader, 40);
    label(Cabecalho, 0, 2, 55, "Empresa:")->Font.Bold = true;
    pplbEmpresa = label(Cabecalho, 58, 2, Cabecalho->Width() - 58, "");
    pplbEmpresa->SetName("pplbEmpresa");
    label(Cabecalho, 0, 20, 55, "Período:")->Font.Bold = true;
    pplbPeriodo = label(Cabecalho, 58, 20, Cabecalho->Width() - 58, "");
    pplbPeriodo->SetName("pplbPeriodo");

    Titulos = band("Titulos", rbColumnHeader, 20);
    Detalhe = band("Detalhe", rbDetail, 17);
    Detalhe->Stretch = true;
    const std::vector<TQRPrintable*> rodape{Relatorio->QRLabel5, Relatorio->QRSysData1, Relatorio->QRLabel6,
                                            Relatorio->QRSysData2};
    AddListingColumns(
        *Relatorio, *Titulos, *Detalhe, Relatorio,
        {{"Empresa", 50, "CODIGO_EMPRESA"}, {"Espécie", 60, "ESPECIE"}, {"Documento", 90, "DOCUMENTO"}},
        rodape);
    // The whole error text, not the grid's shortened one, wrapped under its heading.
    auto* titulo = Titulos->AddPrintable<TQRLabel>(Relatorio);
    titulo->Caption = "Descrição";
    titulo->Width = 300;
    titulo->Font.Bold = true;
    DescricaoErro = Detalhe->AddPrintable<TQRMemo>(Relatorio);
    DescricaoErro->SetName("DescricaoErro");
    DescricaoErro->Left = titulo->Left;
    DescricaoErro->Width = titulo->Width - 4;
    AddListingColumns(*Relatorio, *Titulos, *Detalhe, Relatorio,
                      {{"Data", 70, "DATA"}, {"Chave", 140, "CHAVE"}}, rodape);
    Detalhe->BeforePrint = [this](TQRBand*, bool&) {
        db::TDataSet* ds = Relatorio->DataSet;
        db::TField* f = ds && ds->Active() ? ds->FindField("DESCRICAO_ERRO") : nullptr;
        DescricaoErro->Lines.SetText(f ? f->AsString() : "");
    };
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
