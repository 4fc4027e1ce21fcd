/*
 * Works out a returned item's total and its ICMS, ICMS ST, IPI, PIS and COFINS from values already
 * loaded into the row struct. One pass derives a common base, then the ICMS and IPI figures as
 * locals, and the switches decide which of them reach the row. The order of the writing blocks
 * matters: ICMS ST reads the ICMS rate and the IPI value as the blocks before it left them. PIS
 * and COFINS use the local base and ICMS value, so they come out the same with the ICMS switch
 * off.
 */
#include "notes/itemrules/DevolucaoImpostos.h"

#include <cmath>

#include "platform/rtl/Math.h"

namespace {

bool SuframaValida(const TNotaDevolucao& n) {
    if (n.Suframa.IsNull() || n.data_validade_suframa.IsNull() || n.data_emissao.IsNull())
        return false;
    // Whole days are compared, so a registration that expires on the day of issue still counts,
    // whatever the time of issue.
    return std::floor(n.data_validade_suframa.AsDateTime()) >= std::floor(n.data_emissao.AsDateTime());
}

} // namespace

double ValorTotalDevolucao(const std::string& ramoAtividade, const std::string& unidade, double peso,
                           double quantidade, double valorUnitario) {
    const double valor = ramoAtividade == "FRIG" && unidade == "KG" && peso > 0 ? valorUnitario * peso
                                                                                : valorUnitario * quantidade;
    return rtl::RoundTo(valor, -2, rtl::HalfEven);
}

void CalculaImpostosDevolucao(TItemDevolucao& r, const TNotaDevolucao& nota,
                              const std::vector<int>& impostosPisCofins, bool icms, bool icmsSt, bool ipi,
                              bool pis, bool cofins) {
    const bool suframa = SuframaValida(nota);
    // Weight replaces quantity for "KG" rows whatever the line of business, and the total stays
    // unrounded here.
    const double q = r.codigo_unidade_medida == "KG" && r.peso > 0 ? r.peso : r.quantidade;
    r.VALOR_TOTAL = r.VALOR_UNITARIO * q;

    double s = r.VALOR_TOTAL;
    if (r.venda_orgao_publico == 0 && r.ALIQUOTA_ICMS_NFE > 0 && r.REDUCAO_BASE_ICMS > 0)
        s = r.VALOR_TOTAL * (1 - r.REDUCAO_BASE_ICMS / 100);
    // The discount applies to the already reduced value, and the insurance is added whole. A total
    // of 1000 with a 20 % reduction, a 10 % discount and 5 of insurance gives 800, then 720, then
    // 725.
    s = s - r.desconto_promocional * s / 100;
    s = s + r.valor_seguro;

    if (ipi && !suframa && r.codigo_tipo_tributacao_ipi != 1) {
        // Clearing the rate before it is used below also brings valorIpi to 0 and keeps IPI out of
        // the ICMS ST base.
        r.VALOR_IPI_NFE = 0;
        r.ALIQUOTA_IPI_NFE = 0;
    }

    // The two discounts compound: 10 % and 5 % leave 0.9 * 0.95 = 0.855 of the price.
    const double descontos = (1 - r.desconto_promocional / 100) * (1 - r.desconto_concedido / 100);
    double aliquota = 0, base = 0, valor = 0, baseIpi = 0, valorIpi = 0, parteIpi = 0, reducao = 0;
    if (r.ALIQUOTA_ICMS_NFE != 0 && r.venda_orgao_publico != 1) {
        aliquota = r.ALIQUOTA_ICMS_NFE;
        base = s;
        baseIpi = s;
        valor = s * aliquota / 100;
        if (nota.ramoAtividade == "FRIG" || nota.ramoAtividade == "SOAP") {
            // By the price table: the sale's own value at or above it, the table's value below it.
            const double unitarioLiquido = r.VALOR_UNITARIO * descontos;
            const double liquido = r.VALOR_UNITARIO * q * descontos;
            double baseValor = 0;
            if (r.valor_unitario_pauta <= unitarioLiquido) {
                baseValor = liquido + r.valor_seguro;
                baseIpi = baseValor;
                r.modalidade_icms = 3;
            } else {
                baseIpi = liquido;
                // With a unit value of 10, a table value of 12, 10 units, 5 of insurance and no
                // discounts, baseValor is 125 while IPI is still taken on 100.
                baseValor = r.valor_unitario_pauta * q + r.valor_seguro;
                r.modalidade_icms = 1;
            }
            valorIpi = r.ALIQUOTA_IPI_NFE / 100 * baseIpi;
            if (r.AGREGAR_IPI_ICMS == 1)
                parteIpi = valorIpi;
            reducao = r.REDUCAO_BASE_ICMS * baseValor / 100;
            // The reduction is taken before IPI joins, so IPI enters the base whole. A baseValor
            // of 125 reduced by 20 % and without IPI gives 100, and 18 % of that is 18.
            base = baseValor + parteIpi - reducao;
            valor = aliquota / 100 * base;
        }
    } else {
        base = s;
        if (nota.beneficio_pis_cofins == 1)
            base = s - s * r.aliquota_percentual_pis / 100 - s * r.aliquota_percentual_cofins / 100;
        // In this branch the rate is non-zero only when venda_orgao_publico is 1, so for other
        // rows this step changes nothing.
        if (suframa)
            base = base - base * r.ALIQUOTA_ICMS_NFE / 100;
        baseIpi = base;
        valorIpi = r.ALIQUOTA_IPI_NFE / 100 * baseIpi;
    }

    if (icms) {
        r.ALIQUOTA_ICMS_NFE = aliquota;
        r.BASE_CALCULO_ICMS = base;
        r.VALOR_ICMS_NFE = r.codigo_tipo_tributacao_icms == 1 ? valor : 0;
        // The deferred share is taken off last: 18 with 30 % deferred leaves 12.60.
        r.VALOR_ICMS_NFE = r.VALOR_ICMS_NFE * (1 - r.ICMS_DIFERIDO / 100);
        r.BASE_ICMS_ISENTAS_OUTRAS = base;
        if (r.venda_orgao_publico == 0 && reducao > 0)
            r.BASE_REDUCAO = reducao;
        r.VALOR_DESCONTO_ICMS_ISENTO =
            r.codigo_tipo_tributacao_icms == 2
                ? r.ALIQUOTA_DESCONTO_ICMS_ISENTO * r.BASE_ICMS_ISENTAS_OUTRAS / 100
                : 0;
    }
    if (ipi && !suframa) {
        if (r.codigo_tipo_tributacao_ipi == 1)
            r.VALOR_IPI_NFE = valorIpi;
        r.BASE_CALCULO_IPI = baseIpi;
    }
    if (icmsSt && r.substituicao_tributaria == 1) {
        const double m = r.VALOR_UNITARIO * q * descontos + r.valor_seguro;
        // A net value of 1000 with a 40 % margin and no freight, IPI or reductions gives k = 1400.
        // At 18 % that is 252, less the item's own 12 % on 1000, so the ICMS ST is 132.
        const double k = (m + r.valor_frete + r.VALOR_IPI_NFE) * (1 + r.margem_lucro / 100) *
                         (1 - r.aliquota_reducao_icms_st / 100) * (1 - r.anulacao_proporcional / 100);
        if (k > 0 && r.ALIQUOTA_ICMS_ST > 0) {
            r.BASE_CALCULO_ICMS_ST = k;
            r.VALOR_ICMS_ST = r.ALIQUOTA_ICMS_ST / 100 * k -
                              r.ALIQUOTA_ICMS_NFE / 100 * (m - m * r.aliquota_reducao_icms_st / 100);
        }
    }
    for (int imposto : impostosPisCofins) {
        if (imposto == 3) {
            if (!pis)
                continue;
            // The ICMS taken off is the full value before deferral: a base of 1000 with 180 of
            // ICMS leaves 820. Kinds absent from the list leave their columns as they came.
            r.base_calculo_pis = nota.deduz_icms_pis == 1 ? base - valor : base;
            r.valor_pis_nfe = r.base_calculo_pis * r.aliquota_percentual_pis / 100;
        } else if (cofins) {
            r.base_calculo_cofins = nota.deduz_icms_cofins == 1 ? base - valor : base;
            r.valor_cofins_nfe = r.base_calculo_cofins * r.aliquota_percentual_cofins / 100;
        }
    }
}
