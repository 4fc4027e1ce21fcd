/*
 * Recalculates an item's IBS and CBS values while leaving alone those the user has released for
 * typing. LiberaIBSCBS is the entry point for the window: it finds out what set off the call,
 * reads the boxes, lets RecalculaIBSCBS decide which columns change and then writes them to the
 * row. RecalculaIBSCBS touches no controls or data set and receives the calculation as a function;
 * CalculaIBSCBS wraps the call to the tax routine. The validation flag is passed by reference
 * through both and stays false after the first difference found, until a caller sets it again.
 */
#include "notes/itemrules/LiberacaoIBSCBS.h"

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "platform/db/DBDataSource.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace {

struct Colunas {
    const char* valor;
    const char* liberado;
};
// The entries must keep the order of ValorIBSCBS, because Indice turns the enum straight into a
// position. The same position also indexes the released flags, the values, the boxes and the
// edits, so a moved entry would put one tax's value in another's column.
constexpr std::array<Colunas, kValoresIBSCBS> kColunas{{
    {"BASE_CALCULO_IBS_CBS", "LIBERADO_BASE_CALCULO_IBS_CBS"},
    {"VALOR_DIFERIMENTO_IBS_UF", "LIBERADO_DIFERIMENTO_IBS_UF"},
    {"VALOR_IBS_UF", "LIBERADO_VALOR_IBS_UF"},
    {"VALOR_DIFERIMENTO_IBS_MUN", "LIBERADO_DIFERIMENTO_IBS_MUN"},
    {"VALOR_IBS_MUN", "LIBERADO_VALOR_IBS_MUN"},
    {"VALOR_DIFERIMENTO_CBS", "LIBERADO_DIFERIMENTO_CBS"},
    {"VALOR_CBS", "LIBERADO_VALOR_CBS"},
}};

size_t Indice(ValorIBSCBS v) {
    return static_cast<size_t>(v);
}

// Every value whose box is not ticked takes the answer; VALOR_IBS always does.
void GravaNaoLiberados(const EntradaIBSCBS& e, const std::array<double, kValoresIBSCBS>& valores,
                       double valorIbs, ResultadoIBSCBS& r) {
    r.gravar.emplace_back("VALOR_IBS", valorIbs);
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        if (!e.liberados[i])
            r.gravar.emplace_back(kColunas[i].valor, valores[i]);
}

} // namespace

const char* ColunaValorIBSCBS(ValorIBSCBS v) {
    return kColunas[Indice(v)].valor;
}

const char* ColunaLiberadoIBSCBS(ValorIBSCBS v) {
    return kColunas[Indice(v)].liberado;
}

// The comparison ignores case. A box bound to some other column gives nothing, and the caller then
// treats it as belonging to none of the seven values.
std::optional<ValorIBSCBS> ValorDoLiberadoIBSCBS(const std::string& colunaLiberado) {
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        if (rtl::SameText(colunaLiberado, kColunas[i].liberado))
            return static_cast<ValorIBSCBS>(i);
    return std::nullopt;
}

std::array<std::pair<const char*, double>, 12> ColunasAliquotasIBSCBS(const AliquotasIBSCBS& a) {
    return {{{"ALIQUOTA_IBS_UF", a.ALIQUOTA_IBS_UF},
             {"PERC_DIFERIMENTO_IBS_UF", a.PERC_DIFERIMENTO_IBS_UF},
             {"ALIQUOTA_REDUCAO_IBS_UF", a.ALIQUOTA_REDUCAO_IBS_UF},
             {"ALIQUOTA_EFETIVA_IBS_UF", a.ALIQUOTA_EFETIVA_IBS_UF},
             {"ALIQUOTA_IBS_MUN", a.ALIQUOTA_IBS_MUN},
             {"PERC_DIFERIMENTO_IBS_MUN", a.PERC_DIFERIMENTO_IBS_MUN},
             {"ALIQUOTA_REDUCAO_IBS_MUN", a.ALIQUOTA_REDUCAO_IBS_MUN},
             {"ALIQUOTA_EFETIVA_IBS_MUN", a.ALIQUOTA_EFETIVA_IBS_MUN},
             {"ALIQUOTA_CBS", a.ALIQUOTA_CBS},
             {"PERC_DIFERIMENTO_CBS", a.PERC_DIFERIMENTO_CBS},
             {"ALIQUOTA_REDUCAO_CBS", a.ALIQUOTA_REDUCAO_CBS},
             {"ALIQUOTA_EFETIVA_CBS", a.ALIQUOTA_EFETIVA_CBS}}};
}

RespostaIBSCBS CalculaIBSCBS(const EntradaIBSCBS& e, bool realizaValidacoes) {
    using V = ValorIBSCBS;
    RespostaIBSCBS r;
    auto& v = r.valores;
    auto& a = r.aliquotas;
    const auto& in = e.aliquotas;
    // Starting from the row's current values means that whatever the calculation leaves alone
    // keeps its figure instead of falling to 0.
    v = e.valores;
    // The arguments go by position and many neighbours are plain doubles, so a swapped pair would
    // still compile. The three negated flags are true while the box is not ticked; the deferrals
    // and the CBS value have no such flag, and their release is respected only when
    // RecalculaIBSCBS chooses the columns. The row's present rates go in apart from the result's,
    // which lets the caller compare the two afterwards. The two effective IBS rates are passed as
    // one sum.
    CalculaImpostosReforma(
        e.uf_empresa, e.id_cidade_empresa, e.id_cnae_empresa, e.id_classificacao_fiscal, e.data_emissao,
        e.devolucao, e.entidade_fornecedor, e.valor_total, e.valor_servico, e.valor_frete, e.valor_seguro,
        e.despesas_acessorias, e.valor_is, e.valor_imposto_importacao, e.valor_desconto, e.valor_pis,
        e.valor_cofins, e.valor_icms, e.valor_icms_destino, e.valor_combate_pobreza,
        e.valor_combate_pobreza_destino, e.valor_icms_mono, e.valor_iss, !e.liberados[Indice(V::Base)],
        !e.liberados[Indice(V::ValorIBSUF)], !e.liberados[Indice(V::ValorIBSMun)], v[Indice(V::Base)],
        v[Indice(V::DifIBSUF)], v[Indice(V::ValorIBSUF)], v[Indice(V::DifIBSMun)], v[Indice(V::ValorIBSMun)],
        v[Indice(V::DifCBS)], v[Indice(V::ValorCBS)], r.VALOR_IBS, a.ALIQUOTA_IBS_UF,
        a.PERC_DIFERIMENTO_IBS_UF, a.ALIQUOTA_REDUCAO_IBS_UF, a.ALIQUOTA_EFETIVA_IBS_UF, a.ALIQUOTA_IBS_MUN,
        a.PERC_DIFERIMENTO_IBS_MUN, a.ALIQUOTA_REDUCAO_IBS_MUN, a.ALIQUOTA_EFETIVA_IBS_MUN, a.ALIQUOTA_CBS,
        a.PERC_DIFERIMENTO_CBS, a.ALIQUOTA_REDUCAO_CBS, a.ALIQUOTA_EFETIVA_CBS, r.id_cclasstrib_ibs_cbs,
        r.CST_IBS_CBS, realizaValidacoes, e.modelo_documento, in.ALIQUOTA_IBS_UF, in.ALIQUOTA_REDUCAO_IBS_UF,
        in.PERC_DIFERIMENTO_IBS_UF, in.ALIQUOTA_IBS_MUN, in.ALIQUOTA_REDUCAO_IBS_MUN,
        in.PERC_DIFERIMENTO_IBS_MUN, in.ALIQUOTA_EFETIVA_IBS_UF + in.ALIQUOTA_EFETIVA_IBS_MUN,
        in.ALIQUOTA_CBS, in.ALIQUOTA_REDUCAO_CBS, in.PERC_DIFERIMENTO_CBS, in.ALIQUOTA_EFETIVA_CBS);
    return r;
}

// Returns the columns to write as name and value pairs and writes nothing itself. What triggered
// the call decides how many values are refreshed, from all the unreleased ones down to none.
ResultadoIBSCBS RecalculaIBSCBS(const EntradaIBSCBS& e, std::optional<rtl::TDateTime> inicioReforma,
                                const OrigemIBSCBS& origem, bool realizaValidacoes, bool& validarConfiguracao,
                                const CalculoIBSCBS& calculo) {
    ResultadoIBSCBS r;
    if (!inicioReforma)
        return r;
    // Issued before the reform: nothing is due, but a typed value stays.
    if (*inicioReforma > e.data_emissao) {
        // The empty braces stand for seven zeros. The rates are not touched, and a note issued
        // exactly at the start date goes on to the calculation.
        GravaNaoLiberados(e, {}, 0, r);
        return r;
    }
    const RespostaIBSCBS resp = calculo(e, realizaValidacoes);
    if (validarConfiguracao &&
        (!(resp.aliquotas == e.aliquotas) || resp.id_cclasstrib_ibs_cbs != e.id_cclasstrib_ibs_cbs ||
         resp.CST_IBS_CBS != e.CST_IBS_CBS)) {
        // Clearing the flag makes the notice and the rewriting of the rates happen once, not at
        // each later recalculation. A change in the classification or the CST alone also gets here
        // and rewrites all twelve rates.
        validarConfiguracao = false;
        r.aliquotasAtualizadas = true;
        for (const auto& [coluna, valor] : ColunasAliquotasIBSCBS(resp.aliquotas))
            r.gravar.emplace_back(coluna, valor);
    }
    // New rates make the stored values stale, so every unreleased one is refreshed even if the
    // trigger was a single box.
    if (r.aliquotasAtualizadas || origem.tipo == OrigemIBSCBS::FonteDados) {
        GravaNaoLiberados(e, resp.valores, resp.VALOR_IBS, r);
        return r;
    }
    // Any other sender gets no further: without changed rates it causes no write.
    if (origem.tipo != OrigemIBSCBS::Caixa || !origem.caixa)
        return r;
    using V = ValorIBSCBS;
    const size_t i = Indice(*origem.caixa);
    auto grava = [&](size_t k) { r.gravar.emplace_back(kColunas[k].valor, resp.valores[k]); };
    switch (*origem.caixa) {
    case V::Base:
        GravaNaoLiberados(e, resp.valores, resp.VALOR_IBS, r);
        break;
    case V::ValorIBSUF:
    case V::ValorIBSMun:
        // Unticking takes back the calculated value, while ticking keeps what the row holds. The
        // IBS total is written in both cases: unticking the state box writes VALOR_IBS_UF and
        // VALOR_IBS, ticking it writes only VALOR_IBS.
        if (!e.liberados[i])
            grava(i);
        r.gravar.emplace_back("VALOR_IBS", resp.VALOR_IBS);
        break;
    case V::DifIBSUF:
    case V::DifIBSMun:
    case V::DifCBS:
    case V::ValorCBS:
        // These boxes affect their own column only, so ticking one writes nothing.
        if (!e.liberados[i])
            grava(i);
        break;
    }
    return r;
}

// The setting may hold text or a date. When it is null or its text is not a readable date the
// result is nothing, which switches the whole recalculation off.
std::optional<rtl::TDateTime> InicioReformaTributaria() {
    const rtl::Variant v = ValorConfig("INICIO_REFORMA_TRIBUTARIA");
    if (v.IsNull())
        return std::nullopt;
    rtl::TDateTime d = 0;
    if (v.Type() == rtl::VarType::String) {
        if (!rtl::TryStrToDate(rtl::Trim(v.AsString()), d))
            return std::nullopt;
        return d;
    }
    return v.AsDateTime();
}

std::optional<ValorIBSCBS> CaixasIBSCBS::Valor(const rtl::TObject* caixa) const {
    // The test for a null caixa keeps a null argument from matching an empty slot in the array.
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        if (caixa && caixas[i] == caixa)
            return static_cast<ValorIBSCBS>(i);
    return std::nullopt;
}

void LiberaIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes, db::TDataSet& item,
                  const CaixasIBSCBS& caixas, const std::function<EntradaIBSCBS()>& preenche,
                  bool& vValidarConfiguracaoReforma, const CalculoIBSCBS& calculo) {
    OrigemIBSCBS origem;
    if (auto* caixa = dynamic_cast<vcl::TDBCheckBox*>(Sender)) {
        origem.tipo = OrigemIBSCBS::Caixa;
        origem.caixa = ValorDoLiberadoIBSCBS(caixa->DataField());
        if (origem.caixa) {
            vcl::TDBEdit* edit = caixas.edits[Indice(*origem.caixa)];
            // The edit is adjusted to its box before the start date is looked up, so it follows
            // the tick even when no recalculation takes place.
            AjustaEdicaoLiberado(edit, caixa);
            if (caixa->Checked() && edit && edit->CanFocus() && pSetFocus)
                edit->SetFocus();
        }
    } else if (dynamic_cast<db::TDataSource*>(Sender)) {
        origem.tipo = OrigemIBSCBS::FonteDados;
    }
    const auto inicio = InicioReformaTributaria();
    if (!inicio)
        return;
    EntradaIBSCBS e = preenche();
    // The ticks come from the boxes as they stand now and replace whatever preenche put there. A
    // missing box counts as not released.
    for (size_t i = 0; i < kValoresIBSCBS; ++i)
        e.liberados[i] = caixas.caixas[i] && caixas.caixas[i]->Checked();
    const ResultadoIBSCBS r =
        RecalculaIBSCBS(e, inicio, origem, pRealizaValidacoes, vValidarConfiguracaoReforma, calculo);
    if (r.aliquotasAtualizadas)
        vcl::MessageDlg(TextosLiberacaoIBSCBS::kParametrizacaoAlterada, vcl::mtInformation, {vcl::mbOK});
    // The row must already be in edit or insert state, since this loop does not put it there.
    for (const auto& [coluna, valor] : r.gravar)
        item.FieldByName(coluna)->SetAsFloat(valor);
}

void LimpaLiberacoesIBSCBS(const CaixasIBSCBS& caixas, rtl::TObject* caixa) {
    // Only a check box as sender clears the releases. It need not be one of the seven, and boxes
    // already clear are left alone.
    if (!dynamic_cast<vcl::TCustomCheckBox*>(caixa))
        return;
    for (vcl::TDBCheckBox* c : caixas.caixas)
        if (c && c->Checked())
            c->Checked = false;
}
