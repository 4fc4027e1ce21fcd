// The observation template's tags, in their order, and a step that fails keeping its tags.
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/window/U_TagsObservacao.h"

namespace {

TLinhaBoleto tituloComValores() {
    return {{"DESCONTO_ABATIMENTO", 1234.5},
            {"VALOR_MULTA", 2.5},
            {"DIAS_PROTESTO", 5},
            {"MULTA", 2},
            {"MORA_DIARIA", 0.33},
            {"PERCENTUAL_MORA_DIARIA", 1},
            {"VALOR_DESCONTO", 10},
            {"DESCONTO", 3.5},
            {"DATA_DESCONTO", rtl::Variant::DateTime(rtl::EncodeDate(2026, 3, 4))},
            {"DATA_PROTESTO", "09/03/2026"}};
}

TConsultasTagsObservacao consultas() {
    TConsultasTagsObservacao c;
    c.NumeroNota = [] { return std::string("4711"); };
    c.NumeroPedido = [] { return std::string("88"); };
    c.CodigosClienteAgente = [] { return std::pair<std::string, std::string>("120", "7"); };
    return c;
}

TEST(TagsObservacao, EachTagInItsOrder) {
    struct Caso {
        const char* modelo;
        int variavel;
        int opcao;
        const char* esperado;
    } casos[] = {
        {"NF <numero nota>/<numero nota>", 0, 0, "NF 4711/4711"},
        {"Pedido <numero pedido>", 0, 0, "Pedido 88"},
        {"<codigo cliente>-<codigo agente>", 0, 0, "120-7"},
        {"Abat.<valor abatimento>", 1, 0, "Abat. Conceder Abatimento de R$1.234,50 sobre o Valor do Título"},
        {"Abat.<valor abatimento>", 1, 1, "Abat."},
        {"Abat. <valor abatimento>", 0, 1, "Abat. 1.234,50"},
        {"Multa <valor_multa>", 0, 0, "Multa 2,50"},
        {"<dias protesto>.", 1, 0, "Sujeito a Protesto após 5 dias do Vencimento."},
        {"<dias protesto> dias", 0, 0, "5 dias"},
        {"<valor multa> <multa> <percentual multa>", 0, 0, "2,50 2,00 2,00"},
        {"<valor mora diaria> <percentual mora diaria>", 0, 0, "0,33 1,00"},
        {"<valor desconto> <percentual desconto>", 0, 0, "10,00 3,50"},
        {"até <data desconto>", 0, 0, "até 04/03/2026"},
        {"em <data protesto>", 0, 0, "em 09/03/2026"},
    };
    for (const Caso& c : casos) {
        const TObservacaoPreenchida r =
            SubstituirTagsObservacao(c.modelo, c.variavel, c.opcao, tituloComValores(), consultas());
        EXPECT_EQ(r.Texto, c.esperado) << c.modelo;
    }
}

TEST(TagsObservacao, FlagsSayWhichTagsTheTemplateHeld) {
    const auto com =
        SubstituirTagsObservacao("<valor abatimento> <dias protesto>", 1, 0, tituloComValores(), consultas());
    EXPECT_EQ(com.ObservacaoValorAbatimento, 1);
    EXPECT_EQ(com.ObservacaoDiasProtesto, 1);
    const auto sem = SubstituirTagsObservacao("nada", 1, 0, tituloComValores(), consultas());
    EXPECT_EQ(sem.ObservacaoValorAbatimento, 0);
    EXPECT_EQ(sem.ObservacaoDiasProtesto, 0);
}

TEST(TagsObservacao, AFailingStepKeepsItsTagsAndTheRestGoesOn) {
    TConsultasTagsObservacao c = consultas();
    c.NumeroNota = []() -> std::string { throw rtl::Exception("ORA-00942: table or view does not exist"); };
    TLinhaBoleto t = tituloComValores();
    t.Definir("DATA_PROTESTO", "não é data");
    const auto r =
        SubstituirTagsObservacao("<numero nota> <numero pedido> <data protesto> <multa>", 0, 0, t, c);
    EXPECT_EQ(r.Texto, "<numero nota> 88 <data protesto> 2,00");
}

TEST(TagsObservacao, EmptyDatesAndMissingTitleGiveEmptyTexts) {
    TConsultasTagsObservacao c = consultas();
    c.CodigosClienteAgente = [] { return std::pair<std::string, std::string>(); };
    const auto r = SubstituirTagsObservacao("[<codigo cliente>][<data desconto>][<data protesto>]", 0, 0,
                                            TLinhaBoleto{}, c);
    EXPECT_EQ(r.Texto, "[][][]");
}

} // namespace
