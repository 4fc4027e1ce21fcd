/*
 * Connects the IBS/CBS tab of the supply-item form to the shared calculation of those taxes.
 * Ticking a release box, or leaving certain edits whose box is ticked, leads to
 * prc_liberadoIBSCBS, which checks that calculation is allowed and hands over the row, the
 * controls and a way to read the inputs. EntradaReforma gathers those inputs from the item, the
 * note header and, for a return, the referenced note. The situation and classification are checked
 * against their tables when their edits are left, and a code not found stops the exit handler.
 */
#include "notes/items/ItemIBSCBSPagina.h"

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

TPaginaIBSCBSItem::TPaginaIBSCBSItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx,
                                     IRegrasItemSuprimento& regras, TEstadoTributosItem& estado)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()), regras_(regras), e_(estado) {}

// Passes the note's own issue date, with 0 standing for a null one. The return flag goes along as
// a separate argument.
void TPaginaIBSCBSItem::CorreRegrasReforma() {
    ValidaRegrasReforma(
        ctx_.Campo("UF_EMPRESA").AsString(), ctx_.Campo("ID_CIDADE_EMPRESA").AsString(),
        ctx_.Campo("ID_CNAE_EMPRESA").AsString(), ctx_.Campo("ID_CLASSIFICACAO_FISCAL").AsString(),
        ctx_.CampoNota("DATA_EMISSAO").IsNull() ? 0 : ctx_.CampoNota("DATA_EMISSAO").AsDateTime(),
        ctx_.Campo("ENTIDADE_FORNECEDOR").AsString(), ctx_.Nota().FlagsNota().v_devolucao);
}

void TPaginaIBSCBSItem::chkLiberadoBaseIBSCBSClick(rtl::TObject* Sender) {
    prc_liberadoIBSCBS(Sender, true, false);
}

// The two lists run in the same order, base first and then deferral and value for the state, the
// municipality and CBS. A new box and its edit have to go in at the same position in both.
CaixasIBSCBS TPaginaIBSCBSItem::CaixasReforma() const {
    return CaixasIBSCBS{{c_.chkLiberadoBaseIBSCBS, c_.chkLiberadoDifIBSUF, c_.chkLiberadoValorIBSUF,
                         c_.chkLiberadoDifIBSMun, c_.chkLiberadoValorIBSMun, c_.chkLiberadoDifCBS,
                         c_.chkLiberadoValorCBS},
                        {c_.edtBaseCalculoIBSCBS, c_.edtValorDifIBSUF, c_.edtValorIBSUF, c_.edtValorDifIBSMun,
                         c_.edtValorIBSMun, c_.edtValorDifCBS, c_.edtValorCBS}};
}

// Takes a snapshot: later edits to the row are not seen in a structure already returned, so it
// must be built again for each calculation.
EntradaIBSCBS TPaginaIBSCBSItem::EntradaReforma() const {
    EntradaIBSCBS e;
    e.uf_empresa = Texto(ctx_.Campo("UF_EMPRESA"));
    e.id_cidade_empresa = Texto(ctx_.Campo("ID_CIDADE_EMPRESA"));
    e.id_cnae_empresa = Texto(ctx_.Campo("ID_CNAE_EMPRESA"));
    e.id_classificacao_fiscal = Texto(ctx_.Campo("ID_CLASSIFICACAO_FISCAL"));
    // A note with no issue date goes on as 0 rather than being converted from null.
    const Variant emissao = ctx_.CampoNota("DATA_EMISSAO");
    e.data_emissao = emissao.IsNull() ? 0 : emissao.AsDateTime();
    // A return is calculated on the date of the note it refers to, not its own. This needs a
    // referenced dataset that is open and has a row; otherwise the date from above stays and
    // e.devolucao keeps its default. Active is tested first so that IsEmpty is not asked of a
    // closed dataset.
    if (ctx_.Nota().FlagsNota().v_devolucao == 1 && ctx_.Nota().NotaReferenciada()->Active() &&
        !ctx_.Nota().NotaReferenciada()->IsEmpty()) {
        e.data_emissao = ctx_.Nota().NotaReferenciada()->FieldByName("DATA_EMISSAO")->Value().AsDateTime();
        e.devolucao = std::to_string(ctx_.Nota().FlagsNota().v_devolucao);
    }
    e.entidade_fornecedor = Texto(ctx_.Campo("ENTIDADE_FORNECEDOR"));
    e.valor_total = ctx_.Numero("VALOR_TOTAL");
    e.valor_frete = ctx_.Numero("VALOR_FRETE");
    e.despesas_acessorias = ctx_.Numero("DESPESAS_ACESSORIAS");
    e.valor_desconto = ctx_.Numero("VALOR_DESCONTO");
    e.valor_pis = ctx_.Numero("VALOR_PIS_NFE");
    e.valor_cofins = ctx_.Numero("VALOR_COFINS_NFE");
    e.valor_icms = ctx_.Numero("VALOR_ICMS_NFE");
    e.valor_icms_destino = ctx_.Numero("DIFAL_VALOR_ICMS_DESTINO");
    e.valor_combate_pobreza = ctx_.Numero("DIFAL_VALOR_COMBATE_POBREZA");
    e.valor_icms_mono = ctx_.Numero("VICMSMONORETEN");
    e.valor_iss = ctx_.Numero("VALOR_ISS");
    e.modelo_documento = Texto(ctx_.CampoNota("CODIGO_MODELO_DOCUMENTO"));
    // A reference, so the assignments below fill the structure that is returned; a copy would lose
    // them.
    auto& a = e.aliquotas;
    a.ALIQUOTA_IBS_UF = ctx_.Numero("ALIQUOTA_IBS_UF");
    a.PERC_DIFERIMENTO_IBS_UF = ctx_.Numero("PERC_DIFERIMENTO_IBS_UF");
    a.ALIQUOTA_REDUCAO_IBS_UF = ctx_.Numero("ALIQUOTA_REDUCAO_IBS_UF");
    a.ALIQUOTA_EFETIVA_IBS_UF = ctx_.Numero("ALIQUOTA_EFETIVA_IBS_UF");
    a.ALIQUOTA_IBS_MUN = ctx_.Numero("ALIQUOTA_IBS_MUN");
    a.PERC_DIFERIMENTO_IBS_MUN = ctx_.Numero("PERC_DIFERIMENTO_IBS_MUN");
    a.ALIQUOTA_REDUCAO_IBS_MUN = ctx_.Numero("ALIQUOTA_REDUCAO_IBS_MUN");
    a.ALIQUOTA_EFETIVA_IBS_MUN = ctx_.Numero("ALIQUOTA_EFETIVA_IBS_MUN");
    a.ALIQUOTA_CBS = ctx_.Numero("ALIQUOTA_CBS");
    a.PERC_DIFERIMENTO_CBS = ctx_.Numero("PERC_DIFERIMENTO_CBS");
    a.ALIQUOTA_REDUCAO_CBS = ctx_.Numero("ALIQUOTA_REDUCAO_CBS");
    a.ALIQUOTA_EFETIVA_CBS = ctx_.Numero("ALIQUOTA_EFETIVA_CBS");
    e.id_cclasstrib_ibs_cbs = Texto(ctx_.Campo("ID_CCLASSTRIB_IBS_CBS"));
    e.CST_IBS_CBS = Texto(ctx_.Campo("CST_IBS_CBS"));
    // The index doubles as the ValorIBSCBS enumerator, so ColunaValorIBSCBS must know a column for
    // every number below kValoresIBSCBS.
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        e.valores[i] = ctx_.Numero(ColunaValorIBSCBS(static_cast<ValorIBSCBS>(i)));
    e.VALOR_IBS = ctx_.Numero("VALOR_IBS");
    return e;
}

void TPaginaIBSCBSItem::prc_liberadoIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes) {
    // Both conditions are needed: the note's supply items must be in edit or insert, and the
    // shared flag must be on. The flag starts as false, so events fired before something turns it
    // on change nothing.
    if (!IsEditing(ctx_.Nota().ItensDaNota(TTipoItemNota::Suprimento)) ||
        !e_.v_liberado_executar_calculo_reforma)
        return;
    // The inputs are passed as a function, so the row is read when the calculation asks for them
    // and not when the event fires. The function captures this page and must not be kept beyond
    // its life.
    LiberaIBSCBS(
        Sender, pSetFocus, pRealizaValidacoes, *ctx_.Item(), CaixasReforma(),
        [this] { return EntradaReforma(); }, e_.vValidarConfiguracaoReforma);
}

// The leading :: is needed because the method has the same name as the free function and would
// hide it.
void TPaginaIBSCBSItem::LimpaLiberacoesIBSCBS(TCustomCheckBox* caixa) {
    ::LimpaLiberacoesIBSCBS(CaixasReforma(), caixa);
}

void TPaginaIBSCBSItem::btnClasTribIBSCBSClick(rtl::TObject*) {
    // The search below is limited to the classifications of one situation, so a situation has to
    // be chosen first.
    if (rtl::Trim(c_.edtSitTribIBSCBS->Text()).empty()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kSituacaoIbsCbsNaoInformada, mtInformation, {mbOK});
        return;
    }
    // The situation is bound, not spliced into the statement.
    const Variant escolha = PesquisaGlobal5(
        "select cclass_trib \"Classificação Trib.\", nome_cclass_trib \"Nome\", id_cclasstrib \"Código\"\n"
        "  from DURNA_FIS.CCLASSTRIB\n"
        " where codigo_sit_tributaria_ibscbs = :cst\n order by nome_cclass_trib ",
        1, 1, 1, {{"cst", Variant(Texto(ctx_.Campo("CST_IBS_CBS")))}});
    // A null choice means nothing was picked, and returning before EditaItem leaves the row out of
    // edit.
    if (escolha.IsNull())
        return;
    ctx_.EditaItem();
    ctx_.Define("CLASSIFICACAO_TRIB_IBSCBS", escolha);
    edtClasTribIBSCBSExit(c_.edtClasTribIBSCBS);
}

void TPaginaIBSCBSItem::edtSitTribIBSCBSExit(rtl::TObject*) {
    if (rtl::Trim(ctx_.Campo("CST_IBS_CBS").AsString()).empty())
        return;
    // The same code column is named twice, so the lookup serves as an existence check: it gives
    // back the code itself, or null when the table lacks it.
    const Variant codigo = BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_IBSCBS", "CODIGO_SIT_TRIBUTARIA_IBSCBS",
                                      "CODIGO_SIT_TRIBUTARIA_IBSCBS", "", ctx_.Campo("CST_IBS_CBS"));
    // A code not found is refused with a message, not an error report.
    if (codigo.IsNull()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kSitIbsCbsNaoEncontrada, mtError, {mbOK});
        // Abort raises the VCL's silent exception, so the write below is not reached and no second
        // message appears.
        rtl::Abort();
    }
    ctx_.EditaItem();
    // Written directly instead of through Define, so it is set even when the value is unchanged,
    // which is why EditaItem must come first.
    ctx_.Item()->FieldByName("CST_IBS_CBS")->SetAsInteger(codigo.AsInteger(0));
}

void TPaginaIBSCBSItem::edtClasTribIBSCBSExit(rtl::TObject*) {
    if (rtl::Trim(ctx_.Campo("ID_CCLASSTRIB_IBS_CBS").AsString()).empty())
        return;
    const Variant id = BuscaValor("DURNA_FIS.cclasstrib", "id_cclasstrib", "CCLASSTRIB", "",
                                  ctx_.Campo("CLASSIFICACAO_TRIB_IBSCBS"));
    if (id.IsNull()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kClassIbsCbsNaoEncontrada, mtError, {mbOK});
        rtl::Abort();
    }
    ctx_.EditaItem();
    ctx_.Item()->FieldByName("ID_CCLASSTRIB_IBS_CBS")->SetAsInteger(id.AsInteger(0));
}

void TPaginaIBSCBSItem::btnSitTribIBSCBSClick(rtl::TObject*) {
    Foca(c_.edtSitTribIBSCBS);
    const Variant escolha =
        PesquisaGlobal5("SELECT DESCRICAO \"Descrição\", CODIGO_SIT_TRIBUTARIA_IBSCBS \"Código\"\n"
                        "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IBSCBS\n ORDER BY DESCRICAO",
                        2, 1, 1);
    // Leaves the row as it was when the search returns no choice.
    if (escolha.IsNull())
        return;
    ctx_.EditaItem();
    GravaEscolha(c_.edtSitTribIBSCBS, ctx_.Item()->FieldByName("CST_IBS_CBS"), escolha);
}

void TPaginaIBSCBSItem::ValoresIBSCBSEnter(rtl::TObject* Sender) {
    // Pairs each edit with its slot in the shared state. An edit missing from this table would
    // leave its remembered value stale.
    const std::pair<TDBEdit*, double*> pares[] = {{c_.edtBaseCalculoIBSCBS, &e_.vBase_IBSCBS.Old},
                                                  {c_.edtValorIBSUF, &e_.vValorIBSUF.Old},
                                                  {c_.edtValorIBSMun, &e_.vValorIBSMun.Old},
                                                  {c_.edtValorDifIBSUF, &e_.vDifIBSUF.Old},
                                                  {c_.edtValorDifIBSMun, &e_.vDifIBSMun.Old},
                                                  {c_.edtValorDifCBS, &e_.vDifCBS.Old},
                                                  {c_.edtValorCBS, &e_.vValorCBS.Old}};
    for (const auto& [edit, old] : pares)
        if (edit == Sender)
            *old = ctx_.Numero(edit->DataField().c_str());
}

void TPaginaIBSCBSItem::ValoresIBSCBSExit(rtl::TObject* Sender) {
    const std::pair<TDBEdit*, TDBCheckBox*> pares[] = {{c_.edtBaseCalculoIBSCBS, c_.chkLiberadoBaseIBSCBS},
                                                       {c_.edtValorIBSUF, c_.chkLiberadoValorIBSUF},
                                                       {c_.edtValorIBSMun, c_.chkLiberadoValorIBSMun}};
    // The box is passed as Sender in place of the edit, so the calculation sees the same origin as
    // a click on the box, but pSetFocus is false because the user is already moving elsewhere.
    // With the box unticked, leaving the edit starts no calculation.
    for (const auto& [edit, caixa] : pares)
        if (edit == Sender && caixa->Checked())
            prc_liberadoIBSCBS(caixa, false, false);
}
