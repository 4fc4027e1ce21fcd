// The return item's total and taxes as plain functions over the row and the note.
#include <gtest/gtest.h>

#include "notes/itemrules/DevolucaoImpostos.h"
#include "platform/rtl/DateUtils.h"

namespace {

TEST(DevolucaoImpostos, TheTotalRoundsToTheCentHalvesToEven) {
    const struct {
        const char* ramo;
        const char* unidade;
        double peso, quantidade, unitario, total;
    } casos[] = {
        {"FRIG", "KG", 0.5, 1, 0.25, 0.12}, // 0.125: the even cent
        {"FRIG", "KG", 1, 3, 0.135, 0.14},  // 0.135 upwards to the even cent
        {"FRIG", "KG", 0, 4, 10, 40},       // no weight: the quantity
        {"FRIG", "UN", 2, 4, 10, 40},       // not "KG": the quantity
        {"COME", "KG", 2, 4, 10, 40},       // only "FRIG" goes by weight
        {"FRIG", "KG", 2.5, 4, 10, 25},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ValorTotalDevolucao(c.ramo, c.unidade, c.peso, c.quantidade, c.unitario), c.total)
            << c.ramo << " " << c.unidade << " " << c.peso;
}

TNotaDevolucao NotaDevolvida(const std::string& ramo = "", int deduzCofins = 0) {
    TNotaDevolucao n;
    n.ramoAtividade = ramo;
    n.deduz_icms_cofins = deduzCofins;
    return n;
}

TItemDevolucao ItemDevolvido() {
    TItemDevolucao r;
    r.codigo_unidade_medida = "KG";
    r.peso = 10;
    r.quantidade = 2;
    r.VALOR_UNITARIO = 10;
    r.ALIQUOTA_ICMS_NFE = 12;
    r.codigo_tipo_tributacao_icms = 1;
    r.codigo_tipo_tributacao_ipi = 1;
    r.ALIQUOTA_IPI_NFE = 10;
    r.aliquota_percentual_pis = 1.65;
    r.aliquota_percentual_cofins = 7.6;
    return r;
}

TEST(DevolucaoImpostos, CaseAByRateWithTheWeightAndNoIpi) {
    TItemDevolucao r = ItemDevolvido();
    r.REDUCAO_BASE_ICMS = 10;
    r.desconto_promocional = 10;
    r.valor_seguro = 5;
    CalculaImpostosDevolucao(r, {}, {3, 4}, true, true, true, true, true);
    EXPECT_DOUBLE_EQ(r.VALOR_TOTAL, 100);                       // by the weight whatever the line of business
    EXPECT_DOUBLE_EQ(r.BASE_CALCULO_ICMS, 100 * 0.9 * 0.9 + 5); // reduced, discounted, insured
    EXPECT_DOUBLE_EQ(r.VALOR_ICMS_NFE, 86 * 0.12);
    EXPECT_DOUBLE_EQ(r.BASE_ICMS_ISENTAS_OUTRAS, 86);
    EXPECT_DOUBLE_EQ(r.VALOR_IPI_NFE, 0); // outside the price-table rule the IPI is 0
    EXPECT_DOUBLE_EQ(r.BASE_CALCULO_IPI, 86);
    EXPECT_DOUBLE_EQ(r.valor_pis_nfe, 86 * 0.0165);
    EXPECT_DOUBLE_EQ(r.valor_cofins_nfe, 86 * 0.076);
    EXPECT_TRUE(r.modalidade_icms.IsNull());
}

TEST(DevolucaoImpostos, ThePriceTableRuleOnBothSidesOfEquality) {
    const struct {
        double pauta;
        int modalidade;
        double baseIcms, baseIpi;
    } casos[] = {
        {9, 3, 90 + 9, 90},   // sale above the table: its own value (unit price 9 after discounts)
        {9.0, 3, 99, 90},     // equal counts as at the table: value mode
        {12, 1, 120 + 9, 90}, // below: the table's value, the IPI base stays the sale's
    };
    for (const auto& c : casos) {
        TItemDevolucao r = ItemDevolvido();
        r.desconto_concedido = 10; // 10 → 9 a unit
        r.valor_unitario_pauta = c.pauta;
        r.AGREGAR_IPI_ICMS = 1;
        CalculaImpostosDevolucao(r, NotaDevolvida("FRIG"), {}, true, false, true, false, false);
        EXPECT_EQ(r.modalidade_icms.AsInteger(0), c.modalidade) << c.pauta;
        EXPECT_DOUBLE_EQ(r.BASE_CALCULO_IPI, c.baseIpi) << c.pauta;
        EXPECT_DOUBLE_EQ(r.VALOR_IPI_NFE, 9) << c.pauta;
        // The IPI joins the ICMS base.
        EXPECT_NEAR(r.BASE_CALCULO_ICMS, c.baseIcms, 1e-9) << c.pauta;
    }
}

TEST(DevolucaoImpostos, APublicBodyAndSuframaByWholeDays) {
    TItemDevolucao r = ItemDevolvido();
    r.venda_orgao_publico = 1;
    r.REDUCAO_BASE_ICMS = 10;
    CalculaImpostosDevolucao(r, {}, {}, true, false, true, false, false);
    EXPECT_DOUBLE_EQ(r.ALIQUOTA_ICMS_NFE, 0);
    EXPECT_DOUBLE_EQ(r.VALOR_ICMS_NFE, 0);
    EXPECT_DOUBLE_EQ(r.BASE_REDUCAO, 0);
    EXPECT_DOUBLE_EQ(r.BASE_CALCULO_ICMS, 100); // case B, no reduction for a public body
    EXPECT_DOUBLE_EQ(r.VALOR_IPI_NFE, 10);

    const rtl::TDateTime emissao = rtl::EncodeDate(2026, 3, 10) + 0.75;
    const struct {
        rtl::TDateTime validade;
        bool valida;
    } suframas[] = {{rtl::EncodeDate(2026, 3, 10) + 0.1, true}, {rtl::EncodeDate(2026, 3, 9) + 0.99, false}};
    for (const auto& c : suframas) {
        TItemDevolucao s = ItemDevolvido();
        s.ALIQUOTA_ICMS_NFE = 0; // case B
        s.VALOR_IPI_NFE = 3;
        s.BASE_CALCULO_IPI = 7;
        TNotaDevolucao n = NotaDevolvida();
        n.Suframa = "123";
        n.data_validade_suframa = c.validade;
        n.data_emissao = emissao;
        CalculaImpostosDevolucao(s, n, {}, true, false, true, false, false);
        EXPECT_DOUBLE_EQ(s.VALOR_IPI_NFE, c.valida ? 3 : 10) << c.valida; // valid: IPI untouched
        EXPECT_DOUBLE_EQ(s.BASE_CALCULO_IPI, c.valida ? 7 : 100) << c.valida;
    }
}

TEST(DevolucaoImpostos, IcmsStWritesOnlyWithARate) {
    for (double aliquotaSt : {0.0, 18.0}) {
        TItemDevolucao r = ItemDevolvido();
        r.substituicao_tributaria = 1;
        r.ALIQUOTA_ICMS_ST = aliquotaSt;
        r.margem_lucro = 30;
        r.BASE_CALCULO_ICMS_ST = -1;
        r.VALOR_ICMS_ST = -1;
        CalculaImpostosDevolucao(r, {}, {}, true, true, true, false, false);
        if (aliquotaSt == 0) {
            EXPECT_DOUBLE_EQ(r.BASE_CALCULO_ICMS_ST, -1);
            EXPECT_DOUBLE_EQ(r.VALOR_ICMS_ST, -1);
        } else {
            EXPECT_DOUBLE_EQ(r.BASE_CALCULO_ICMS_ST, 130);
            EXPECT_DOUBLE_EQ(r.VALOR_ICMS_ST, 130 * 0.18 - 0.12 * 100);
        }
    }
}

TEST(DevolucaoImpostos, PisCofinsFollowTheObservationsAndTheDeductions) {
    TItemDevolucao r = ItemDevolvido();
    r.base_calculo_pis = 1;
    r.valor_pis_nfe = 2;
    CalculaImpostosDevolucao(r, NotaDevolvida("", 1), {4}, true, false, false, true, true);
    EXPECT_DOUBLE_EQ(r.base_calculo_pis, 1); // no PIS observation: left as it was
    EXPECT_DOUBLE_EQ(r.valor_pis_nfe, 2);
    EXPECT_DOUBLE_EQ(r.base_calculo_cofins, 100 - 12);
}

} // namespace
