/*
 * Works out the single-phase ICMS values of a fuel item and sets up the tab that shows them. Rates
 * come from CarregaAliquotasMonofasicas and amounts from CalculaTributacaoMonofasica; both read
 * the item into a LinhaItem, let a rule function change that copy and write it back in one step.
 * Enter and exit handlers keep Old and New pairs, so a recalculation starts only when a value
 * really changed. The situation code decides the labels and which boxes are open, while the
 * product decides whether the tab is visible.
 */
#include "notes/items/ItemMonofasicaPagina.h"

#include <algorithm>

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/itemrules/ItemRetencaoLotes.h"
#include "notes/itemrules/TributacaoMonofasica.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/ItemPageHelpers.h"
#include "notes/items/NotasEntradaDetalheItemSQL.h"
#include "notes/items/NotasEntradaDetalheItemTextos.h"
#include "platform/rtl/SysUtils.h"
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

namespace {

// Ties a box to its before and after values. The pointers lead to the page's own members, so the
// loop in ValoresMonofasicosExit updates those directly.
struct ValorMonofasico {
    TDBEdit* edit;
    double* old;
    double* novo;
};

} // namespace

TPaginaMonofasicaItem::TPaginaMonofasicaItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()) {
    using P = TPaginaMonofasicaItem;
    // Binds an enter and exit pair to one box. The first two boxes have handlers of their own; the
    // other five share a pair that tells them apart by Sender.
    auto liga = [this](TWinControl* c, void (P::*entra)(rtl::TObject*), void (P::*sai)(rtl::TObject*)) {
        c->OnEnter = std::bind_front(entra, this);
        c->OnExit = std::bind_front(sai, this);
    };
    liga(c_.BEdt_qBCMonoReten, &P::BEdt_qBCMonoRetenEnter, &P::BEdt_qBCMonoRetenExit);
    liga(c_.BEdt_adRemICMSReten, &P::BEdt_adRemICMSRetenEnter, &P::BEdt_adRemICMSRetenExit);
    for (TDBEdit* e : {c_.Edt_qBCMonoRet, c_.Edt_adRemICMSRet, c_.Edt_PercentualDestino,
                       c_.Edt_vICMSMonoReten, c_.Edt_vICMSMonoRet})
        liga(e, &P::ValoresMonofasicosEnter, &P::ValoresMonofasicosExit);
}

// Sets Old and New alike from the current row, so a value counts as changed only against the item
// now loaded and not against the one before it.
void TPaginaMonofasicaItem::GuardaValores() {
    qBCMonoReten_Old = qBCMonoReten_New = ctx_.Numero("QBCMONORETEN");
    adRemICMSReten_Old = adRemICMSReten_New = ctx_.Numero("ADREMICMSRETEN");
    vICMSMonoReten_Old = vICMSMonoReten_New = ctx_.Numero("VICMSMONORETEN");
    qBCMonoRet_Old = qBCMonoRet_New = ctx_.Numero("QBCMONORET");
    adRemICMSRet_Old = adRemICMSRet_New = ctx_.Numero("ADREMICMSRET");
    vICMSMonoRet_Old = vICMSMonoRet_New = ctx_.Numero("VICMSMONORET");
    PercentualDestino_Old = PercentualDestino_New = ctx_.Numero("PERCENTUAL_DESTINO");
}

double TPaginaMonofasicaItem::ProdutoDoMaterial(const Variant& material) {
    auto q = Consulta(NotasEntradaDetalheItemSQL::ProdutoDoMaterial);
    q->ParamByName("material").SetValue(material);
    return Zero(PrimeiroValor(*q));
}

// Applies the state that CamposMonofasicos lists for each component name. The code is passed as a
// number, and a blank or non-numeric one becomes 0.
void TPaginaMonofasicaItem::HabilitaCamposMonofasicos(const std::string& codigo) {
    const bool monofasica = CSTMonofasica(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    for (const auto& [nome, estado] :
         CamposMonofasicos(monofasica, static_cast<int>(rtl::StrToIntDef(rtl::Trim(codigo), 0)))) {
        auto* c = dynamic_cast<TWinControl*>(ctx_.Form().FindComponent(nome));
        // Components are found by name at run time, so a renamed control is skipped silently and
        // simply keeps its state.
        if (!c)
            continue;
        // Check boxes and radio groups only have Enabled switched; Liga and Desliga send the other
        // controls through Habilita.
        const bool soEstado = dynamic_cast<TCustomCheckBox*>(c) || dynamic_cast<TDBRadioGroup*>(c);
        const auto* caixa =
            estado.caixa ? dynamic_cast<TCustomCheckBox*>(ctx_.Form().FindComponent(estado.caixa)) : nullptr;
        // A field tied to a release box opens only while that box is checked. With no box named,
        // or none found on the form, it counts as not released.
        const bool liberado = caixa && caixa->Checked();
        using E = EstadoCampoMonofasico;
        switch (estado.tipo) {
        case E::Liga:
        case E::Desliga:
            if (soEstado)
                c->Enabled = estado.tipo == E::Liga;
            else
                Habilita(c, estado.tipo == E::Liga);
            break;
        case E::DesligaSemCor:
            c->Enabled = false;
            break;
        case E::Libera:
            Habilita(c, liberado);
            break;
        case E::LiberaCor:
            c->Enabled = liberado;
            c->Color = liberado ? kCorLiberado : clMenu;
            c->Font->Color = liberado ? clBlack : clGray;
            break;
        }
    }
}

bool TPaginaMonofasicaItem::ProdutoMonofasico() {
    return ProdutoTributacaoMonofasica("P", ProdutoDoMaterial(ctx_.Campo("CODIGO_MATERIAL"))) == 1;
}

// Visibility follows the product and the labels follow the situation code, so the two can differ:
// a single-phase product with another code shows the tab but keeps the ordinary labels.
void TPaginaMonofasicaItem::ConfiguraTributacaoMonofasica(bool produto) {
    c_.TbS_TributacaoMonofasica->TabVisible = produto;
    const std::string cst = rtl::Trim(Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA")));
    V_TributacaoMonofasica = Monofasica(cst);
    RotulosTributacaoMonofasica(V_TributacaoMonofasica);
    // Copy counts from 1 and takes the last two characters, which drops a leading origin digit:
    // "061" starts at 2 and gives "61", and "61" starts at 1 and gives the same. The max keeps the
    // start at 1 for an empty code.
    if (c_.TbS_TributacaoMonofasica->TabVisible())
        HabilitaCamposMonofasicos(rtl::Copy(cst, std::max(1, rtl::Length(cst) - 1), 2));
}

// Sets every caption for both cases, so calling it with false brings the ordinary labels back
// after a single-phase item.
void TPaginaMonofasicaItem::RotulosTributacaoMonofasica(bool m) {
    namespace M = TextosTributacaoMonofasica;
    c_.Label24->Caption = m ? M::kValorAdRem : M::kAliquota;
    c_.Label25->Visible = !m;
    c_.Label5->Caption = m ? M::kBaseMonofasica : M::kBaseCalculo;
    c_.Label12->Caption = m ? M::kValorIcms : M::kValorImposto;
}

// Gathers the rates from one of two sources and writes them to the item. When the note has
// SOLICITAR_BOLETIM_OCORRENCIA at 1 they come from the tax group query for the client's region;
// otherwise from the fuel data and the values already on the item.
void TPaginaMonofasicaItem::CarregaAliquotasMonofasicas() {
    const std::string regiao = RegiaoUFCliente(Zero(ctx_.CampoNota("CODIGO_CLIENTE")));
    const std::string cst = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    AliquotasMonofasicas a;
    if (ctx_.CampoNota("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger(0) == 1) {
        auto q = Consulta(NotasEntradaDetalheItemSQL::AliquotasGrupoIcms);
        q->ParamByName("codigo_material").SetAsString(Texto(ctx_.Campo("CODIGO_MATERIAL")));
        q->ParamByName("destino").SetAsString(regiao);
        q->ParamByName("codigo_situacao_tributaria").SetAsString(cst);
        q->Open();
        // When the query finds no row, the rates keep the initial values of AliquotasMonofasicas.
        if (!q->IsEmpty()) {
            auto n = [&q](const char* c) { return Zero(q->FieldByName(c)->Value()); };
            a.adRemRetencao = n("aliquota");
            a.adRemRetido = n("adremicmsret");
            a.reducao = n("reducao");
            a.aliquota = n("aliquota");
            a.motivo = static_cast<int>(n("motredadrem"));
            a.diferido = n("icms_diferido");
            a.percentualDestino = n("aliquota_destino");
            a.indiceMistura = n("indice_mistura");
        }
    } else {
        const Variant entrada = ctx_.CampoNota("DATA_ENTRADA");
        // This call fills aliquota and indiceMistura and must stay ahead of the lines below, since
        // adRemRetido may fall back on aliquota. A note without an entry date passes 0.
        DadosCombustivelANP(a.aliquota, a.indiceMistura, ctx_.Numero("CODIGO_MATERIAL"),
                            entrada.IsNull() ? 0 : entrada.AsDateTime());
        a.reducao = ctx_.Numero("REDUCAO_ICMS");
        a.diferido = ctx_.Numero("ICMS_DIFERIDO");
        // A positive rate already on the item wins: a stored 1.5 is kept, while 0 takes the
        // aliquota just read.
        a.adRemRetido = ctx_.Numero("ADREMICMSRET") > 0 ? ctx_.Numero("ADREMICMSRET") : a.aliquota;
        // Only a null reason becomes 9; a stored 0 stays 0.
        a.motivo = ctx_.Campo("MOTREDADREM").IsNull() ? 9 : static_cast<int>(ctx_.Numero("MOTREDADREM"));
        a.percentualDestino = ctx_.Numero("PERCENTUAL_DESTINO");
        a.adRemRetencao = ctx_.Numero("ADREMICMSRETEN");
    }
    // The tab is set up before the state test, so it is right for an item that is only being
    // viewed. The rates are written only to a row in dsEdit.
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    if (ctx_.Item()->State() != db::dsEdit)
        return;
    LinhaItem linha = ctx_.LeLinha();
    GravaAliquotasMonofasicas(CSTMonofasica(cst), CodigoMonofasico(cst), a, linha);
    ctx_.GravaLinha(linha);
}

// Recomputes the amounts for the current code and quantity. It does nothing for a code that is not
// single-phase or an item without material, so the exit handlers can call it without testing
// first.
void TPaginaMonofasicaItem::CalculaTributacaoMonofasica() {
    const std::string cst = Texto(ctx_.Campo("CODIGO_SITUACAO_TRIBUTARIA"));
    if (!CSTMonofasica(cst) || ctx_.Campo("CODIGO_MATERIAL").IsNull())
        return;
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    const double material = ctx_.Numero("CODIGO_MATERIAL");
    const double Q = QuantidadeUnidadeTributavel(material);
    LinhaItem linha = ctx_.LeLinha();
    // The fuel's code is its product's: the destination share depends on it.
    linha.Define("CODIGO_PRODUTO_ANP",
                 BuscaValor("DURNA_VEN.PRODUTO", "CODIGO_PRODUTO_ANP", "SEQUENCIAL_PRODUTO", "",
                            Variant(ProdutoDoMaterial(Variant(material)))));
    // Zeroed on the copy before the calculation, so amounts left from an earlier situation are not
    // carried along with the new result.
    linha.Grava("BASE_DIFERENCIAL_ALIQUOTA", Variant(0));
    linha.Grava("VALOR_ICMS_DESTACADO_NFE", Variant(0));
    // The boxes are matched to the fields of LiberacoesMonofasicas by position. All are booleans,
    // so the compiler would not notice two of them swapped.
    const LiberacoesMonofasicas l{
        c_.chkLiberadaBaseICMS->Checked(),     c_.chkLiberadoICMS->Checked(),
        c_.CkB_Libera_qBCMonoReten->Checked(), c_.CkB_LiberavICMSMonoReten->Checked(),
        c_.CkB_LiberaqBCMonoRet->Checked(),    c_.CkB_LiberavICMSMonoRet->Checked()};
    const ResultadoMonofasico r = CalculaMonofasica(CodigoMonofasico(cst), Q, l, linha);
    // The row is stored before the result is tested: SemRetencao only brings a warning and does
    // not hold back the values.
    ctx_.GravaLinha(linha);
    if (r == ResultadoMonofasico::SemRetencao)
        MessageDlg(TextosTributacaoMonofasica::kIndiceMisturaCem, mtWarning, {mbOK});
}

void TPaginaMonofasicaItem::BEdt_qBCMonoRetenEnter(rtl::TObject*) {
    qBCMonoReten_Old = ctx_.Numero("QBCMONORETEN");
}

void TPaginaMonofasicaItem::BEdt_qBCMonoRetenExit(rtl::TObject*) {
    qBCMonoReten_New = ctx_.Numero("QBCMONORETEN");
    // Both values are read from the same field, so an untouched box compares equal and tabbing
    // through it does not recalculate.
    if (qBCMonoReten_New != qBCMonoReten_Old)
        CalculaTributacaoMonofasica();
}

void TPaginaMonofasicaItem::BEdt_adRemICMSRetenEnter(rtl::TObject*) {
    adRemICMSReten_Old = ctx_.Numero("ADREMICMSRETEN");
}

void TPaginaMonofasicaItem::BEdt_adRemICMSRetenExit(rtl::TObject*) {
    adRemICMSReten_New = ctx_.Numero("ADREMICMSRETEN");
    if (adRemICMSReten_New != adRemICMSReten_Old)
        CalculaTributacaoMonofasica();
}

// Stores the Old value of whichever shared box was entered, reading the column its DataField
// names. The last else stands for Edt_vICMSMonoRet, so a further box needs its own branch here, a
// row in the table of ValoresMonofasicosExit and an entry in the constructor's list.
void TPaginaMonofasicaItem::ValoresMonofasicosEnter(rtl::TObject* Sender) {
    for (TDBEdit* e : {c_.Edt_qBCMonoRet, c_.Edt_adRemICMSRet, c_.Edt_PercentualDestino,
                       c_.Edt_vICMSMonoReten, c_.Edt_vICMSMonoRet}) {
        if (e != Sender)
            continue;
        const double v = ctx_.Numero(e->DataField().c_str());
        if (e == c_.Edt_qBCMonoRet)
            qBCMonoRet_Old = v;
        else if (e == c_.Edt_adRemICMSRet)
            adRemICMSRet_Old = v;
        else if (e == c_.Edt_PercentualDestino)
            PercentualDestino_Old = v;
        else if (e == c_.Edt_vICMSMonoReten)
            vICMSMonoReten_Old = v;
        else
            vICMSMonoRet_Old = v;
    }
}

void TPaginaMonofasicaItem::ValoresMonofasicosExit(rtl::TObject* Sender) {
    const ValorMonofasico valores[] = {
        {c_.Edt_qBCMonoRet, &qBCMonoRet_Old, &qBCMonoRet_New},
        {c_.Edt_adRemICMSRet, &adRemICMSRet_Old, &adRemICMSRet_New},
        {c_.Edt_PercentualDestino, &PercentualDestino_Old, &PercentualDestino_New},
        {c_.Edt_vICMSMonoReten, &vICMSMonoReten_Old, &vICMSMonoReten_New},
        {c_.Edt_vICMSMonoRet, &vICMSMonoRet_Old, &vICMSMonoRet_New}};
    for (const auto& v : valores) {
        if (v.edit != Sender)
            continue;
        *v.novo = ctx_.Numero(v.edit->DataField().c_str());
        // The typed values themselves are only kept.
        if (*v.novo == *v.old || v.edit == c_.Edt_vICMSMonoReten || v.edit == c_.Edt_vICMSMonoRet)
            return;
        // A new destination share reloads the rates first, because the calculation that follows
        // reads them from the item row.
        if (v.edit == c_.Edt_PercentualDestino)
            CarregaAliquotasMonofasicas();
        CalculaTributacaoMonofasica();
    }
}

// Converts the item's quantity from its own unit to the product's taxable unit. The unit is
// upper-cased first, so "kg" and "KG" reach the conversion as the same text.
double TPaginaMonofasicaItem::QuantidadeUnidadeTributavel(double material) {
    return QuantidadeTributavel(rtl::UpperCase(Texto(ctx_.Campo("CODIGO_UNIDADE_MEDIDA"))),
                                UnidadeTributavelProduto(ProdutoDoMaterial(Variant(material))),
                                ctx_.Numero("QUANTIDADE_UND"));
}
