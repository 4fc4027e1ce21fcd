/*
 * Keeps an entry item's tax situation codes, CFOP and credit codes consistent with the row, the
 * edits and the computed taxes. Enter handlers store the old value in the shared state e_, and the
 * exit handlers for the codes validate, fill in descriptions and defaults, then run
 * verifica_situacao with flags saying what to recompute. That method looks up the tax types, lets
 * CalculaSituacao work on a copy of the row, writes it back and opens or closes the edits. The
 * search buttons feed their pick through the same exit handlers. A refused entry ends in
 * rtl::Abort, so the later steps of an exit may assume valid input.
 */
#include "notes/items/ItemSituacaoPagina.h"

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

namespace {

// Tells whether the observation query finds a row for this tax kind, CFOP and company. An
// rtl::Exception counts as no, so a failing query leaves a credit box unticked instead of stopping
// the CFOP exit that asks.
bool PossuiObservacaoImposto(double tipo_imposto, double natureza_operacao, double empresa) {
    try {
        auto q = NewQuery({NotasEntradaDetalheItemSQL::ObservacaoImposto});
        q->ParamByName("natureza").SetAsFloat(natureza_operacao);
        q->ParamByName("tipo").SetAsFloat(tipo_imposto);
        q->ParamByName("empresa").SetAsFloat(empresa);
        q->Open();
        return !q->IsEmpty();
    } catch (const rtl::Exception&) {
        return false;
    }
}

} // namespace

// The context, the rules and the tax state are kept as references, as are the controls reached
// through ctx.C(), so all of them must outlive this page.
TPaginaSituacaoItem::TPaginaSituacaoItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx,
                                         IRegrasItemSuprimento& regras, TEstadoTributosItem& estado)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()), regras_(regras), e_(estado) {}

// A credit box set in code writes its column, which shows in the box and is saved with the row.
void TPaginaSituacaoItem::MarcaCredito(TDBCheckBox* caixa, bool marcado) {
    // The column comes from the box's own DataField, so one method serves each credit box and the
    // target follows the binding of the control.
    ctx_.Define(caixa->DataField(), Variant(marcado ? 1 : 0));
}

// Works in a fixed order: tax types from the codes, shared state, calculation on a copy of the
// row, write back, then the controls and credit boxes, which read the row just written. The ICMS,
// IPI and PIS/COFINS codes arrive as parameters, but the deferral step and the calculation context
// read the ICMS code from the row again, so callers should pass the code the row holds.
void TPaginaSituacaoItem::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                            const std::string& situacao_pis_cofins, bool pergunta,
                                            bool atualiza_base, bool atualiza_valor_imposto,
                                            bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                            bool atualiza_base_pis_cofins, bool atualiza_base_iss,
                                            bool atualiza_valor_pis, bool atualiza_valor_cofins,
                                            bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
    // Gathers the types behind the three codes for CalculaSituacao: T, S, R and D from the ICMS
    // code, TI from the IPI one and TP from the PIS/COFINS one.
    TiposSituacao tipos;
    {
        auto q = NewQuery({" select /*PRG #6775*/ st.codigo_tipo_tributacao tipo_tributacao_icms, ",
                           "        st.substituicao_tributaria, ",
                           "        st.codigo_tipo_reducao tipo_reducao_icms, ", "        st.diferimento ",
                           "   from DURNA_FIS.situacao_tributaria st ",
                           " where st.codigo_situacao_tributaria = :situacao_icms "});
        q->ParamByName("situacao_icms").SetAsString(situacao_icms);
        q->Open();
        tipos.T = Inteiro(*q, "tipo_tributacao_icms");
        tipos.S = Inteiro(*q, "substituicao_tributaria");
        tipos.R = Inteiro(*q, "tipo_reducao_icms");
        tipos.D = Inteiro(*q, "diferimento");
        // One query object serves all three lookups, so each result has to be read into tipos
        // before the close and the next SetText.
        q->Close();
        q->SQL().SetText(" select /*PRG #6775*/ cf.codigo_tipo_tributacao tipo_tributacao_ipi\n"
                         "   from DURNA_FIS.situacao_tributaria_ipi cf \n"
                         "  where cf.codigo_situacao_ipi = :situacao_ipi ");
        q->ParamByName("situacao_ipi").SetAsString(situacao_ipi);
        q->Open();
        tipos.TI = Inteiro(*q, "tipo_tributacao_ipi");
        q->Close();
        q->SQL().SetText(" SELECT stpc.codigo_tipo_tributacao \n"
                         "   FROM DURNA_FIS.situacao_tributaria_pis_cofins stpc \n"
                         "  WHERE codigo_situacao_pis_cofins = :situacao_pis_cofins ");
        q->ParamByName("situacao_pis_cofins").SetAsString(situacao_pis_cofins);
        q->Open();
        tipos.TP = Inteiro(*q, "codigo_tipo_tributacao");
    }
    // This is V_Codigo_TipoTributacao; the similarly named V_CodigoTipoTributacao is a separate
    // field that DBEdit23Exit fills and hands to HabilitaIcmsDestacado.
    e_.V_Codigo_TipoTributacao = tipos.T;
    e_.V_Diferimento = tipos.D;
    e_.V_CodigoTipoReducao = tipos.R;
    e_.V_CodigoSituacaoTributaria = situacao_icms;
    // The flag is replaced here, so code that needs to know whether the previous code was
    // single-phase, such as VerificaTrocaSituacaoMonofasica, must run before this method.
    regras_.PaginaDeMonofasica().V_TributacaoMonofasica = Monofasica(situacao_icms);

    // Stays empty when the row has no CFOP or the CFOP is not registered; DBEdit37 is then closed,
    // just as for a kind other than \"FE\".
    std::string tipoNatureza;
    if (!ctx_.Campo("CODIGO_NATUREZA_OPERACAO").IsNull()) {
        auto q = NewQuery({"SELECT /*PRG #6775*/ TIPO_NATUREZA, NOME ", "  FROM DURNA_MAT.NATUREZA_OPERACAO",
                           " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"});
        q->ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(ctx_.Numero("CODIGO_NATUREZA_OPERACAO"));
        q->Open();
        if (!q->IsEmpty())
            tipoNatureza = Texto(q->FieldByName("TIPO_NATUREZA")->Value());
    }
    Abre(c_.DBEdit45, false);
    Abre(c_.DBEdit37, tipoNatureza == "FE");

    HabilitaDiferimento(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), c_.edtIcmsDiferido, tipos.D);

    // Filled by position, so the order here must match the order of the members in FlagsSituacao.
    // They are all flags, and a swapped pair would still compile.
    FlagsSituacao flags{pergunta,
                        atualiza_base,
                        atualiza_valor_imposto,
                        atualiza_base_ipi,
                        atualiza_valor_ipi,
                        atualiza_base_pis_cofins,
                        atualiza_base_iss,
                        atualiza_valor_pis,
                        atualiza_valor_cofins,
                        atualiza_valor_iss,
                        atualiza_valor_desoneracao};
    ContextoSituacao ctx;
    ctx.situacao_icms = rtl::Trim(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    ctx.monofasica = regras_.PaginaDeMonofasica().V_TributacaoMonofasica;
    // Either condition is enough: a note marked as an ICMS transfer or one under a special regime.
    ctx.transferenciaOuRegime = ctx_.Nota().FlagsNota().vnotaTransferenciaICMS == 1 ||
                                ctx_.Nota().FlagsNota().V_PossuiRegimeEspecial == 1;
    ctx.aliq_New = e_.aliq.New;
    // Also filled by position: discounts, products, services, accessory expenses, freight. Each
    // total passes through Zero before it enters the calculation.
    ctx.nota = TotaisNota{Zero(ctx_.CampoNota("DESCONTOS")), Zero(ctx_.CampoNota("TOTAL_PRODUTOS")),
                          Zero(ctx_.CampoNota("VALOR_SERVICO")), Zero(ctx_.CampoNota("DESPESAS_ACESSORIAS")),
                          Zero(ctx_.CampoNota("FRETE"))};
    // The question is handed over as a callback, so the calculation itself needs no dialog code;
    // only a Yes answers true.
    ctx.pergunta = [] {
        return MessageDlg(TextosNotasEntradaDetalheItem::kReprocessaBase, mtConfirmation, {mbYes, mbNo}) ==
               mrYes;
    };
    // Lets the calculation take ICMS out of the PIS/COFINS bases. It acts only when the note's
    // LIMINAR_EXCLUIR_ICMS_BASE_PIS is 1; with 0 or null the line passes through unchanged.
    ctx.deduzIcmsBasePisCofins = [this](LinhaItem& l, double vm, double es, double ds) {
        if (ctx_.CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1)
            BasesPisCofinsSemIcms(vm, es, ds, 0, regras_.DeducoesPisCofins(), l);
    };
    // The calculation receives this copy and not the dataset, so its results reach the row through
    // GravaLinha. The steps below depend on that write: the credit boxes and the exemption read
    // their columns from the row.
    LinhaItem linha = ctx_.LeLinha();
    const CamposSituacao campos = CalculaSituacao(tipos, flags, ctx, linha);
    ctx_.GravaLinha(linha);

    Abre(c_.DBEdit20, campos.reducaoIcms);
    // Only opens the two edits. When the result does not ask for it, they keep whatever state they
    // had, so this is not a mirror of the flag.
    if (campos.icmsTransferencia)
        for (TDBEdit* e : {c_.DBEdit4, c_.DBEdit18})
            Abre(e, true);
    regras_.PaginaDeDifal().VerificaDiferencialItem();

    // The ST credit group and the ST group without credit exclude each other: one flag opens the
    // first and closes the second, with its format list.
    Abre(c_.GBAproveitamentoCreditoICMSST, campos.stComCredito);
    for (TDBEdit* e : {c_.DbEdtBaseCalculoAproveitamentoICMSST, c_.DbEdtAliquotaAproveitamentoICMSST,
                       c_.DbEdtAliquotaRedAproveitamentoICMSST, c_.DbEdtValorAproveitamentoICMSST,
                       c_.DBEdtANULACAO_PROPORCIONAL})
        Abre(e, campos.stComCredito);
    Abre(c_.GBSemAproveitamentoCreditoICMSST, !campos.stComCredito);
    Abre(c_.DBLCBFormatoICMSST, !campos.stComCredito);
    if (campos.stComCredito) {
        for (TDBEdit* e : {c_.DbEdtBaseCalculoSAproveitamentoICMSST, c_.DbEdtAliquotaSAproveitamentoICMSST,
                           c_.DbEdtAliquotaRedSAproveitamentoICMSST, c_.DbEdtValorSAproveitamentoICMSST})
            Abre(e, false);
    } else {
        // Without ST credit, the group being open is not enough: its four edits also need
        // retidosAbertos, so they can be closed inside an open group.
        Abre(c_.DbEdtValorSAproveitamentoICMSST, campos.retidosAbertos);
        for (TDBEdit* e : {c_.DbEdtBaseCalculoSAproveitamentoICMSST, c_.DbEdtAliquotaSAproveitamentoICMSST,
                           c_.DbEdtAliquotaRedSAproveitamentoICMSST})
            Abre(e, campos.retidosAbertos);
        // Rebinds the value edit, so from here on it shows and edits VALOR_ICMS_ST_RETIDO instead
        // of the column it was bound to.
        if (campos.valorRetido)
            c_.DbEdtValorSAproveitamentoICMSST->DataField = "VALOR_ICMS_ST_RETIDO";
    }

    // The credit boxes follow their columns and their handlers run once.
    const std::pair<TDBCheckBox*, const char*> creditos[] = {{c_.cbIcms, "CREDITA_ICMS"},
                                                             {c_.CBICMSST, "CREDITA_ICMS_ST"},
                                                             {c_.cbIpi, "CREDITA_IPI"},
                                                             {c_.cbPis, "CREDITA_PIS"},
                                                             {c_.cbCofins, "CREDITA_COFINS"}};
    for (const auto& [caixa, coluna] : creditos) {
        const bool marcado = ctx_.Numero(coluna) == 1;
        // Setting Checked fires OnClick by itself when the state changes and stays silent when it
        // does not. So the handler is called by hand only in the second case: column 1 with an
        // unticked box fires through the assignment, column 1 with a ticked box fires through the
        // call.
        const bool muda = caixa->Checked() != marcado;
        caixa->Checked = marcado;
        if (!muda && caixa->OnClick)
            caixa->OnClick(caixa);
    }
    // From here the ICMS code counts as settled, and comparing Old with New shows no change until
    // the edit is entered again. Callers that still need the answer afterwards must save it first,
    // as DBEdit23Exit does in mudou.
    e_.sit_trib.Old = e_.sit_trib.New;

    // Runs only on request, under the special regime and with the row already in edit state, since
    // it writes to columns.
    if (atualiza_valor_desoneracao && ctx_.Nota().FlagsNota().V_PossuiRegimeEspecial == 1 &&
        IsEditing(ctx_.Item())) {
        e_.V_Valor_ICMS = 0;
        e_.V_Valor_Desonerado = 0;
        const double aliquota = ctx_.Numero("ALIQUOTA_DESONERACAO");
        if (aliquota > 0) {
            CalculaIcmsDesonerado(e_.V_Valor_ICMS, e_.V_Valor_Desonerado, ctx_.Numero("BASE_CALCULO_ICMS"),
                                  ctx_.Numero("ICMS"), aliquota);
            ctx_.Define("VALOR_ICMS_NFE", Variant(e_.V_Valor_ICMS));
            ctx_.Define("VALOR_DESONERACAO", Variant(e_.V_Valor_Desonerado));
        } else if (ctx_.Numero("VALOR_DESONERACAO") > 0) {
            ctx_.Define("VALOR_DESONERACAO", Variant(0));
        }
    }
    // Comes last so that the single-phase calculation finds the row and its ICMS columns already
    // updated by the steps above.
    if (regras_.PaginaDeMonofasica().V_TributacaoMonofasica)
        regras_.PaginaDeMonofasica().CalculaTributacaoMonofasica();
}

// Runs verifica_situacao with the codes the row holds now, so the parameters and its own reads of
// the row agree. Handlers set only the flags they care about; the rest keep the defaults of
// FlagsSituacao. The flags are passed by position and must keep the order of the signature.
void TPaginaSituacaoItem::VerificaSituacaoItem(const FlagsSituacao& f) {
    verifica_situacao(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      ctx_.Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      ctx_.Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), f.pergunta, f.atualiza_base,
                      f.atualiza_valor_imposto, f.atualiza_base_ipi, f.atualiza_valor_ipi,
                      f.atualiza_base_pis_cofins, f.atualiza_base_iss, f.atualiza_valor_pis,
                      f.atualiza_valor_cofins, f.atualiza_valor_iss, f.atualiza_valor_desoneracao);
}

// Keeps the IPI code as it was on entry. By the time of the exit the column holds the typed code,
// so the old one could no longer be read and DBEdit38Exit could not detect a change. The other
// Enter handlers store their values for the same reason.
void TPaginaSituacaoItem::DBEdit38Enter(rtl::TObject*) {
    e_.sitTribIPI.Old = Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_IPI"));
}

void TPaginaSituacaoItem::DBEdit21Enter(rtl::TObject*) {
    e_.aliq_IPI_Old = ctx_.Numero("IPI");
}

void TPaginaSituacaoItem::DBEdit47Enter(rtl::TObject*) {
    e_.base_ipi_old = ctx_.Numero("BASE_CALCULO_IPI");
}

// The stored base comes from the PIS column alone, although the state field is named for both
// taxes.
void TPaginaSituacaoItem::DBEdit52Enter(rtl::TObject*) {
    e_.base_pis_cofins_old = ctx_.Numero("BASE_CALCULO_PIS");
}

void TPaginaSituacaoItem::DBEdit53Enter(rtl::TObject*) {
    e_.aliq_pis_old = ctx_.Numero("ALIQUOTA_PERCENTUAL_PIS");
}

void TPaginaSituacaoItem::DBEdit54Enter(rtl::TObject*) {
    e_.aliq_cofins_old = ctx_.Numero("ALIQUOTA_PERCENTUAL_COFINS");
}

void TPaginaSituacaoItem::DBEdit58Enter(rtl::TObject*) {
    e_.base_iss_old = ctx_.Numero("BASE_CALCULO_ISS");
}

void TPaginaSituacaoItem::DBEdit59Enter(rtl::TObject*) {
    e_.aliq_iss_old = ctx_.Numero("ALIQUOTA_ISS");
}

// Chooses between the two default DIEF operations registered on the CFOP. An ST amount in either
// column selects the one for ST: 0 and 12.50 retained give OPERACAO_ST_DIEF, 0 and 0 give
// OPERACAO_ST_DIEF_SEM. An unknown CFOP answers an empty text, which DBEdit22Exit stores as null.
std::string TPaginaSituacaoItem::OperacaoSTDiefPadrao() {
    auto q = NewQuery({"SELECT OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM FROM DURNA_MAT.NATUREZA_OPERACAO",
                       " WHERE CODIGO_NATUREZA_OPERACAO = :cfop"});
    q->ParamByName("cfop").SetAsFloat(ctx_.Numero("CODIGO_NATUREZA_OPERACAO"));
    q->Open();
    if (q->IsEmpty())
        return {};
    const bool st = ctx_.Numero("VALOR_ICMS_ST") > 0 || ctx_.Numero("VALOR_ICMS_ST_RETIDO") > 0;
    return Texto(q->FieldByName(st ? "OPERACAO_ST_DIEF" : "OPERACAO_ST_DIEF_SEM")->Value());
}

void TPaginaSituacaoItem::DBEdit23Enter(rtl::TObject*) {
    e_.sit_trib.Old = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
}

// Handles a typed or picked ICMS code: refuses forbidden switches, validates, fills in the
// description, resets the single-phase columns and recalculates. An empty edit only clears the
// description and skips all the rest, the recalculation included.
void TPaginaSituacaoItem::DBEdit23Exit(rtl::TObject*) {
    if (rtl::Trim(c_.DBEdit23->Text()).empty()) {
        ctx_.EditaItem();
        ctx_.Define("DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
        return;
    }
    // Must stay ahead of VerificaSituacaoItem, which overwrites the single-phase flag this check
    // compares with the new code.
    VerificaTrocaSituacaoMonofasica();
    e_.sit_trib.New = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    // Saved now because VerificaSituacaoItem makes Old equal to New. The steps after it, such as
    // clearing VALOR_ICMS_DESTACADO_NFE, would otherwise never see a change.
    const bool mudou = e_.sit_trib.New != e_.sit_trib.Old;
    ctx_.EditaItem();
    // Done before the validation and before the flags are built, because both look at
    // chkLiberadoICMS.
    if (mudou)
        regras_.DesmarcaLiberacao(c_.chkLiberadoICMS);
    const std::string cst = rtl::Trim(e_.sit_trib.New);
    if (!ValidaCSTICMS(e_.sit_trib.New, false, c_.DBEdit18, ctx_.Nota().FlagsNota().vnotaTransferenciaICMS,
                       c_.DBEdit5, c_.chkLiberadoICMS, "", ctx_.Nota().FlagsNota().V_PossuiRegimeEspecial)) {
        // The tab is brought forward first, since an edit on a hidden tab cannot take the focus.
        // Abort then stops the handler without an error message of its own.
        c_.PageControl2->ActivePage = c_.TabICMS;
        FocaControle(c_.DBEdit23);
        rtl::Abort();
    }
    if (!cst.empty()) {
        ctx_.Define("DESCRICAO_SITUACAO_TRIBUTARIA",
                    BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "descricao", "codigo_situacao_tributaria", "",
                               Variant(cst)));
        // A type that is null in the table becomes 0. The value is used further down by
        // HabilitaIcmsDestacado.
        e_.V_CodigoTipoTributacao =
            static_cast<int>(BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "codigo_tipo_tributacao",
                                        "codigo_situacao_tributaria", "", Variant(cst))
                                 .AsInteger(0));
    }
    if (rtl::Trim(c_.DBEdit23->Text()).empty()) {
        MessageDlg(TextosNotasEntradaDetalheItem::kSituacaoInvalida, mtError, {mbOK});
        FocaControle(c_.DBEdit23);
    }
    // The flag still dates from before this code, yet it is right for the new one:
    // VerificaTrocaSituacaoMonofasica has aborted if the two disagreed. A single-phase code gets
    // its rates loaded and its four release columns withdrawn; another code gets the single-phase
    // amounts and percentages zeroed, so none linger in the row.
    if (mudou) {
        if (regras_.PaginaDeMonofasica().V_TributacaoMonofasica) {
            regras_.PaginaDeMonofasica().CarregaAliquotasMonofasicas();
            for (const char* c :
                 {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"})
                ctx_.Define(c, Variant(0));
        } else {
            for (const char* c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET",
                                  "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF",
                                  "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"})
                ctx_.Define(c, Variant(0));
            ctx_.Define("MOTREDADREM", Variant(9));
            regras_.PaginaDeMonofasica().RotulosTributacaoMonofasica(
                regras_.PaginaDeMonofasica().V_TributacaoMonofasica);
        }
    }
    regras_.HabilitaDesoneracao(c_.DBEdit25, c_.DBEdit26, ctx_.Nota().FlagsNota().V_PossuiRegimeEspecial);
    // The bases are requested only for a changed code, while the tax value is requested whenever
    // chkLiberadoICMS is unticked, even if the code stayed the same.
    FlagsSituacao f;
    f.atualiza_base = mudou;
    f.atualiza_valor_imposto = !c_.chkLiberadoICMS->Checked();
    VerificaSituacaoItem(f);
    regras_.Valor_Unitario(c_.DBEdit23);
    if (c_.DBEdit18->CanFocus())
        c_.DBEdit18->SetFocus();
    if (mudou)
        ctx_.Define("VALOR_ICMS_DESTACADO_NFE", Variant(0));
    regras_.HabilitaIcmsDestacado(e_.V_CodigoTipoTributacao);
    // A second pass for PIS and COFINS only. Under this setting ICMS is deducted from their bases,
    // so a new ICMS code can move them; it has to follow the first pass, which brings the ICMS
    // columns up to date.
    if (mudou && ctx_.CampoNota("LIMINAR_EXCLUIR_ICMS_BASE_PIS").AsInteger(0) == 1) {
        FlagsSituacao p;
        p.atualiza_base_pis_cofins = true;
        p.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked();
        p.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked();
        VerificaSituacaoItem(p);
    }
    if (mudou)
        regras_.CalculaDesoneracao();
}

void TPaginaSituacaoItem::DBEdit22Enter(rtl::TObject*) {
    e_.Cfop_Old = ctx_.Numero("CODIGO_NATUREZA_OPERACAO");
}

// Checks the CFOP against the states of company and supplier, then fills in what depends on it:
// description, PIS/COFINS credit boxes, DIEF operation, and the credit base and type.
void TPaginaSituacaoItem::DBEdit22Exit(rtl::TObject*) {
    // A destructor is used so that the DIFAL tab is refreshed on every way out: normal end, early
    // return or the exception from rtl::Abort. HabilitaAbaDifal must not let an exception escape,
    // as a destructor that throws ends the program.
    struct Depois {
        TPaginaDifalItem& difal;
        ~Depois() { difal.HabilitaAbaDifal(); }
    } depois{regras_.PaginaDeDifal()};
    const Variant cfop = ctx_.Campo("CODIGO_NATUREZA_OPERACAO");
    // Without a CFOP there is nothing to justify the credits, so both boxes are cleared and the
    // remaining checks are skipped.
    if (cfop.IsNull()) {
        for (TDBCheckBox* c : {c_.cbPis, c_.cbCofins})
            MarcaCredito(c, false);
        return;
    }
    ctx_.EditaItem();
    if (!ValidaCFOPEntrada(cfop.AsFloat())) {
        ctx_.Define("DESCRICAO_NATUREZA_OPERACAO", Variant());
        rtl::Abort();
    }
    auto q = NewQuery({"SELECT TIPO_NATUREZA, NOME, OPERACAO FROM DURNA_MAT.NATUREZA_OPERACAO",
                       " WHERE CODIGO_NATUREZA_OPERACAO = :cfop"});
    q->ParamByName("cfop").SetAsFloat(cfop.AsFloat());
    q->Open();
    // Does not return to its caller, because rtl::Abort raises. That is why the checks below need
    // no return and why TIPO_NATUREZA is read only from a row that exists.
    auto recusa = [this](const char* texto) {
        MessageDlg(texto, mtError, {mbOK});
        FocaControle(c_.DBEdit22);
        rtl::Abort();
    };
    if (q->IsEmpty())
        recusa(TextosNotasEntradaDetalheItem::kCfopInexistente);
    const std::string tipo = rtl::Trim(Texto(q->FieldByName("TIPO_NATUREZA")->Value()));
    // The CFOP kind must fit the route: SP to SP needs \"DE\", SP to RJ needs \"FE\", and a
    // supplier in \"EX\" needs \"EI\". The last test leaves \"EX\" out because the one before it
    // has already covered it. Freight notes are exempt from all three.
    if (ctx_.NumeroNota("EH_FRETE") == 0) {
        const std::string ufEmpresa = Texto(ctx_.Campo("UF_EMPRESA"));
        const std::string ufFornecedor = Texto(ctx_.CampoNota("UF_CLIENTE_FORNECEDOR"));
        if (ufEmpresa == ufFornecedor && tipo != "DE")
            recusa(TextosNotasEntradaDetalheItem::kCfopDentro);
        if (ufFornecedor == "EX" && tipo != "EI")
            recusa(TextosNotasEntradaDetalheItem::kCfopExportacao);
        if (ufEmpresa != ufFornecedor && tipo != "FE" && ufFornecedor != "EX")
            recusa(TextosNotasEntradaDetalheItem::kCfopFora);
    }
    ctx_.Define("DESCRICAO_NATUREZA_OPERACAO", q->FieldByName("NOME")->Value());
    const double empresa = Zero(ctx_.CampoNota("CODIGO_EMPRESA"));
    // Each credit follows from whether an observation is registered for the CFOP and company,
    // looked up with kind 3 for PIS and 4 for COFINS.
    MarcaCredito(c_.cbPis, PossuiObservacaoImposto(3, cfop.AsFloat(), empresa));
    MarcaCredito(c_.cbCofins, PossuiObservacaoImposto(4, cfop.AsFloat(), empresa));
    configurarDief(Texto(q->FieldByName("OPERACAO")->Value()), tipo, ctx_.Numero("VALOR_ICMS_ST"));
    const std::string dief = OperacaoSTDiefPadrao();
    if (dief.empty())
        ctx_.Define("OPERACAO_ST_DIEF", Variant());
    else
        ctx_.Define("OPERACAO_ST_DIEF", Variant(dief));

    Reopen(c_.Q_BaseCreditoCFOP, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    // A CFOP must have both a credit base and a credit type. If either is absent, the four columns
    // are emptied before the abort, so the row does not keep the credit codes of the previous
    // CFOP.
    if (c_.Q_BaseCreditoCFOP->IsEmpty() ||
        c_.Q_BaseCreditoCFOP->FieldByName("CODIGO_BASE_CREDITO")->IsNull() ||
        c_.Q_BaseCreditoCFOP->FieldByName("CODIGO_TIPO_CREDITO")->IsNull()) {
        for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                              "DESCRICAO_TIPO_CREDITO"})
            ctx_.Define(c, Variant());
        MessageDlg(TextosNotasEntradaDetalheItem::kCreditoCfopInicio + rtl::FloatToStr(cfop.AsFloat()) +
                       TextosNotasEntradaDetalheItem::kCreditoCfopFim,
                   mtError, {mbOK});
        rtl::Abort();
    }
    // A changed CFOP replaces base and type; an unchanged one only fills those that are null. So
    // with the same CFOP, a base already chosen survives leaving the edit again, while an empty
    // type beside it still receives its default.
    const bool mudou = cfop.AsFloat() != e_.Cfop_Old;
    for (const auto& [codigo, descricao] : {std::pair{"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"},
                                            std::pair{"CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"}})
        if (mudou || ctx_.Campo(codigo).IsNull()) {
            ctx_.Define(codigo, c_.Q_BaseCreditoCFOP->FieldByName(codigo)->Value());
            ctx_.Define(descricao, c_.Q_BaseCreditoCFOP->FieldByName(descricao)->Value());
        }
}

// Unlike the ICMS exit, an empty IPI code aborts after clearing the description, so it does not
// pass as a valid entry.
void TPaginaSituacaoItem::DBEdit38Exit(rtl::TObject*) {
    e_.sitTribIPI.New = Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_IPI"));
    if (rtl::Trim(c_.DBEdit38->Text()).empty()) {
        ctx_.EditaItem();
        ctx_.Define("DESCRICAO_SITUACAO_IPI", Variant());
        rtl::Abort();
    }
    const bool mudou = e_.sitTribIPI.New != e_.sitTribIPI.Old;
    ctx_.EditaItem();
    if (mudou)
        regras_.DesmarcaLiberacao(c_.chkLiberadoIPI);
    if (!ValidaCSTIPI(e_.sitTribIPI.New, false, c_.DBEdit21, c_.DBEdit48, c_.chkLiberadoIPI)) {
        c_.PageControl2->ActivePage = c_.TabIPI;
        FocaControle(c_.DBEdit38);
        rtl::Abort();
    }
    ctx_.Define("DESCRICAO_SITUACAO_IPI", BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO",
                                                     "CODIGO_SITUACAO_IPI", "", Variant(e_.sitTribIPI.New)));
    // As with ICMS, the base follows a changed code and the value follows the release box, which a
    // changed code has already passed through DesmarcaLiberacao.
    FlagsSituacao f;
    f.atualiza_base_ipi = mudou;
    f.atualiza_valor_ipi = !c_.chkLiberadoIPI->Checked();
    VerificaSituacaoItem(f);
}

// An empty base is accepted here. A filled one must belong to the row's CFOP, otherwise the focus
// returns to the edit and the exit is aborted.
void TPaginaSituacaoItem::DBEdit49Exit(rtl::TObject*) {
    if (rtl::Trim(c_.DBEdit49->Text()).empty())
        return;
    if (!ValidaBaseCreditoCFOP(c_.DBText14, ctx_.Numero("CODIGO_NATUREZA_OPERACAO"),
                               ctx_.Numero("CODIGO_BASE_CREDITO"))) {
        if (c_.DBEdit49->CanFocus())
            c_.DBEdit49->SetFocus();
        rtl::Abort();
    }
}

// Emptiness is judged by the column and not by the edit's text; a null type loses its description
// and passes, a filled one must be valid for the CFOP.
void TPaginaSituacaoItem::DBEdit50Exit(rtl::TObject*) {
    if (ctx_.Campo("CODIGO_TIPO_CREDITO").IsNull()) {
        ctx_.EditaItem();
        ctx_.Define("DESCRICAO_TIPO_CREDITO", Variant());
        return;
    }
    if (!ValidaTipoCreditoCFOP(c_.DBText15, ctx_.Numero("CODIGO_NATUREZA_OPERACAO"),
                               ctx_.Numero("CODIGO_TIPO_CREDITO")))
        rtl::Abort();
}

void TPaginaSituacaoItem::DBEdit51Enter(rtl::TObject*) {
    e_.sit_trib_pis_cofins.Old = Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_PIS"));
}

// After validating the code and recalculating, looks for rates in two places: first the fiscal
// classification of the NCM for the supplier's kind of person, then the defaults of the company.
// Whichever applies also decides the credit boxes, and new rates lead to a second recalculation.
void TPaginaSituacaoItem::DBEdit51Exit(rtl::TObject*) {
    ctx_.EditaItem();
    if (rtl::Trim(c_.DBEdit51->Text()).empty()) {
        ctx_.Define("DESCRICAO_SITUACAO_PIS_COFINS", Variant());
        rtl::Abort();
    }
    e_.sit_trib_pis_cofins.New = Texto(ctx_.Campo("SITUACAO_TRIBUTARIA_PIS"));
    const bool mudou = e_.sit_trib_pis_cofins.New != e_.sit_trib_pis_cofins.Old;
    if (mudou) {
        regras_.DesmarcaLiberacao(c_.chkLiberadoPIS);
        regras_.DesmarcaLiberacao(c_.chkLiberadoCOFINS);
    }
    if (!ValidaCSTPisCofins(e_.sit_trib_pis_cofins.New, false, c_.DBEdit53, c_.DBEdit56, c_.DBEdit54,
                            c_.DBEdit57, c_.chkLiberadoPIS, c_.chkLiberadoCOFINS)) {
        c_.PageControl2->ActivePage = c_.TabPisCofins;
        FocaControle(c_.DBEdit51);
        rtl::Abort();
    }
    ctx_.Define("DESCRICAO_SITUACAO_PIS_COFINS",
                BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao",
                           "CODIGO_SITUACAO_PIS_COFINS", " OPERACAO = 'E' ",
                           Variant(e_.sit_trib_pis_cofins.New)));
    // Called up to twice: once for the new code and again after rates are written, so that the
    // amounts use them. The release boxes are read at each call.
    auto verifica = [this] {
        FlagsSituacao f;
        f.atualiza_base_pis_cofins = e_.sit_trib_pis_cofins.New != e_.sit_trib_pis_cofins.Old;
        f.atualiza_valor_pis = !c_.chkLiberadoPIS->Checked();
        f.atualiza_valor_cofins = !c_.chkLiberadoCOFINS->Checked();
        VerificaSituacaoItem(f);
    };
    verifica();
    // Credit needs both conditions: tax type 1 and INCIDE_CUSTO_MEDIO 1. With 1 and 0 both boxes
    // are unticked. They are disabled either way, so the outcome is not changed by hand.
    auto creditos = [this](db::TQuery& q) {
        const bool credita =
            Inteiro(q, "CODIGO_TIPO_TRIBUTACAO") == 1 && Inteiro(q, "INCIDE_CUSTO_MEDIO") == 1;
        for (TDBCheckBox* c : {c_.cbPis, c_.cbCofins}) {
            MarcaCredito(c, credita);
            c->Enabled = false;
        }
    };
    // Rates by the fiscal classification of the NCM and the supplier's person kind.
    bool encontrado = false;
    // SO_NUMERO is applied to the table's NCM but not to the row's, so the row's NCM must already
    // be in the form that function returns in order to match.
    auto qc = NewQuery({"SELECT ID_CLASSIFICACAO_FISCAL FROM DURNA_FIS.CLASSIFICACAO_FISCAL",
                        " WHERE DURNA.SO_NUMERO(CODIGO_NCM) = :ncm"});
    qc->ParamByName("ncm").SetValue(ctx_.Campo("NCM"));
    const Variant classificacao = PrimeiroValor(*qc);
    std::string pessoa;
    if (!classificacao.IsNull()) {
        auto q = NewQuery({"SELECT E.TIPO_ENTIDADE FROM DURNA_VEN.ENTIDADE E",
                           "  JOIN DURNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE",
                           " WHERE F.CODIGO_FORNECEDOR = :fornecedor"});
        q->ParamByName("fornecedor").SetValue(ctx_.FornecedorNota());
        q->Open();
        if (!q->IsEmpty()) {
            // At this point it only means that the classification and the supplier are known; the
            // rate query below gives it its final meaning.
            encontrado = true;
            // Any kind other than \"J\", null included, is treated as a natural person and so uses
            // the CLASSIFICACAO_FISCAL_PC_FISICA table.
            pessoa = Texto(q->FieldByName("TIPO_ENTIDADE")->Value()) == "J" ? "J" : "F";
        }
    }
    if (encontrado && mudou) {
        // Only the table name is built into the text, from two fixed alternatives; the
        // classification, CFOP and code are bound as parameters. If no row matches, encontrado
        // turns false and the company defaults take over.
        auto q = NewQuery(
            {"SELECT PC.ALIQUOTA_PIS, PC.ALIQUOTA_COFINS, ST.CODIGO_TIPO_TRIBUTACAO, ST.INCIDE_CUSTO_MEDIO",
             std::string("  FROM ") +
                 (pessoa == "J" ? "DURNA_FIS.CLASSIFICACAO_FISCAL_PC"
                                : "DURNA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA") +
                 " PC",
             "  LEFT JOIN DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST",
             "    ON ST.CODIGO_SITUACAO_PIS_COFINS = PC.CODIGO_SITUACAO_PIS_COFINS",
             "  LEFT JOIN DURNA_FIS.NATUREZA_RECEITA_PIS_COFINS NR ON NR.ID_NATUREZA_RECEITA = "
             "PC.ID_NATUREZA_RECEITA",
             "  LEFT JOIN DURNA_FIS.OBSERVACAO_PIS_COFINS OB ON OB.ID_OBSERVACAO = PC.ID_OBSERVACAO",
             " WHERE PC.ID_CLASSIFICACAO_FISCAL = :classificacao AND PC.CODIGO_NATUREZA_OPERACAO = :cfop",
             "   AND PC.CODIGO_SITUACAO_PIS_COFINS = :cst", " ORDER BY PC.CODIGO_NATUREZA_OPERACAO"});
        q->ParamByName("classificacao").SetValue(classificacao);
        q->ParamByName("cfop").SetValue(ctx_.Campo("CODIGO_NATUREZA_OPERACAO"));
        q->ParamByName("cst").SetAsString(e_.sit_trib_pis_cofins.New);
        q->Open();
        encontrado = !q->IsEmpty();
        if (encontrado) {
            creditos(*q);
            ctx_.Define("ALIQUOTA_PERCENTUAL_PIS", q->FieldByName("ALIQUOTA_PIS")->Value());
            ctx_.Define("ALIQUOTA_PERCENTUAL_COFINS", q->FieldByName("ALIQUOTA_COFINS")->Value());
            verifica();
        }
    }
    // True in two cases: classification rates were just applied, or the code did not change and
    // both classification and supplier are known. In the second, the rates and credit boxes stay
    // as they are.
    if (encontrado)
        return;
    // The company's regime picks the default rates: a null or 1 in INCIDENCIA_TRIB_PIS_COFINS
    // takes the non-cumulative pair, another value the cumulative one.
    auto q = NewQuery(
        {"SELECT ST.CODIGO_TIPO_TRIBUTACAO, ST.INCIDE_CUSTO_MEDIO,",
         "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO",
         "            ELSE E.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,",
         "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO",
         "            ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT,",
         "       NVL(ST.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,",
         "       NVL(ST.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(ST.DEDUZ_ICMS_BASE_COFINS, 0) "
         "DEDUZ_ICMS_BASE_COFINS,",
         "       NVL(ST.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(ST.DEDUZ_FECP_BASE_COFINS, 0) "
         "DEDUZ_FECP_BASE_COFINS",
         "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST",
         "  JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :empresa",
         " WHERE ST.CODIGO_SITUACAO_PIS_COFINS = :cst"});
    q->ParamByName("empresa").SetValue(ctx_.CampoNota("CODIGO_EMPRESA"));
    q->ParamByName("cst").SetAsString(e_.sit_trib_pis_cofins.New);
    q->Open();
    if (q->IsEmpty())
        return;
    creditos(*q);
    // The exception and deduction settings are copied from the code even when it is unchanged;
    // they are written before the recalculation below so that it runs with them in the row.
    for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                          "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
        ctx_.Define(c, q->FieldByName(c)->Value());
    // Default rates are written only for a changed code, so merely passing through the edit does
    // not overwrite rates already in the row.
    if (mudou) {
        ctx_.Define("ALIQUOTA_PERCENTUAL_PIS", q->FieldByName("ALIQ_PIS_DEFAULT")->Value());
        ctx_.Define("ALIQUOTA_PERCENTUAL_COFINS", q->FieldByName("ALIQ_COFINS_DEFAULT")->Value());
        verifica();
    }
}

// The code lookups: a pick goes into the column and the edit's exit runs, as for a typed code.
void TPaginaSituacaoItem::b_STributariaClick(rtl::TObject*) {
    // Focus goes to the edit before the pick is stored, so that DBEdit23Enter can record the old
    // code and the exit can detect the change. The first two numbers go with the column order: 2,
    // 1 where the code is selected second, 1, 2 in the lookups that select it first.
    FocaControle(c_.DBEdit23);
    GravaEscolha(c_.DBEdit23, ctx_.Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA"),
                 PesquisaGlobal5("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                                 "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA\n ORDER BY DESCRICAO",
                                 2, 1, 1));
}

// Offers only the CFOPs that DBEdit22Exit would accept for the route: same state \"DE\", supplier
// in \"EX\" \"EI\", otherwise \"FE\". For a freight note the filter stays empty and the WHERE
// clause is left out, so the whole table is listed.
void TPaginaSituacaoItem::b_cfopClick(rtl::TObject*) {
    FocaControle(c_.DBEdit22);
    std::string filtro;
    if (ctx_.NumeroNota("EH_FRETE") != 1) {
        const std::string ufEmpresa = Texto(ctx_.Campo("UF_EMPRESA"));
        const std::string ufFornecedor = Texto(ctx_.CampoNota("UF_CLIENTE_FORNECEDOR"));
        filtro = ufEmpresa == ufFornecedor ? "DE" : ufFornecedor == "EX" ? "EI" : "FE";
    }
    GravaEscolha(c_.DBEdit22, ctx_.Item()->FieldByName("CODIGO_NATUREZA_OPERACAO"),
                 PesquisaGlobal5("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                 "  FROM DURNA_MAT.NATUREZA_OPERACAO\n" +
                                     std::string(filtro.empty() ? "" : " WHERE TIPO_NATUREZA = :tipo\n") +
                                     " ORDER BY NOME",
                                 2, 1, 1, {{"tipo", Variant(filtro)}}));
}

void TPaginaSituacaoItem::SpeedButton11Click(rtl::TObject*) {
    FocaControle(c_.DBEdit38);
    GravaEscolha(c_.DBEdit38, ctx_.Item()->FieldByName("SITUACAO_TRIBUTARIA_IPI"),
                 PesquisaGlobal5(
                     "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\"\n"
                     "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IPI\n WHERE OPERACAO = 'E'\n ORDER BY DESCRICAO",
                     2, 1, 1));
}

// The join limits the list to bases linked to the row's CFOP, in line with the check made on exit.
// The CFOP is bound as text, hence the TO_NUMBER in the statement.
void TPaginaSituacaoItem::b_base_creditoClick(rtl::TObject*) {
    FocaControle(c_.DBEdit49);
    GravaEscolha(
        c_.DBEdit49, ctx_.Item()->FieldByName("CODIGO_BASE_CREDITO"),
        PesquisaGlobal5("SELECT B.CODIGO_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
                        "  FROM DURNA_FIS.BASE_CREDITO_PIS_COFINS B\n"
                        "  JOIN DURNA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO\n"
                        " WHERE C.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:cfop)\n ORDER BY B.CODIGO_CREDITO",
                        1, 2, 1, {{"cfop", Variant(Texto(ctx_.Campo("CODIGO_NATUREZA_OPERACAO")))}}));
}

// Follows the base lookup, with TIPO_CREDITO_CFOP as the link to the CFOP; without one in the row
// the comparison matches nothing and the list is empty.
void TPaginaSituacaoItem::b_tipo_creditoClick(rtl::TObject*) {
    FocaControle(c_.DBEdit50);
    GravaEscolha(
        c_.DBEdit50, ctx_.Item()->FieldByName("CODIGO_TIPO_CREDITO"),
        PesquisaGlobal5("SELECT T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
                        "  FROM DURNA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
                        "  JOIN DURNA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO\n"
                        " WHERE C.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:cfop)\n ORDER BY T.CODIGO_CREDITO",
                        1, 2, 1, {{"cfop", Variant(Texto(ctx_.Campo("CODIGO_NATUREZA_OPERACAO")))}}));
}

// Restricted to OPERACAO 'E', the same condition DBEdit51Exit uses when it fetches the description
// of the chosen code.
void TPaginaSituacaoItem::b_sit_pis_cofinsClick(rtl::TObject*) {
    FocaControle(c_.DBEdit51);
    GravaEscolha(c_.DBEdit51, ctx_.Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS"),
                 PesquisaGlobal5("SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", SUBSTR(DESCRICAO, 1, 254) "
                                 "\"Descrição\"\n  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                 " WHERE OPERACAO = 'E'\n ORDER BY CODIGO_SITUACAO_PIS_COFINS",
                                 1, 2, 1));
}

// Reloads the DIEF operation list for the CFOP's operation, its kind and the ST amount. For \"EI\"
// the list is disabled and the column cleared, the latter only while the row is being edited.
void TPaginaSituacaoItem::configurarDief(const std::string& p_operacao, const std::string& p_localOperacao,
                                         double p_valorImposto) {
    c_.lkpcb_Dief->Enabled = p_localOperacao != "EI";
    if (p_localOperacao == "EI" && IsEditing(ctx_.Item()))
        ctx_.Define("OPERACAO_ST_DIEF", Variant());
    // The query is closed before its parameters change and opened again after, so the list is
    // fetched with the new values.
    c_.qryDief->Close();
    c_.qryDief->ParamByName("P_OPERACAO").SetAsString(p_operacao);
    c_.qryDief->ParamByName("P_TIPO").SetAsString(p_localOperacao);
    c_.qryDief->ParamByName("P_VALOR").SetAsFloat(p_valorImposto);
    c_.qryDief->Open();
}

// Refuses switches that cross the single-phase boundary in either direction, and switches between
// single-phase codes where exactly one side is 015. For instance, from 015 to another single-phase
// code is refused, while a change between two such codes that are both not 015 passes.
void TPaginaSituacaoItem::VerificaTrocaSituacaoMonofasica() {
    const std::string nova = rtl::Trim(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    const char* recusa = nullptr;
    if (regras_.PaginaDeMonofasica().V_TributacaoMonofasica && !Monofasica(nova))
        recusa = TextosNotasEntradaDetalheItem::kMonofasicaParaOutra;
    else if (!regras_.PaginaDeMonofasica().V_TributacaoMonofasica && Monofasica(nova))
        recusa = TextosNotasEntradaDetalheItem::kOutraParaMonofasica;
    else if (regras_.PaginaDeMonofasica().V_TributacaoMonofasica &&
             (e_.Old_SituacaoTributariaIcms_015 != (nova == "015")))
        recusa = TextosNotasEntradaDetalheItem::kTroca015;
    // With a reason set, the message is shown and Abort ends the calling DBEdit23Exit too, before
    // it validates or recalculates anything.
    if (!recusa)
        return;
    MessageDlg(recusa, mtInformation, {mbOK});
    FocaControle(c_.DBEdit23);
    rtl::Abort();
}
