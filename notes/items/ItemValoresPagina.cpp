/*
 * Reacts when the user enters, leaves or clicks the tax controls of a supply item. An Enter
 * handler keeps the current column value in the shared state e_, and the Exit handler compares it
 * with the new one. A change drops the release boxes that depend on it, and the situation page is
 * then asked to evaluate the item again, with flags mostly taken from the boxes that are still
 * clear. Release boxes write their own column, lock or unlock the edit they govern and, when the
 * user clears them, ask for the value to be computed again. Boxes must therefore be settled before
 * the flags are read.
 */
#include "notes/items/ItemValoresPagina.h"

#include <algorithm>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/NotaPesquisas.h"
#include "notes/itemrules/ItemValores.h"
#include "notes/itemrules/TributacaoMonofasica.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/EstadoTributosItem.h"
#include "notes/items/ItemDifalPagina.h"
#include "notes/items/ItemIBSCBSPagina.h"
#include "notes/items/ItemIVAPagina.h"
#include "notes/items/ItemMonofasicaPagina.h"
#include "notes/items/ItemPageHelpers.h"
#include "notes/items/ItemSituacaoPagina.h"
#include "notes/items/NotasEntradaDetalheItemSQL.h"
#include "notes/items/NotasEntradaDetalheItemTextos.h"
#include "notes/items/RegrasItemSuprimento.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using namespace item_pages;
using rtl::Variant;

namespace {

// Locks an edit whose value may not be released yet, for instance because the item has no tax
// situation. Enabled is left alone, so the edit's text can still be selected.
void Bloqueia(TDBEdit* e) {
    e->ReadOnly = true;
    e->Color = clBtnFace;
}

} // namespace

// c_ refers to the control set obtained from the context, so the context has to outlive this page.
TPaginaValoresItem::TPaginaValoresItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx,
                                       IRegrasItemSuprimento& regras, TEstadoTributosItem& estado)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()), regras_(regras), e_(estado) {}

// Shared ending of the tax edits' Exit handlers; returns whether the column now differs from old.
// Example: the rate goes from 18 to 12 with the value's box ticked. The box is cleared, the
// callback then reads it as clear and asks for the value to be recomputed. Had the rate stayed at
// 18, the box would remain ticked and the released value would be kept. The situation is evaluated
// in both cases.
bool TPaginaValoresItem::SaidaValorTributo(const char* coluna, double old,
                                           std::initializer_list<TDBCheckBox*> caixas,
                                           const std::function<void(FlagsSituacao&)>& flags) {
    // The comparison is exact, with no tolerance, so even a tiny rounding difference counts as a
    // change and drops the releases.
    const bool mudou = ctx_.Numero(coluna) != old;
    if (mudou)
        for (TDBCheckBox* c : caixas)
            DesmarcaLiberacao(c);
    // The flags are filled after the boxes are cleared because the callbacks read Checked().
    // Filled earlier, a changed rate would still see the old tick and the value would not be
    // recomputed.
    FlagsSituacao f;
    flags(f);
    regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
    return mudou;
}

// Sets both credit boxes from the table row of the item's situation. Credit needs type 1 and
// INCIDE_CUSTO_MEDIO 1 together: type 1 with 0 clears both boxes. When the situation has no row,
// the boxes stay as they are and the result is false.
bool TPaginaValoresItem::CreditosPorSituacaoPisCofins(bool desabilita) {
    auto q = NewQuery({"SELECT CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO",
                       "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
                       " WHERE CODIGO_SITUACAO_PIS_COFINS = :situacao"});
    // The PIS situation alone is looked up, so the COFINS credit follows it too.
    q->ParamByName("situacao").SetAsString(Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_PIS")));
    q->Open();
    if (q->IsEmpty())
        return false;
    const bool credita = Inteiro(*q, "CODIGO_TIPO_TRIBUTACAO") == 1 && Inteiro(*q, "INCIDE_CUSTO_MEDIO") == 1;
    for (TDBCheckBox* c : {c_.cbPis, c_.cbCofins}) {
        regras_.PaginaDeSituacao().MarcaCredito(c, credita);
        // This can disable the boxes but does not enable them again: passing false leaves Enabled
        // as it was.
        if (desabilita)
            c->Enabled = false;
    }
    return true;
}

void TPaginaValoresItem::DBEdit18Enter(rtl::TObject*) {
    e_.aliq.Old = ctx_.Numero("ICMS");
}

// The column is read after Valor_Unitario has run, so the comparison sees the rate as it stands
// after that calculation. The value flag follows the release box, which a changed rate has just
// cleared.
void TPaginaValoresItem::DBEdit18Exit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
    e_.aliq.New = ctx_.Numero("ICMS");
    SaidaValorTributo("ICMS", e_.aliq.Old, {c_.chkLiberadoICMS}, [this](FlagsSituacao& f) {
        f.atualiza_valor_imposto = !c_.chkLiberadoICMS->Checked();
    });
}

void TPaginaValoresItem::DBEdit20Enter(rtl::TObject*) {
    e_.aliq_red.Old = ctx_.Numero("REDUCAO_ICMS");
}

// The reduction acts on the base as well as on the value, so both are flagged. Only the value's
// box is dropped on a change: a base released by hand stays released and keeps its own flag off.
// An unchanged reduction stops after the situation check, skipping the exemption and single-phase
// calculations.
void TPaginaValoresItem::DBEdit20Exit(rtl::TObject* Sender) {
    regras_.Valor_Total_Item(Sender);
    regras_.Valor_Total(Sender);
    regras_.Valor_Unitario(Sender);
    e_.aliq_red.New = ctx_.Numero("REDUCAO_ICMS");
    if (!SaidaValorTributo("REDUCAO_ICMS", e_.aliq_red.Old, {c_.chkLiberadoICMS}, [this](FlagsSituacao& f) {
            f.atualiza_valor_imposto = !c_.chkLiberadoICMS->Checked();
            f.atualiza_base = !c_.chkLiberadaBaseICMS->Checked();
        }))
        return;
    regras_.CalculaDesoneracao();
    if (regras_.PaginaDeMonofasica().V_TributacaoMonofasica) {
        // The rates have to be loaded before the calculation that uses them.
        regras_.PaginaDeMonofasica().CarregaAliquotasMonofasicas();
        regras_.PaginaDeMonofasica().CalculaTributacaoMonofasica();
    }
}

void TPaginaValoresItem::DBEdit25Enter(rtl::TObject*) {
    e_.aliq_Desoneracao.Old = ctx_.Numero("ALIQUOTA_DESONERACAO");
}

// The exemption is recalculated only when its rate changed, and after the situation page has
// evaluated the item.
void TPaginaValoresItem::DBEdit25Exit(rtl::TObject*) {
    e_.aliq_Desoneracao.New = ctx_.Numero("ALIQUOTA_DESONERACAO");
    if (SaidaValorTributo("ALIQUOTA_DESONERACAO", e_.aliq_Desoneracao.Old, {c_.chkLiberadaValorDesoneracao},
                          [this](FlagsSituacao& f) {
                              f.atualiza_valor_desoneracao = !c_.chkLiberadaValorDesoneracao->Checked();
                          }))
        regras_.CalculaDesoneracao();
}

// The previous rate comes from the shared state and is not recorded by this class, whose Enter
// handlers do not cover this edit. The same holds for the IPI base, PIS/COFINS and ISS edits
// below. It must have been stored before this runs, or the comparison means nothing.
void TPaginaValoresItem::DBEdit21Exit(rtl::TObject*) {
    SaidaValorTributo("IPI", e_.aliq_IPI_Old, {c_.chkLiberadoIPI},
                      [this](FlagsSituacao& f) { f.atualiza_valor_ipi = !c_.chkLiberadoIPI->Checked(); });
}

void TPaginaValoresItem::DBEdit47Exit(rtl::TObject*) {
    SaidaValorTributo("BASE_CALCULO_IPI", e_.base_ipi_old, {c_.chkLiberadoIPI},
                      [this](FlagsSituacao& f) { f.atualiza_valor_ipi = !c_.chkLiberadoIPI->Checked(); });
}

// PIS and COFINS are both computed from this base, so a change drops both releases and flags both
// values.
void TPaginaValoresItem::DBEdit52Exit(rtl::TObject*) {
    SaidaValorTributo("BASE_CALCULO_PIS", e_.base_pis_cofins_old, {c_.chkLiberadoPIS, c_.chkLiberadoCOFINS},
                      [this](FlagsSituacao& f) {
                          f.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked();
                          f.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked();
                      });
    // Runs even when the base did not change: leaving the edit puts the credit boxes back to what
    // the situation dictates and disables them.
    CreditosPorSituacaoPisCofins(true);
}

// A rate concerns one tax only, so just that tax's release is dropped and flagged. The COFINS flag
// keeps its default here, and the PIS flag does in the next handler.
void TPaginaValoresItem::DBEdit53Exit(rtl::TObject*) {
    SaidaValorTributo("ALIQUOTA_PERCENTUAL_PIS", e_.aliq_pis_old, {c_.chkLiberadoPIS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked(); });
    CreditosPorSituacaoPisCofins(true);
}

void TPaginaValoresItem::DBEdit54Exit(rtl::TObject*) {
    SaidaValorTributo(
        "ALIQUOTA_PERCENTUAL_COFINS", e_.aliq_cofins_old, {c_.chkLiberadoCOFINS},
        [this](FlagsSituacao& f) { f.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked(); });
    CreditosPorSituacaoPisCofins(true);
}

void TPaginaValoresItem::DBEdit58Exit(rtl::TObject*) {
    SaidaValorTributo("BASE_CALCULO_ISS", e_.base_iss_old, {c_.chkLiberadoISS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_iss = !c_.chkLiberadoISS->Checked(); });
}

void TPaginaValoresItem::DBEdit59Exit(rtl::TObject*) {
    SaidaValorTributo("ALIQUOTA_ISS", e_.aliq_iss_old, {c_.chkLiberadoISS},
                      [this](FlagsSituacao& f) { f.atualiza_valor_iss = !c_.chkLiberadoISS->Checked(); });
}

void TPaginaValoresItem::DBEdit19Enter(rtl::TObject*) {
    e_.qtde_caixas.Old = ctx_.Numero("QUANTIDADE_CAIXA");
}

// Example: going from 10 boxes to 12, or to 0, drops the releases and evaluates everything again,
// while going from 0 to 10 does not.
void TPaginaValoresItem::DBEdit19Exit(rtl::TObject*) {
    e_.qtde_caixas.New = ctx_.Numero("QUANTIDADE_CAIXA");
    // A first quantity of boxes recalculates nothing.
    if (e_.qtde_caixas.New != e_.qtde_caixas.Old && e_.qtde_caixas.Old > 0) {
        // Clearing comes before the flags below are read, so the values behind these boxes are
        // flagged for recomputing instead of keeping figures released for the old quantity.
        for (TDBCheckBox* c : {c_.chkLiberadaBaseICMS, c_.chkLiberadoICMS, c_.chkLiberadoIPI,
                               c_.chkLiberadoCOFINS, c_.chkLiberadoPIS, c_.chkLiberadoISS})
            DesmarcaLiberacao(c);
        FlagsSituacao f;
        // The IPI, PIS/COFINS and ISS bases are requested outright, while the ICMS base goes by
        // its own release box.
        f.pergunta = f.atualiza_base_ipi = f.atualiza_base_pis_cofins = f.atualiza_base_iss = true;
        f.atualiza_base = !c_.chkLiberadaBaseICMS->Checked();
        f.atualiza_valor_imposto = !c_.chkLiberadoICMS->Checked();
        f.atualiza_valor_ipi = !c_.chkLiberadoIPI->Checked();
        f.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked();
        f.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked();
        f.atualiza_valor_iss = !c_.chkLiberadoISS->Checked();
        regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
    }
    // This check does not depend on the quantity. It looks at the situation pair in the shared
    // state and leaves the boxes' Enabled as it is.
    if (e_.sit_trib_pis_cofins.New != e_.sit_trib_pis_cofins.Old)
        CreditosPorSituacaoPisCofins(false);
}

// Serves several credit boxes, taking the column to write from the sender's DataField. A sender
// that is not a check box, or an item that is not being edited, is ignored, so merely showing a
// row changes nothing.
void TPaginaValoresItem::cbIcmsClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !IsEditing(ctx_.Nota().ItensDaNota(TTipoItemNota::Suprimento)))
        return;
    // The new state is written first because the unit value and the rate choice below read the
    // dataset and not the box.
    ctx_.Define(caixa->DataField(), Variant(caixa->Checked() ? 1 : 0));
    regras_.Valor_Unitario(Sender);
    // The credit rate copies the percentage rate while the credit is on and is 0 otherwise. With a
    // percentage of 1.65, ticking stores 1.65 in ALIQUOTA_PIS and clearing stores 0. COFINS works
    // the same way.
    if (caixa == c_.cbPis)
        ctx_.Define("ALIQUOTA_PIS",
                    ctx_.Numero("CREDITA_PIS") == 1 ? ctx_.Campo("ALIQUOTA_PERCENTUAL_PIS") : Variant(0));
    else if (caixa == c_.cbCofins)
        ctx_.Define("ALIQUOTA_COFINS", ctx_.Numero("CREDITA_COFINS") == 1
                                           ? ctx_.Campo("ALIQUOTA_PERCENTUAL_COFINS")
                                           : Variant(0));
}

// For formats 1 and 2 the withheld amount replaces VALOR_ICMS_ST before the unit value is
// calculated; for other formats that column is left alone. The situation page's own exit handling
// of DBEdit22 then finishes the work.
void TPaginaValoresItem::DbEdtValorAproveitamentoICMSSTExit(rtl::TObject* Sender) {
    const double formato = ctx_.Numero("FORMATO_ICMS_ST_RETIDO");
    if (formato == 1 || formato == 2)
        ctx_.Define("VALOR_ICMS_ST", ctx_.Campo("VALOR_ICMS_ST_RETIDO"));
    regras_.Valor_Unitario(Sender);
    regras_.PaginaDeSituacao().DBEdit22Exit(Sender);
}

// The chosen format matters to the field enabling, so the item is evaluated with default flags,
// naming no value to recompute.
void TPaginaValoresItem::DBLCBFormatoICMSSTCloseUp(rtl::TObject*) {
    regras_.PaginaDeSituacao().VerificaSituacaoItem({});
}

void TPaginaValoresItem::DBEdit45Exit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
}

// Copies the ICMS value to the highlighted ICMS column and has PIS and COFINS refreshed. Nothing
// happens outside editing, for a taxation type other than 1, or under single-phase taxation.
void TPaginaValoresItem::AtualizaIcmsDestacado() {
    if (e_.atualizandoIcmsDestacado_ || !IsEditing(ctx_.Nota().ItensDaNota(TTipoItemNota::Suprimento)) ||
        e_.V_CodigoTipoTributacao != 1 || regras_.PaginaDeMonofasica().V_TributacaoMonofasica)
        return;
    // The field enabling rewrites the ICMS value's edit: that change must not come back here.
    e_.atualizandoIcmsDestacado_ = true;
    // The destructor clears the flag on every way out, including an exception. If it stayed set,
    // later calls would return at the first test and the column would stop following the value.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{e_.atualizandoIcmsDestacado_};
    ctx_.Define("VALOR_ICMS_DESTACADO_NFE", ctx_.Campo("VALOR_ICMS_NFE"));
    FlagsSituacao f;
    f.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked();
    f.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked();
    // The PIS/COFINS base is refreshed only when the note's column holds 1.
    f.atualiza_base_pis_cofins = ctx_.CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1;
    regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
}

void TPaginaValoresItem::DBEdit5Change(rtl::TObject*) {
    // Only the user's typing: the edit also changes whenever the row is shown, recalculated or posted.
    if (ctx_.Form().ActiveControl() != c_.DBEdit5)
        return;
    AtualizaIcmsDestacado();
}

// Unlike the change handler, this does not test the active control, so the copy is brought up to
// date on leaving even if nothing was typed. The guards inside AtualizaIcmsDestacado still apply.
void TPaginaValoresItem::DBEdit5Exit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
    AtualizaIcmsDestacado();
}

// The database converts the entered quantity from the entry unit, using the material's own rules.
// The total is calculated last so that it uses the converted QUANTIDADE.
void TPaginaValoresItem::DBLookupComboBox2Exit(rtl::TObject* Sender) {
    auto q = NewQuery({"SELECT DURNA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(",
                       "         :CODIGO_MATERIAL, :QUANTIDADE_UND, :UNIDADE_ENTRADA) QTDE", "  FROM DUAL"});
    q->ParamByName("CODIGO_MATERIAL").SetValue(ctx_.Campo("CODIGO_MATERIAL"));
    q->ParamByName("QUANTIDADE_UND").SetValue(ctx_.Campo("QUANTIDADE_UND"));
    q->ParamByName("UNIDADE_ENTRADA").SetValue(ctx_.Campo("UNIDADE_ENTRADA"));
    q->Open();
    // Called ahead of the write because a dataset field can be assigned only while its record is
    // being edited or inserted.
    ctx_.EditaItem();
    if (q->IsEmpty())
        ctx_.Define("QUANTIDADE", ctx_.Campo("QUANTIDADE_CONVERSAO"));
    else
        ctx_.Define("QUANTIDADE", q->FieldByName("QTDE")->Value());
    regras_.Valor_Total_Item(Sender);
}

void TPaginaValoresItem::DBEdit4Enter(rtl::TObject*) {
    e_.base.Old = ctx_.Numero("BASE_CALCULO_ICMS");
}

// Example: a base going from 1000 to 900 clears the value's release box, and the call to
// edtIcmsDiferidoExit then finds it clear and asks for the ICMS value again. An unchanged base
// keeps the release.
void TPaginaValoresItem::DBEdit4Exit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
    e_.base.New = ctx_.Numero("BASE_CALCULO_ICMS");
    if (e_.base.New != e_.base.Old)
        DesmarcaLiberacao(c_.chkLiberadoICMS);
    edtIcmsDiferidoExit(Sender);
    // The rate differential is recalculated only while its own base has not been released, so a
    // base typed by hand is not overwritten.
    if (ctx_.Numero("LIBERA_BASE_DIF_ALIQUOTA") == 0 && IsEditing(ctx_.Item()))
        regras_.PaginaDeDifal().CalculaDiferencialItem();
}

// Also called by DBEdit4Exit, which relies on the box being settled before this reads it.
void TPaginaValoresItem::edtIcmsDiferidoExit(rtl::TObject*) {
    FlagsSituacao f;
    f.atualiza_valor_imposto = !c_.chkLiberadoICMS->Checked();
    regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
}

// A box clicked by the user holds the focus, whereas one changed by code normally does not. The
// handlers use this to avoid recomputing when another routine clears a box and will evaluate the
// item itself. Null gives false.
bool TPaginaValoresItem::ClicadoPeloUsuario(const rtl::TObject* caixa) {
    return caixa && ctx_.Form().ActiveControl() == caixa;
}

// Makes sure the box's handler runs whether or not the box was ticked. Assigning false to a clear
// box is no change and would fire nothing, so the handler is called directly. Either way the
// column is written and the edit's lock is set again.
void TPaginaValoresItem::DesmarcaLiberacao(TDBCheckBox* caixa) {
    if (caixa->Checked())
        caixa->Checked = false; // the box runs its handler on the change
    else if (caixa->OnClick)
        caixa->OnClick(caixa);
}

// One handler for the release boxes, with the branch picked by the box's column. Each branch
// stores the state and adjusts the edit. A tick then moves the focus to the value to be typed,
// while clearing by the user asks the situation page to compute that value again. Clearing by code
// skips that request, since the caller makes its own. An unlisted column does nothing.
void TPaginaValoresItem::chkLiberadoICMSClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !IsEditing(ctx_.Nota().ItensDaNota(TTipoItemNota::Suprimento)))
        return;
    const bool marcado = caixa->Checked();
    const std::string coluna = rtl::UpperCase(caixa->DataField());
    auto grava = [&](const std::string& c, bool v) { ctx_.Define(c, Variant(v ? 1 : 0)); };
    // VCL raises an exception when SetFocus reaches a hidden or disabled control, hence the
    // CanFocus test.
    auto foca = [](TDBEdit* e) {
        if (e->CanFocus())
            e->SetFocus();
    };
    const std::string cst = rtl::Trim(Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA")));
    FlagsSituacao f;
    if (coluna == "TRIBUTACAO_ALTERADA_MANUAL") {
        grava(coluna, marcado);
        AjustaEdicaoLiberado(c_.DBEdit4, caixa);
        if (marcado)
            foca(c_.DBEdit4);
        if (ClicadoPeloUsuario(caixa)) {
            // When the user gives the base back, an ICMS value released against it no longer fits,
            // so its box is cleared too. That nested handler call sees the focus on another box
            // and does not evaluate the item a second time.
            if (c_.chkLiberadoICMS->Checked())
                c_.chkLiberadoICMS->Checked = false;
            f.atualiza_valor_imposto = true;
            f.atualiza_base = f.atualiza_base_pis_cofins = f.atualiza_valor_pis = f.atualiza_valor_cofins =
                !marcado;
            regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_ICMS_NFE") {
        grava(coluna, marcado);
        // Without a tax situation there is nothing to release. The tick has already been stored,
        // but clearing the box runs this handler again, which writes 0. That inner call finds the
        // box clear, so the recursion ends there.
        if (cst.empty()) {
            caixa->Checked = false;
            Bloqueia(c_.DBEdit5);
            return;
        }
        ValidaCSTICMS(cst, false, c_.DBEdit18, ctx_.Nota().FlagsNota().vnotaTransferenciaICMS, c_.DBEdit5,
                      c_.chkLiberadoICMS, "", ctx_.Nota().FlagsNota().V_PossuiRegimeEspecial);
        if (marcado) {
            foca(c_.DBEdit5);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_imposto = true;
            regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_IPI_NFE") {
        grava(coluna, marcado);
        const std::string ipi = rtl::Trim(Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_IPI")));
        if (ipi.empty()) {
            caixa->Checked = false;
            Bloqueia(c_.DBEdit21);
            return;
        }
        ValidaCSTIPI(ipi, false, c_.DBEdit21, c_.DBEdit48, caixa);
        if (marcado) {
            foca(c_.DBEdit48);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_ipi = true;
            regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_ISS") {
        grava(coluna, marcado);
        // ISS is not tied to a situation code here; it needs a base and a rate above zero. With a
        // base of 500 and a rate of 0, the box is cleared again and the value edit locked.
        if (ctx_.Numero("BASE_CALCULO_ISS") <= 0 || ctx_.Numero("ALIQUOTA_ISS") <= 0) {
            caixa->Checked = false;
            Bloqueia(c_.DBEdit60);
            return;
        }
        AjustaLiberadoISS(c_.DBEdit58, c_.DBEdit59, c_.DBEdit60, caixa);
        if (marcado) {
            foca(c_.DBEdit60);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_iss = true;
            regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERADO_VALOR_PIS_NFE" || coluna == "LIBERADO_VALOR_COFINS_NFE") {
        // PIS and COFINS share one situation and one validation call, so both columns are written
        // from both boxes, whichever was clicked.
        grava("LIBERADO_VALOR_PIS_NFE", c_.chkLiberadoPIS->Checked());
        grava("LIBERADO_VALOR_COFINS_NFE", c_.chkLiberadoCOFINS->Checked());
        const std::string pis = rtl::Trim(Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_PIS")));
        if (pis.empty()) {
            // With no situation neither release can stand, so both boxes are cleared and both
            // value edits locked.
            c_.chkLiberadoPIS->Checked = false;
            c_.chkLiberadoCOFINS->Checked = false;
            Bloqueia(c_.DBEdit56);
            Bloqueia(c_.DBEdit57);
            return;
        }
        ValidaCSTPisCofins(pis, false, c_.DBEdit53, c_.DBEdit56, c_.DBEdit54, c_.DBEdit57, c_.chkLiberadoPIS,
                           c_.chkLiberadoCOFINS);
        if (marcado) {
            if (caixa == c_.chkLiberadoPIS && c_.DBEdit56->CanFocus())
                c_.DBEdit56->SetFocus();
            else if (caixa == c_.chkLiberadoCOFINS && c_.DBEdit57->CanFocus())
                c_.DBEdit57->SetFocus();
        } else if (ClicadoPeloUsuario(caixa)) {
            // Only the tax whose box was cleared is recomputed; the other may still hold a
            // released value.
            f.atualiza_valor_pis = caixa == c_.chkLiberadoPIS;
            f.atualiza_valor_cofins = caixa == c_.chkLiberadoCOFINS;
            regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
        }
    } else if (coluna == "LIBERA_VALOR_DESONERACAO") {
        grava(coluna, marcado);
        AjustaEdicaoLiberado(c_.DBEdit26, caixa);
        if (cst.empty()) {
            caixa->Checked = false;
            Bloqueia(c_.DBEdit26);
            return;
        }
        c_.DBEdit26->ReadOnly = false;
        if (marcado) {
            foca(c_.DBEdit26);
        } else if (ClicadoPeloUsuario(caixa)) {
            f.atualiza_valor_desoneracao = true;
            regras_.PaginaDeSituacao().VerificaSituacaoItem(f);
        }
        // Set last, so that the edit's final look follows the box whatever the validation and
        // evaluation above did to it.
        c_.DBEdit26->Enabled = marcado;
        c_.DBEdit26->Color = marcado ? kCorLiberado : clBtnFace;
        c_.DBEdit26->Font->Color = marcado ? clBlack : clGray;
    }
}

// Handles the four release boxes of the single-phase quantities and values. Only the clicked box
// has its column written and its edit adjusted. Without a tax situation the state is stored, but
// the edit is left alone and nothing is calculated.
void TPaginaValoresItem::CkB_Libera_qBCMonoRetenClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !IsEditing(ctx_.Nota().ItensDaNota(TTipoItemNota::Suprimento)))
        return;
    // Each box is paired with the edit it releases, so a new pair needs just a new row here.
    const std::pair<TDBCheckBox*, TDBEdit*> governados[] = {
        {c_.CkB_Libera_qBCMonoReten, c_.BEdt_qBCMonoReten},
        {c_.CkB_LiberavICMSMonoReten, c_.Edt_vICMSMonoReten},
        {c_.CkB_LiberaqBCMonoRet, c_.Edt_qBCMonoRet},
        {c_.CkB_LiberavICMSMonoRet, c_.Edt_vICMSMonoRet}};
    for (const auto& [c, edit] : governados) {
        if (c != caixa)
            continue;
        ctx_.Define(c->DataField(), Variant(c->Checked() ? 1 : 0));
        if (rtl::Trim(Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"))).empty())
            return;
        // Enabled comes first because a disabled edit cannot take the focus given below.
        edit->Enabled = true;
        AjustaEdicaoLiberado(edit, c);
        if (c->Checked() && edit->CanFocus())
            edit->SetFocus();
    }
    // A tick that moved the focus to the edit fails this test, so the value about to be typed is
    // not recalculated. Clearing the box leaves the focus on it and does recalculate.
    if (ClicadoPeloUsuario(caixa))
        regras_.PaginaDeMonofasica().CalculaTributacaoMonofasica();
}

// Ticking opens the differential's base for typing; clearing makes it read-only and recalculates
// it. The recalculation is skipped while the edit is hidden or disabled, as CanFocus is then
// false.
void TPaginaValoresItem::chkliberadifaliqClick(rtl::TObject* Sender) {
    auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
    if (!caixa || !IsEditing(ctx_.Item()))
        return;
    if (caixa->Checked() && c_.DBEditbasedif->CanFocus()) {
        c_.DBEditbasedif->ReadOnly = false;
    } else {
        c_.DBEditbasedif->ReadOnly = true;
        if (c_.DBEditbasedif->CanFocus())
            regras_.PaginaDeDifal().CalculaDiferencialItem();
    }
    // The neutral colour is only a starting point: AjustaEdicaoLiberado comes after it and has the
    // last word.
    c_.DBEditbasedif->Color = clBtnFace;
    AjustaEdicaoLiberado(c_.DBEditbasedif, caixa);
}
