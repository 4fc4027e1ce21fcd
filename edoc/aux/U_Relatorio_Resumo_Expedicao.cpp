/*
 * Prints a summary of shipped products, with an optional second part per product line, each split
 * into boxes and pieces. The constructor loads the form, gives the four queries their SQL and ties
 * each section to its query, so that it prints only when there are rows. Executa then reopens the
 * queries and either previews the report or sends it to a printer. While the report runs, the band
 * handlers fill in the manifest list and the totals from the text and queries Executa left ready.
 */
#include "edoc/aux/U_Relatorio_Resumo_Expedicao.h"

#include "edoc/aux/RelatorioResumoExpedicaoSQL.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_Preview.h"
#include "platform/db/DBTables.h"
#include "platform/print/Printing.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

namespace RRE = RelatorioResumoExpedicaoSQL;

TF_Relatorio_Resumo_Expedicao* F_Relatorio_Resumo_Expedicao = nullptr;

namespace {

// Does no adding of its own: it reads the accumulated column from the query's current row. An
// empty query or a null field counts as 0, so a summary with boxes but no pieces still gets a
// total.
double ResumoExpSoma(db::TDataSet& q, const char* campo) {
    return q.IsEmpty() ? 0.0 : q.FieldByName(campo)->Value().AsFloat(0);
}

// A section prints only when its query has rows: neither its titles nor its footer otherwise.
void ResumoExpSecao(report::TQuickRep& secao, db::TQuery& q) {
    // Active is tested first because Executa leaves the line queries closed when no line summary
    // is wanted. The handler holds a reference, so the query must live as long as the section.
    secao.BeforePrint = [&q](report::TQuickRep*, bool& imprime) { imprime = q.Active() && !q.IsEmpty(); };
}

} // namespace

TF_Relatorio_Resumo_Expedicao::TF_Relatorio_Resumo_Expedicao(rtl::TComponent* AOwner)
    : TF_Relatorio_Default(AOwner) {
    vcl::ReadFormResource(*this, TF_Relatorio_Resumo_Expedicao_Components::kResourceName,
                          TF_Relatorio_Resumo_Expedicao_Components::Fields());
    // Handlers and SQL are set after the form is read, so nothing in the resource can replace
    // them.
    QRBand8->BeforePrint = [this](report::TQRBand* b, bool& p) { QRBand8BeforePrint(b, p); };
    QRChildBand2->BeforePrint = [this](report::TQRBand* b, bool& p) { QRChildBand2BeforePrint(b, p); };
    QRChildBand1->BeforePrint = [this](report::TQRBand* b, bool& p) { QRChildBand1BeforePrint(b, p); };
    Q_ProdutoCaixa->SQL().SetText(RRE::Produtos(false));
    Q_ProdutoPeca->SQL().SetText(RRE::Produtos(true));
    Q_LinhaCaixa->SQL().SetText(RRE::Linhas(false));
    Q_LinhaPeca->SQL().SetText(RRE::Linhas(true));
    ResumoExpSecao(*QRProdutoCaixa, *Q_ProdutoCaixa);
    ResumoExpSecao(*QRProdutoPeca, *Q_ProdutoPeca);
    ResumoExpSecao(*QRLinhaCaixa, *Q_LinhaCaixa);
    ResumoExpSecao(*QRLinhaPeca, *Q_LinhaPeca);
}

void TF_Relatorio_Resumo_Expedicao::Executa(const std::string& romaneios, bool resumoLinha, bool imprimir,
                                            int copias, const std::string& impressora) {
    romaneios_ = romaneios;
    // Emptied on each run because QRBand8BeforePrint fills the memo only when it has no lines;
    // otherwise the previous run's manifests would stay.
    QRMemo1->Lines.Clear();
    for (db::TQuery* q : {Q_ProdutoCaixa, Q_ProdutoPeca}) {
        q->Close();
        q->Open();
    }
    for (db::TQuery* q : {Q_LinhaCaixa, Q_LinhaPeca}) {
        // Closed even when the line summary is off, so rows from an earlier run cannot make its
        // sections print.
        q->Close();
        if (resumoLinha)
            q->Open();
    }
    for (report::TQRBand* b : std::initializer_list<report::TQRBand*>{QRBandTituloLinha, QRSubLinhaCaixa,
                                                                      QRSubLinhaPeca, QRChildBand1})
        b->Enabled = resumoLinha;
    if (!imprimir) {
        DeviceType = "Screen";
        vcl::TFormRef<TF_Preview> janela = vcl::MakeForm<TF_Preview>(vcl::Application);
        janela->Execute(this);
        return;
    }
    print::PrintReport(Prepare(), {impressora, copias, "", "ResumoExpedicao"});
}

void TF_Relatorio_Resumo_Expedicao::QRBand8BeforePrint(report::TQRBand*, bool&) {
    // The count check keeps the list from being added again if the band prints more than once.
    // "12,15" is shown as "12, 15".
    if (QRMemo1->Lines.Count() == 0)
        QRMemo1->Lines.Add(SubstituiTexto(romaneios_, ",", ", "));
}

void TF_Relatorio_Resumo_Expedicao::QRChildBand2BeforePrint(report::TQRBand*, bool&) {
    db::TDataSet& cx = *Q_ProdutoCaixa;
    db::TDataSet& pc = *Q_ProdutoPeca;
    // Boxes plus pieces: 10.5 and 2 give 12.50. Weights use three decimals and a thousands
    // separator instead.
    QRTotalQuantidade->Caption = rtl::FormatFloat("0.00", ResumoExpSoma(cx, "QUANTIDADE_ACUMULADA") +
                                                              ResumoExpSoma(pc, "QUANTIDADE_ACUMULADA"));
    QRTotalPeso->Caption =
        rtl::FormatFloat(",0.000", ResumoExpSoma(cx, "PESO_ACUMULADO") + ResumoExpSoma(pc, "PESO_ACUMULADO"));
    QRTotalRestricaoUnidades->Caption =
        rtl::FormatFloat("0.00", ResumoExpSoma(cx, "QTDE_UNIDADE_RESTRICAO_ACUMUL") +
                                     ResumoExpSoma(pc, "QTDE_UNIDADE_RESTRICAO_ACUMUL"));
    QRTotalRestricaoPeso->Caption =
        rtl::FormatFloat(",0.000", ResumoExpSoma(cx, "QTDE_QUILOS_RESTRICAO_ACUMUL") +
                                       ResumoExpSoma(pc, "QTDE_QUILOS_RESTRICAO_ACUMUL"));
}

// Reads the line queries, which Executa opens under the same flag that enables this band.
void TF_Relatorio_Resumo_Expedicao::QRChildBand1BeforePrint(report::TQRBand*, bool&) {
    db::TDataSet& cx = *Q_LinhaCaixa;
    db::TDataSet& pc = *Q_LinhaPeca;
    QRTotalLinhaQuantidade->Caption = rtl::FormatFloat("0.00", ResumoExpSoma(cx, "QUANTIDADE_ACUMULADA") +
                                                                   ResumoExpSoma(pc, "QUANTIDADE_ACUMULADA"));
    QRTotalLinhaPeso->Caption =
        rtl::FormatFloat(",0.000", ResumoExpSoma(cx, "PESO_ACUMULADO") + ResumoExpSoma(pc, "PESO_ACUMULADO"));
}
