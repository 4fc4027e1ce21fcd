#pragma once
// The title form's payment-history report: the title's header, one line per payment and the summary of
// the original, updated, liquidated and open values.
#include <string>

#include "platform/db/DB.h"
#include "platform/report/Report.h"

class TitlePaymentReport {
public:
    // `titulo` is the title row, `baixa` the payment history; both belong to the caller.
    TitlePaymentReport(rtl::TComponent* owner, db::TDataSet* titulo, db::TDataSet* baixa);

    report::TQuickRep* RB_Relatorio = nullptr;
    report::TQRImage* ppImage1 = nullptr;
    int ppImage1Tag = 0;

    // The summary band's values. Without the foreign line "Em Aberto" moves up to its place.
    struct Summary {
        double Original = 0, Atualizado = 0, LiquidadoNacional = 0, LiquidadoEstrangeira = 0, EmAberto = 0;
        std::string LegendaNacional = "Liquidado";
        bool Estrangeira = true;
    };
    void SetSummary(const Summary& s);

private:
    report::TQRLabel* linhas_[5][2];
};
