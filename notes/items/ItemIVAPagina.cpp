/*
 * Reacts to the user entering and leaving the situation, base, rate and tax boxes of a supply
 * item. Entering one of the first three stores its current value as Old in the shared state e_;
 * leaving it reads New and turns the difference into the flags given to VerificaSituacaoItem. An
 * exit therefore relies on its own enter having run first. Valor_Unitario runs on all four exits,
 * before the situation rules for base and rate but after them for the situation code.
 */
#include "notes/items/ItemIVAPagina.h"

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
#include "notes/items/ItemPageHelpers.h"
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

TPaginaIVAItem::TPaginaIVAItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx,
                               IRegrasItemSuprimento& regras, TEstadoTributosItem& estado)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()), regras_(regras), e_(estado) {}

void TPaginaIVAItem::B_RubroClick(rtl::TObject*) {
    FocaControle(c_.DBEditRubro);
    GravaEscolha(c_.DBEditRubro, ctx_.Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA"),
                 PesquisaGlobal5("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                                 "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA\n ORDER BY DESCRICAO",
                                 2, 1, 1));
}

void TPaginaIVAItem::DBEditRubroKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    TeclaPesquisa(Key, c_.B_Rubro);
}

void TPaginaIVAItem::DBEditRubroEnter(rtl::TObject*) {
    e_.sit_trib.Old = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
}

void TPaginaIVAItem::DBEditRubroExit(rtl::TObject* Sender) {
    const std::string codigo = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    if (!ValidaCSTICMS(codigo, false, c_.DBEditAliquotaIVA, ctx_.Nota().FlagsNota().vnotaTransferenciaICMS,
                       c_.DBEditImpostoIVA, nullptr, "", ctx_.Nota().FlagsNota().V_PossuiRegimeEspecial)) {
        // The page is activated first because a control on a hidden tab cannot take the focus.
        // Abort then ends the exit silently, so a refused code reaches neither the description
        // lookup nor the rules below.
        c_.PageControl2->ActivePage = c_.TabIVA;
        FocaControle(c_.DBEditRubro);
        rtl::Abort();
    }
    if (!rtl::Trim(codigo).empty()) {
        ctx_.EditaItem();
        ctx_.Define("DESCRICAO_SITUACAO_TRIBUTARIA",
                    BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "descricao", "codigo_situacao_tributaria", "",
                               Variant(codigo)));
    }
    if (rtl::Trim(c_.DBEditRubro->Text()).empty()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kSituacaoInvalida, mtError, {mbOK});
        FocaControle(c_.DBEditRubro);
    }
    e_.sit_trib.New = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    // Both flags share one condition: Old "000" and New "060" set them, while Old "" and New
    // "060", or the same code twice, leave them off.
    FlagsSituacao f;
    // The first code of an empty "Rubro" recalculates nothing.
    f.atualiza_base = f.atualiza_valor_imposto =
        !e_.sit_trib.Old.empty() && e_.sit_trib.Old != e_.sit_trib.New;
    regras_.VerificaSituacaoItem(f);
    regras_.Valor_Unitario(Sender);
}

void TPaginaIVAItem::DBEditBaseIVAEnter(rtl::TObject*) {
    e_.base.Old = ctx_.Numero("BASE_CALCULO_ICMS");
}

void TPaginaIVAItem::DBEditBaseIVAExit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
    // New is read after Valor_Unitario, so a change made there to the base counts like a typed
    // one.
    e_.base.New = ctx_.Numero("BASE_CALCULO_ICMS");
    FlagsSituacao f;
    // Only the tax amount is flagged, as the base is the value just entered: going from 100 to 120
    // sets the flag, leaving it at 100 does not.
    f.atualiza_valor_imposto = e_.base.Old != e_.base.New;
    regras_.VerificaSituacaoItem(f);
}

void TPaginaIVAItem::DBEditAliquotaIVAEnter(rtl::TObject*) {
    e_.aliq.Old = ctx_.Numero("ICMS");
}

void TPaginaIVAItem::DBEditAliquotaIVAExit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
    e_.aliq.New = ctx_.Numero("ICMS");
    FlagsSituacao f;
    // Unlike a new base, a new rate flags the base as well as the tax amount.
    f.atualiza_base = f.atualiza_valor_imposto = e_.aliq.Old != e_.aliq.New;
    regras_.VerificaSituacaoItem(f);
}

void TPaginaIVAItem::DBEditImpostoIVAExit(rtl::TObject* Sender) {
    regras_.Valor_Unitario(Sender);
}
