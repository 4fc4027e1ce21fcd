#include "payables/instructions/SlipLines.h"

#include <gtest/gtest.h>

#include "frame/U_Funcoes.h"

namespace {

TEST(SlipLinesTest, LinhaDigitavelParaCodBarraOfPublishedLines) {
    struct Caso {
        const char *linha, *codigo;
    };
    // Published examples of FEBRABAN slips; the field check digits (10, 21, 32) drop out.
    for (const Caso& c : {Caso{"00190500954014481606906809350314337370000000100",
                               "00193373700000001000500940144816060680935031"},
                          Caso{"23793381286008301351338000063307189400000025000",
                               "23791894000000250003381260083013513800006330"}}) {
        const std::string codigo = LinhaDigitavelParaCodBarra(c.linha);
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(codigo.size(), 44u);
        EXPECT_TRUE(ValidaCodigoBarras(codigo)) << codigo;
    }
    // Any other text is cut by characters, as typed: also one of 47 bytes whose character beyond ASCII
    // stands at its end or in its middle.
    for (const Caso& c : {Caso{"É0190500954014481606906809350314337370000000100",
                               "É0193373700000001000500940144816060680935031"},
                          Caso{"001905009540144816069068093503143373700000001É",
                               "00193373700000001É0500940144816060680935031"},
                          Caso{"00190500954014481606É0680935031433737000000010",
                               "0019337370000000100500940144816060680935031"}})
        EXPECT_EQ(LinhaDigitavelParaCodBarra(c.linha), c.codigo) << c.linha;
    EXPECT_EQ(LinhaDigitavelParaCodBarra("001905009540"), "00190500940");
}

} // namespace
