#include <gtest/gtest.h>

#include "payables/TituloPagarTextos.h"

TEST(TituloPagarTextos, TheTitleNumberLosesAccentsAndSigns) {
    const std::pair<const char*, const char*> cases[] = {
        {"NF-ì12$ç", "NF-i12.ç"},
        {"ÀÉÎÕÜ àéîõü", "AEIOU aeiou"},
        {"a@b^c`d~eªf´gºh", "a.b.c.d.e.f.g.h"},
        {"ÇçÑñ/1", "ÇçÑñ/1"},
        {"", ""},
    };
    for (const auto& [texto, esperado] : cases)
        EXPECT_EQ(LimpaNumeroTitulo(texto), esperado) << texto;
}

TEST(TituloPagarTextos, FileNamesKeepOnlySafeCharacters) {
    std::string saida;
    Troca_Caracteres_Invalidos("nota fiscal 12/2026.pdf", saida);
    EXPECT_EQ(saida, "nota_fiscal_12_2026_pdf");
    Troca_Caracteres_Invalidos("a\"b%c*d,e:f<g>h?i\\j|k", saida);
    EXPECT_EQ(saida, "a_b_c_d_e_f_g_h_i_j_k");
    Troca_Caracteres_Invalidos("ação\t", saida);
    EXPECT_EQ(saida, "ação\t");
}
