// Single-phase fuel ICMS as case tables: the rates each situation writes, the bases and values each
// situation computes with its release boxes, the destination share and the taxable unit.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "notes/itemrules/TributacaoMonofasica.h"

namespace {

using rtl::Variant;

// 1,000 litres of diesel at R$ 1.12 a litre, with 14 % of biodiesel and values stored from before.
LinhaItem Diesel(double destino = 0, const char* anp = "420102004") {
    return LinhaItem{{"ICMS", Variant(1.12)},
                     {"BASE_CALCULO_ICMS", Variant(1.0)},
                     {"VALOR_ICMS_NFE", Variant(2.0)},
                     {"PERCENTUAL_INDICE_MISTURA", Variant(14.0)},
                     {"ADREMICMSRETEN", Variant(1.12)},
                     {"QBCMONORETEN", Variant(3.0)},
                     {"VICMSMONORETEN", Variant(4.0)},
                     {"ADREMICMSRET", Variant(0.9)},
                     {"QBCMONORET", Variant(5.0)},
                     {"VICMSMONORET", Variant(6.0)},
                     {"ICMS_DIFERIDO", Variant(40.0)},
                     {"PERCENTUAL_DESTINO", Variant(destino)},
                     {"CODIGO_PRODUTO_ANP", Variant(std::string(anp))}};
}

std::map<std::string, double> Gravados(const LinhaItem& l) {
    std::map<std::string, double> out;
    for (const std::string& c : l.Gravados())
        out[c] = l.Numero(c);
    return out;
}

TEST(CalculaMonofasica, EachSituationWithItsBoxesTickedAndNot) {
    const LiberacoesMonofasicas nenhuma{}, todas{true, true, true, true, true, true};
    struct Caso {
        const char* nome;
        int codigo;
        LiberacoesMonofasicas l;
        std::map<std::string, double> gravados;
    } casos[] = {
        {"02", 2, nenhuma, {{"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 1120}}},
        // A released base stays and the value follows it.
        {"02 released base", 2, {true}, {{"VALOR_ICMS_NFE", 1.12}}},
        {"02 all released", 2, todas, {}},
        {"15",
         15,
         nenhuma,
         {{"BASE_CALCULO_ICMS", 860},
          {"VALOR_ICMS_NFE", 963.2},
          {"QBCMONORETEN", 140},
          {"VICMSMONORETEN", 156.8}}},
        // Released quantity and value stay; the base and own value are still computed.
        {"15 retention released",
         15,
         {false, false, true, true},
         {{"BASE_CALCULO_ICMS", 860}, {"VALOR_ICMS_NFE", 963.2}}},
        {"15 quantity released",
         15,
         {false, false, true},
         {{"BASE_CALCULO_ICMS", 860}, {"VALOR_ICMS_NFE", 963.2}, {"VICMSMONORETEN", 3.36}}},
        {"53",
         53,
         nenhuma,
         {{"BASE_CALCULO_ICMS", 1000},
          {"VICMSMONOOP", 1120},
          {"VICMSMONODIF", 448},
          {"VALOR_ICMS_NFE", 672}}},
        {"53 released", 53, todas, {{"VICMSMONOOP", 1.12}, {"VICMSMONODIF", 0.45}}},
        {"61",
         61,
         nenhuma,
         {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"QBCMONORET", 1000}, {"VICMSMONORET", 900}}},
        {"61 released", 61, todas, {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}}},
        {"another code", 90, nenhuma, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaItem l = Diesel();
        EXPECT_EQ(CalculaMonofasica(c.codigo, 1000, c.l, l), ResultadoMonofasico::Calculado);
        EXPECT_EQ(Gravados(l), c.gravados);
    }
}

TEST(CalculaMonofasica, DestinationShareByTheFuelEitherAsFractionOrPercentage) {
    struct Caso {
        double destino;
        const char* anp;
        double valor;
    } casos[] = {
        {0.5, "420102004", 78.4},
        {50, "420102004", 78.4},
        {0.5, "420102005", 78.4},
        {50, "420105001", 78.4},
        {50, "320102001", 156.8}, // another fuel keeps the whole value
        {0, "420102004", 156.8},
        {1, "420102004", 156.8},
        // Above 1 it is a percentage: 1.5 % of the value, not one and a half times it.
        {1.5, "420102004", 2.35},
        {2, "420102004", 3.14},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.destino) + " " + c.anp);
        LinhaItem l = Diesel(c.destino, c.anp);
        CalculaMonofasica(15, 1000, {}, l);
        EXPECT_DOUBLE_EQ(l.Numero("VICMSMONORETEN"), c.valor);
    }
    // A released value is not shared again.
    LinhaItem l = Diesel(50);
    CalculaMonofasica(15, 1000, {false, false, false, true}, l);
    EXPECT_DOUBLE_EQ(l.Numero("VICMSMONORETEN"), 4);
}

TEST(CalculaMonofasica, AMixIndexOf100KeepsTheRetention) {
    for (double indice : {100.0, 120.0}) {
        LinhaItem l = Diesel(50);
        l.Define("PERCENTUAL_INDICE_MISTURA", Variant(indice));
        EXPECT_EQ(CalculaMonofasica(15, 1000, {}, l), ResultadoMonofasico::SemRetencao);
        EXPECT_DOUBLE_EQ(l.Numero("QBCMONORETEN"), 3);
        EXPECT_DOUBLE_EQ(l.Numero("VICMSMONORETEN"), 4);
        EXPECT_DOUBLE_EQ(l.Numero("BASE_CALCULO_ICMS"), 1000 - 10 * indice);
    }
}

TEST(GravaAliquotasMonofasicas, TheRatesEachSituationWrites) {
    AliquotasMonofasicas a;
    a.adRemRetencao = 1.23456;
    a.adRemRetido = 0.98;
    a.reducao = 10;
    a.aliquota = 1.12;
    a.motivo = 1;
    a.diferido = 40;
    a.percentualDestino = 50;
    a.indiceMistura = 14;
    const std::map<std::string, double> zeros = {
        {"QBCMONORETEN", 0},      {"ADREMICMSRETEN", 0}, {"VICMSMONORETEN", 0},
        {"QBCMONORET", 0},        {"ADREMICMSRET", 0},   {"VICMSMONORET", 0},
        {"VICMSMONOOP", 0},       {"VICMSMONODIF", 0},   {"PERCENTUAL_INDICE_MISTURA", 0},
        {"PERCENTUAL_DESTINO", 0}};
    auto com = [&](std::map<std::string, double> m, std::initializer_list<const char*> sem = {}) {
        for (const auto& [k, v] : zeros)
            m.emplace(k, v);
        for (const char* k : sem)
            m.erase(k);
        return m;
    };
    struct Caso {
        const char* nome;
        bool monofasica;
        int codigo;
        std::map<std::string, double> gravados;
    } casos[] = {
        {"02", true, 2, com({{"ICMS", 1.12}, {"MOTREDADREM", 9}})},
        {"15",
         true,
         15,
         {{"ICMS", 1.008},
          {"ADREMICMSRETEN", 1.2346},
          {"REDUCAO_ICMS", 10},
          {"MOTREDADREM", 1},
          {"PERCENTUAL_INDICE_MISTURA", 14},
          {"PERCENTUAL_DESTINO", 50},
          {"QBCMONORET", 0},
          {"ADREMICMSRET", 0},
          {"VICMSMONORET", 0},
          {"VICMSMONOOP", 0},
          {"VICMSMONODIF", 0}}},
        {"53", true, 53,
         com({{"ICMS", 1.12}, {"REDUCAO_ICMS", 10}, {"ICMS_DIFERIDO", 40}, {"MOTREDADREM", 9}})},
        // The quantity and value retained earlier stay.
        {"61", true, 61,
         com({{"ICMS", 0}, {"ADREMICMSRET", 0.98}, {"MOTREDADREM", 9}}, {"QBCMONORET", "VICMSMONORET"})},
        {"single-phase with another code", true, 90, {}},
        {"not single-phase", false, 0, com({{"ICMS", 0}, {"MOTREDADREM", 9}})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaItem l = Diesel();
        GravaAliquotasMonofasicas(c.monofasica, c.codigo, a, l);
        EXPECT_EQ(Gravados(l), c.gravados);
    }
    // No row of the ICMS group: every rate 0 and no reduction reason.
    LinhaItem l = Diesel();
    GravaAliquotasMonofasicas(true, 15, AliquotasMonofasicas{}, l);
    EXPECT_EQ(l.Numero("ICMS"), 0);
    EXPECT_EQ(l.Numero("ADREMICMSRETEN"), 0);
    EXPECT_EQ(l.Numero("MOTREDADREM"), 9);
}

TEST(CodigoMonofasico, TheLastTwoCharacters) {
    EXPECT_EQ(CodigoMonofasico("015"), 15);
    EXPECT_EQ(CodigoMonofasico(" 002 "), 2);
    EXPECT_EQ(CodigoMonofasico("161"), 61);
    EXPECT_EQ(CodigoMonofasico("0A"), 0);
    EXPECT_EQ(CodigoMonofasico(""), 0);
}

} // namespace
