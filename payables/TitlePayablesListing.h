#pragma once
// The payables list's printed listing (ppRelatorio): the house page layout with the list's status boxes and
// chosen company, one line per title the list holds and the totals of the four amounts.
#include <array>
#include <string>

#include "forms/payables/TitlePayablesListing.dfm.h"
#include "frame/U_Relatorio_Default.h"
#include "payables/PayablesListing.h"

class TTitlePayablesListing : public TF_Relatorio_Default,
                              public TTitlePayablesListing_Components,
                              public IListagemTitulos {
public:
    explicit TTitlePayablesListing(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TTitlePayablesListing"; }

    void SetTitulos(db::TDataSet* titulos) override;
    void SetCabecalho(const CabecalhoListagem& cabecalho) override;
    report::TCustomReport& Relatorio() override { return *this; }

    void ppRelatorioBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ppDetailBandBeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppSummaryBandBeforePrint(report::TQRBand* Sender, bool& PrintBand);

private:
    // VALOR, VALOR_ABERTO, VALOR_ATUALIZADO, VALOR_PAGO over the lines printed so far.
    std::array<double, 4> totais_{};
};
