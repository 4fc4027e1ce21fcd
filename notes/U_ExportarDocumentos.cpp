#include "notes/U_ExportarDocumentos.h"

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_ExportarDocumentos* F_ExportarDocumentos = nullptr;

TF_ExportarDocumentos::TF_ExportarDocumentos(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    SetName("F_ExportarDocumentos");
    Caption = "";
    Width = 460;
    Height = 200;
    Position = poScreenCenter;

    btnExportar = NewControl<TSpeedButton>(this, "btnExportar", ToolBar1);
    btnExportar->Caption = "&Exportar";
    btnExportar->Hint = "Exportar os documentos das notas selecionadas";
    btnExportar->ShowHint = true;
    btnExportar->SetBounds(0, 0, 70, 33);
    B_Sair->SetBounds(70, 0, 60, 33);

    Label1 = NewControl<TLabel>(this, "Label1", this);
    Label1->Caption = "Tipo de Arquivo";
    Label1->SetBounds(12, 48, 90, 14);
    rgTipoArquivo = NewControl<TRadioGroup>(this, "rgTipoArquivo", this);
    rgTipoArquivo->SetBounds(12, 64, 220, 40);
    rgTipoArquivo->Columns = 2;
    rgTipoArquivo->Items->Add("XML");
    rgTipoArquivo->Items->Add("PDF");
    rgTipoArquivo->ItemIndex = 0;
    Label2 = NewControl<TLabel>(this, "Label2", this);
    Label2->Caption = "Pasta";
    Label2->SetBounds(12, 112, 40, 14);
    edtCaminho = NewControl<TEdit>(this, "edtCaminho", this);
    edtCaminho->SetBounds(12, 128, 380, 21);
    btnPesquisa = NewControl<TButton>(this, "btnPesquisa", this);
    btnPesquisa->Caption = "...";
    btnPesquisa->SetBounds(396, 127, 30, 23);

    btnExportar->OnClick = [this](TObject* s) { btnExportarClick(s); };
    btnPesquisa->OnClick = [this](TObject* s) { btnPesquisaClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_ExportarDocumentos::pCarregarParametros(int pQtdRegistros, int pCodigoEmpresa,
                                                const std::string& pCaminhoRTM) {
    vQtdRegistros = pQtdRegistros;
    vCodigoEmpresa = pCodigoEmpresa;
    vCaminhoRTM = pCaminhoRTM;
    ShowModal();
}

void TF_ExportarDocumentos::FormShow(rtl::TObject*) {
    if (edtCaminho->CanFocus())
        edtCaminho->SetFocus();
}

void TF_ExportarDocumentos::btnPesquisaClick(rtl::TObject*) {
    std::string pasta = edtCaminho->Text();
    if (SelectDirectory("Pasta", "", pasta))
        edtCaminho->Text = pasta;
}

void TF_ExportarDocumentos::btnExportarClick(rtl::TObject*) {
    exportarDocumentosZip(true, rgTipoArquivo->ItemIndex(), vCodigoEmpresa, vCaminhoRTM, edtCaminho->Text(),
                          vQtdRegistros);
}
