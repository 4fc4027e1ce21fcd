/*
 * Each function works on its arguments alone and keeps no state, so they can be called in any
 * order. The retention figures are plain sums without rounding, the unit conversion falls back to
 * the quantity it was given, and the lot check returns the first refusal it meets, or nothing when
 * the row may be stored.
 */
#include "notes/itemrules/ItemRetencaoLotes.h"

TotaisPrevidencia CalculaTotaisPrevidencia(double retencaoPrincipal, double retencaoSubcontratado,
                                           double processoPrincipal, double retencaoAdicional,
                                           double processoAdicional) {
    TotaisPrevidencia t;
    // With 1100 retained, 200 of it subcontracted and 100 under process, the main total is 800. An
    // additional 50 without process makes the general total 850.
    t.PREV_TOTAL_PRINCIPAL = retencaoPrincipal - retencaoSubcontratado - processoPrincipal;
    t.PREV_TOTAL_ADICIONAL = retencaoAdicional - processoAdicional;
    t.PREV_TOTAL_GERAL = t.PREV_TOTAL_PRINCIPAL + t.PREV_TOTAL_ADICIONAL;
    return t;
}

double BasePrevidencia(double valorMercadoria, double despesasAcessorias, double descontoNota,
                       bool naoConsideraDesconto) {
    return naoConsideraDesconto ? valorMercadoria + despesasAcessorias
                                : valorMercadoria + despesasAcessorias - descontoNota;
}

std::string TipoProcesso(bool adicional) {
    return adicional ? "A" : "P";
}

double QuantidadeTributavel(const std::string& unidadeItem, const std::string& unidadeTributavel,
                            double quantidade) {
    if (unidadeItem == unidadeTributavel)
        return quantidade;
    // A negative quantity counts as 0 in the conversions below, while equal units and unlisted
    // pairs return it unchanged. 2500 "KG" becomes 2.5 "TON".
    const double q = quantidade > 0 ? quantidade : 0;
    if (unidadeItem == "KG" && unidadeTributavel == "TON")
        return q / 1000;
    if (unidadeItem == "KG" && unidadeTributavel == "G")
        return q * 1000;
    if (unidadeItem == "MC" && unidadeTributavel == "KG")
        return q;
    return quantidade;
}

std::optional<RecusaLote> VerificaLote(const rtl::Variant& quantidade, const rtl::Variant& validade,
                                       const rtl::Variant& numeroLote, const rtl::Variant& item,
                                       rtl::TDateTime agora, bool clickAdiciona) {
    namespace T = TextosLotes;
    if (!clickAdiciona) {
        if (quantidade.IsNull() || quantidade.AsFloat() <= 0)
            return RecusaLote{T::kQuantidadeZero, 4};
        if (validade.IsNull())
            return RecusaLote{T::kValidadeNula, 5};
        if (numeroLote.IsNull() || numeroLote.AsString().empty())
            return RecusaLote{T::kNumeroNulo, 6};
        // The null test above must come first, as the date is read here. A validity equal to agora
        // is refused too, so today's date without a time never passes.
        if (agora >= validade.AsDateTime())
            return RecusaLote{T::kValidadeVencida, 5};
    }
    // This check also holds while rows are being added, because a lot needs its item.
    if (item.IsNull())
        return RecusaLote{T::kItemNulo, -1};
    return std::nullopt;
}

int UltimaColunaLote(int loteValidadeCompra) {
    return loteValidadeCompra == 1 ? 8 : 6;
}
