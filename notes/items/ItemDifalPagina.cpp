/*
 * Works out the rate differential of a supply item and its share between the states. Leaving a
 * rate edit that changed refreshes DIFERENCIAL_ALIQUOTA and then runs VerificaDiferencialItem,
 * which goes on to the calculation once the row is in edit and its key columns are filled. The
 * button takes a separate path through CalculaPartilhaDifal, which works on a copy of the row.
 * Both paths store the calculation form they used in FORMA_CALCULO_DIFAL. The rates found on
 * entering an edit wait in the shared state object until the edit is left.
 */
#include "notes/items/ItemDifalPagina.h"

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
#include "notes/items/ItemIBSCBSPagina.h"
#include "notes/items/ItemIVAPagina.h"
#include "notes/items/ItemMonofasicaPagina.h"
#include "notes/items/ItemPageHelpers.h"
#include "notes/items/ItemSituacaoPagina.h"
#include "notes/items/ItemValoresPagina.h"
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

TPaginaDifalItem::TPaginaDifalItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx,
                                   IRegrasItemSuprimento& regras, TEstadoTributosItem& estado)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()), regras_(regras), e_(estado) {}

void TPaginaDifalItem::VerificaDiferencialItem() {
    if (!IsEditing(ctx_.Item()))
        return;
    // Blank after trimming counts as missing: a row with material, classification and operation
    // but no tax situation stops here and keeps its differential as it was.
    for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                          "CODIGO_SITUACAO_TRIBUTARIA"})
        if (rtl::Trim(Texto(ctx_.Campo(c))).empty())
            return;
    CalculaDiferencialItem();
}

std::string TPaginaDifalItem::FormaCalculoDifalItem() {
    return FormaCalculoDifal(
        ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Texto(ctx_.CampoNota("UF_CLIENTE_FORNECEDOR")),
        Texto(ctx_.CampoNota("UF_EMPRESA")), Zero(ctx_.FornecedorNota()), ctx_.Numero("CODIGO_MATERIAL"),
        Zero(ctx_.CampoNota("SEQUENCIAL_CATEGORIA_ENTRADA")),
        Zero(ctx_.CampoNota("NATUREZA_ESTABELECIMENTO")), Zero(ctx_.CampoNota("ENQUADRAMENTO")),
        ctx_.Numero("ID_CLASSIFICACAO_FISCAL"), ctx_.Numero("CODIGO_NATUREZA_OPERACAO"),
        ctx_.CampoNota("DATA_ENTRADA").AsDateTime());
}

void TPaginaDifalItem::CalculaDiferencialItem() {
    const std::string forma = FormaCalculoDifalItem();
    ctx_.EditaItem();
    // Stored before the exit below, so an item with no goods value or with single-phase taxation
    // still gets its form updated while the differential's value and base stay untouched.
    ctx_.Define("FORMA_CALCULO_DIFAL", Variant(forma));
    if (ctx_.Numero("VALOR_MERCADORIA") <= 0 || regras_.PaginaDeMonofasica().V_TributacaoMonofasica)
        return;
    double valor = 0, base = 0;
    // The call fills valor and base. The base already on the row goes in as the last argument, so
    // it must be read before the Define lines below replace it.
    CalculaDifal(forma, valor, base, ctx_.Numero("BASE_CALCULO_ICMS"), ctx_.Numero("DIFERENCIAL_ALIQUOTA"),
                 ctx_.Numero("ALIQUOTA_ESTADO_ORIGEM"), ctx_.Numero("ALIQUOTA_ICMS_INTERNO"),
                 c_.chkliberadifaliq->Checked() ? 1 : 0, ctx_.Numero("BASE_DIFERENCIAL_ALIQUOTA"));
    ctx_.Define("VALOR_DIFERENCIAL_ALIQUOTA", Variant(valor));
    ctx_.Define("BASE_DIFERENCIAL_ALIQUOTA", Variant(base));
}

void TPaginaDifalItem::CalculaDiferencialAliquota() {
    if (!IsEditing(ctx_.Item()))
        return;
    ctx_.Define("DIFERENCIAL_ALIQUOTA",
                Variant(DiferencaAliquotasICMS(ctx_.Numero("ALIQUOTA_ICMS_INTERNO"),
                                               ctx_.Numero("ALIQUOTA_ESTADO_ORIGEM"))));
}

void TPaginaDifalItem::DBEdit37Enter(rtl::TObject*) {
    e_.aliq_icms_interno.Old = ctx_.Numero("ALIQUOTA_ICMS_INTERNO");
}

void TPaginaDifalItem::DBEdit37Exit(rtl::TObject*) {
    e_.aliq_icms_interno.New = ctx_.Numero("ALIQUOTA_ICMS_INTERNO");
    if (e_.aliq_icms_interno.New == e_.aliq_icms_interno.Old)
        return;
    // The rate difference has to be written first, because the calculation that follows reads
    // DIFERENCIAL_ALIQUOTA from the row.
    CalculaDiferencialAliquota();
    VerificaDiferencialItem();
}

void TPaginaDifalItem::CalculaPartilhaDifal() {
    // When the header's SOLICITAR_BOLETIM_OCORRENCIA is 1, the form already stored on the item is
    // reused; otherwise it is chosen afresh from the current data.
    std::string forma = ctx_.CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1
                            ? Texto(ctx_.Campo("FORMA_CALCULO_DIFAL"))
                            : FormaCalculoDifalItem();
    // The form used is stored on every way out.
    ctx_.EditaItem();
    // The destructor does the storing, so it also covers the early return and an exception. It
    // holds a reference to forma, which must therefore be declared before it, and it runs after
    // GravaLinha, so this form is the one that stays on the row.
    struct Guarda {
        TContextoItemSuprimento& ctx;
        const std::string& forma;
        ~Guarda() { ctx.Define("FORMA_CALCULO_DIFAL", Variant(forma)); }
    } guarda{ctx_, forma};
    LinhaItem linha = ctx_.LeLinha();
    const double Ad = ctx_.Numero("DIFAL_ALIQUOTA_ICMS_DESTINO"),
                 Ai = ctx_.Numero("DIFAL_ALIQUOTA_INTERESTADUAL");
    const double Bi = ctx_.Numero("BASE_CALCULO_ICMS");
    EntradaPartilhaDifal e{forma, 0, 0};
    // Both rates and the goods value must be positive, else base and value go on as 0. Rates of 18
    // and 12 with a goods value of 0 leave both at 0.
    if (Ad > 0 && Ai > 0 && ctx_.Numero("VALOR_MERCADORIA") > 0) {
        const double D = DiferencaAliquotasICMS(Ad, Ai);
        e.B1 = CalculaBaseDifAliquota(forma, Bi, D, Ai, Ad, 0, 0);
        // Takes the base just computed as its last argument, so the two calls cannot change
        // places.
        e.V = CalculaValorDifAliquota(forma, Bi, D, Ai, Ad, e.B1);
    }
    // Without a calculation the copy is dropped, so the row keeps its previous share amounts.
    if (PartilhaDifal(e, linha) == ResultadoPartilhaDifal::SemCalculo) {
        MessageDlg(TextosTributacaoItem::kDifalCem, mtWarning, {mbOK});
        return;
    }
    ctx_.GravaLinha(linha);
}

void TPaginaDifalItem::btnCalculoDifalClick(rtl::TObject*) {
    // Existing amounts are replaced only after a confirmation. With 0, 0 and 0 the calculation
    // runs at once; with 0, 0 and 5 the user is asked first.
    if (ctx_.Numero("DIFAL_VALOR_ICMS_INICIO") <= 0 && ctx_.Numero("DIFAL_VALOR_ICMS_DESTINO") <= 0 &&
        ctx_.Numero("DIFAL_VALOR_COMBATE_POBREZA") <= 0)
        CalculaPartilhaDifal();
    else if (Application->MessageBox(TextosNotasEntradaDetalheItem::kRecalculaDifal, "",
                                     MB_YESNO | MB_ICONQUESTION) == IDYES)
        CalculaPartilhaDifal();
    // Runs even when the user declined the recalculation, since it depends on the header flag and
    // the ICMS shown on the note.
    if (ctx_.CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1 &&
        ctx_.Numero("VALOR_ICMS_DESTACADO_NFE") > 0) {
        FlagsSituacao f;
        // The PIS/COFINS base is refreshed in any case, but each tax value only while its release
        // box is unticked, so a released value is not overwritten.
        f.atualiza_base_pis_cofins = true;
        f.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked();
        f.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked();
        regras_.VerificaSituacaoItem(f);
    }
}

void TPaginaDifalItem::HabilitaAbaDifal() {
    const std::string cfop = rtl::Trim(Texto(ctx_.Campo("CODIGO_NATUREZA_OPERACAO")));
    // The first digit decides: 2102 or 3102 shows the tab, while 1102 or an empty code hides it.
    // Testing for empty first keeps cfop[0] meaningful.
    const bool interestadual = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
    c_.tbDifal->Enabled = interestadual;
    c_.tbDifal->TabVisible = interestadual;
}

void TPaginaDifalItem::tbDifalShow(rtl::TObject*) {
    // In the VCL, SetFocus raises an error on a control that is hidden or disabled, hence the
    // test.
    if (c_.edtDifaBaseCalcUFTermino->CanFocus())
        c_.edtDifaBaseCalcUFTermino->SetFocus();
}

void TPaginaDifalItem::Edt_AliquotaEstadoOrigemEnter(rtl::TObject*) {
    e_.aliq_estado_origem.Old = ctx_.Numero("ALIQUOTA_ESTADO_ORIGEM");
}

void TPaginaDifalItem::Edt_AliquotaEstadoOrigemExit(rtl::TObject*) {
    e_.aliq_estado_origem.New = ctx_.Numero("ALIQUOTA_ESTADO_ORIGEM");
    if (e_.aliq_estado_origem.New == e_.aliq_estado_origem.Old)
        return;
    CalculaDiferencialAliquota();
    VerificaDiferencialItem();
}

// No earlier value is compared here, so leaving this edit recalculates each time the row is in
// edit.
void TPaginaDifalItem::DBEditbasedifExit(rtl::TObject*) {
    CalculaDiferencialAliquota();
    VerificaDiferencialItem();
}
