/*
 * Works out a supply item's money figures: goods value from price, price from goods value, the
 * cost of a row and the average cost along linked notes. The goods value and the derived price are
 * the two directions of one relation, and both let a discount percentage win over a discount
 * amount. The chain walk does no lookups of its own; the caller passes in the functions that find
 * the neighbouring note and add its figures.
 */
#include "notes/itemrules/ItemValores.h"

#include <set>

#include "platform/rtl/Math.h"

double Redonda(int casasDecimais, double VR) {
    // RoundTo takes a power of ten, hence the minus sign: two places are -2. 0.125 becomes 0.13
    // here and 0.12 in RedondaValores.
    return rtl::RoundTo(VR, -casasDecimais, rtl::HalfAwayFromZero);
}

double RedondaValores(uint8_t Casas, double Vr) {
    return rtl::RoundTo(Vr, -static_cast<int>(Casas), rtl::HalfEven);
}

std::optional<double> ValorMercadoriaItem(double QuantidadeConversao, double ValorUnitarioItem,
                                          double PercentualDescontoItem, double ValorDescontoItem) {
    // Only the gross value is rounded, before the discount: 3 * 3.333 becomes 10.00, and 10 % off
    // leaves 9.00.
    const double bruto = Redonda(2, QuantidadeConversao * ValorUnitarioItem);
    if (bruto == 0)
        return std::nullopt;
    const double desconto =
        PercentualDescontoItem != 0 ? PercentualDescontoItem * bruto / 100 : ValorDescontoItem;
    return bruto - desconto;
}

std::optional<double> ValorUnitarioItemDerivado(double ValorMercadoria, double ValorUnitarioItem,
                                                double PercentualDescontoItem, double ValorDescontoItem,
                                                double QuantidadeConversao) {
    if (ValorMercadoria <= 0 || ValorUnitarioItem > 0 || QuantidadeConversao == 0)
        return std::nullopt;
    if (PercentualDescontoItem >= 100)
        return std::nullopt;
    // Undoes the discount to get back to the gross value: 90 after 10 % means 100, and over a
    // quantity of 4 the unit value is 25.
    const double bruto = PercentualDescontoItem <= 0
                             ? ValorDescontoItem + ValorMercadoria
                             : ValorMercadoria / ((100 - PercentualDescontoItem) / 100);
    return bruto / QuantidadeConversao;
}

double CustoItem(const CustoItemEntrada& i) {
    // The row's share of the note in percent, used to apportion the note's discount, expenses and
    // freight. A row of 200 in a total of 1000 has 20, so it bears 10 of a freight of 50. A total
    // of 0 apportions nothing.
    const double participacao = i.TOTAL_PRODUTOS_NOTA != 0 ? (i.VALOR_MERCADORIA + i.VALOR_DESCONTO_ITEM) *
                                                                 100 / i.TOTAL_PRODUTOS_NOTA
                                                           : 0;
    const double descontoNota = i.DESCONTOS_NOTA * participacao / 100;
    const double despesas = i.DESPESAS_ACESSORIAS_NOTA * participacao / 100;
    const double frete = i.FRETE_NOTA * participacao / 100;
    const double desconto =
        i.PERCENTUAL_DESCONTO != 0 ? i.PERCENTUAL_DESCONTO * i.VALOR_MERCADORIA / 100 : i.VALOR_DESCONTO;
    const double acrescimo =
        i.PERCENTUAL_ACRESCIMO != 0 ? i.PERCENTUAL_ACRESCIMO * i.VALOR_MERCADORIA / 100 : i.VALOR_ACRESCIMO;
    const double creditoIpi = i.CREDITA_IPI == 1 ? i.IPI * i.VALOR_MERCADORIA / 100 : 0;
    double creditoIcms = 0;
    if (i.CREDITA_ICMS == 1) {
        const double liquido = i.VALOR_MERCADORIA - descontoNota - desconto + acrescimo;
        const double reduzido = liquido - liquido * i.REDUCAO_ICMS / 100;
        // A net value of 1000 reduced by 20 % at 18 % credits 144. When the reduction leaves
        // nothing, the credit is taken on the unreduced net value.
        creditoIcms = reduzido != 0 ? i.ICMS * reduzido / 100 : liquido * i.ICMS / 100;
    }
    const double creditoPis = i.CREDITA_PIS == 1 ? i.VALOR_PIS_NFE : 0;
    const double creditoCofins = i.CREDITA_COFINS == 1 ? i.VALOR_COFINS_NFE : 0;
    const double diferencial = i.CREDITA_DIFERENCIAL_ALIQUOTA == 1 ? i.VALOR_DIFERENCIAL_ALIQUOTA : 0;
    // Recoverable taxes are subtracted because they do not stay as cost, while IPI and ICMS ST
    // enter at their full value.
    return i.VALOR_DESCONTO_ITEM + i.VALOR_MERCADORIA + i.VALOR_IPI - creditoIpi - creditoIcms - creditoPis -
           creditoCofins + acrescimo - desconto - descontoNota + despesas + frete + i.VALOR_ICMS_ST +
           diferencial;
}

double CustoMedioCadeia(const NotaCadeia& inicio, const ProximaNota& complementar, const ProximaNota& origem,
                        const SomaNota& soma) {
    NotaCadeia atual = inicio;
    std::set<double> vistas{atual.sequencial};
    while (auto proxima = complementar(atual)) {
        if (!vistas.insert(proxima->sequencial).second)
            break;
        atual = *proxima;
    }
    double custo = 0, quantidade = 0;
    // The set starts again because the way back crosses the notes already passed going forward;
    // keeping them would end the walk at once. Starting at note 2 of the chain 1, 2, 3, the walk
    // goes to 3 and then adds 3, 2 and 1.
    vistas = {atual.sequencial};
    soma(atual, custo, quantidade);
    while (auto anterior = origem(atual)) {
        if (!vistas.insert(anterior->sequencial).second)
            break;
        atual = *anterior;
        soma(atual, custo, quantidade);
    }
    return custo / (quantidade == 0 ? 1 : quantidade);
}
