/*
 * Lets the user pick shipping manifests in a grid and prints their loading list, as a band report
 * or as text for a dot-matrix printer. A search fills Q_Romaneio from a kept SQL text whose filter
 * parts are swapped according to two check boxes. Printing first runs gravarSelecao, which clears
 * the earlier choice, then abrirRelatorio, which writes the selected keys and opens Q_Relatorio.
 * The band report opens its summaries in BeforePrint handlers that read the current row of
 * Q_Relatorio, while the text path walks the same query and counts its own lines.
 */
#include "edoc/aux/U_Rel_Expedicao.h"

#include <cmath>

#include "edoc/aux/RelExpedicaoSQL.h"
#include "edoc/aux/U_Relatorio_Resumo_Expedicao.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_Preview.h"
#include "platform/print/Printing.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/ToolEdit.h"

using namespace vcl;
namespace RES = RelExpedicaoSQL;
namespace TRE = TextosRelExpedicao;

TF_Rel_Expedicao* F_Rel_Expedicao = nullptr;

namespace {

// The dot-matrix page: 66 lines of 80 columns at six lines per inch; the body ends at line 60 and the
// footer sits on line 63.
constexpr int kRelExpUltimaLinha = 60;
constexpr int kRelExpLinhaRodape = 63;

// Fills with blanks on the left up to n characters: "12.50" with n = 8 gets three. A text of n
// characters or more comes back whole, so a wide value runs past its column instead of losing
// digits.
std::string RelExpPadLeft(const std::string& s, int n) {
    const int falta = n - rtl::Length(s);
    return falta > 0 ? std::string(static_cast<size_t>(falta), ' ') + s : s;
}

// Eight characters hold values up to 9999.99 with the thousands separator: 1234.5 takes exactly
// eight and gets no blanks. From 10000 on, the text is longer and pushes its last digits to the
// right.
std::string RelExpQuantidade(double v) {
    return RelExpPadLeft(rtl::FormatFloat("#####,##0.00", v), 8);
}

} // namespace

TF_Rel_Expedicao::TF_Rel_Expedicao(rtl::TComponent* AOwner)
    : TF_Print_Form(AOwner), printer_({66, 80, 6, 10}) {
    // The rest of the constructor dereferences the form's components, so the resource has to be
    // read before handlers, grid options and SQL texts are set.
    ReadFormResource(*this, TF_Rel_Expedicao_Components::kResourceName,
                     TF_Rel_Expedicao_Components::Fields());
    using F = TF_Rel_Expedicao;
    // Both check boxes share the search button's handler, so a change in either one repeats the
    // search at once. Sender stays the control that was clicked, and executaPesquisa tells the
    // button from the boxes by it.
    BindHandlers(*this, {
                            {"SpeedButton1", &TSpeedButton::OnClick, &F::SpeedButton1Click},
                            {"b_seleciona", &TSpeedButton::OnClick, &F::b_selecionaClick},
                            {"b_executa", &TSpeedButton::OnClick, &F::b_executaClick},
                            {"CheckBox1", &TCheckBox::OnClick, &F::b_executaClick},
                            {"CheckBox2", &TCheckBox::OnClick, &F::b_executaClick},
                            {"combo_empresas", &TDBLookupComboBox::OnClick, &F::combo_empresasClick},
                            {"DBGrid1", &TDBGrid::OnDrawColumnCell, &F::DBGrid1DrawColumnCell},
                        });
    // Row selection is what every print starts from: gravarSelecao, abrirRelatorio and
    // SpeedButton1Click all read DBGrid1->SelectedRows, which needs the multi-select option to
    // hold more than one row.
    DBGrid1->Options = DBGrid1->Options + TDBGridOptions{dgMultiSelect, dgRowSelect};
    relatorio().BeforePrint = [this](report::TQuickRep* r, bool& p) {
        ppRpt_Romaneio_CarregamentoBeforePrint(r, p);
    };
    ppHeaderBand1->BeforePrint = [this](report::TQRBand* b, bool& p) { ppHeaderBand1BeforePrint(b, p); };
    ppGroupHeaderBand1->BeforePrint = [this](report::TQRBand* b, bool& p) {
        ppGroupHeaderBand1BeforePrint(b, p);
    };
    ppGroupHeaderBand8->BeforePrint = [this](report::TQRBand* b, bool& p) {
        ppGroupHeaderBand8BeforePrint(b, p);
    };
    ppGroupFooterBand7->BeforePrint = [this](report::TQRBand* b, bool& p) {
        ppGroupFooterBand7BeforePrint(b, p);
    };
    ppGroupFooterBand2->BeforePrint = [this](report::TQRBand* b, bool& p) {
        ppGroupFooterBand2BeforePrint(b, p);
    };
    // One handler serves both sub-reports and picks query and controls by comparing its sender
    // with ppSubResumoDataProducao. A third sub-report added to this loop would be treated as the
    // shipping-point one.
    for (report::TQuickRep* resumo : {ppSubResumoLocalEmbarque, ppSubResumoDataProducao})
        resumo->BeforePrint = [this](report::TQuickRep* r, bool& p) { ppSummaryBand1BeforePrint(r, p); };
    Q_Empresa->SQL().SetText(RES::Empresas);
    Q_Romaneio->SQL().SetText(RES::Romaneios);
    Q_Relatorio->SQL().SetText(RES::Relatorio);
    Q_ResumoLocalEmbarque->SQL().SetText(RES::ResumoLocalEmbarque);
    Q_ResumoDataProducao->SQL().SetText(RES::ResumoDataProducao);
    Q_ResumoAbate->SQL().SetText(RES::ResumoAbate);
}

void TF_Rel_Expedicao::FormShow(rtl::TObject* Sender) {
    TF_Print_Form::FormShow(Sender);
    carregaFShow(Sender);
}

// Prepares the window in a fixed order: company, dates, the kept SQL text, then the first search.
// The handlers for company and search return while sql_original is empty, so on the first call
// combo_empresasClick does nothing here and the real search comes after the dates are set.
void TF_Rel_Expedicao::carregaFShow(rtl::TObject* Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    combo_empresas->SetKeyValue(EmpresaAtual());
    if (Sender)
        combo_empresasClick(Sender);
    // A TDateTime counts days, with the time of day as its fraction, so floor keeps the bare date:
    // 45292.75 becomes 45292. Both ends of the period start as today.
    const rtl::TDateTime hoje = std::floor(rtl::Now());
    AdrockDateTimeEdit1->Date = hoje;
    AdrockDateTimeEdit2->Date = hoje;
    // Filling this text also switches the search handlers on. executaPesquisa begins each search
    // from this copy, so the conditions replaced for one search are not carried into the next.
    sql_original = Q_Romaneio->SQL().Text();
    if (Sender) {
        b_executaClick(Sender);
    } else {
        // Each check runs the search, as a click would; the manager's own search follows.
        CheckBox1->Checked = true;
        CheckBox2->Checked = true;
    }
    // abrirRelatorio builds its query from this copy plus the ordering, rather than appending the
    // ordering to whatever text the query holds at that moment.
    TextoSQL = Q_Relatorio->SQL().Text();
    chkPreferenciasLinha->Visible = PrimeiroValor(*NewQuery({RES::LinhasPreferencias})).AsInteger(0) > 0;
}

double TF_Rel_Expedicao::empresaSelecionada() const {
    return combo_empresas->KeyValue().AsFloat(0);
}

// Reopens the grid for another company with the SQL text and the TELA value left by the last
// search; only the company and the two dates are bound again. The check boxes are not read here,
// since a click on them runs a search of its own.
void TF_Rel_Expedicao::combo_empresasClick(rtl::TObject*) {
    if (sql_original.empty())
        return; // before the window is prepared
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresaSelecionada());
    Q_Romaneio->ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
    Q_Romaneio->ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());
    Q_Romaneio->Open();
}

void TF_Rel_Expedicao::b_executaClick(rtl::TObject* Sender) {
    if (sql_original.empty())
        return;
    executaPesquisa(Sender, -1, "", "");
}

// The two check boxes give four cases. One box alone swaps in its own condition, both boxes turn
// the seal condition off, and with neither the query is closed and stays closed, leaving the grid
// empty. Replacement works on exact text, so sql_original must contain kTagFiltro and
// kCondicaoLacre as written in RelExpedicaoSQL.
void TF_Rel_Expedicao::executaPesquisa(rtl::TObject* Sender, int codigo_empresa, const std::string& dt_ini,
                                       const std::string& dt_fim) {
    ActiveControl = nullptr;
    // A reversed period takes the grid out of the Tab order, but the search still runs with the
    // dates as given.
    DBGrid1->TabStop = AdrockDateTimeEdit1->Date() <= AdrockDateTimeEdit2->Date();
    Q_Romaneio->Close();
    std::string sql = sql_original;
    const bool naoExpedidos = CheckBox1->Checked();
    const bool expedidos = CheckBox2->Checked();
    // For both boxes the replacement begins with "--", which makes the rest of that SQL line a
    // comment. In the query text nothing else that is needed may follow the seal condition on the
    // same line.
    if (naoExpedidos && !expedidos)
        sql = SubstituiTexto(sql, RES::kTagFiltro, TRE::kFiltroNaoExpedidos);
    else if (expedidos && !naoExpedidos)
        sql = SubstituiTexto(sql, RES::kCondicaoLacre, TRE::kCondicaoExpedidos);
    else if (expedidos && naoExpedidos)
        sql = SubstituiTexto(sql, RES::kCondicaoLacre, TRE::kCondicaoTodos);
    // The text is set before the parameters because in the VCL a new SQL text rebuilds the
    // parameter list, and values bound earlier would be lost.
    Q_Romaneio->SQL().SetText(sql);
    // -1 is the mark for "take everything from the window". With another company the dates come
    // from the two texts, which StrToDate reads in the session's date format; the query is already
    // closed if one of them fails to convert.
    if (codigo_empresa == -1) {
        Q_Romaneio->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresaSelecionada());
        Q_Romaneio->ParamByName("DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
        Q_Romaneio->ParamByName("DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());
    } else {
        Q_Romaneio->ParamByName("CODIGO_EMPRESA").SetAsInteger(codigo_empresa);
        Q_Romaneio->ParamByName("DATA_INICIAL").SetAsDateTime(rtl::StrToDate(dt_ini));
        Q_Romaneio->ParamByName("DATA_FINAL").SetAsDateTime(rtl::StrToDate(dt_fim));
    }
    // A search started elsewhere (the manager, the window's show) lists only the manifests under key 12.
    Q_Romaneio->ParamByName("TELA").SetAsInteger(Sender == b_executa ? 0 : 1);
    if (naoExpedidos || expedidos)
        Q_Romaneio->Open();
}

// Selects all listed rows by walking the query, because SetCurrentRowSelected acts on the row the
// dataset stands on. Controls are disabled so the grid does not repaint at each step, and the
// scope guard enables them again even if the walk throws. A closed query, as after a search with
// both boxes clear, leaves nothing to do.
void TF_Rel_Expedicao::b_selecionaClick(rtl::TObject*) {
    if (!Q_Romaneio->Active())
        return;
    Q_Romaneio->DisableControls();
    rtl::ScopeExit habilita([this] { Q_Romaneio->EnableControls(); });
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
        DBGrid1->SelectedRows.SetCurrentRowSelected(true);
    Q_Romaneio->First();
}

// The first matching test decides the colour: selected rows white, then rows with a NUMERO_LACRE
// red, then rows with neither EXPEDIDOS nor TEM_ITEM_LOTE black. Rows that match none keep the
// colour the canvas already has.
void TF_Rel_Expedicao::DBGrid1DrawColumnCell(rtl::TObject*, const TRect& Rect, int, TColumn* Column,
                                             TGridDrawState State) {
    TCanvas& canvas = *DBGrid1->Canvas;
    if (State.Contains(gdSelected) || DBGrid1->SelectedRows.CurrentRowSelected())
        canvas.Font->Color = clWhite;
    else if (!Q_Romaneio->FieldByName("NUMERO_LACRE")->IsNull())
        canvas.Font->Color = clRed;
    else if (Q_Romaneio->FieldByName("EXPEDIDOS")->Value().AsInteger(0) == 0 &&
             Q_Romaneio->FieldByName("TEM_ITEM_LOTE")->Value().AsInteger(0) == 0)
        canvas.Font->Color = clBlack;
    // Draws the text with the colour chosen above, so it has to stay the last step.
    DBGrid1->DefaultDrawColumnCell(Rect, 0, Column, State);
}

// Empties the selection left by an earlier print and stops when no row is selected. The keys
// themselves are written later by abrirRelatorio, which only appends; without this clearing, a
// second print would include the manifests of the first.
void TF_Rel_Expedicao::gravarSelecao() {
    clausula_in.clear();
    LimpaClausulaIn(0);
    if (DBGrid1->SelectedRows.Count() == 0) {
        MessageDlg(TRE::kSelecione, mtInformation, {mbOK});
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        // Abort raises EAbort, which in the VCL ends the click handler without an error message,
        // so callers need no result to test.
        rtl::Abort();
    }
}

// Works in three steps: writes the selected manifests under key 0 and into clausula_in, runs the
// stock calculation, then opens the list and checks it. On false the user has already seen a
// message, and both callers turn it into an Abort.
bool TF_Rel_Expedicao::abrirRelatorio() {
    // The walk below visits every listed row, so the scroll handler is put aside and would
    // otherwise run once per row.
    const db::TDataSet::TDataSetNotifyEvent aposRolar = Q_Romaneio->AfterScroll;
    Q_Romaneio->AfterScroll = nullptr;
    Q_Romaneio->DisableControls();
    {
        // The order matters: First moves while controls and scroll handler are still off, and only
        // then are both given back. The guard also runs when the loop throws, so the grid is not
        // left frozen.
        rtl::ScopeExit restaura([&] {
            Q_Romaneio->First();
            Q_Romaneio->EnableControls();
            Q_Romaneio->AfterScroll = aposRolar;
        });
        // Goes through the rows in grid order, so clausula_in follows the grid and not the order
        // of the clicks: rows 12 and 15 give "12,15". The comma is added only when the text
        // already holds something, which relies on gravarSelecao having emptied it.
        for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
            if (!DBGrid1->SelectedRows.CurrentRowSelected())
                continue;
            const rtl::Variant romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
            clausula_in += (clausula_in.empty() ? "" : ",") + romaneio.AsString();
            InsereClausulaIn(0, romaneio);
        }
    }
    Q_Relatorio->Close();
    Q_Relatorio->SQL().SetText(TextoSQL + RES::OrdemRelatorio);
    // Runs with the window's company and period after the selected keys are written and before the
    // list opens. Order and product are passed as 0, not taken from a selected row.
    auto estoque = NewQuery({RES::CalculaEstoqueEmbarque});
    estoque->ParamByName("P_CODIGO_EMPRESA").SetAsFloat(empresaSelecionada());
    estoque->ParamByName("P_DATA_INICIAL").SetAsDateTime(AdrockDateTimeEdit1->Date());
    estoque->ParamByName("P_DATA_FINAL").SetAsDateTime(AdrockDateTimeEdit2->Date());
    estoque->ParamByName("P_SEQUENCIAL_PEDIDO").SetAsInteger(0);
    estoque->ParamByName("P_SEQUENCIAL_PRODUTO").SetAsInteger(0);
    estoque->ExecSQL();
    Q_Relatorio->Open();
    if (Q_Relatorio->IsEmpty()) {
        MessageDlg(TRE::kSemPedidos, mtInformation, {mbOK});
        return false;
    }
    // Looks at the row the list opens on. For unit type "P", a net weight and a quantity that are
    // both zero stop the print and name the product; one of them above zero is enough to go on.
    if (Q_Relatorio->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" &&
        Q_Relatorio->FieldByName("PESO_LIQUIDO")->Value().AsFloat(0) == 0 &&
        Q_Relatorio->FieldByName("QUANTIDADE")->Value().AsFloat(0) == 0) {
        MessageDlg(std::string(TRE::kPesoZerado1) + " \"" +
                       Q_Relatorio->FieldByName("DESCRICAO_PRODUTO")->AsString() + "\" " + TRE::kPesoZerado2,
                   mtInformation, {mbOK});
        return false;
    }
    return true;
}

void TF_Rel_Expedicao::B_VisualizaClick(rtl::TObject* Sender) {
    imprimir(Sender);
}

void TF_Rel_Expedicao::B_ImprimeClick(rtl::TObject* Sender) {
    imprimir(Sender);
}

// Both buttons show the loading list in the preview window. Sender only decides whether the print
// dialog comes first, where cancelling ends the print before any query opens, and whether the
// shipping summary goes to the printer.
void TF_Rel_Expedicao::imprimir(rtl::TObject* Sender) {
    gravarSelecao();
    const bool impressora = Sender == B_Imprime;
    if (impressora && !PrintDialog1->Execute())
        return;
    if (!abrirRelatorio())
        rtl::Abort();
    {
        relatorio().DeviceType = "Screen";
        TFormRef<TF_Preview> janela = MakeForm<TF_Preview>(this);
        janela->Execute(&relatorio());
    }
    // The summary covers several manifests together, so one selected row gives the loading list
    // alone and two or more give both.
    if (DBGrid1->SelectedRows.Count() >= 2)
        imprimirResumo(impressora, PrintDialog1->Copies);
}

// Creates the summary form if none exists and destroys it on the way out, whether Executa returns
// or throws. The global pointer is cleared with the delete, so the next call builds a new form
// instead of using a dead one.
void TF_Rel_Expedicao::imprimirResumo(bool imprimir, int copias) {
    if (!F_Relatorio_Resumo_Expedicao)
        F_Relatorio_Resumo_Expedicao = rtl::NewOwned<TF_Relatorio_Resumo_Expedicao>(Application);
    rtl::ScopeExit libera([] {
        delete F_Relatorio_Resumo_Expedicao;
        F_Relatorio_Resumo_Expedicao = nullptr;
    });
    F_Relatorio_Resumo_Expedicao->Executa(clausula_in, cbxResumoLinha->Checked(), imprimir, copias);
}

// Runs once before the loading list and prepares what the bands need later: habilitaPEPS, read by
// ppGroupFooterBand7BeforePrint, and the options shown in the heading.
void TF_Rel_Expedicao::ppRpt_Romaneio_CarregamentoBeforePrint(report::TQuickRep*, bool&) {
    ppUsuario->Caption = "Usuário: " + UsuarioBanco();
    CarregaLogotipoEmpresa(*ppLogo);
    auto devolucao = NewQuery({RES::IncluirDevolucaoPeps});
    devolucao->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
    IncluirDevolucaoPEPS = static_cast<int>(PrimeiroValor(*devolucao).AsInteger(0));
    habilitaPEPS = static_cast<int>(PrimeiroValor(*NewQuery({RES::LinhasPeps})).AsInteger(0));
    const bool preferencias = chkPreferenciasLinha->Checked();
    for (report::TQRPrintable* item : std::initializer_list<report::TQRPrintable*>{
             ppColunaDias, ppColunaSif, ppLimiteProducao, ppSifBloqueado, ppNotaDias})
        item->Enabled = preferencias;
    // With the preference columns hidden, the product description takes over their room, 264 wide
    // instead of 172.
    ppDescricaoProduto->Width = preferencias ? 172 : 264;
    ppPeriodo->Caption =
        rtl::DateToStr(AdrockDateTimeEdit1->Date()) + " a " + rtl::DateToStr(AdrockDateTimeEdit2->Date());
    ppNaoExpedidos->Checked = CheckBox1->Checked();
    ppExpedidos->Checked = CheckBox2->Checked();
    ppResumoLinha->Checked = cbxResumoLinha->Checked();
    ppOrdenarResumo->Checked = chkOrdenarResumo->Checked();
    ppPreferenciasLinha->Checked = preferencias;
    ppImprimirPorPedido->Checked = CHK_ImprimirPorPedido->Checked();
}

void TF_Rel_Expedicao::ppHeaderBand1BeforePrint(report::TQRBand*, bool&) {
    ppEmpresa->Caption = combo_empresas->Text();
}

// Without an invoice number its six controls are hidden and the observation moves up from 60 to 36
// to close the gap. Both positions are set on every call, because the same band is printed for the
// next group with other data.
void TF_Rel_Expedicao::ppGroupHeaderBand1BeforePrint(report::TQRBand*, bool&) {
    const bool invoice = !Q_Relatorio->FieldByName("NUMERO_INVOICE")->IsNull();
    for (report::TQRPrintable* item : std::initializer_list<report::TQRPrintable*>{
             ppLabelInvoice, ppInvoice, ppLabelOrdemVenda, ppOrdemVenda, ppLabelContainer, ppContainer})
        item->Enabled = invoice;
    ppLabelObservacao->Top = invoice ? 60 : 36;
    ppObservacao->Top = ppLabelObservacao->Top;
}

void TF_Rel_Expedicao::ppGroupHeaderBand8BeforePrint(report::TQRBand*, bool&) {
    const bool nota = Q_Relatorio->FieldByName("MAIOR_NOTA")->Value().AsFloat(0) > 0;
    ppLabelNotaFiscal->Enabled = nota;
    ppNotaFiscal->Enabled = nota;
    // The order's note needs both the option and a text that is not blank; label and text are
    // switched together so no label stands alone.
    const bool obs = CHK_ImprimirPorPedido->Checked() &&
                     !rtl::Trim(Q_Relatorio->FieldByName("OBS_PEDIDO")->AsString()).empty();
    ppLabelObsPedido->Enabled = obs;
    ppDBText11->Enabled = obs;
}

// Binds the summary to the manifest, shipping point and packaging type of the current Q_Relatorio
// row. It must therefore run while the report still stands on the group being closed.
void TF_Rel_Expedicao::abreResumo(db::TQuery& resumo) {
    resumo.Close();
    resumo.ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(Q_Relatorio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    resumo.ParamByName("LOCAL_EMBARQUE").SetValue(Q_Relatorio->FieldByName("LOCAL_EMBARQUE")->Value());
    resumo.ParamByName("TIPO_EMBALAGEM").SetValue(Q_Relatorio->FieldByName("TIPO_EMBALAGEM")->Value());
    resumo.ParamByName("ORDENAR_CODIGO").SetAsInteger(chkOrdenarResumo->Checked() ? 1 : 0);
    resumo.Open();
}

// Chooses the product summary that closes a packaging type and opens its query before the
// sub-report prints, since ppSummaryBand1BeforePrint reads that query straight away.
void TF_Rel_Expedicao::ppGroupFooterBand7BeforePrint(report::TQRBand*, bool&) {
    const rtl::Variant romaneio = Q_Relatorio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
    // Counted for the manifest being printed, not once for the first: each manifest gets its own kind.
    auto lotes = NewQuery({RES::LotesRomaneio});
    lotes->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    pedidoExpedido = static_cast<int>(PrimeiroValor(*lotes).AsInteger(0));
    // A HABILITA_PEPS of 2 shows the expiry date in the date column; other values show the
    // production date. Exactly one of the two fields is enabled, and the caption changes with it.
    const bool validade = Q_Relatorio->FieldByName("HABILITA_PEPS")->Value().AsInteger(0) == 2;
    ppResumoDPColunaData->Caption = validade ? "Data Validade" : "Data Produção";
    ppResumoDPDataValidade->Enabled = validade;
    ppResumoDPDataProducao->Enabled = !validade;
    // The summary by production date needs product lines under the control and no batch rows for
    // this manifest. With habilitaPEPS = 3 and pedidoExpedido = 0 it is used; with pedidoExpedido
    // = 5 the shipping-point summary takes its place.
    const bool porData = habilitaPEPS >= 1 && pedidoExpedido == 0;
    abreResumo(porData ? *Q_ResumoDataProducao : *Q_ResumoLocalEmbarque);
    ppGroupFooterBand7->SubReport = porData ? ppSubResumoDataProducao : ppSubResumoLocalEmbarque;
    // This query feeds a different footer: ppGroupFooterBand2BeforePrint decides whether its
    // sub-report prints, but does not open it.
    Q_ResumoAbate->Close();
    Q_ResumoAbate->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    Q_ResumoAbate->Open();
}

// Attaches the sub-report for a single country code. Other codes, or a missing setting read as 0,
// detach it again by setting nullptr.
void TF_Rel_Expedicao::ppGroupFooterBand2BeforePrint(report::TQRBand*, bool&) {
    ppGroupFooterBand2->SubReport =
        ValorConfig("codigo_pais_empresa").AsInteger(0) == 5860 ? ppSubResumoAbate : nullptr;
}

// An empty query suppresses the whole sub-report. Otherwise it arranges the invoice controls and
// the note, and for the shipping-point summary also works out the totals before the first row
// prints.
void TF_Rel_Expedicao::ppSummaryBand1BeforePrint(report::TQuickRep* Sender, bool& PrintReport) {
    const bool porData = Sender == ppSubResumoDataProducao;
    db::TDataSet& resumo = porData ? *Q_ResumoDataProducao : *Q_ResumoLocalEmbarque;
    PrintReport = !resumo.IsEmpty();
    if (!PrintReport)
        return;
    const bool invoice = !resumo.FieldByName("NUMERO_INVOICE")->IsNull();
    const std::vector<report::TQRPrintable*> itens =
        porData ? std::vector<report::TQRPrintable*>{ppResumoDPLabelInvoice,    ppResumoDPInvoice,
                                                     ppResumoDPLabelOrdemVenda, ppResumoDPOrdemVenda,
                                                     ppResumoDPLabelContainer,  ppResumoDPContainer}
                : std::vector<report::TQRPrintable*>{ppResumoLabelInvoice,    ppResumoInvoice,
                                                     ppResumoLabelOrdemVenda, ppResumoOrdemVenda,
                                                     ppResumoLabelContainer,  ppResumoContainer};
    for (report::TQRPrintable* item : itens)
        item->Enabled = invoice;
    report::TQRMemo& observacao = porData ? *ppResumoDPObservacao : *ppResumoObservacao;
    observacao.Top = invoice ? 53 : 33;
    observacao.Lines.SetText(resumo.FieldByName("OBSERVACAO")->AsString());
    // The manifest's note is left out when the option for notes per order is on, since
    // ppGroupHeaderBand8BeforePrint then shows the orders' own notes.
    observacao.Enabled = !CHK_ImprimirPorPedido->Checked();
    if (porData)
        return; // its totals come with its rows
    double quantidade = 0, peso = 0;
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
        quantidade += resumo.FieldByName("QUANTIDADE")->Value().AsFloat(0);
        peso += resumo.FieldByName("PESO")->Value().AsFloat(0);
    }
    // The summing loop ends past the last row; without this rewind the sub-report would begin at
    // the end of its data.
    resumo.First();
    // Quantity drops trailing zeros and weight always keeps three decimals: 1234.5 prints as
    // 1,234.5 and as 1,234.500, with the separators of the session.
    ppResumoTotalQuantidade->Caption = rtl::FormatFloat("#,0.##;-#,0.##", quantidade);
    ppResumoTotalPeso->Caption = rtl::FormatFloat("#,0.000;-#,0.000", peso);
}

// The dot-matrix list: each selected manifest, in selection order, from its first row of the list.
void TF_Rel_Expedicao::SpeedButton1Click(rtl::TObject*) {
    // The manifest numbers are collected before abrirRelatorio, which moves Q_Romaneio while it
    // writes the keys. The list is never empty afterwards, because gravarSelecao aborts without a
    // selection; front() below depends on that.
    gravarSelecao();
    std::vector<rtl::Variant> romaneios;
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        Q_Romaneio->GotoBookmark(DBGrid1->SelectedRows.Items(i));
        romaneios.push_back(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    }
    if (!abrirRelatorio())
        rtl::Abort();
    printer_.Open();
    // Closes the printer if a manifest throws halfway. The normal path closes it before writing
    // the file, so the guard asks IsOpen first.
    rtl::ScopeExit fecha([this] {
        if (printer_.IsOpen())
            printer_.Close();
    });
    for (size_t i = 0; i < romaneios.size(); ++i)
        matricialRomaneio(romaneios[i], i == 0);
    printer_.Close();
    // The file takes the number of the first selected manifest: for 120 and 121 it is
    // Romaneio-120.txt, holding both.
    print::WriteTextPrintout(printer_, rtl::IncludeTrailingPathDelimiter(print::PdfFolder()) + "Romaneio-" +
                                           romaneios.front().AsString() + ".txt");
}

// Prints one manifest from its first row until the number changes, which needs the list to keep a
// manifest's rows together. A manifest that the list does not contain is skipped without starting
// a page.
void TF_Rel_Expedicao::matricialRomaneio(const rtl::Variant& romaneio, bool primeiro) {
    if (!Q_Relatorio->Locate("SEQUENCIAL_ROMANEIO", romaneio, {}))
        return;
    if (!primeiro)
        printer_.NewPage();
    int linha = 3;
    matricialCabecalho(linha);
    matricialTitulos(linha);
    // The loading order and the client head each client's first line, client by client.
    rtl::Variant cliente, local = Q_Relatorio->FieldByName("LOCAL_EMBARQUE")->Value();
    while (!Q_Relatorio->Eof() && Q_Relatorio->FieldByName("SEQUENCIAL_ROMANEIO")->Value() == romaneio) {
        if (Q_Relatorio->FieldByName("LOCAL_EMBARQUE")->Value() != local) {
            if (linha < kRelExpUltimaLinha)
                matricialResumo(romaneio, local, linha);
            local = Q_Relatorio->FieldByName("LOCAL_EMBARQUE")->Value();
            // A new shipping point starts on its own page, and forgetting the client makes its
            // name print again there, even if it is the same one.
            cliente = rtl::Variant();
            matricialNovaPagina(linha);
        } else if (linha > kRelExpUltimaLinha) {
            matricialNovaPagina(linha);
        }
        if (Q_Relatorio->FieldByName("CODIGO_CLIENTE")->Value() != cliente) {
            cliente = Q_Relatorio->FieldByName("CODIGO_CLIENTE")->Value();
            printer_.Print(linha, 2, Q_Relatorio->FieldByName("DESCRICAO_ORDEM_CARREGAMENTO")->AsString(),
                           print::TTextFont::Comp17);
            printer_.Print(linha, 10, Q_Relatorio->FieldByName("NOME_FANTASIA_CLIENTE")->AsString(),
                           print::TTextFont::Comp17);
        }
        printer_.Print(linha, 32, Q_Relatorio->FieldByName("DESCRICAO_PRODUTO")->AsString(),
                       print::TTextFont::Comp17);
        printer_.Print(linha, 64,
                       RelExpQuantidade(Q_Relatorio->FieldByName("QUANTIDADE_EXIBIR")->Value().AsFloat(0)),
                       print::TTextFont::Comp17);
        printer_.Print(linha, 72, Q_Relatorio->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(),
                       print::TTextFont::Comp17);
        printer_.Print(linha, 74, Q_Relatorio->FieldByName("TIPO_EMBARQUE")->AsString(),
                       print::TTextFont::Comp17);
        ++linha;
        Q_Relatorio->Next();
    }
    // By now the query stands on the next manifest or at its end, so the summary gets manifest and
    // shipping point as arguments instead of reading them from the row.
    if (linha < kRelExpUltimaLinha)
        matricialResumo(romaneio, local, linha);
    matricialRodape();
}

void TF_Rel_Expedicao::matricialCabecalho(int& linha) {
    db::TDataSet& q = *Q_Relatorio;
    const std::string romaneio = q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    printer_.Print(linha, 25, "Expedição - Romaneio: " + romaneio, print::TTextFont::Expandido);
    linha += 2;
    printer_.Print(linha++, 2, "Empresa: " + combo_empresas->Text());
    printer_.Print(linha++, 2, "Romaneio: " + romaneio);
    printer_.Print(linha, 2, "Agente: " + q.FieldByName("NOME_FANTASIA_AGENTE")->AsString());
    printer_.Print(linha, 40, "Cidade: " + q.FieldByName("CIDADE_AGENTE")->AsString());
    printer_.Print(linha++, 70, "UF: " + q.FieldByName("UF_AGENTE")->AsString());
    printer_.Print(linha, 2, "Data: " + rtl::DateToStr(q.FieldByName("DATA")->Value().AsFloat(0)));
    printer_.Print(linha++, 40, "Pedido: " + q.FieldByName("PEDIDO")->AsString());
    if (!q.FieldByName("NUMERO_INVOICE")->IsNull()) {
        printer_.Print(linha, 2, "Invoice: " + q.FieldByName("NUMERO_INVOICE")->AsString());
        printer_.Print(linha, 30, "Ordem Venda: " + q.FieldByName("ID_ORDEM_VENDA")->AsString());
        printer_.Print(linha++, 55, "Container: " + q.FieldByName("NUMERO_CONTAINER")->AsString());
    }
    printer_.Print(linha++, 2, "Observação: " + rtl::Trim(q.FieldByName("OBSERVACOES")->AsString()));
    printer_.Print(linha++, 2, "Local Embarque : " + q.FieldByName("LOCAL_EMBARQUE")->AsString(),
                   print::TTextFont::Comp17);
    linha += 2;
}

void TF_Rel_Expedicao::matricialTitulos(int& linha) {
    printer_.Print(linha, 2, "Carrg.", print::TTextFont::Comp12);
    printer_.Print(linha, 10, "Cliente Nome Fantasia", print::TTextFont::Comp12);
    printer_.Print(linha, 32, "Produto", print::TTextFont::Comp12);
    printer_.Print(linha, 65, "QTDE", print::TTextFont::Comp12);
    printer_.Print(linha, 70, "Unid.", print::TTextFont::Comp12);
    linha += 2;
}

// Sits on a fixed line whatever the body's length. The page number is the printer's current page
// count, so the footer has to be written before NewPage.
void TF_Rel_Expedicao::matricialRodape() {
    printer_.Print(kRelExpLinhaRodape, 2, TRE::kProduto);
    printer_.Print(kRelExpLinhaRodape, 74, "Pag: " + std::to_string(printer_.PageCount()));
}

void TF_Rel_Expedicao::matricialNovaPagina(int& linha) {
    matricialRodape();
    printer_.NewPage();
    linha = 3;
    matricialCabecalho(linha);
    matricialTitulos(linha);
}

// Prints the product totals of one shipping point, grouped by TIPO_RESUMO. It opens a query of its
// own and binds a null packaging type, unlike abreResumo, which binds the type of the current row.
void TF_Rel_Expedicao::matricialResumo(const rtl::Variant& romaneio, const rtl::Variant& local, int& linha) {
    auto resumo = NewQuery({RES::ResumoLocalEmbarque});
    resumo->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    resumo->ParamByName("LOCAL_EMBARQUE").SetValue(local);
    resumo->ParamByName("TIPO_EMBALAGEM").SetValue(rtl::Variant());
    resumo->ParamByName("ORDENAR_CODIGO").SetAsInteger(chkOrdenarResumo->Checked() ? 1 : 0);
    resumo->Open();
    // The page the summary breaks to keeps the list's footer; the summary goes on below the headers.
    auto quebra = [&] {
        if (linha <= kRelExpUltimaLinha)
            return;
        matricialRodape();
        printer_.NewPage();
        linha = 3;
    };
    ++linha;
    printer_.Print(linha++, 2, "Resumo por Produto - Local Embarque " + local.AsString());
    std::string tipo;
    double quantidade = 0, peso = 0;
    // Prints the values of the last row read. They are accumulated figures, so nothing is added
    // here: rows accumulating 10, 25 and 40 close with 40.
    auto fechaTipo = [&] {
        quebra();
        printer_.Print(linha, 63, RelExpQuantidade(quantidade), print::TTextFont::Comp17);
        printer_.Print(linha++, 74, RelExpPadLeft(rtl::FormatFloat("0.000", peso), 10),
                       print::TTextFont::Comp17);
    };
    for (; !resumo->Eof(); resumo->Next()) {
        const std::string t = resumo->FieldByName("TIPO_RESUMO")->AsString();
        // The finished type must be closed before quantidade and peso are overwritten below, or
        // its total would show the new type's first row. An empty tipo means that no type has been
        // started yet.
        if (t != tipo) {
            if (!tipo.empty())
                fechaTipo();
            tipo = t;
            quebra();
            printer_.Print(linha, 5, "Produto");
            printer_.Print(linha, 56, "Total(Unidades)");
            printer_.Print(linha++, 70, "Total(Quilos)");
        }
        quebra();
        quantidade = resumo->FieldByName("QUANTIDADE_ACUMULADA")->Value().AsFloat(0);
        peso = resumo->FieldByName("PESO_ACUMULADO")->Value().AsFloat(0);
        printer_.Print(linha, 2, t, print::TTextFont::Comp17);
        printer_.Print(linha, 8,
                       rtl::FormatFloat("0000", resumo->FieldByName("CODIGO_PRODUTO")->Value().AsFloat(0)),
                       print::TTextFont::Comp17);
        printer_.Print(linha, 13, resumo->FieldByName("DESCRICAO_PRODUTO")->AsString(),
                       print::TTextFont::Comp17);
        printer_.Print(linha, 63, RelExpQuantidade(resumo->FieldByName("QUANTIDADE")->Value().AsFloat(0)),
                       print::TTextFont::Comp17);
        printer_.Print(
            linha++, 74,
            RelExpPadLeft(rtl::FormatFloat("0.000", resumo->FieldByName("PESO")->Value().AsFloat(0)), 10),
            print::TTextFont::Comp17);
    }
    // The loop closes a type only when another follows, so the last one is closed here; a summary
    // without rows prints no total.
    if (!tipo.empty())
        fechaTipo();
}
