// The IBS/CBS re-check over an item's inputs: zeroing before the reform, the once-per-opening rate
// check and the columns each sender writes.
#include <gtest/gtest.h>

#include <map>

#include "notes/itemrules/LiberacaoIBSCBS.h"

namespace {

using V = ValorIBSCBS;

// An item dated after the reform's start, with nothing released. Tests change one property of it
// at a time, so an edit here moves the starting point of nearly all of them.
EntradaIBSCBS Entrada() {
    EntradaIBSCBS e;
    e.data_emissao = rtl::EncodeDate(2026, 3, 10);
    e.aliquotas.ALIQUOTA_IBS_UF = 0.1;
    e.aliquotas.ALIQUOTA_CBS = 0.9;
    e.CST_IBS_CBS = "000";
    e.id_cclasstrib_ibs_cbs = "7";
    // The order is that of the value columns: the base, then deferral and value for the UF, for
    // the municipality and for CBS. The total IBS below is the UF value plus the municipal one, 2
    // + 4 = 6.
    e.valores = {100, 1, 2, 3, 4, 5, 6};
    e.VALOR_IBS = 6;
    return e;
}

// The package answers the row's own rates and codes, and values of its own.
RespostaIBSCBS Resposta(const EntradaIBSCBS& e) {
    RespostaIBSCBS r;
    // Rates and codes are copied from the input so that the re-check finds no changed
    // parametrisation; a test that wants a change alters the answer afterwards. The values do
    // differ from the input, and 12 + 14 = 26 keeps the total consistent.
    r.aliquotas = e.aliquotas;
    r.CST_IBS_CBS = e.CST_IBS_CBS;
    r.id_cclasstrib_ibs_cbs = e.id_cclasstrib_ibs_cbs;
    r.valores = {200, 11, 12, 13, 14, 15, 16};
    r.VALOR_IBS = 26;
    return r;
}

// A map compares the written columns whatever their order, but also merges a column written twice.
// Where order matters, the test looks at gravar itself.
std::map<std::string, double> Gravados(const ResultadoIBSCBS& r) {
    return {r.gravar.begin(), r.gravar.end()};
}

const std::optional<rtl::TDateTime> kInicio = rtl::EncodeDate(2026, 1, 1);

TEST(LiberacaoIBSCBS, UnsetStartComputesNothingAndEarlyNotesGetZeroUnlessReleased) {
    // Counts the calls across both re-checks below. It has to stay 0, since neither an unset start
    // nor a note dated before it may reach the calculation.
    int chamadas = 0;
    CalculoIBSCBS calculo = [&](const EntradaIBSCBS& e, bool) {
        ++chamadas;
        return Resposta(e);
    };
    EntradaIBSCBS e = Entrada();
    bool validar = true;
    EXPECT_TRUE(RecalculaIBSCBS(e, std::nullopt, {OrigemIBSCBS::FonteDados, {}}, false, validar, calculo)
                    .gravar.empty());

    // One day before the start. The released CBS value is then left out of the zeroing, so what
    // was typed there survives.
    e.data_emissao = rtl::EncodeDate(2025, 12, 31);
    e.liberados[static_cast<size_t>(V::ValorCBS)] = true;
    const auto g = Gravados(RecalculaIBSCBS(e, kInicio, {OrigemIBSCBS::Outro, {}}, false, validar, calculo));
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(g.size(), 7u); // VALOR_IBS and the six unreleased values
    EXPECT_EQ(g.at("VALOR_IBS"), 0);
    EXPECT_EQ(g.at("BASE_CALCULO_IBS_CBS"), 0);
    EXPECT_FALSE(g.contains("VALOR_CBS"));
    // The once-per-opening rate check is not used up by a re-check that never calculated.
    EXPECT_TRUE(validar);
}

TEST(LiberacaoIBSCBS, EachSenderWritesItsColumns) {
    struct Caso {
        OrigemIBSCBS origem;
        std::optional<V> liberado; // a ticked box besides the sender
        std::map<std::string, double> esperado;
    };
    const std::map<std::string, double> todos = {{"VALOR_IBS", 26},
                                                 {"BASE_CALCULO_IBS_CBS", 200},
                                                 {"VALOR_DIFERIMENTO_IBS_UF", 11},
                                                 {"VALOR_IBS_UF", 12},
                                                 {"VALOR_DIFERIMENTO_IBS_MUN", 13},
                                                 {"VALOR_IBS_MUN", 14},
                                                 {"VALOR_DIFERIMENTO_CBS", 15},
                                                 {"VALOR_CBS", 16}};
    auto sem = [&](const char* coluna) {
        auto m = todos;
        m.erase(coluna);
        return m;
    };
    // A data-source change or the base box writes all columns except a released one. The UF and
    // municipal value boxes write their own column and the total, and the total is written even
    // when their own column is released. The deferral and CBS boxes write only themselves, and a
    // box without a value writes nothing.
    const Caso casos[] = {
        {{OrigemIBSCBS::FonteDados, {}}, std::nullopt, todos},
        {{OrigemIBSCBS::FonteDados, {}}, V::DifIBSUF, sem("VALOR_DIFERIMENTO_IBS_UF")},
        {{OrigemIBSCBS::Outro, {}}, std::nullopt, {}},
        {{OrigemIBSCBS::Caixa, std::nullopt}, std::nullopt, {}},
        {{OrigemIBSCBS::Caixa, V::Base}, V::ValorIBSMun, sem("VALOR_IBS_MUN")},
        {{OrigemIBSCBS::Caixa, V::ValorIBSUF}, std::nullopt, {{"VALOR_IBS_UF", 12}, {"VALOR_IBS", 26}}},
        {{OrigemIBSCBS::Caixa, V::ValorIBSUF}, V::ValorIBSUF, {{"VALOR_IBS", 26}}},
        {{OrigemIBSCBS::Caixa, V::ValorIBSMun}, std::nullopt, {{"VALOR_IBS_MUN", 14}, {"VALOR_IBS", 26}}},
        {{OrigemIBSCBS::Caixa, V::DifCBS}, std::nullopt, {{"VALOR_DIFERIMENTO_CBS", 15}}},
        {{OrigemIBSCBS::Caixa, V::DifCBS}, V::DifCBS, {}},
        {{OrigemIBSCBS::Caixa, V::ValorCBS}, std::nullopt, {{"VALOR_CBS", 16}}},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        EntradaIBSCBS e = Entrada();
        if (casos[i].liberado)
            e.liberados[static_cast<size_t>(*casos[i].liberado)] = true;
        bool validar = true;
        const auto r = RecalculaIBSCBS(e, kInicio, casos[i].origem, false, validar,
                                       [](const EntradaIBSCBS& x, bool) { return Resposta(x); });
        EXPECT_EQ(Gravados(r), casos[i].esperado);
        EXPECT_FALSE(r.aliquotasAtualizadas);
        EXPECT_TRUE(validar);
    }
}

TEST(LiberacaoIBSCBS, ChangedParametrisationRewritesRatesAndValuesOncePerOpening) {
    struct Caso {
        const char* muda;
        void (*aplica)(RespostaIBSCBS&);
    };
    // Each case changes one thing in the answer. The rate case differs by only 1e-12, so the
    // comparison must not gain a tolerance that would swallow it.
    const Caso casos[] = {
        {"rate", [](RespostaIBSCBS& r) { r.aliquotas.ALIQUOTA_EFETIVA_CBS = 1e-12; }},
        {"class", [](RespostaIBSCBS& r) { r.id_cclasstrib_ibs_cbs = "8"; }},
        {"cst", [](RespostaIBSCBS& r) { r.CST_IBS_CBS = "200"; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.muda);
        EntradaIBSCBS e = Entrada();
        e.liberados[static_cast<size_t>(V::ValorCBS)] = true;
        // Starts as true so that the later EXPECT_FALSE proves two things: the callback ran, and
        // it was given false.
        bool realizou = true;
        CalculoIBSCBS calculo = [&](const EntradaIBSCBS& x, bool validacoes) {
            realizou = validacoes;
            auto r = Resposta(x);
            c.aplica(r);
            return r;
        };
        bool validar = true;
        // Whatever the sender, even one that writes nothing by itself.
        const auto r = RecalculaIBSCBS(e, kInicio, {OrigemIBSCBS::Outro, {}}, false, validar, calculo);
        EXPECT_FALSE(realizou);
        EXPECT_TRUE(r.aliquotasAtualizadas);
        // The flag is passed by reference and cleared by the re-check that found the change; the
        // caller keeps it for as long as the item stays open.
        EXPECT_FALSE(validar);
        const auto g = Gravados(r);
        EXPECT_EQ(g.at("ALIQUOTA_IBS_UF"), 0.1);
        EXPECT_TRUE(g.contains("ALIQUOTA_EFETIVA_CBS"));
        EXPECT_EQ(g.at("VALOR_IBS"), 26);
        EXPECT_EQ(g.at("VALOR_IBS_UF"), 12);
        EXPECT_FALSE(g.contains("VALOR_CBS")); // released
        EXPECT_FALSE(g.contains("CST_IBS_CBS"));
        EXPECT_EQ(r.gravar.front().first, "ALIQUOTA_IBS_UF"); // rates first, in their order
        // The next re-check of the same opening no longer compares.
        const auto again = RecalculaIBSCBS(e, kInicio, {OrigemIBSCBS::Outro, {}}, false, validar, calculo);
        // The answer still differs from the row, but with the flag already cleared the sender
        // decides again, and Outro writes nothing.
        EXPECT_FALSE(again.aliquotasAtualizadas);
        EXPECT_TRUE(again.gravar.empty());
    }
}

TEST(LiberacaoIBSCBS, FlagColumnsNameTheirValues) {
    // The lookup ignores case, and a flag column of another tax gives an empty result instead of a
    // default value.
    EXPECT_EQ(ValorDoLiberadoIBSCBS("liberado_valor_ibs_mun"), V::ValorIBSMun);
    EXPECT_EQ(ValorDoLiberadoIBSCBS("LIBERADO_VALOR_ICMS_NFE"), std::nullopt);
    EXPECT_STREQ(ColunaValorIBSCBS(V::DifCBS), "VALOR_DIFERIMENTO_CBS");
    EXPECT_STREQ(ColunaLiberadoIBSCBS(V::Base), "LIBERADO_BASE_CALCULO_IBS_CBS");
}

} // namespace
