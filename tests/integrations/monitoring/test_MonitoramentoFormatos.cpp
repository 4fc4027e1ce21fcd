// The pure parts of the trip-monitoring window: the answer lookup, the texts sent and the status messages.
#include <gtest/gtest.h>

#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/registry/U_RegistroIntegracao.h"

namespace F = MonitoramentoFormatos;

// An object is entered before its later siblings are looked at: in {"a":{"id":7},"id":9} the
// nested 7 wins over the outer 9. An empty array met on the way ends the search, so
// {"a":[],"id":3} yields nothing. Names match without regard to case or trailing blanks ("Codigo "
// answers "codigo"), and the ã of "São" comes back as '?'.
TEST(MonitoramentoFormatos, TheAnswerLookupGoesDepthFirstAndStopsOnAnEmptyArray) {
    struct Caso {
        const char* json;
        const char* nome;
        const char* esperado;
    };
    for (const Caso& c :
         {Caso{R"({"a":{"id":7},"id":9})", "id", "7"}, Caso{R"({"id":""})", "id", ""},
          Caso{R"([{"id":1}])", "id", ""}, Caso{R"({"a":[],"id":3})", "id", ""},
          Caso{R"({"x":[{"Codigo ":5}]})", "codigo", "5"}, Caso{R"({"ok":true})", "OK", "true"},
          Caso{R"({"n":null})", "n", "null"}, Caso{"não json", "id", ""}, Caso{R"({"s":"São"})", "s", "S?o"}})
        EXPECT_EQ(F::CampoJson(c.json, c.nome), c.esperado) << c.json;
}

TEST(MonitoramentoFormatos, StreetsAreCutSoThatTheNumberFitsInFifty) {
    const std::string sessenta(60, 'R');
    // The number has priority over the street: 46 letters, the comma and "123" make exactly 50
    // characters.
    EXPECT_EQ(F::Logradouro(sessenta, "123"), std::string(46, 'R') + ",123");
    // Blanks are trimmed, but the comma stays even without a number.
    EXPECT_EQ(F::Logradouro(" Rua A ", ""), "Rua A,");
    EXPECT_EQ(F::Logradouro("Rua B", " 10 "), "Rua B,10");
    EXPECT_EQ(F::TextoLimpo("AÇÃO CORAÇÕES"), "ACAO CORACOES");
    EXPECT_EQ(F::PlacaSemSeparadores("ABC-1D 23"), "ABC1D23");
    EXPECT_EQ(F::OrdemCarregamento(3, 0), 3);
    EXPECT_EQ(F::OrdemCarregamento(3, 2), 1);
}

TEST(MonitoramentoFormatos, ValuesDatesAndStatusMessages) {
    EXPECT_EQ(F::DecimalPonto("1234,5"), "1234.5");
    EXPECT_EQ(F::DecimalPonto("1234"), "1234");
    EXPECT_EQ(F::NumeroTexto(9101), "9101");
    const rtl::TDateTime dt = rtl::EncodeDateTime(2024, 3, 5, 10, 20, 30, 0);
    EXPECT_EQ(F::DataIsoUtc(dt), "2024-03-05T10:20:30.000Z");
    // The offset is given in minutes and merely labels the time: -180 becomes -03:00 while
    // 10:20:30 stays unshifted. Offset 0 is written as Z.
    EXPECT_EQ(F::DataIsoLocal(dt, -180), "2024-03-05T10:20:30.000-03:00");
    EXPECT_EQ(F::DataIsoLocal(dt, 0), "2024-03-05T10:20:30.000Z");
    for (int s : {400, 404})
        EXPECT_EQ(F::MensagemStatusCode(s), "Falha de Comunicação, verifique a URL no Cadastro de API");
    EXPECT_EQ(F::MensagemStatusCode(401),
              "Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    EXPECT_EQ(F::MensagemStatusCode(403), "Falha de Comunicação, verifique as regras de Acesso a Internet");
    for (int s : {402, 405, 499})
        EXPECT_EQ(F::MensagemStatusCode(s), "Falha de Comunicação");
    // Codes outside the 4xx range give an empty text, 500 included, so an empty message does not
    // mean success.
    for (int s : {200, 201, 302, 500})
        EXPECT_EQ(F::MensagemStatusCode(s), "");
    const auto situacao = [](int s) { return SituacaoIntegracao(s, TTabelaSituacao::Monitoramento); };
    EXPECT_EQ(situacao(201).situacao, "Integração Concluida");
    EXPECT_EQ(situacao(999).situacao, "Integração Pendente (Falha)");
    EXPECT_EQ(situacao(999).resolve, 1);
    EXPECT_EQ(situacao(415).situacao, "ERRO DESCONHECIDO");
    EXPECT_EQ(F::SemSegredos(R"({"userCode":"u","uuid":"segredo"})"), R"({"userCode":"u","uuid":"***"})");
}
