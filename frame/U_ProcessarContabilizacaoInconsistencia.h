#pragma once
// The list of accounting inconsistencies that the database recorded for a failed accounting step.
#include <string>

#include "forms/frame/U_ProcessarContabilizacaoInconsistencia.dfm.h"
#include "frame/C_Form5.h"
#include "frame/U_Relatorio_Default.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5,
                                                 public TF_ProcessarContabilizacaoInconsistencia_Components {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_ProcessarContabilizacaoInconsistencia"; }

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void B_ImprimeClick(rtl::TObject* Sender);
    void RelatorioBeforePrint(rtl::TObject* Sender);
    void DetalheBeforePrint(report::TQRBand* Sender, bool& PrintBand);
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
