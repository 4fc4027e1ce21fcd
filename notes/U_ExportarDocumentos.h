#pragma once
// The export dialog of the main window: the kind of file (XML or the DANFE as PDF) and the folder the
// ticked notes' documents go to.
#include <string>

#include "forms/notes/U_ExportarDocumentos.dfm.h"
#include "frame/C_Form5.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_ExportarDocumentos : public TF_Single_Form5, public TF_ExportarDocumentos_Components {
public:
    explicit TF_ExportarDocumentos(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_ExportarDocumentos"; }

    // Keeps the selection's count, the company and its DANFE layout, then shows the dialog modally.
    void pCarregarParametros(int pQtdRegistros, int pCodigoEmpresa, const std::string& pCaminhoRTM);

    void FormShow(rtl::TObject* Sender);
    void btnPesquisaClick(rtl::TObject* Sender);
    void btnExportarClick(rtl::TObject* Sender);

private:
    int vQtdRegistros = 0;
    int vCodigoEmpresa = 0;
    std::string vCaminhoRTM;
};

extern TF_ExportarDocumentos* F_ExportarDocumentos;
