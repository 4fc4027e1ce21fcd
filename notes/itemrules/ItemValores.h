#pragma once
// The supply item's arithmetic without a window: rounding, totals, the cost of one item row and the
// average unit cost over a note's complement chain.
#include <cstdint>
#include <functional>
#include <optional>

// Halves away from zero, as the database's ROUND.
double Redonda(int casasDecimais, double VR);
// Halves to the even neighbour.
double RedondaValores(uint8_t Casas, double Vr);

// The merchandise value from quantity, unit value and discount; nothing while the gross value is 0.
std::optional<double> ValorMercadoriaItem(double QuantidadeConversao, double ValorUnitarioItem,
                                          double PercentualDescontoItem, double ValorDescontoItem);
// The unit value that a merchandise value implies, when the item has none; nothing while the purchase
// quantity is 0 or a discount of 100 % or more leaves no gross value to divide.
std::optional<double> ValorUnitarioItemDerivado(double ValorMercadoria, double ValorUnitarioItem,
                                                double PercentualDescontoItem, double ValorDescontoItem,
                                                double QuantidadeConversao);

// The columns of an item row and of its note that its cost reads.
struct CustoItemEntrada {
    double VALOR_MERCADORIA = 0, VALOR_DESCONTO_ITEM = 0, VALOR_IPI = 0, VALOR_ICMS_ST = 0;
    double TOTAL_PRODUTOS_NOTA = 0, DESCONTOS_NOTA = 0, DESPESAS_ACESSORIAS_NOTA = 0, FRETE_NOTA = 0;
    double PERCENTUAL_DESCONTO = 0, VALOR_DESCONTO = 0, PERCENTUAL_ACRESCIMO = 0, VALOR_ACRESCIMO = 0;
    double IPI = 0, ICMS = 0, REDUCAO_ICMS = 0;
    int CREDITA_IPI = 0, CREDITA_ICMS = 0, CREDITA_PIS = 0, CREDITA_COFINS = 0,
        CREDITA_DIFERENCIAL_ALIQUOTA = 0;
    double VALOR_PIS_NFE = 0, VALOR_COFINS_NFE = 0, VALOR_DIFERENCIAL_ALIQUOTA = 0;
    double QUANTIDADE_UND = 0;
};
double CustoItem(const CustoItemEntrada& item);

// A note of the complement chain, as the average-cost walk keys it.
struct NotaCadeia {
    double sequencial = 0;
    double empresa = 0;
    double cliFor = 0;
    int devolucao = 0;
};
using ProximaNota = std::function<std::optional<NotaCadeia>(const NotaCadeia&)>;
// Adds one note's cost and stock quantity.
using SomaNota = std::function<void(const NotaCadeia&, double& custo, double& quantidade)>;

// Forward to the last note complementing the start, then back through every note it complements, adding
// each one; a link back to a note already walked ends that direction. A total quantity of 0 counts as 1.
double CustoMedioCadeia(const NotaCadeia& inicio, const ProximaNota& complementar, const ProximaNota& origem,
                        const SomaNota& soma);
