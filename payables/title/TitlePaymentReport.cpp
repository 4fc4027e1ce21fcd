/*
 * Lays out the payment-history report in code and fills its summary lines. The constructor builds
 * the bands from top to bottom: page header with the title's data and column headings, one detail
 * line per payment, summary and page footer. The summary values start empty and are set by
 * SetSummary, which has to run before the report is shown and may run again with other values.
 */
#include "payables/title/TitlePaymentReport.h"

#include "platform/report/ReportBuilder.h"
#include "platform/rtl/SysUtils.h"

using namespace report;

namespace {

// The part after the semicolon serves negative values: 1234.5 prints as 1,234.50 and -1234.5 as
// -1,234.50.
constexpr const char* kFormato = "#,0.00;-#,0.00";
// The summary lines' tops, in millimetres.
constexpr double kLinhas[] = {9.26, 13.494, 17.727, 21.96, 26.194};

} // namespace

TitlePaymentReport::TitlePaymentReport(rtl::TComponent* owner, db::TDataSet* titulo, db::TDataSet* baixa) {
    RB_Relatorio = rtl::NewOwned<TQuickRep>(owner);
    RB_Relatorio->SetName("RB_Relatorio");
    // The report steps through the payments and prints one detail band for each. The title is not
    // stepped through; the header reads its current row.
    RB_Relatorio->DataSet = baixa;
    RB_Relatorio->ReportTitle = "Histórico Pagamento";
    RB_Relatorio->DeviceType = "Screen";
    for (double* m : {&RB_Relatorio->Page.LeftMarginMm, &RB_Relatorio->Page.RightMarginMm,
                      &RB_Relatorio->Page.TopMarginMm, &RB_Relatorio->Page.BottomMarginMm})
        *m = 6.35;

    TReportBuilder r(RB_Relatorio);
    TQRBand* cabecalho = r.Band(rbPageHeader, 130);
    ppImage1 = r.Image(cabecalho, 0, 0, 90, 40);
    TQRLabel* cabecalhoTitulo = r.Label(cabecalho, 100, 0, 400, "Histórico Pagamento");
    cabecalhoTitulo->Font.Size = 12;
    cabecalhoTitulo->Font.Bold = true;
    const std::pair<const char*, const char*> dados[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA"},
                                                         {"N° Título:", "NUMERO_TITULO"},
                                                         {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR"},
                                                         {"Vencimento:", "DATA_VENCIMENTO"}};
    // The four lines fall at 44, 60, 76 and 92, so the value placed at 92 further down shares the
    // line of the due date.
    double top = 44;
    for (const auto& [legenda, coluna] : dados) {
        r.Label(cabecalho, 0, top, 70, legenda)->Font.Bold = true;
        r.DBText(cabecalho, titulo, 72, top, 400, coluna);
        top += 16;
    }
    r.Label(cabecalho, 480, 92, 40, "Valor:")->Font.Bold = true;
    r.DBText(cabecalho, titulo, 520, 92, 90, "VALOR", kFormato);

    struct Coluna {
        const char* titulo;
        const char* campo;
        double largura;
        bool valor;
    };
    const Coluna colunas[] = {
        {"Conc.", "CONCILIADO", 30, false},       {"Data", "DATA", 56, false},
        {"Tipo", "CODIGO_TIPO_BAIXA", 34, false}, {"Moeda", "CIFRA", 34, false},
        {"Bruto", "VALOR_BRUTO", 60, true},       {"Acréscimos", "ACRESCIMOS", 56, true},
        {"Descontos", "DESCONTOS", 56, true},     {"Líquido", "VALOR_LIQUIDO", 60, true},
        {"Banco", "CODIGO_BANCO", 34, false},     {"Agência", "CODIGO_AGENCIA", 40, false},
        {"Conta", "NUMERO_CONTA", 56, false},     {"Documento", "DOCUMENTO", 70, false},
        {"Usuário", "USUARIO", 70, false}};
    TQRBand* detalhe = r.Band(rbDetail, 16);
    double left = 0;
    // Heading and data take the same left and width, which keeps them aligned: the columns start
    // at 0, 30, 86 and so on, and the widths add up to 656, where the footer's page count also
    // ends. The headings sit in the page header and so repeat on each page.
    for (const Coluna& c : colunas) {
        TQRLabel* l = r.Label(cabecalho, left, 112, c.largura, c.titulo);
        l->Font.Bold = true;
        if (c.valor)
            l->Alignment = report::taRightJustify;
        r.DBText(detalhe, baixa, left, 0, c.largura - 2, c.campo, c.valor ? kFormato : "");
        left += c.largura;
    }

    TQRBand* resumo = r.Band(rbSummary, MmToUnits(31));
    const char* legendas[] = {"Original", "Atualizado", "Liquidado", "Liquidado", "Em Aberto"};
    // Column 0 holds the caption and column 1 the value, which stays empty until SetSummary. The
    // order must match the values there.
    for (int i = 0; i < 5; ++i) {
        linhas_[i][0] = r.Label(resumo, 300, MmToUnits(kLinhas[i]), 100, legendas[i]);
        linhas_[i][0]->Font.Bold = true;
        linhas_[i][1] = r.Label(resumo, 400, MmToUnits(kLinhas[i]), 100, "");
        linhas_[i][1]->Alignment = report::taRightJustify;
    }

    TQRBand* rodape = r.Band(rbPageFooter, 20);
    r.Label(rodape, 0, 2, 220, "DURNA - Sistemas Corporativos (RB)");
    auto* emissao = rodape->AddPrintable<TQRSysData>(RB_Relatorio);
    emissao->Data = qrsDateTime;
    emissao->Prefix = "Emissão : ";
    emissao->Left = 260;
    emissao->Top = 2;
    emissao->Width = 200;
    auto* pagina = rodape->AddPrintable<TQRSysData>(RB_Relatorio);
    pagina->Data = qrsPageNumber;
    pagina->Left = 560;
    pagina->Top = 2;
    pagina->Width = 40;
    pagina->Alignment = report::taRightJustify;
    r.Label(rodape, 602, 2, 14, "/");
    auto* paginas = rodape->AddPrintable<TQRSysData>(RB_Relatorio);
    paginas->Data = qrsPageCount;
    paginas->Left = 616;
    paginas->Top = 2;
    paginas->Width = 40;
}

void TitlePaymentReport::SetSummary(const Summary& s) {
    const double valores[] = {s.Original, s.Atualizado, s.LiquidadoNacional, s.LiquidadoEstrangeira,
                              s.EmAberto};
    for (int i = 0; i < 5; ++i)
        linhas_[i][1]->Caption = rtl::FormatFloat(kFormato, valores[i]);
    linhas_[2][0]->Caption = s.LegendaNacional;
    // Caption and value of the foreign line are hidden together. The position is set in both
    // cases, so a later call can bring the line back: the open value sits at 26.194 mm with it and
    // at 21.96 mm without.
    linhas_[3][0]->Enabled = linhas_[3][1]->Enabled = s.Estrangeira;
    const double emAberto = MmToUnits(s.Estrangeira ? kLinhas[4] : kLinhas[3]);
    linhas_[4][0]->Top = linhas_[4][1]->Top = emAberto;
}
