/*
 * Runs the social-security tab by keeping bases, rates, retentions and totals in the item dataset,
 * with the edits bound to its fields. A change of type, base or rate goes to CalculaPrevidencia,
 * which passes the fields through a stored procedure and writes back the two retentions, then to
 * TotalizaPrevidencia for the totals. The two release boxes decide whether a retention comes from
 * the procedure or from the user. Results are stored only while the item is being edited, so
 * handlers that write fields directly call EditaItem first.
 */
#include "notes/items/ItemPrevidenciaPagina.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "notes/NotaPesquisas.h"
#include "notes/itemrules/ItemRetencaoLotes.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/ItemPageHelpers.h"
#include "notes/items/ItemProcessos.h"
#include "notes/items/NotasEntradaDetalheItemSQL.h"
#include "notes/items/NotasEntradaDetalheItemTextos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using namespace item_pages;
using rtl::Variant;

// The bound handlers keep a pointer to this page, so it must live as long as the controls can fire
// events. The type buttons and process labels are not wired here: HabilitaPrevidencia attaches and
// detaches them with the contribution box.
TPaginaPrevidenciaItem::TPaginaPrevidenciaItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()) {
    using P = TPaginaPrevidenciaItem;
    c_.edtTipoImposto->OnExit = std::bind_front(&P::edtTipoImpostoExit, this);
    for (TDBEdit* e : {c_.edtPrevBaseCalculo, c_.edtPrincipalAliq, c_.edtPrincipalSub, c_.edt15Anos,
                       c_.edtAliq15Anos, c_.edt20anos, c_.edtAliq20Anos, c_.edt25Anos, c_.edtAliq25Anos})
        e->OnExit = std::bind_front(&P::PrevidenciaBaseExit, this);
    for (TDBEdit* e : {c_.edtPrincipalRetApurada, c_.edtAdicionalApurada})
        e->OnExit = std::bind_front(&P::PrevidenciaApuradaExit, this);
    c_.chkPossuiContribuicao->OnClick = std::bind_front(&P::chkPossuiContribuicaoClick, this);
    c_.chkLiberaRetencaoPrincipal->OnClick = std::bind_front(&P::chkLiberaRetencaoPrincipalClick, this);
    c_.chkLiberaRetencaoAdicional->OnClick = std::bind_front(&P::chkLiberaRetencaoAdicionalClick, this);
}

void TPaginaPrevidenciaItem::btnTipoImpostoClick(rtl::TObject*) {
    // Focus goes to the edit first, so leaving it after the choice runs edtTipoImpostoExit, which
    // loads the rates of the new code.
    Foca(c_.edtTipoImposto);
    const Variant escolha =
        PesquisaGlobal5(NotasEntradaDetalheItemSQL::PesquisaTiposImpostoPrevidencia, 1, 2, 1,
                        {{"categoria", ctx_.CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    // A cancelled lookup returns before EditaItem, so the item is not put into edit for nothing.
    if (escolha.IsNull())
        return;
    ctx_.EditaItem();
    GravaEscolha(c_.edtTipoImposto, ctx_.Item()->FieldByName("CODIGO_TIPO_IMPOSTO"), escolha);
}

void TPaginaPrevidenciaItem::btnTipoServicoClick(rtl::TObject*) {
    Foca(c_.edtTipoServico);
    const Variant escolha = PesquisaGlobal5(
        "SELECT codigo \"Código\", descricao \"Descrição\" FROM DURNA_FIS.V_REINF_CLASSIFICACAO_SERVICOS", 1,
        2, 1);
    if (escolha.IsNull())
        return;
    ctx_.EditaItem();
    GravaEscolha(c_.edtTipoServico, ctx_.Item()->FieldByName("CODIGO_TIPO_SERVICO"), escolha);
}

void TPaginaPrevidenciaItem::edtTipoImpostoExit(rtl::TObject*) {
    ctx_.EditaItem();
    const Variant codigo = ctx_.Campo("CODIGO_TIPO_IMPOSTO");
    // A blank code counts as no type: description, base and main rate are cleared, and the
    // recalculation then replaces retentions derived from them. The 15, 20 and 25 year rates stay
    // as they were.
    if (codigo.IsNull() || rtl::Trim(codigo.AsString()).empty()) {
        for (const char* c : {"DESCRICAO_TIPO_IMPOSTO", "PREV_BASE_CALCULO", "PREV_ALIQUOTA"})
            ctx_.Item()->FieldByName(c)->Clear();
        CalculaPrevidencia();
        return;
    }
    auto tipo = Consulta(NotasEntradaDetalheItemSQL::TipoImpostoPrevidencia);
    tipo->ParamByName("categoria").SetValue(ctx_.CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    tipo->ParamByName("codigo").SetValue(codigo);
    tipo->Open();
    // An unknown code loses only its description; rates and bases keep their values. Abort raises
    // a silent exception, so nothing below runs and the user is back in the edit after the
    // warning.
    if (tipo->IsEmpty()) {
        ctx_.Item()->FieldByName("DESCRICAO_TIPO_IMPOSTO")->Clear();
        MessageDlg(TextosNotasEntradaDetalheItem::kTipoImpostoNaoEncontrado, mtWarning, {mbOK});
        Foca(c_.edtTipoImposto);
        rtl::Abort();
    }
    auto coluna = [&tipo](const char* c) { return tipo->FieldByName(c)->Value(); };
    ctx_.Item()->FieldByName("DESCRICAO_TIPO_IMPOSTO")->SetValue(coluna("DESCRICAO"));
    // A supplier flagged with 1 takes the CPRB rate as the main rate; a missing or different flag
    // takes the principal one. The three special rates below do not depend on it.
    const bool cprb = BuscaValor("DURNA_MAT.fornecedor", "PREVIDENCIA_SOBRE_RECEITA_BRU", "CODIGO_FORNECEDOR",
                                 "", ctx_.FornecedorNota())
                          .AsInteger(0) == 1;
    ctx_.Item()
        ->FieldByName("PREV_ALIQUOTA")
        ->SetValue(coluna(cprb ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL"));
    for (const auto& [campo, origem] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PREV_ALIQUOTA_15_ANOS", "REINF_ALIQUOTA_15_ANOS"},
             {"PREV_ALIQUOTA_20_ANOS", "REINF_ALIQUOTA_20_ANOS"},
             {"PREV_ALIQUOTA_25_ANOS", "REINF_ALIQUOTA_25_ANOS"}})
        ctx_.Item()->FieldByName(campo)->SetValue(coluna(origem));
    // Only nulls become 0, so amounts already entered survive a change of type.
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                          "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
        if (ctx_.Campo(c).IsNull())
            ctx_.Item()->FieldByName(c)->SetAsFloat(0);
    // The rates must be in the dataset before this call, because the calculation reads the fields
    // and not the query.
    CalculaPrevidencia();
    // Rates can be typed only for a type whose DIVERSAS is not 0; for others they stay as loaded
    // from the type.
    const bool diversas = coluna("DIVERSAS").AsInteger(0) != 0;
    for (TDBEdit* e : {c_.edtPrincipalAliq, c_.edtAliq15Anos, c_.edtAliq20Anos, c_.edtAliq25Anos}) {
        e->ReadOnly = !diversas;
        e->Color = diversas ? clWindow : clBtnFace;
    }
}

void TPaginaPrevidenciaItem::PrevidenciaBaseExit(rtl::TObject*) {
    CalculaPrevidencia();
}

void TPaginaPrevidenciaItem::PrevidenciaApuradaExit(rtl::TObject*) {
    TotalizaPrevidencia();
}

// The click handler is called by hand and does nothing outside editing. The release boxes are
// therefore set again below, so they follow the contribution box when the item is only being
// viewed too.
void TPaginaPrevidenciaItem::MostraPrevidencia() {
    TotalizaPrevidencia();
    c_.pgcPrevidencia->ActivePage = c_.tbPrincipal;
    chkPossuiContribuicaoClick(c_.chkPossuiContribuicao);
    c_.chkLiberaRetencaoPrincipal->Enabled = c_.chkPossuiContribuicao->Checked();
    c_.chkLiberaRetencaoAdicional->Enabled = c_.chkPossuiContribuicao->Checked();
}

void TPaginaPrevidenciaItem::HabilitaPrevidencia(bool Habilita) {
    using F = TPaginaPrevidenciaItem;
    // Detaching the handler, rather than only greying the control, makes a click on a label or
    // button do nothing while the tab is closed.
    auto liga = [this, Habilita](TControl* c, void (F::*h)(rtl::TObject*)) {
        c->OnClick = Habilita ? TNotifyEvent(std::bind_front(h, this)) : nullptr;
    };
    liga(c_.btnTipoImposto, &F::btnTipoImpostoClick);
    liga(c_.btnTipoServico, &F::btnTipoServicoClick);
    liga(c_.lblPrevProcessoPrincipal, &F::lblPrevProcessoPrincipalClick);
    liga(c_.lblPrevProcessoAdicional, &F::lblPrevProcessoAdicionalClick);
    for (rtl::TComponent* c : ctx_.Form().Components()) {
        auto* controle = dynamic_cast<TControl*>(c);
        if (!controle)
            continue;
        // Only controls placed directly on these four containers are touched; one nested in a
        // further panel keeps its state.
        const TWinControl* pai = controle->Parent();
        if (pai != c_.pnlPrevClient && pai != c_.pnlTotalPrev && pai != c_.tbPrincipal &&
            pai != c_.tbAdicional)
            continue;
        // TDBText is left out because it also passes the TLabel cast, and it shows data rather
        // than a caption.
        if ((dynamic_cast<TLabel*>(c) && !dynamic_cast<TDBText*>(c)) || dynamic_cast<TSpeedButton*>(c)) {
            controle->Enabled = Habilita;
        } else if (auto* edit = dynamic_cast<TDBEdit*>(c)) {
            edit->Enabled = Habilita;
            // Tag 1 marks the edits whose colour follows the state; others change only Enabled and
            // ReadOnly.
            if (edit->Tag == 1)
                edit->Color = Habilita ? clWhite : clBtnFace;
            edit->ReadOnly = !Habilita;
        }
    }
}

void TPaginaPrevidenciaItem::chkPossuiContribuicaoClick(rtl::TObject*) {
    if (!IsEditing(ctx_.Item()))
        return;
    const bool marcado = c_.chkPossuiContribuicao->Checked();
    HabilitaPrevidencia(marcado);
    // A base is proposed only when the current one is 0, so ticking the box again does not
    // overwrite a typed base.
    if (marcado && ctx_.Numero("PREV_BASE_CALCULO") == 0)
        ctx_.Item()
            ->FieldByName("PREV_BASE_CALCULO")
            ->SetAsFloat(BasePrevidencia(ctx_.Numero("VALOR_MERCADORIA"), ctx_.Numero("DESPESAS_ACESSORIAS"),
                                         ctx_.Numero("DESCONTO_NOTA"),
                                         ctx_.Numero("NAO_CONSIDERA_DESCONTO") != 0));
    c_.chkLiberaRetencaoPrincipal->Enabled = marcado;
    c_.chkLiberaRetencaoAdicional->Enabled = marcado;
}

// While the box is ticked, CalculaPrevidencia leaves that retention alone and the typed amount
// stands. Unticking recalculates at once, so during editing the procedure's amount replaces the
// typed one.
void TPaginaPrevidenciaItem::LiberaRetencao(TDBCheckBox* caixa, TDBEdit* edit) {
    const bool liberada = caixa->Checked();
    edit->Enabled = liberada;
    edit->ReadOnly = !liberada;
    edit->Color = liberada ? kCorLiberado : clBtnFace;
    edit->Font->Color = liberada ? clBlack : static_cast<TColor>(0x808080);
    if (!liberada)
        CalculaPrevidencia();
}

void TPaginaPrevidenciaItem::chkLiberaRetencaoPrincipalClick(rtl::TObject*) {
    LiberaRetencao(c_.chkLiberaRetencaoPrincipal, c_.edtPrincipalRetApurada);
}

void TPaginaPrevidenciaItem::chkLiberaRetencaoAdicionalClick(rtl::TObject*) {
    LiberaRetencao(c_.chkLiberaRetencaoAdicional, c_.edtAdicionalApurada);
}

void TPaginaPrevidenciaItem::CalculaPrevidencia() {
    // The guard closes the procedure on every way out, including the early return below and an
    // exception from ExecProc.
    rtl::ScopeExit fecha([this] { c_.StrProcCalculaPrevidencia->Close(); });
    c_.StrProcCalculaPrevidencia->Prepare();
    auto parametro = [this](const char* nome, double valor) {
        c_.StrProcCalculaPrevidencia->ParamByName(nome).SetAsFloat(valor);
    };
    parametro("p_prev_base_calculo", ctx_.Numero("PREV_BASE_CALCULO"));
    parametro("p_prev_aliquota", ctx_.Numero("PREV_ALIQUOTA"));
    // This parameter and p_valor_adicional start at 0 and are read back after ExecProc as the two
    // results.
    parametro("p_valor_principal", 0);
    parametro("p_prev_base_15_anos", ctx_.Numero("PREV_BASE_15_ANOS"));
    parametro("p_prev_aliquota_15_anos", ctx_.Numero("PREV_ALIQUOTA_15_ANOS"));
    parametro("p_prev_base_20_anos", ctx_.Numero("PREV_BASE_20_ANOS"));
    parametro("p_prev_aliquota_20_anos", ctx_.Numero("PREV_ALIQUOTA_20_ANOS"));
    parametro("p_prev_base_25_anos", ctx_.Numero("PREV_BASE_25_ANOS"));
    parametro("p_prev_aliquota_25_anos", ctx_.Numero("PREV_ALIQUOTA_25_ANOS"));
    parametro("p_valor_adicional", 0);
    c_.StrProcCalculaPrevidencia->ExecProc();
    // Outside editing the procedure still runs, but its results are dropped, since the fields
    // cannot be written.
    if (!IsEditing(ctx_.Item()))
        return;
    // A released retention keeps the user's figure; the other one is still refreshed, as each box
    // is tested separately.
    if (!c_.chkLiberaRetencaoPrincipal->Checked())
        ctx_.Item()
            ->FieldByName("PREV_RETENCAO_PRINCIPAL")
            ->SetValue(c_.StrProcCalculaPrevidencia->ParamByName("p_valor_principal").Value());
    if (!c_.chkLiberaRetencaoAdicional->Checked())
        ctx_.Item()
            ->FieldByName("PREV_RETENCAO_ADICIONAL")
            ->SetValue(c_.StrProcCalculaPrevidencia->ParamByName("p_valor_adicional").Value());
    // Totals come last because they are built from the retentions just stored.
    TotalizaPrevidencia();
}

void TPaginaPrevidenciaItem::TotalizaPrevidencia() {
    if (!IsEditing(ctx_.Item()))
        return;
    // The subcontracted retention and both process amounts enter here and not in the stored
    // procedure, so changing them alone needs only this step.
    const TotaisPrevidencia t = CalculaTotaisPrevidencia(
        ctx_.Numero("PREV_RETENCAO_PRINCIPAL"), ctx_.Numero("PREV_RETENCAO_SUBCONTRATADO"),
        ctx_.Numero("PREV_VALOR_PROCESSO_PRINCIPAL"), ctx_.Numero("PREV_RETENCAO_ADICIONAL"),
        ctx_.Numero("PREV_VALOR_PROCESSO_ADICIONAL"));
    ctx_.Item()->FieldByName("PREV_TOTAL_PRINCIPAL")->SetAsFloat(t.PREV_TOTAL_PRINCIPAL);
    ctx_.Item()->FieldByName("PREV_TOTAL_ADICIONAL")->SetAsFloat(t.PREV_TOTAL_ADICIONAL);
    ctx_.Item()->FieldByName("PREV_TOTAL_GERAL")->SetAsFloat(t.PREV_TOTAL_GERAL);
}

void TPaginaPrevidenciaItem::lblPrevProcessoPrincipalClick(rtl::TObject*) {
    AbreProcessosItem(false, "PREV_VALOR_PROCESSO_PRINCIPAL", ctx_.Numero("sequencial_item_entrada"),
                      ctx_.NumeroNota("CODIGO_EMPRESA"));
}

void TPaginaPrevidenciaItem::lblPrevProcessoAdicionalClick(rtl::TObject*) {
    AbreProcessosItem(true, "PREV_VALOR_PROCESSO_ADICIONAL", ctx_.Numero("sequencial_item_entrada"),
                      ctx_.NumeroNota("CODIGO_EMPRESA"));
}

// The item is saved through its own rules first; a refusal keeps the row in edit and opens nothing.
void TPaginaPrevidenciaItem::AbreProcessosItem(bool adicional, const std::string& campo, double item,
                                               double empresa) {
    const std::string tipo = TipoProcesso(adicional);
    {
        // The guard fires at the closing brace, whether GravaItem succeeds or throws, so the row
        // is in edit again before the process total is written below.
        rtl::ScopeExit reedita([this] { ctx_.EditaItem(); });
        ctx_.GravaItem();
    }
    // The amount returned by the process dialog replaces the field's value; it is not added to it.
    ctx_.Item()->FieldByName(campo)->SetAsFloat(EditItemProcesses(Application, item, tipo, empresa));
    // Recalculating ends in TotalizaPrevidencia, which carries the new process amount into the
    // totals.
    CalculaPrevidencia();
}
