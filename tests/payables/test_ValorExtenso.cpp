// Amounts written out in words as the receipts print them.
#include <gtest/gtest.h>

#include "payables/ValorExtenso.h"

namespace {

TEST(ValorExtenso, AmountsInWords) {
    const std::pair<double, const char*> casos[] = {
        {0.01, "um centavo"},
        {1, "um real"},
        {21.50, "vinte e um reais e cinquenta centavos"},
        {1000000.00, "um milhão de reais"},
        {2000000, "dois milhões de reais"},
        {100, "cem reais"},
        {101.02, "cento e um reais e dois centavos"},
        {1100, "mil e cem reais"},
        {1234.78, "mil, duzentos e trinta e quatro reais e setenta e oito centavos"},
        {2000015, "dois milhões e quinze reais"},
        {1000001, "um milhão e um reais"},
        {0.999, "um real"},
        {0, "zero reais"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(ValorPorExtenso(valor), texto) << valor;
}

} // namespace
