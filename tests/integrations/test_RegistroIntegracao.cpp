// The registry's letters, situations, JSON texts and addresses, and the log writer on a host database.
#include <gtest/gtest.h>

#include "frame/U_DataModule_Library.h"
#include "integrations/registry/U_RegistroIntegracao.h"
#include "tests/integrations/IntegracoesFixture.h"

namespace {

// The cases sit on both sides of each range limit: 200 to 299 is done, 300 to 414 is pending at
// the client, and 500 to 511 is pending at the server. Codes in the gaps, such as 415 and 499, are
// unknown errors. Code 10061 is the Windows sockets error for a refused connection, not an HTTP
// status.
TEST(RegistroIntegracao, StatusCodesGiveTheirSituations) {
    struct Case {
        int status;
        const char* situacao;
        const char* ultima;
        // 1 means the call is still to be resolved. In these cases it is 0 only for the 2xx codes.
        int resolve;
    } cases[] = {
        {199, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {200, "Integração Concluida", "Integração OK", 0},
        {299, "Integração Concluida", "Integração OK", 0},
        {300, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {414, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {499, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {500, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1},
    };
    for (const auto& c : cases) {
        const auto s = SituacaoIntegracao(c.status);
        EXPECT_EQ(s.situacao, c.situacao) << c.status;
        EXPECT_EQ(s.ultimaMensagem, c.ultima) << c.status;
        EXPECT_EQ(s.resolve, c.resolve) << c.status;
    }
    // The trip-monitoring window's table: no refused connection, a failure of its own.
    EXPECT_EQ(SituacaoIntegracao(10061, TTabelaSituacao::Monitoramento).situacao, "ERRO DESCONHECIDO");
    // 999 has a meaning in the monitoring table only. The default table, checked next, treats it
    // as unknown.
    EXPECT_EQ(SituacaoIntegracao(999, TTabelaSituacao::Monitoramento).situacao,
              "Integração Pendente (Falha)");
    EXPECT_EQ(SituacaoIntegracao(999).situacao, "ERRO DESCONHECIDO");
}

// Only the first character counts, and its case matters: "Inclui" works as "I", but "i" falls
// through to index 4, PATCH, as the empty text does. The operation has just three values, so "G"
// gives "update" even though its method is GET.
TEST(RegistroIntegracao, LettersGiveMethodsLabelsAndOperations) {
    struct Case {
        const char* letra;
        int indice;
        const char* metodo;
        const char* rotulo;
        const char* operacao;
    } cases[] = {
        {"I", 0, "POST", "INCLUSÃO", "insert"},      {"U", 1, "PUT", "ALTERAÇÃO", "update"},
        {"G", 2, "GET", "CONSULTA", "update"},       {"D", 3, "DELETE", "EXCLUSÃO", "delete"},
        {"P", 4, "PATCH", "PATCH", "update"},        {"i", 4, "PATCH", "PATCH", "update"},
        {"Inclui", 0, "POST", "INCLUSÃO", "insert"}, {"", 4, "PATCH", "PATCH", "update"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RetornaMetodo(c.letra), c.indice) << c.letra;
        // The index from RetornaMetodo is fed straight into MetodoHTTP, so the two must keep the
        // same numbering.
        EXPECT_EQ(MetodoHTTP(RetornaMetodo(c.letra)), c.metodo) << c.letra;
        EXPECT_EQ(RotuloOperacao(c.letra), c.rotulo) << c.letra;
        EXPECT_EQ(RetornaOperacao(c.letra), c.operacao) << c.letra;
    }
}

TEST(RegistroIntegracao, JsonTextsKeepTheirMemberOrderAndNumbers) {
    EXPECT_EQ(RetornaJsonErro("URL API não informado."),
              R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    // The second argument replaces the default code 404. The code is written as text, and quotes
    // in the message are escaped.
    EXPECT_EQ(RetornaJsonErro("x \"y\"", 422), R"({"errorCode":"422","status":"Erro","message":"x \"y\""})");
    // The key is written without quotes, as a number, which is why the calls below must refuse
    // other text.
    EXPECT_EQ(RetornaHeadJson("Reclassificacao", "delete", "123"),
              R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":123})");
    // Text that is not a whole number never reaches the document.
    EXPECT_THROW(RetornaHeadJson("d", "insert", "1,2}"), rtl::Exception);
    // An empty key would leave the member without a value, and the text would not be valid JSON.
    EXPECT_THROW(RetornaHeadJson("d", "insert", ""), rtl::Exception);
}

TEST(RegistroIntegracao, AddressesJoinTheBaseThePathAndTheParameter) {
    EXPECT_EQ(EnderecoRecurso("https://api.exemplo/", "v1/links"), "https://api.exemplo/v1/links");
    EXPECT_EQ(EnderecoRecurso("https://api.exemplo", "v1/links", "ab12"),
              "https://api.exemplo/v1/links/ab12");
    // One trailing slash at most is taken off the base before the joining slash is added, so a
    // base ending in two keeps one of them. An empty parameter adds no slash at the end.
    EXPECT_EQ(EnderecoRecurso("https://api.exemplo//", "x", ""), "https://api.exemplo//x");
    // A slash inside a value becomes %2F, so the value stays a single path segment. The é is
    // encoded as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(CodificaSegmento("a b/../c?d=1&é"), "a%20b%2F..%2Fc%3Fd%3D1%26%C3%A9");
    EXPECT_EQ(CodificaSegmento("Ab-9._~"), "Ab-9._~");
}

TEST(RegistroIntegracao, SecretsAreMaskedInJsonTexts) {
    // Masking goes down into nested objects, and members that are not secret keep their value and
    // type.
    EXPECT_EQ(OcultaSegredosJson(R"({"access_token":"abc","n":{"senha":"x","v":1}})"),
              R"({"access_token":"********","n":{"senha":"********","v":1}})");
    // The space after the colon survives, so a text with nothing to mask comes back as it was and
    // is not rewritten.
    EXPECT_EQ(OcultaSegredosJson(R"({"a": 1})"), R"({"a": 1})");
    EXPECT_EQ(OcultaSegredosJson("não é json"), "não é json");
}

// Runs the log writer directly with chosen status codes, so no request is sent and the API address
// matters only to the lookups. Grava writes a row through the registry, then Logs, Coluna and
// Recurso10 read back what reached the log and the resource.
class RegistroLogTest : public IntegracoesFixture {
protected:
    void SetUp() override {
        IntegracoesFixture::SetUp();
        Api(1, "Servico Webhooks", "http://127.0.0.1:1/");
        Recurso(10, 1, "Reclassificacao", "webhooks/reclassificacao");
        // Both connections the registry takes are the same database here, so its rows are visible
        // to the reads of the tests.
        registro = std::make_unique<TRegistroIntegracao>(*DataModule_Library->Database1,
                                                         *DataModule_Library->Database1);
    }
    void TearDown() override {
        // The registry was built on the library connection, so it goes before the base fixture is
        // torn down.
        registro.reset();
        IntegracoesFixture::TearDown();
    }
    // Writes one log row for resource 10 in superseding mode. The resource itself is touched only
    // when no earlier pending row exists.
    void Grava(const char* letra, int status, const std::string& chave = "123") {
        TEntradaLog e{.letra = letra,
                      .statusCode = status,
                      .chave = chave,
                      .jsonEnvio = "{}",
                      .jsonRetorno = "r",
                      .mensagem = {},
                      .prefixo = {}};
        registro->GravaLogIntegracao(10, e,
                                     {.supersede = true, .recurso = TAtualizaRecurso::SemPendenteAnterior});
    }
    std::string Recurso10(const char* coluna) {
        // The column name is joined into the statement as it is, so it has to be a literal from a
        // test.
        return Value(std::string("SELECT ") + coluna +
                     " FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 10")
            .AsString();
    }
    std::unique_ptr<TRegistroIntegracao> registro;
};

TEST_F(RegistroLogTest, EachCallSupersedesTheEarlierPendingOnes) {
    Grava("I", 500);
    const std::string ponteiro = Recurso10("PONTEIRO_INTEGRACAO");
    EXPECT_EQ(Recurso10("ULTIMA_MENSAGEM"), "Integração com pendências");
    EXPECT_EQ(ponteiro.size(), 19u);
    // A marker replaces the pointer, so that a write by one of the later calls would show.
    Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = 'antes' WHERE "
                 "ID_INTEGRACAO_RECURSO = 10");
    Grava("I", 404);
    Grava("I", 10061);
    Grava("I", 201);
    // Each call closes the row before it: its flag goes to 0 and its last column receives the new
    // id, giving the chain 1, 2, 3, 4. Call 4 succeeded, so it has nothing pending and no
    // successor.
    EXPECT_EQ(Logs(), (std::vector<std::string>{
                          "1\t10\tINCLUSÃO\t123\tIntegração Pendente (Servidor)\t0\t2",
                          "2\t10\tINCLUSÃO\t123\tIntegração Pendente (Cliente)\t0\t3",
                          "3\t10\tINCLUSÃO\t123\tConexão Recusada (Servidor não está online)\t0\t4",
                          "4\t10\tINCLUSÃO\t123\tIntegração Concluida\t0\t",
                      }));
    // Every later call found a pending row, so only the first moved the resource.
    EXPECT_EQ(Recurso10("PONTEIRO_INTEGRACAO"), "antes");
    // The message also stays as the first call left it, although the last call ended with 201.
    EXPECT_EQ(Recurso10("ULTIMA_MENSAGEM"), "Integração com pendências");
}

// Superseding needs the same label and the same key. Row 2 differs from row 1 by its label and row
// 3 by its key, so all three keep flag 1 and have no successor.
TEST_F(RegistroLogTest, OtherLabelsAndKeysStayPending) {
    Grava("I", 500);
    Grava("U", 500);
    Grava("I", 500, "124");
    EXPECT_EQ(Logs(), (std::vector<std::string>{
                          "1\t10\tINCLUSÃO\t123\tIntegração Pendente (Servidor)\t1\t",
                          "2\t10\tALTERAÇÃO\t123\tIntegração Pendente (Servidor)\t1\t",
                          "3\t10\tINCLUSÃO\t124\tIntegração Pendente (Servidor)\t1\t",
                      }));
}

TEST_F(RegistroLogTest, PrefixMessageAndSecretsOfARow) {
    TEntradaLog e;
    e.letra = "G";
    e.statusCode = 200;
    e.chave = "9";
    e.jsonEnvio = R"({"senha":"s3cr3t"})";
    e.jsonRetorno = R"({"token":"t0k3n","ok":1})";
    e.prefixo = "Rota";
    // With the default mode the resource still receives its last message, as the check on
    // ULTIMA_MENSAGEM shows.
    registro->GravaLogIntegracao(10, e, {});
    // The prefix is put before the label with a space between them.
    EXPECT_EQ(Coluna("IDENTIFICADOR", 1), "Rota CONSULTA");
    EXPECT_EQ(Coluna("JSON_ENVIO", 1), R"({"senha":"********"})");
    EXPECT_EQ(Coluna("JSON_RETORNO", 1), R"({"token":"********","ok":1})");
    // No message was given, so the returned text takes its place, already masked.
    EXPECT_EQ(Coluna("MENSAGEM_RETORNO", 1), Coluna("JSON_RETORNO", 1));
    EXPECT_EQ(Recurso10("ULTIMA_MENSAGEM"), "Integração OK");

    e.mensagem = "explicita";
    // 3000 characters against a limit of 2000 must be stored as exactly 2000. The text is not
    // JSON, so masking leaves it unchanged.
    e.jsonRetorno = std::string(3000, 'x');
    TModoLog modo;
    modo.recurso = TAtualizaRecurso::SoPonteiro;
    modo.limiteRetorno = 2000;
    registro->GravaLogIntegracao(10, e, modo);
    EXPECT_EQ(Coluna("MENSAGEM_RETORNO", 2), "explicita");
    EXPECT_EQ(Coluna("LENGTH(JSON_RETORNO)", 2), "2000");
}

TEST_F(RegistroLogTest, LookupsFollowTheRegistryRules) {
    // API 2 has a resource but an empty address, so the lookups below find nothing for it by name
    // or by id.
    Api(2, "Sem Endereco", "");
    Recurso(20, 2, "Reclassificacao", "outro");
    // Part of the API name is enough here, and case is ignored in both names: "webhooks" finds
    // "Servico Webhooks".
    auto r = registro->RecursoPorNomeApi("webhooks", "RECLASSIFICACAO");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id_integracao_recurso, 10);
    EXPECT_EQ(r->stored_procedure, "webhooks/reclassificacao");
    EXPECT_FALSE(registro->RecursoPorNomeApi("sem endereco", "Reclassificacao"));
    EXPECT_FALSE(registro->RecursoPorIdApi(2, "Reclassificacao"));
    EXPECT_TRUE(registro->RecursoPorIdApi(1, "reclassificacao"));
    // A path is turned into the name of its resource, again ignoring case. A path that is not
    // registered comes back unchanged.
    EXPECT_EQ(registro->RetornaNomeRecurso("Webhooks", "WEBHOOKS/RECLASSIFICACAO"), "Reclassificacao");
    EXPECT_EQ(registro->RetornaNomeRecurso("Webhooks", "nada"), "nada");
    EXPECT_EQ(registro->RecursoLogWebhook("Webhooks", "webhooks/reclassificacao"),
              std::optional<int64_t>(10));
    const TDadosAPI api = registro->DadosAPIPorNome("servico webhooks");
    EXPECT_TRUE(api.encontrada);
    // The address was stored with a trailing slash and is returned without it.
    EXPECT_EQ(api.url, "http://127.0.0.1:1");
    EXPECT_FALSE(registro->DadosAPIPorNome("webhooks").encontrada); // the name must match whole
    try {
        // The spaces around the name are trimmed before the message is built. FAIL is reached only
        // if no exception is thrown.
        registro->Sequence(" DURNA_MAT.SQ_NAO_HA ");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "Sequence DURNA_MAT.SQ_NAO_HA não existe!");
    }
}

} // namespace
