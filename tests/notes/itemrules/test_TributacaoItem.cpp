// The item's tax formulas as case tables: the bases and values a tax situation asks for, the single-phase
// field table, the relief rules and the DIFAL split.
#include <gtest/gtest.h>

#include "notes/itemrules/TributacaoItem.h"

namespace {

using rtl::Variant;

// A goods value of 1000 on a note of 2000 in products and 500 in services.
LinhaItem Item() {
    // The stored bases and values differ from what a recalculation gives, so a test can tell a
    // kept column from a recomputed one: the ICMS base is 500 with 90 of tax (18 % of 500), while
    // a fresh base starts from 980. VALOR_PIS_NFE is left out on purpose of the table, since a
    // case below expects it to be still null after the call.
    return LinhaItem{{"VALOR_MERCADORIA", Variant(1000.0)},
                     {"VALOR_TOTAL", Variant(1000.0)},
                     {"QUANTIDADE_CONVERSAO", Variant(10.0)},
                     {"ICMS", Variant(18.0)},
                     {"REDUCAO_ICMS", Variant(10.0)},
                     {"BASE_CALCULO_ICMS", Variant(500.0)},
                     {"VALOR_ICMS_NFE", Variant(90.0)},
                     {"IPI", Variant(5.0)},
                     {"VALOR_IPI", Variant(40.0)},
                     {"BASE_CALCULO_IPI", Variant(800.0)},
                     {"ALIQUOTA_PERCENTUAL_PIS", Variant(1.65)},
                     {"ALIQUOTA_PERCENTUAL_COFINS", Variant(7.6)},
                     {"BASE_CALCULO_PIS", Variant(700.0)},
                     {"BASE_CALCULO_COFINS", Variant(700.0)},
                     {"ALIQUOTA_ISS", Variant(2.0)},
                     {"VALOR_ICMS_ST", Variant(33.0)},
                     {"ALIQUOTA_ICMS_ST", Variant(12.0)}};
}

// The totals go in by position: discount, products, services, expenses, freight. With the defaults
// an item of 1000 weighs 1000 / 2500, which gives a discount share of 40 and an expense share of
// 20, with no freight. The tables below rely on these shares, so changing a default moves nearly
// all their expected bases.
TotaisNota Nota(double frete = 0, double servico = 500) {
    return TotaisNota{100, 2000, servico, 50, frete};
}

TEST(RateioItemNota, DiscountAndExpensesOverProductsAndServicesFreightOverProducts) {
    struct Caso {
        const char* nome;
        TotaisNota nota;
        double DS, ES;
    };
    // Discount and expenses are divided by products plus services, freight by products alone. In
    // the first row the discount is 100 * 1000 / 2500 = 40 and the expenses 50 * 1000 / 2500 = 20,
    // plus freight 200 * 1000 / 2000 = 100. A zero divisor must yield a share of 0: with services
    // only, discount and expenses still spread over 500 (200 and 100), but the freight of 200 adds
    // nothing because there are no products.
    const Caso casos[] = {
        {"services", Nota(200, 500), 40, 20 + 100},
        {"no services", Nota(200, 0), 50, 25 + 100},
        {"no products total", TotaisNota{100, 0, 0, 50, 200}, 0, 0},
        {"services only", TotaisNota{100, 0, 500, 50, 200}, 200, 100},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const RateioItem r = RateioItemNota(Item(), c.nota);
        EXPECT_DOUBLE_EQ(r.DS, c.DS);
        EXPECT_DOUBLE_EQ(r.ES, c.ES);
        // Ties the third result to the other two: in the first row 1000 + 120 - 40 = 1080.
        EXPECT_DOUBLE_EQ(r.CB, 1000 + c.ES - c.DS);
    }
    // The guide price is multiplied by the converted quantity of 10 and rounded to cents: 10 *
    // 1.2345 = 12.345 becomes 12.35, where rounding halves to even would give 12.34.
    LinhaItem pauta = Item();
    pauta.Grava("VALOR_UNITARIO_PAUTA", 1.2345);
    EXPECT_DOUBLE_EQ(RateioItemNota(pauta, Nota()).P, 12.35); // halves away from zero
}

TEST(CalculaSituacao, BasesAndValuesByTypesAndFlags) {
    // Shares on Nota(): DS 40, ES 20, CB 980.
    struct Caso {
        const char* nome;
        // Given by position; as the rows use them, the numbers select the ICMS type, ST with
        // credit, the reduction, the deferral, the IPI type and the PIS/COFINS type. All are plain
        // integers, so a swapped pair still compiles and only shows up as a wrong amount.
        TiposSituacao tipos;
        FlagsSituacao flags;
        // Changes the fresh item before the calculation; nullptr leaves it as Item() built it.
        std::function<void(LinhaItem&)> prepara;
        // Only the columns listed here are compared, so a row says nothing about other columns the
        // calculation may write. A null Variant means the column itself must be null, which is not
        // the same as expecting 0.
        std::map<std::string, Variant> esperado;
        bool resposta = false; // the answer to the question
        // Whether the callback must have been called. It is checked for all rows, so a question
        // raised where none is due fails even when the amounts are right.
        bool perguntou = false;
    };
    FlagsSituacao base;
    base.atualiza_base = true;
    base.atualiza_valor_imposto = true;
    // Leaves atualiza_base off, so the answer alone decides whether the stored base of 500
    // survives.
    FlagsSituacao pergunta;
    pergunta.pergunta = true;
    pergunta.atualiza_valor_imposto = true;
    // Relies on the flags defaulting to off: the row that keeps base 500 and value 90 would break
    // if a default changed.
    FlagsSituacao nenhuma;
    // This set and the two after it turn on the flags of one tax group only, with the ICMS flags
    // left off, so their rows look at that group alone.
    FlagsSituacao ipi;
    ipi.atualiza_base_ipi = ipi.atualiza_valor_ipi = true;
    FlagsSituacao pis;
    pis.atualiza_base_pis_cofins = pis.atualiza_valor_pis = pis.atualiza_valor_cofins = true;
    FlagsSituacao iss;
    iss.atualiza_base_iss = iss.atualiza_valor_iss = true;
    // The values follow from the bases: 882 * 18 % = 158.76, halved by a 50 % deferral to 79.38.
    // IPI takes 5 % of 980 = 49; untaxed, its base is 980 + 40 = 1020 with no tax. PIS is 980 *
    // 1.65 % = 16.17, COFINS 980 * 7.6 % = 74.48 and ISS 980 * 2 % = 19.6. In the Yes row
    // VALOR_TOTAL is doubled and the base still comes out at 882, which proves that this path does
    // not read it.
    const Caso casos[] = {
        // Base from VALOR_TOTAL: 980 - 10 * (1000 + 20 - 40) / 100 = 882.
        {"taxed, atualiza_base",
         {1, 0, 1, 0, 1, 1},
         base,
         nullptr,
         {{"BASE_CALCULO_ICMS", 882.0}, {"VALOR_ICMS_NFE", 158.76}, {"REDUCAO_ICMS", 10.0}}},
        {"taxed, no reduction type",
         {1, 0, 0, 0, 1, 1},
         base,
         nullptr,
         {{"REDUCAO_ICMS", 0.0}, {"BASE_CALCULO_ICMS", 980.0}}},
        {"taxed, guide value",
         {1, 0, 1, 0, 1, 1},
         base,
         [](LinhaItem& i) {
             // 50 per unit times the converted quantity of 10 gives the 500 that replaces the
             // goods value in the expected base.
             i.Grava("VALOR_UNITARIO_PAUTA", 50.0);
             i.Grava("MODALIDADE_ICMS", 1);
         },
         {{"BASE_CALCULO_ICMS", 432.0}}}, // (500 + 20 - 40) * 0.9
        {"taxed, deferral",
         {1, 0, 1, 1, 1, 1},
         base,
         [](LinhaItem& i) { i.Grava("ICMS_DIFERIDO", 50.0); },
         {{"VALOR_ICMS_NFE", 79.38}}},
        {"taxed, base kept, no question",
         {1, 0, 1, 0, 1, 1},
         nenhuma,
         nullptr,
         {{"BASE_CALCULO_ICMS", 500.0}, {"VALOR_ICMS_NFE", 90.0}}},
        {"taxed, null base recomputed",
         {1, 0, 1, 0, 1, 1},
         nenhuma,
         [](LinhaItem& i) { i.Grava("BASE_CALCULO_ICMS", Variant()); },
         {{"BASE_CALCULO_ICMS", 882.0}}},
        {"taxed, question No",
         {1, 0, 1, 0, 1, 1},
         pergunta,
         nullptr,
         {{"BASE_CALCULO_ICMS", 500.0}, {"VALOR_ICMS_NFE", 90.0}},
         false,
         true},
        // After Yes the reduction applies to CB: 980 - 98 = 882 too, but from CB twice.
        {"taxed, question Yes",
         {1, 0, 1, 0, 1, 1},
         pergunta,
         [](LinhaItem& i) { i.Grava("VALOR_TOTAL", 2000.0); },
         {{"BASE_CALCULO_ICMS", 882.0}, {"VALOR_ICMS_NFE", 158.76}},
         true,
         true},
        {"absent code as untaxed",
         {0, 0, 0, 0, 0, 0},
         base,
         nullptr,
         {{"ICMS", 0.0},
          {"REDUCAO_ICMS", 0.0},
          {"VALOR_ICMS_NFE", 0.0},
          {"BASE_CALCULO_ICMS", 980.0},
          {"IPI", 0.0}}},
        {"single phase keeps base and value",
         {1, 0, 1, 0, 1, 1},
         base,
         [](LinhaItem&) {},
         {{"BASE_CALCULO_ICMS", 500.0}, {"VALOR_ICMS_NFE", 90.0}}},
        {"IPI taxed",
         {1, 0, 1, 0, 1, 1},
         ipi,
         nullptr,
         {{"BASE_CALCULO_IPI", 980.0}, {"VALOR_IPI_NFE", 49.0}}},
        {"IPI untaxed adds the IPI value",
         {1, 0, 1, 0, 2, 1},
         ipi,
         nullptr,
         {{"IPI", 0.0}, {"BASE_CALCULO_IPI", 1020.0}, {"VALOR_IPI_NFE", 0.0}}},
        {"PIS/COFINS type 1",
         {1, 0, 1, 0, 1, 1},
         pis,
         nullptr,
         {{"BASE_CALCULO_PIS", 980.0},
          {"BASE_CALCULO_COFINS", 980.0},
          {"VALOR_PIS_NFE", 16.17},
          {"VALOR_COFINS_NFE", 74.48}}},
        {"PIS/COFINS type 3", {1, 0, 1, 0, 1, 3}, pis, nullptr, {{"VALOR_PIS_NFE", 16.17}}},
        {"PIS/COFINS type 2 keeps the values",
         {1, 0, 1, 0, 1, 2},
         pis,
         nullptr,
         {{"BASE_CALCULO_PIS", 980.0}, {"VALOR_PIS_NFE", Variant()}}},
        {"ISS", {1, 0, 1, 0, 1, 1}, iss, nullptr, {{"BASE_CALCULO_ISS", 980.0}, {"VALOR_ISS", 19.6}}},
        {"ST with credit",
         {1, 1, 1, 0, 1, 1},
         nenhuma,
         [](LinhaItem& i) { i.Grava("FORMATO_ICMS_ST_RETIDO", 2); },
         {{"FORMATO_ICMS_ST_RETIDO", Variant()},
          {"ALIQUOTA_ICMS_ST_RETIDO", 0.0},
          {"ALIQUOTA_ICMS_ST", 12.0}}},
        {"ST format null",
         {1, 0, 1, 0, 1, 1},
         nenhuma,
         nullptr,
         {{"ALIQUOTA_ICMS_ST", 0.0}, {"VALOR_ICMS_ST", 33.0}}},
        {"ST format 1 without retained value",
         {1, 0, 1, 0, 1, 1},
         nenhuma,
         [](LinhaItem& i) { i.Grava("FORMATO_ICMS_ST_RETIDO", 1); },
         {{"VALOR_ICMS_ST", 0.0}}},
        {"ST format 2",
         {1, 0, 1, 0, 1, 1},
         nenhuma,
         [](LinhaItem& i) { i.Grava("FORMATO_ICMS_ST_RETIDO", 2); },
         {{"VALOR_ICMS_ST", 33.0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new item per row, because the calculation writes into it and leftovers would leak into
        // the next case.
        LinhaItem item = Item();
        ContextoSituacao ctx;
        ctx.nota = Nota();
        // The single-phase switch has no field in the table; it is taken from the start of the
        // row's name. Renaming that row would turn the switch off, and its base flags would then
        // produce 882 instead of the kept 500.
        ctx.monofasica = std::string(c.nome).starts_with("single phase");
        bool perguntou = false;
        // Captures by reference, which is sound because the context and both captured variables
        // live until the end of this iteration. It records the call and returns the row's answer.
        ctx.pergunta = [&] {
            perguntou = true;
            return c.resposta;
        };
        // Rows with nullptr hold an empty std::function, and calling one throws
        // std::bad_function_call.
        if (c.prepara)
            c.prepara(item);
        CalculaSituacao(c.tipos, c.flags, ctx, item);
        EXPECT_EQ(perguntou, c.perguntou);
        for (const auto& [coluna, valor] : c.esperado) {
            SCOPED_TRACE(coluna);
            // Null is tested apart from the numbers, so that a column set to 0 cannot pass for one
            // that was cleared or never written.
            if (valor.IsNull())
                EXPECT_TRUE(item.Valor(coluna).IsNull());
            else
                EXPECT_NEAR(item.Numero(coluna), valor.AsFloat(), 1e-9);
        }
    }
}

TEST(CalculaSituacao, FieldsOpenedAndTransferNotes) {
    struct Caso {
        const char* nome;
        TiposSituacao tipos;
        bool transferencia;
        std::string cst;
        Variant formato;
        // The first three expected flags are the reduction, the transfer rate and ST with credit.
        // The last two, about the retained fields, are equal in all these rows: true for both 090
        // rows and false for the others.
        CamposSituacao campos;
        double icms, valor;
    };
    // Only the base of 500 stored in the item is in play, as atualiza_base stays off. The taxed
    // row keeps its 18 % and yields 18 * 500 / 100 = 90. The untaxed rows drop the rate to 0,
    // except a transfer under 090, which takes 12 and yields 60. The ordinary 090 row shows that
    // the code alone opens the retained fields but does not bring the rate back.
    const Caso casos[] = {
        {"taxed with reduction",
         {1, 1, 2, 0, 1, 1},
         false,
         "020",
         Variant(),
         {true, false, true, false, false},
         18,
         90},
        {"transfer 090 takes the last rate",
         {0, 0, 1, 0, 1, 1},
         true,
         "090",
         Variant(1),
         {false, true, false, true, true},
         12,
         60}, // 12 * 500 / 100
        {"transfer other CST",
         {0, 0, 1, 0, 1, 1},
         true,
         "040",
         Variant(3),
         {false, false, false, false, false},
         0,
         0},
        {"ordinary 090",
         {0, 0, 1, 0, 1, 1},
         false,
         "090",
         Variant(2),
         {false, false, false, true, true},
         0,
         0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaItem item = Item();
        item.Grava("FORMATO_ICMS_ST_RETIDO", c.formato);
        // Puts a retained value in place, unlike the earlier format 1 case, which runs without
        // one.
        item.Grava("VALOR_ICMS_ST_RETIDO", 5.0);
        ContextoSituacao ctx;
        ctx.nota = Nota();
        ctx.transferenciaOuRegime = c.transferencia;
        ctx.situacao_icms = c.cst;
        // Set for all rows, so those expecting a rate of 18 or 0 also prove that it is ignored
        // outside a transfer under 090.
        ctx.aliq_New = 12;
        FlagsSituacao f;
        f.atualiza_valor_imposto = true;
        const CamposSituacao r = CalculaSituacao(c.tipos, f, ctx, item);
        EXPECT_EQ(r.reducaoIcms, c.campos.reducaoIcms);
        EXPECT_EQ(r.icmsTransferencia, c.campos.icmsTransferencia);
        EXPECT_EQ(r.stComCredito, c.campos.stComCredito);
        EXPECT_EQ(r.retidosAbertos, c.campos.retidosAbertos);
        EXPECT_EQ(r.valorRetido, c.campos.valorRetido);
        EXPECT_DOUBLE_EQ(item.Numero("ICMS"), c.icms);
        EXPECT_DOUBLE_EQ(item.Numero("VALOR_ICMS_NFE"), c.valor);
    }
}

// Empty flags would normally leave the PIS and COFINS bases at 700. A highlighted ICMS above zero
// must still trigger the deduction callback, exactly once; with zero it must not be called and
// both bases stay.
TEST(CalculaSituacao, HighlightedIcmsRederivesPisCofinsWithoutFlags) {
    for (double destacado : {0.0, 30.0}) {
        SCOPED_TRACE(destacado);
        LinhaItem item = Item();
        item.Grava("VALOR_ICMS_DESTACADO_NFE", destacado);
        ContextoSituacao ctx;
        ctx.nota = Nota();
        int chamadas = 0;
        // Expenses arrive before the discount. Both are doubles, so swapping them compiles
        // silently and would move the base from 1000 + 20 - 40 = 980 to 1020.
        ctx.deduzIcmsBasePisCofins = [&](LinhaItem& i, double vm, double es, double ds) {
            ++chamadas;
            // Only the first switch is on, so the 30 of highlighted ICMS leaves the PIS base
            // alone: 980 - 30 = 950, while COFINS stays at 980. The uneven result shows that the
            // two bases are derived separately.
            BasesPisCofinsSemIcms(vm, es, ds, 0, {true, false, false, false}, i);
        };
        CalculaSituacao({1, 0, 1, 0, 1, 1}, {}, ctx, item);
        EXPECT_EQ(chamadas, destacado > 0 ? 1 : 0);
        EXPECT_DOUBLE_EQ(item.Numero("BASE_CALCULO_PIS"), destacado > 0 ? 950 : 700);
        EXPECT_DOUBLE_EQ(item.Numero("BASE_CALCULO_COFINS"), destacado > 0 ? 980 : 700);
    }
}

TEST(CamposMonofasicos, TableBySinglePhaseCode) {
    using E = EstadoCampoMonofasico;
    // Searches the table for one control and returns its first entry. An empty result means the
    // table does not mention the control, which is different from an entry that turns it off.
    auto estado = [](bool mono, int codigo, const std::string& controle) -> std::optional<E> {
        for (const auto& [nome, e] : CamposMonofasicos(mono, codigo))
            if (nome == controle)
                return e;
        return std::nullopt;
    };
    struct Caso {
        bool mono;
        int codigo;
        const char* controle;
        std::optional<E> esperado;
    };
    // The same control can change state with the code: BEdt_qBCMonoReten is released with colour
    // under 15 and without it under 53. Rows with std::nullopt pin down controls that a code must
    // leave out of its table. Outside single phase a table still comes back, and it turns ordinary
    // fields on and single-phase ones off.
    const Caso casos[] = {
        {true, 2, "DBEdit20", E{E::Desliga}},
        {true, 15, "DBEdit20", E{E::Liga}},
        {true, 53, "edtIcmsDiferido", E{E::Liga}},
        {true, 61, "DBEdit4", E{E::Desliga}},
        {true, 2, "DBEdit4", std::nullopt},
        {true, 15, "chkLiberadaValorDesoneracao", std::nullopt},
        {true, 15, "BEdt_qBCMonoReten", E{E::LiberaCor, "CkB_Libera_qBCMonoReten"}},
        {true, 53, "BEdt_qBCMonoReten", E{E::Libera, "CkB_Libera_qBCMonoReten"}},
        {true, 61, "Edt_vICMSMonoRet", E{E::LiberaCor, "CkB_LiberavICMSMonoRet"}},
        {true, 15, "Edt_vICMSMonoRet", E{E::Libera, "CkB_LiberavICMSMonoRet"}},
        {true, 61, "DBEdit45", E{E::DesligaSemCor}},
        {true, 61, "Edt_adRemICMSRet", E{E::Liga}},
        {false, 0, "DBEdit4", E{E::Liga}},
        {false, 0, "DBEditbasedif", E{E::Liga}},
        {false, 0, "Edt_qBCMonoRet", E{E::Desliga}},
        {false, 0, "DBEdit45", std::nullopt},
        {false, 0, "CkB_LiberaqBCMonoRet", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + c.controle);
        const auto e = estado(c.mono, c.codigo, c.controle);
        // Must be an ASSERT: if an entry turned up where none is expected, the lines below would
        // dereference an empty optional. A failure here ends the whole test, so later rows do not
        // run.
        ASSERT_EQ(e.has_value(), c.esperado.has_value());
        if (e) {
            EXPECT_EQ(e->tipo, c.esperado->tipo);
            // EXPECT_STREQ treats a null pointer and an empty string as different, so both sides
            // map null to "" first. An entry without a check box therefore matches an expectation
            // without one.
            EXPECT_STREQ(e->caixa ? e->caixa : "", c.esperado->caixa ? c.esperado->caixa : "");
        }
    }
    EXPECT_TRUE(CamposMonofasicos(true, 4).empty()); // single phase, code not in the table
}

TEST(RegraDesoneracao, MethodsTypesBenefitAndResolution) {
    using A = AcaoDesoneracao;
    // A 10 %, base 500, goods 1000, reduction 20: F1 50, F2 111.11.., F3 (1 - 0.08) * 1000 / 0.9 - 1000.
    const double F1 = 50, F2 = 1000 / 0.9 * 0.1, F3 = 0.92 * 1000 / 0.9 - 1000;
    struct Caso {
        const char* nome;
        std::string metodo;
        int T, Df, Rt, R;
        bool beneficio;
        // The registration and its validity are separate inputs because the rule looks at both: a
        // blank text is present yet not valid, and it must not be treated like a null one.
        Variant suframa;
        bool suframaValida;
        int orgao;
        A esperado;
    };
    // Nada and Limpa are different outcomes: Limpa erases an existing relief, as the
    // AplicaDesoneracao test shows. In the rows that define one, the last member goes with the
    // formula: false for F1, true for F2 and F3. Reason 8 is expected only for a public body with
    // a null registration; as soon as a registration is present, even an empty one, the reason is
    // 7.
    const Caso casos[] = {
        {"other method", "METODO_X", 1, 0, 1, 1, true, Variant(), false, 0, A{A::Nada}},
        {"M public body", "METODO_M", 2, 0, 0, 0, false, Variant(), false, 1, A{A::Define, F1, 8, false}},
        {"M SUFRAMA", "METODO_M", 1, 0, 0, 0, false, Variant("123"), true, 0, A{A::Define, F1, 7, false}},
        // Only a null registration is none: a blank one, though not valid, still gives reason 7.
        {"M public body, blank SUFRAMA", "METODO_M", 2, 0, 0, 0, false, Variant("  "), false, 1,
         A{A::Define, F1, 7, false}},
        {"H public body, empty SUFRAMA", "METODO_H", 2, 0, 0, 0, false, Variant(""), false, 1,
         A{A::Define, F1, 7, false}},
        {"H SUFRAMA and public body", "METODO_H", 1, 0, 0, 0, false, Variant("1"), true, 1,
         A{A::Define, F1, 7, false}},
        {"E ignores SUFRAMA", "METODO_E", 2, 0, 0, 1, true, Variant("1"), true, 0, A{A::Define, F2, 9, true}},
        {"E T2 no resolution", "METODO_E", 2, 0, 0, 0, true, Variant(), false, 0, A{A::Nada}},
        {"E without benefit", "METODO_E", 2, 0, 0, 1, false, Variant(), false, 0, A{A::Limpa}},
        {"E T1 no resolution", "METODO_E", 1, 1, 0, 0, true, Variant(), false, 0, A{A::Nada}},
        {"E T1 deferral", "METODO_E", 1, 1, 0, 1, true, Variant(), false, 0, A{A::Define, F2, 9, true}},
        {"E T1 reduction type", "METODO_E", 1, 0, 1, 1, true, Variant(), false, 0, A{A::Define, F3, 9, true}},
        {"E T1 reduction type, Df 2", "METODO_E", 1, 2, 1, 1, true, Variant(), false, 0, A{A::Limpa}},
        {"E other T", "METODO_E", 0, 0, 0, 1, true, Variant(), false, 0, A{A::Define, F2, 9, true}},
        {"M T2 R0", "METODO_M", 2, 0, 0, 0, true, Variant(), false, 0, A{A::Define, F1, 9, false}},
        {"M T2 R2", "METODO_M", 2, 0, 0, 2, true, Variant(), false, 0, A{A::Define, F2, 9, true}},
        {"M T1 R0", "METODO_M", 1, 0, 0, 0, true, Variant(), false, 0, A{A::Define, F1, 9, false}},
        {"M T1 R2 as E", "METODO_M", 1, 0, 1, 2, true, Variant(), false, 0, A{A::Nada}},
        {"M without benefit", "METODO_M", 1, 0, 1, 1, false, Variant(), false, 0, A{A::Limpa}},
        {"O with SUFRAMA", "METODO_O", 2, 0, 0, 1, false, Variant("9"), true, 0, A{A::Nada}},
        {"P without SUFRAMA", "METODO_P", 2, 0, 0, 1, false, Variant(), false, 0, A{A::Limpa}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Filled by position, with a run of adjacent integers in the middle, so reordering the
        // members of the struct would compile and quietly test other rules.
        EntradaDesoneracao e{c.metodo, 10,   500, 1000,        20,        c.T,
                             c.Df,     c.Rt, c.R, c.beneficio, c.suframa, c.suframaValida,
                             c.orgao};
        const A a = RegraDesoneracao(e);
        // Rows built from a type alone compare the remaining members with their defaults, so Nada
        // and Limpa must come back without a leftover value, reason or code.
        EXPECT_EQ(a.tipo, c.esperado.tipo);
        EXPECT_NEAR(a.valor, c.esperado.valor, 1e-9);
        EXPECT_EQ(a.motivo, c.esperado.motivo);
        EXPECT_EQ(a.codigo, c.esperado.codigo);
    }
    // A rate of 100 leaves F2 and F3 undefined; F1 still computes.
    EntradaDesoneracao cem{"METODO_E", 100, 500, 1000, 20, 2, 0, 0, 1, true, Variant(), false, 0};
    // Both formulas divide by 1 - rate / 100, which is 0 here, so the rule has to report that it
    // cannot calculate instead of returning an infinite amount.
    EXPECT_EQ(RegraDesoneracao(cem).tipo, A::SemCalculo);
    // The same input is moved to a path that uses F1, which has no division: 100 % of 500 = 500.
    cem.metodo = "METODO_M";
    cem.R = 0;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(RegraDesoneracao(cem), (A{A::Define, 500, 9, false}));
}

TEST(AplicaDesoneracao, ReasonAndCodeOnlyForAPositiveRelief) {
    using A = AcaoDesoneracao;
    // The steps below share this item and their order matters: the last one can only prove that
    // reason and code are cleared because the step before it filled them.
    LinhaItem item{{"VALOR_DESONERACAO", Variant(5.0)}, {"MOTIVO_DESONERACAO_ICMS", Variant(9)}};
    // A relief of zero still overwrites the old 5, but neither reason nor code is written although
    // the action carries both.
    AplicaDesoneracao(A{A::Define, 0, 9, true}, "SP000001", item);
    EXPECT_EQ(item.Numero("VALOR_DESONERACAO"), 0);
    // Gravados() lists the columns written after construction; the initial values are not in it.
    // That is how the test sees that the reason was not touched, since its old value of 9 equals
    // the one offered.
    EXPECT_EQ(item.Gravados(), std::vector<std::string>{"VALOR_DESONERACAO"});
    AplicaDesoneracao(A{A::Define, 12.5, 9, true}, "SP000001", item);
    EXPECT_EQ(item.Valor("COD_AJUSTE_ICMS_DESONERADO").AsString(), "SP000001");
    EXPECT_EQ(item.Numero("MOTIVO_DESONERACAO_ICMS"), 9);
    AplicaDesoneracao(A{A::Limpa}, "", item);
    EXPECT_EQ(item.Numero("VALOR_DESONERACAO"), 0);
    EXPECT_TRUE(item.Valor("MOTIVO_DESONERACAO_ICMS").IsNull());
    EXPECT_TRUE(item.Valor("COD_AJUSTE_ICMS_DESONERADO").IsNull());
}

TEST(PartilhaDifal, SingleAndDoubleBase) {
    using R = ResultadoPartilhaDifal;
    struct Caso {
        const char* nome;
        std::string F;
        // Variants rather than doubles, so that a row can pass null: a null split counts as 100,
        // and a null poverty rate yields a poverty value of 0. A negative poverty rate is stored
        // as 0.
        Variant partilha, pobreza;
        double Ad, Ai, Rd, vm;
        R resultado;
        std::map<std::string, double> esperado;
    };
    // Bi 1000, package B1 1000 and V 100 (18 % against 12 % would be 60; V is the package's).
    const Caso casos[] = {
        {"U default split",
         "U",
         Variant(),
         Variant(),
         18,
         12,
         0,
         1000,
         R::Calculada,
         {{"DIFAL_PERCENTUAL_PARTILHA", 100},
          {"DIFAL_BASE_ICMS_DESTINO", 1000},
          {"DIFAL_VALOR_ICMS_DESTINO", 100},
          {"DIFAL_VALOR_ICMS_INICIO", 0},
          {"DIFAL_VALOR_COMBATE_POBREZA", 0}}},
        // Bd 800: V = 144 - 120 = 24; poverty over the unreduced 1000.
        {"U with reduction",
         "U",
         Variant(60.0),
         Variant(2.0),
         18,
         12,
         20,
         1000,
         R::Calculada,
         {{"DIFAL_BASE_ICMS_DESTINO", 1000},
          {"DIFAL_VALOR_ICMS_DESTINO", 14.4},
          {"DIFAL_VALOR_ICMS_INICIO", 9.6},
          {"DIFAL_VALOR_COMBATE_POBREZA", 20}}},
        // b 880, k 0.2, Bd 1100, V 220 - 120 = 100; poverty 20 of Bi.
        {"D with poverty",
         "D",
         Variant(100.0),
         Variant(2.0),
         18,
         12,
         0,
         1000,
         R::Calculada,
         {{"DIFAL_BASE_ICMS_DESTINO", 1100},
          {"DIFAL_VALOR_COMBATE_POBREZA", 20},
          {"DIFAL_VALOR_ICMS_DESTINO", 80},
          {"DIFAL_VALOR_ICMS_INICIO", 0}}},
        // Ad + Pp = 100: k falls back to Ad (0.95); b 880, Bd 17600, V 16720 - 120.
        {"D with Ad + Pp at 100",
         "D",
         Variant(100.0),
         Variant(5.0),
         95,
         12,
         0,
         1000,
         R::Calculada,
         {{"DIFAL_BASE_ICMS_DESTINO", 17600},
          {"DIFAL_VALOR_COMBATE_POBREZA", 50},
          {"DIFAL_VALOR_ICMS_DESTINO", 16550}}},
        {"D without reduction or poverty",
         "D",
         Variant(100.0),
         Variant(0.0),
         18,
         12,
         0,
         1000,
         R::Calculada,
         {{"DIFAL_BASE_ICMS_DESTINO", 1000}, {"DIFAL_VALOR_ICMS_DESTINO", 100}}},
        {"no destination rate",
         "D",
         Variant(),
         Variant(-1.0),
         0,
         12,
         0,
         1000,
         R::Zerada,
         {{"DIFAL_VALOR_ICMS_DESTINO", 0},
          {"DIFAL_PERCENTUAL_POBREZA", 0},
          {"DIFAL_PERCENTUAL_PARTILHA", 100}}},
        {"no goods value",
         "D",
         Variant(100.0),
         Variant(),
         18,
         12,
         0,
         0,
         R::SemMercadoria,
         {{"DIFAL_VALOR_ICMS_DESTINO", 7}}},
        {"k of 1",
         "D",
         Variant(50.0),
         Variant(1.0),
         100,
         12,
         0,
         1000,
         R::SemCalculo,
         {{"DIFAL_VALOR_ICMS_DESTINO", 7}, {"DIFAL_PERCENTUAL_PARTILHA", 50}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The destination value starts at 7, an amount no calculation here produces. Rows that
        // still expect 7 therefore prove that the call left it alone, whereas the row without a
        // destination rate must overwrite it with 0.
        LinhaItem item{{"BASE_CALCULO_ICMS", Variant(1000.0)},
                       {"VALOR_MERCADORIA", Variant(c.vm)},
                       {"DIFAL_PERCENTUAL_PARTILHA", c.partilha},
                       {"DIFAL_PERCENTUAL_POBREZA", c.pobreza},
                       {"DIFAL_ALIQUOTA_ICMS_DESTINO", Variant(c.Ad)},
                       {"DIFAL_ALIQUOTA_INTERESTADUAL", Variant(c.Ai)},
                       {"DIFAL_ALIQUOTA_REDUCAO_DESTINO", Variant(c.Rd)},
                       {"DIFAL_VALOR_ICMS_DESTINO", Variant(7.0)}};
        EXPECT_EQ(PartilhaDifal({c.F, 1000, 100}, item), c.resultado);
        for (const auto& [coluna, valor] : c.esperado)
            EXPECT_NEAR(item.Numero(coluna), valor, 1e-9) << coluna;
        // In this row the poverty rate would lift the sum to 101, so the divisor falls back to the
        // rate of 100 alone and becomes 1 - 1 = 0. The call must then write no column at all, not
        // even a default, so the item keeps its earlier figures as a consistent set.
        if (c.resultado == R::SemCalculo) {
            EXPECT_TRUE(item.Gravados().empty());
        }
    }
}

} // namespace
