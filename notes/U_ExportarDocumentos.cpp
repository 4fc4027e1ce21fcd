#include "notes/U_ExportarDocumentos.h"

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_ExportarDocumentos* F_ExportarDocumentos = nullptr;

TF_ExportarDocumentos::TF_ExportarDocumentos(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    ReadFormResource(*this, TF_ExportarDocumentos_Components::kResourceName,
                     TF_ExportarDocumentos_Components::Fields());

    vcl::BindHandlers(
        *this, {
                   {"btnExportar", &vcl::TSpeedButton::OnClick, &TF_ExportarDocumentos::btnExportarClick},
                   {"btnPesquisa", &vcl::TButton::OnClick, &TF_ExportarDocumentos::btnPesquisaClick},
                   {&TF_ExportarDocumentos::OnShow, &TF_ExportarDocumentos::FormShow},
               });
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
