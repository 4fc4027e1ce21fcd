/*
 * Fills the single-phase ICMS columns of an item row by the last two digits of its tax situation.
 * CodigoMonofasico extracts that code, GravaAliquotasMonofasicas stores the rates and clears the
 * columns the code does not use, and CalculaMonofasica then derives quantities and values from the
 * stored rates. The rates must go first: the calculation reads them back from the row, and running
 * them afterwards would zero results such as VICMSMONOOP.
 */
#include "notes/itemrules/TributacaoMonofasica.h"

#include <initializer_list>

#include "notes/itemrules/ItemValores.h"
#include "platform/rtl/SysUtils.h"

using rtl::Variant;

// Takes the last two characters, so "015" and "15" both give 15, while a single "2" gives 2. Empty
// or non-numeric text gives 0, which matches no case below.
int CodigoMonofasico(const std::string& cst) {
    const std::string t = rtl::Trim(cst);
    const int n = static_cast<int>(rtl::Length(t));
    return static_cast<int>(rtl::StrToIntDef(n < 2 ? t : rtl::Copy(t, n - 1, 2), 0));
}

namespace {

void Zera(LinhaItem& item, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        item.Grava(c, Variant(0));
}

// Every single-phase column but the rate and the reason.
constexpr std::initializer_list<const char*> kColunasMonofasicas = {
    "QBCMONORETEN",      "ADREMICMSRETEN", "VICMSMONORETEN",
    "QBCMONORET",        "ADREMICMSRET",   "VICMSMONORET",
    "VICMSMONOOP",       "VICMSMONODIF",   "PERCENTUAL_INDICE_MISTURA",
    "PERCENTUAL_DESTINO"};

} // namespace

void GravaAliquotasMonofasicas(bool cstMonofasica, int codigo, const AliquotasMonofasicas& a,
                               LinhaItem& item) {
    if (!cstMonofasica) {
        item.Grava("ICMS", Variant(0));
        item.Grava("MOTREDADREM", Variant(9));
        Zera(item, kColunasMonofasicas);
        return;
    }
    switch (codigo) {
    case 2:
        item.Grava("ICMS", Variant(a.aliquota));
        item.Grava("MOTREDADREM", Variant(9));
        Zera(item, kColunasMonofasicas);
        break;
    case 15:
        // The reduction is already inside the stored rate: 1.5 reduced by 10% is stored as 1.35,
        // so CalculaMonofasica must not apply REDUCAO_ICMS again.
        item.Grava("ICMS", Variant(Redonda(4, a.aliquota - a.aliquota * a.reducao / 100)));
        item.Grava("ADREMICMSRETEN", Variant(Redonda(4, a.adRemRetencao)));
        item.Grava("REDUCAO_ICMS", Variant(a.reducao));
        item.Grava("MOTREDADREM", Variant(a.motivo));
        item.Grava("PERCENTUAL_INDICE_MISTURA", Variant(a.indiceMistura));
        item.Grava("PERCENTUAL_DESTINO", Variant(a.percentualDestino));
        // QBCMONORETEN and VICMSMONORETEN are left out on purpose of this list, as
        // CalculaMonofasica fills them or keeps released ones.
        Zera(item, {"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
        break;
    case 53:
        item.Grava("ICMS", Variant(a.aliquota));
        item.Grava("REDUCAO_ICMS", Variant(a.reducao));
        item.Grava("ICMS_DIFERIDO", Variant(a.diferido));
        item.Grava("MOTREDADREM", Variant(9));
        Zera(item, kColunasMonofasicas);
        break;
    case 61:
        item.Grava("ICMS", Variant(0));
        item.Grava("ADREMICMSRET", Variant(a.adRemRetido));
        item.Grava("MOTREDADREM", Variant(9));
        // The quantity and value retained earlier stay.
        Zera(item, {"PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "QBCMONORETEN", "ADREMICMSRETEN",
                    "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF"});
        break;
    default:
        break;
    }
}

// Accepts both notations: 40 and 0.4 give 0.4. Exactly 1 is read as the whole, not as 1%.
double FatorPercentualDestino(double percentual) {
    return percentual > 1 ? percentual / 100 : percentual;
}

bool CombustivelPartilhaDestino(const std::string& codigoAnp) {
    const std::string c = rtl::Trim(codigoAnp);
    return c == "420102004" || c == "420102005" || c == "420105001";
}

// A released column keeps its value on the row, and the formulas after it use that value. Rates
// here are amounts per unit, not percentages: 1.5 on a quantity of 1000 gives 1500.
ResultadoMonofasico CalculaMonofasica(int codigo, double Q, const LiberacoesMonofasicas& l, LinhaItem& item) {
    auto n = [&item](const char* c) { return item.Numero(c); };
    auto grava = [&item](const char* c, double v) { item.Grava(c, Variant(v)); };
    switch (codigo) {
    case 2:
        if (!l.base)
            grava("BASE_CALCULO_ICMS", Q);
        if (!l.valor)
            grava("VALOR_ICMS_NFE", Redonda(2, n("ICMS") * n("BASE_CALCULO_ICMS")));
        break;
    case 15: {
        const double indice = n("PERCENTUAL_INDICE_MISTURA");
        // Q 1000 with an index of 20 leaves 800 here and 0.2 * 800 / 0.8 = 200 as the retained
        // quantity.
        if (!l.base)
            grava("BASE_CALCULO_ICMS", Redonda(4, Q - Q * indice / 100));
        if (!l.valor)
            grava("VALOR_ICMS_NFE", Redonda(2, n("ICMS") * n("BASE_CALCULO_ICMS")));
        // An index of 100 would make the divisor below zero. The base and value are already
        // written by then, while the retained columns stay as they were.
        if (indice >= 100)
            return ResultadoMonofasico::SemRetencao;
        if (!l.qBCMonoReten)
            grava("QBCMONORETEN", Redonda(2, indice / 100 * n("BASE_CALCULO_ICMS") / (1 - indice / 100)));
        if (!l.vICMSMonoReten) {
            grava("VICMSMONORETEN", Redonda(2, n("ADREMICMSRETEN") * n("QBCMONORETEN")));
            // The share is applied to the rounded value just stored: 200.00 with a destination of
            // 40 becomes 80.00.
            const double destino = n("PERCENTUAL_DESTINO");
            if (destino > 0 && CombustivelPartilhaDestino(item.Valor("CODIGO_PRODUTO_ANP").AsString()))
                grava("VICMSMONORETEN", Redonda(2, FatorPercentualDestino(destino) * n("VICMSMONORETEN")));
        }
        break;
    }
    case 53: {
        if (!l.base)
            grava("BASE_CALCULO_ICMS", Q);
        // Operation and deferred values are written whatever is released: 1500 with 20% deferred
        // gives 300 and leaves 1200 as the ICMS value.
        grava("VICMSMONOOP", Redonda(2, n("ICMS") * n("BASE_CALCULO_ICMS")));
        const double diferido = n("ICMS_DIFERIDO");
        grava("VICMSMONODIF", diferido <= 0 ? 0 : Redonda(2, n("VICMSMONOOP") * diferido / 100));
        if (!l.valor)
            grava("VALOR_ICMS_NFE", Redonda(2, n("VICMSMONOOP") - n("VICMSMONODIF")));
        break;
    }
    case 61:
        // Base and value are zeroed even when released; the quantity goes to the retained columns
        // instead.
        grava("BASE_CALCULO_ICMS", 0);
        grava("VALOR_ICMS_NFE", 0);
        if (!l.qBCMonoRet)
            grava("QBCMONORET", Q);
        if (!l.vICMSMonoRet)
            grava("VICMSMONORET", Redonda(2, n("ADREMICMSRET") * n("QBCMONORET")));
        break;
    default:
        break;
    }
    return ResultadoMonofasico::Calculado;
}
