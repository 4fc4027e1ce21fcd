/*
 * Turns the report's lines into prepared pages: each line becomes a band holding one text box, and
 * the bands are then prepared together.
 */
#include "slips/cnab/RelatorioImpresso.h"

#include "platform/report/FixedReport.h"

namespace cnab {

report::TPreparedReport PaginasRelatorio(const rtl::TStrings& Relatorio) {
    constexpr double margem = 38, altura = 13;
    report::TFixedReport r;
    r.Title = "Relatório de cobrança";
    r.BottomMargin = margem;
    r.Bands.reserve(static_cast<size_t>(Relatorio.Count()));
    for (int i = 0; i < Relatorio.Count(); ++i) {
        report::TFixedBand& b = r.Bands.emplace_back();
        b.Name = "Linha" + std::to_string(i + 1);
        b.Left = margem;
        b.Top = margem + i * altura;
        b.Width = r.PageWidth - 2 * margem;
        b.Height = altura;
        report::TFixedBox caixa;
        caixa.Name = "Texto";
        caixa.Width = b.Width;
        caixa.Height = altura;
        caixa.Text = Relatorio[i];
        caixa.Font.Name = "Courier New";
        caixa.Font.Size = 8;
        b.Add(std::move(caixa));
    }
    return r.Prepare();
}

} // namespace cnab
