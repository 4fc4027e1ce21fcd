#pragma once
// The settings of a title's slip that changed since its account was homologated, shown in the report
// preview; the form itself is never shown.
#include <string>

#include "forms/slips/window/U_Rel_DivergenciaHomologacao.dfm.h"
#include "frame/C_Filter.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"

class TF_Rel_DivergenciaHomologacao : public TFilter, public TF_Rel_DivergenciaHomologacao_Components {
public:
    explicit TF_Rel_DivergenciaHomologacao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Rel_DivergenciaHomologacao"; }

    void ppR_DivergenciaHomologacaoBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ppDetalheBeforePrint(report::TQRBand* Sender, bool& PrintBand);

    // The divergences the check left for the title's account and species, in the report preview.
    void Pr_ImprimeDivergenciaHomologacao(double SequencialContaCorrente, double IdEspecieCobranca,
                                          double SequencialTituloReceber);
};

extern TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao;

inline constexpr const char* kTituloDivergenciaHomologacao = "Divergências Homologação Boleto";
