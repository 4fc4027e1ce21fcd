// The webhook connector against the receiver stand-in: what it answers, raises and logs for each reply.
#include <gtest/gtest.h>

#include "integrations/webhooks/Webhooks_API_Conn.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/support/WebhookStandIn.h"

namespace {

using Resposta = standin::WebhookStandIn::Resposta;

class WebhooksConnTest : public IntegracoesFixture {
protected:
    void SetUp() override {
        IntegracoesFixture::SetUp();
        receptor = std::make_unique<standin::WebhookStandIn>("integrador", "s3nh4-webhook");
        Api(1, "Receptor Webhooks", receptor->Base() + "/", " integrador ", " s3nh4-webhook ");
        Recurso(10, 1, "Reclassificacao", "hooks/reclassificacao");
    }
    void TearDown() override {
        receptor.reset();
        IntegracoesFixture::TearDown();
    }
    struct Resultado {
        std::string texto;
        std::string erro;
        int status = -1;
    };
    Resultado Envia(const std::string& modo, const std::string& api = "receptor webhooks") {
        Resultado r;
        TConexao conexao;
        nlohmann::ordered_json doc = {{"documento", "Reclassificacao"}, {"id_integracao", 7}};
        try {
            r.texto = conexao.RequestJson(api, "I", "hooks/reclassificacao", "7", doc, r.status, "U", modo);
        } catch (const rtl::Exception& e) {
            r.erro = e.Message;
        }
        return r;
    }
    std::unique_ptr<standin::WebhookStandIn> receptor;
};

TEST_F(WebhooksConnTest, AnOkReceiverAnswersOkOrItsReply) {
    const Resultado ok = Envia("N");
    EXPECT_EQ(ok.texto, "OK");
    EXPECT_EQ(ok.status, 200);
    const auto pedidos = receptor->Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].path, "/hooks/reclassificacao");
    EXPECT_EQ(pedidos[0].body, R"({"documento":"Reclassificacao","id_integracao":7})");
    EXPECT_EQ(pedidos[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(pedidos[0].Header("User-Agent"), TextosWebhook::kUserAgent);
    EXPECT_EQ(standin::BasicCredentials(pedidos[0]),
              std::make_pair(std::string("integrador"), std::string("s3nh4-webhook")));

    EXPECT_EQ(Envia("S").texto, R"({"status":"OK","message":"Recebido"})");
    EXPECT_EQ(Logs(), (std::vector<std::string>{"1\t10\tALTERAÇÃO\t7\tIntegração Concluida\t0\t",
                                                "2\t10\tALTERAÇÃO\t7\tIntegração Concluida\t0\t"}));
    // Neither the password nor the header that carries it reaches the log.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE '%s3nh4%' OR "
                    "JSON_RETORNO LIKE '%s3nh4%' OR MENSAGEM_RETORNO LIKE '%s3nh4%'")
                  .AsInteger(),
              0);
}

TEST_F(WebhooksConnTest, ARefusalWithMensagemRaisesItAndLogsTwice) {
    receptor->SetResposta(Resposta::Erro);
    const Resultado r = Envia("N");
    EXPECT_EQ(r.erro, "Documento recusado");
    EXPECT_EQ(Logs(), (std::vector<std::string>{"1\t10\tALTERAÇÃO\t7\tIntegração Concluida\t0\t",
                                                "2\t10\tALTERAÇÃO\t7\tIntegração Pendente (Cliente)\t1\t"}));
    EXPECT_EQ(Coluna("JSON_RETORNO", 1), R"({"status":"ERRO","message":"Documento recusado"})");
    EXPECT_EQ(Coluna("JSON_RETORNO", 2), RetornaJsonErro("Documento recusado"));
}

TEST_F(WebhooksConnTest, RepliesOutsideTheContract) {
    receptor->SetResposta(Resposta::ForaDoPadrao);
    EXPECT_EQ(Envia("N").erro, TextosWebhook::kForaDoPadrao);
    EXPECT_EQ(Coluna("JSON_RETORNO", 1), R"({"resultado":"recebido"})");
    EXPECT_EQ(Coluna("MENSAGEM_RETORNO", 1), TextosWebhook::kForaDoPadrao);
    EXPECT_EQ(Coluna("SITUACAO", 1), "Integração Pendente (Cliente)");

    receptor->SetResposta(Resposta::Vazia);
    EXPECT_EQ(Envia("N").erro, TextosWebhook::kForaDoPadrao);
    EXPECT_EQ(Coluna("JSON_RETORNO", 2), RetornaJsonErro(TextosWebhook::kForaDoPadrao));
    EXPECT_EQ(Coluna("MENSAGEM_RETORNO", 2), Coluna("JSON_RETORNO", 2));
}

TEST_F(WebhooksConnTest, ErrorStatusesComeBackWithoutRaising) {
    receptor->SetResposta(Resposta::Proibida);
    Resultado r = Envia("N");
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.texto, RetornaJsonErro("403 : Permissão negada", 403));
    EXPECT_EQ(r.status, 403);
    receptor->SetResposta(Resposta::ErroServidor);
    r = Envia("N");
    EXPECT_EQ(r.texto, "Falha interna do receptor");
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(Logs(), (std::vector<std::string>{"1\t10\tALTERAÇÃO\t7\tIntegração Pendente (Cliente)\t0\t2",
                                                "2\t10\tALTERAÇÃO\t7\tIntegração Pendente (Servidor)\t1\t"}));
}

TEST_F(WebhooksConnTest, ARefusedConnectionIsLoggedAsSuch) {
    const std::string base = receptor->Base();
    receptor.reset();
    Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_API SET URL = :url", {{"url", rtl::Variant(base)}});
    const Resultado r = Envia("N");
    EXPECT_EQ(r.erro.rfind("Socket Error # 10061", 0), 0u) << r.erro;
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(Coluna("SITUACAO", 1), "Conexão Recusada (Servidor não está online)");
    EXPECT_EQ(Value("SELECT ULTIMA_MENSAGEM FROM DURNA_MAT.INTEGRACAO_RECURSO").AsString(),
              "Não Houve Integração");
}

TEST_F(WebhooksConnTest, AnApiWithoutAddressSendsNothing) {
    Api(2, "Sem Endereco", "");
    Resultado r = Envia("N", "sem endereco");
    EXPECT_EQ(r.texto, RetornaJsonErro("URL API não informado."));
    EXPECT_EQ(r.status, -1);
    r = Envia("N", "Receptor"); // names are matched whole here
    EXPECT_EQ(r.texto, RetornaJsonErro("URL API não informado."));
    EXPECT_TRUE(receptor->Requests().empty());
    EXPECT_TRUE(Logs().empty());
}

} // namespace
