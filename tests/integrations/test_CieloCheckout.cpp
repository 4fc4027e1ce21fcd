// Card payment links of a sales order against the checkout stand-in: what is sent, recorded and logged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/checkout/MorvelinCheckout_API_Conn.h"
#include "integrations/checkout/RetornoCheckout.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "platform/rtl/DateUtils.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/support/CheckoutStandIn.h"

namespace {

using rtl::Variant;
using Json = nlohmann::json;
using standin::CheckoutStandIn;

// Takes a sales order through its card payment link, from token and creation to consultation,
// capture, void and deletion, and checks the requests, the order row, the card history and the
// integration log. SetUp builds the route the client follows: the order's charge type leads to
// integration 5, whose resource rows give the path for each operation by name. LinkAutorizado
// brings the order to an authorised payment, which capture and void need. CheckoutConnTest works
// one layer lower on single requests, and the last tests feed replies, status texts and times
// straight to the helper functions.
class CieloCheckoutTest : public IntegracoesFixture {
protected:
    void SetUp() override {
        IntegracoesFixture::SetUp();
        servico = std::make_unique<CheckoutStandIn>("cliente-1", "segredo-cliente");
        Api(5, "Checkout Cartao", servico->Base() + "/", "cliente-1", "segredo-cliente");
        // Ids run on from 50 in order of insertion, so Token is 50 and CriarLinkPagamento 51. The
        // log check for a created link relies on that 51.
        int id = 50;
        Recurso(id++, 5, "Token", "api/public/v2/token");
        // These operations share one path and differ in the HTTP method and in what is appended to
        // the path. Their separate rows let a test remove a single operation.
        for (const char* r : {"CriarLinkPagamento", "AtualizarLinkPagamento", "ConsultarLinkPagamento",
                              "ExcluirLinkPagamento", "ConsultarPagamentoIDLink"})
            Recurso(id++, 5, r, "api/public/v1/products");
        for (const char* r :
             {"ConsultarPagamentoCheckoutOrderNumber", "CapturarTransacao", "CancelarTransacao"})
            Recurso(id++, 5, r, "api/public/v2/orders");
        // Integration type 1 together with API 5 is what connects the order to the checkout.
        // Setting the type to 2 makes the client answer that the charge type is not configured.
        Db().Execute(
            "INSERT INTO DURNA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO_INTEGRACAO_API, "
            "ID_INTEGRACAO_API) VALUES (3, 'Cartao', 1, 5)");
        Db().Execute("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES "
                     "(1, 'P1', 'Picanha maturada especial')");
        Db().Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
                     "ID_ESPECIE_COBRANCA, DATA_EMISSAO, DATA_ENTREGA) VALUES (900, 4321, 1, 3, SYSDATE, "
                     "SYSDATE - 1)");
        // 2 x 617.25 gives the 1234.50 that the tests meet again as 1234.5 in the history and as
        // 123450 cents in the request.
        Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                     "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (1, 900, 1, 2, 617.25)");
    }
    void TearDown() override {
        servico.reset();
        IntegracoesFixture::TearDown();
    }
    // The column name goes into the SQL as it is given. A null column reads as an empty text,
    // which the tests use to see that a field was cleared.
    std::string Pedido(const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 900").AsString();
    }
    // Rows come in the order of their ids with tabs between the columns, so back() is the newest
    // entry.
    std::vector<std::string> Historico() {
        return Rows(Db(), "SELECT OPERACAO, VALOR, STATUS FROM DURNA_VEN.HISTORICO_TRANSACAO_CARTAO "
                          "ORDER BY ID_HISTORICO_TRANSACAO_CARTAO");
    }
    // The question mark is added only when there is a query, so a capture without an amount and
    // one with an amount give clearly different texts.
    std::vector<std::string> Pedidos() {
        std::vector<std::string> r;
        for (const auto& q : servico->Requests())
            r.push_back(q.method + " " + q.path + (q.query.empty() ? "" : "?" + q.query));
        return r;
    }
    // Stands for billed notes by linking one receivable to the order. The key 77 is fixed, so a
    // second call in the same test would insert the same key again.
    void NotasTotalizam(double valor) {
        Db().Execute(
            "INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (77, :v)",
            {{"v", Variant(valor)}});
        Db().Execute("INSERT INTO DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                     "SEQUENCIAL_PEDIDO) VALUES (77, 900)");
    }
    // A link created and its payment read, so that the order holds an authorised card payment.
    void LinkAutorizado() {
        // A failing ASSERT leaves this helper but not the test that called it. On success the
        // history holds two rows, the starting point for the later counts.
        std::string json;
        ASSERT_EQ(cielo.CriarLinkPagamento("900", json), "OK");
        ASSERT_EQ(cielo.ConsultarPagamentoIDLink("900", json), "OK");
    }
    std::unique_ptr<CheckoutStandIn> servico;
    // Built together with the fixture, before SetUp has inserted the integration rows, so the
    // settings it uses have to be read at the time of a call.
    TCieloCheckout cielo;
};

TEST_F(CieloCheckoutTest, CreatingALinkSendsTheOrderAndRecordsIt) {
    std::string json;
    EXPECT_EQ(cielo.CriarLinkPagamento("900", json), "OK");
    EXPECT_EQ(Pedidos(),
              (std::vector<std::string>{"POST /api/public/v2/token", "POST /api/public/v1/products"}));
    const auto pedidos = servico->Requests();
    EXPECT_EQ(standin::BasicCredentials(pedidos[0]).first, "cliente-1");
    EXPECT_EQ(pedidos[1].Header("Authorization"), "Bearer tok1");
    // The whole text is compared, key order included. The product name is cut to 20 characters
    // ("Picanha maturada esp"), the quantity 2 becomes 2,000 in the description and 2000 as
    // weight, and 1234.50 becomes 123450 cents.
    EXPECT_EQ(pedidos[1].body,
              R"j({"Type":"Asset","name":"Pedido (4321)","description":"Picanha maturada esp - )j"
              R"j(2,000(KG) - R$1.234,50|","showDescription":"true","price":"123450",)j"
              R"j("weight":"2000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido4321"})j");
    EXPECT_EQ(Json::parse(json)["id"], "lnk2");
    EXPECT_EQ(Pedido("ID_LINK"), "lnk2");
    EXPECT_EQ(Pedido("URL_LINK"), "https://checkout.standin/lnk2");
    // Two one-letter columns read as one text: situation E followed by card situation P.
    EXPECT_EQ(Pedido("SITUACAO") + Pedido("CARTAO_SITUACAO"), "EP");
    EXPECT_EQ(Historico(), (std::vector<std::string>{"A\t1234.5\t1"}));
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DURNA.NOTIFICACAO WHERE TABELA = 'PEDIDO' AND CHAVE = '900'").AsInteger(),
        1);
    // The token call is not logged; the link call is, without the token.
    EXPECT_EQ(Logs(), (std::vector<std::string>{"1\t51\tINCLUSÃO\t900\tIntegração Concluida\t0\t"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.INTEGRACAO_LOG WHERE JSON_RETORNO LIKE '%tok1%' OR "
                    "JSON_ENVIO LIKE '%segredo%'")
                  .AsInteger(),
              0);
    // The token is kept until it expires.
    EXPECT_EQ(cielo.ConsultarLinkPagamento("900", json), "OK");
    // The second operation reused the stored token: one token was issued for two calls.
    EXPECT_EQ(servico->Tokens(), 1);
    // A consultation adds a history row too, so the count goes from 1 to 2.
    EXPECT_EQ(Historico().size(), 2u);
}

TEST_F(CieloCheckoutTest, ConsultAndCaptureAnAuthorisedPayment) {
    LinkAutorizado();
    EXPECT_EQ(Pedido("ORDER_NUMBER_LINK"), "ord3");
    EXPECT_EQ(Pedido("SITUACAO") + Pedido("CARTAO_SITUACAO"), "AA");
    std::string json;
    EXPECT_EQ(cielo.CapturarTransacao("900", json), "OK"); // nothing billed yet: what was sent
    EXPECT_EQ(Pedidos().back(), "PUT /api/public/v2/orders/ord3/capture");
    // The columns are operation, value and status: A for the created link with status 1, P for the
    // payment read as authorised with 7, V for the capture with 2.
    EXPECT_EQ(Historico(), (std::vector<std::string>{"A\t1234.5\t1", "P\t1234.5\t7", "V\t1234.5\t2"}));

    // Once 1000 is billed against the order, the capture asks for that amount in cents, 100000,
    // instead of the full authorised value.
    NotasTotalizam(1000);
    EXPECT_EQ(cielo.CapturarTransacao("900", json), "OK");
    EXPECT_EQ(Pedidos().back(), "PUT /api/public/v2/orders/ord3/capture?amount=100000");
    EXPECT_EQ(Historico().back(), "V\t1000\t2");

    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber("900", json), "OK");
    EXPECT_EQ(Pedidos().back(), "GET /api/public/v2/orders/ord3");
    // Row 5 is the consultation just made; the link, the payment and the two captures took ids 1
    // to 4.
    EXPECT_EQ(Rows(Db(), "SELECT OPERACAO, STATUS, BANDEIRA, CODIGO_AUTORIZACAO FROM "
                         "DURNA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO_CARTAO = 5"),
              (std::vector<std::string>{"F\t7\tVisa\t123456"}));
}

TEST_F(CieloCheckoutTest, TheManagersReachTheClientThroughTheContract) {
    LinkAutorizado();
    std::string json;
    // This is a different object from the one that created the link, so it has to find the link,
    // the order number and the token in the database.
    auto checkout = CriaCieloCheckout();
    EXPECT_EQ(checkout->ConsultarPagamentoCheckoutOrderNumber("900", json), "OK");
    EXPECT_EQ(checkout->CapturarTransacao("900", json), "OK");
    EXPECT_EQ(Pedidos().back(), "PUT /api/public/v2/orders/ord3/capture");
}

TEST_F(CieloCheckoutTest, CaptureAndVoidChangeTheOrderOnlyOnFinalStatuses) {
    LinkAutorizado();
    std::string json;
    servico->SetStatusCaptura(4);
    EXPECT_EQ(cielo.CapturarTransacao("900", json), "Erro ao capturar a transação: Transação expirada");
    // A status without a known meaning is an error as well, and its number is put in the message.
    servico->SetStatusCaptura(9);
    EXPECT_EQ(cielo.CapturarTransacao("900", json),
              "Erro ao capturar a transação: Status de transação desconhecido: 9");
    servico->SetStatusCancelamento(1);
    EXPECT_EQ(cielo.CancelarTransacao("900", json),
              "Erro ao cancelar a transação: Transação em processamento");
    // The three unsuccessful replies added nothing: these are the two rows left by LinkAutorizado,
    // and the card situation is still A.
    EXPECT_EQ(Historico().size(), 2u);
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "A");
    servico->SetStatusCancelamento(5);
    EXPECT_EQ(cielo.CancelarTransacao("900", json), "OK");
    EXPECT_EQ(Pedidos().back(), "PUT /api/public/v2/orders/ord3/void");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "C");
    EXPECT_EQ(Historico().back(), "C\t1234.5\t5");
    // The order's card situation is C by now, and a second void ends with this text instead of
    // "OK".
    EXPECT_EQ(cielo.CancelarTransacao("900", json), TextosCieloCheckout::kJaCancelado);
}

TEST_F(CieloCheckoutTest, ChecksComeBeforeAnyCall) {
    std::string json;
    // No link has been created at this point, so the order has neither a link id nor an order
    // number, and each operation names the one it needs.
    EXPECT_EQ(cielo.AtualizarLinkPagamento("900", json), TextosCieloCheckout::kSemIdLink);
    EXPECT_EQ(cielo.ConsultarPagamentoCheckoutOrderNumber("900", json), TextosCieloCheckout::kSemOrderNumber);
    EXPECT_EQ(cielo.CapturarTransacao("901", json), TextosCieloCheckout::kPedidoNaoEncontrado);
    // A key that is not a number must give the same "not found" answer as an unknown order, not a
    // conversion error.
    EXPECT_EQ(cielo.CapturarTransacao("abc", json), TextosCieloCheckout::kPedidoNaoEncontrado);
    LinkAutorizado();
    // 1500 billed exceeds the 1234.50 of the link. The unchanged request count below shows that
    // the capture is turned down before anything is sent.
    NotasTotalizam(1500);
    const size_t antes = servico->Requests().size();
    EXPECT_EQ(cielo.CapturarTransacao("900", json), TextosCieloCheckout::kValorMaior);
    EXPECT_EQ(servico->Requests().size(), antes);
    Db().Execute("UPDATE DURNA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 2");
    EXPECT_EQ(cielo.ConsultarLinkPagamento("900", json), TextosCieloCheckout::kEspecieNaoConfigurada);
}

TEST_F(CieloCheckoutTest, AMissingResourceIsAnErrorAndRecordsNothing) {
    LinkAutorizado();
    // The row is removed after the link exists, so the deletion fails for want of its resource and
    // not for want of a link.
    Db().Execute("DELETE FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'ExcluirLinkPagamento'");
    std::string json;
    EXPECT_EQ(cielo.ExcluirLinkPagamento("900", json),
              std::string(TextosCieloCheckout::kRecursoNaoConfigurado) + "ExcluirLinkPagamento");
    EXPECT_EQ(Pedido("ID_LINK"), "lnk2");
    EXPECT_EQ(Historico().size(), 2u);
}

TEST_F(CieloCheckoutTest, DeletingALinkRecordsItAfterTheCall) {
    LinkAutorizado();
    std::string json;
    EXPECT_EQ(cielo.ExcluirLinkPagamento("900", json), "OK");
    // The link id is still needed to build this path, so it may be cleared from the order only
    // once the call has been made.
    EXPECT_EQ(Pedidos().back(), "DELETE /api/public/v1/products/lnk2");
    EXPECT_EQ(Pedido("ID_LINK"), "");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "C");
    // The value column is empty for a deleted link, whereas a void records 1234.5 with the same
    // operation and status.
    EXPECT_EQ(Historico().back(), "C\t\t5");
}

TEST_F(CieloCheckoutTest, ALapsedAuthorisationIsRecordedAsExpired) {
    LinkAutorizado();
    servico->ExpiraPagamentos("lnk2");
    std::string json;
    // Still within the authorisation: the 404 is an error.
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink("900", json), RetornaJsonErro("Erro ao executar ", 404));
    // Moves the end of the authorisation to yesterday. The same 404 is now read as a lapsed
    // payment and gives "OK" with a reply whose status is EXPIRED.
    Db().Execute("UPDATE DURNA_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = SYSDATE - 1");
    EXPECT_EQ(cielo.ConsultarPagamentoIDLink("900", json), "OK");
    EXPECT_EQ(Json::parse(json)["orders"][0]["payment"]["status"], "EXPIRED");
    EXPECT_EQ(Pedido("SITUACAO") + Pedido("CARTAO_SITUACAO"), "CC");
    // The order number is kept although the order and its card payment are both closed.
    EXPECT_EQ(Pedido("ORDER_NUMBER_LINK"), "ord3");
    EXPECT_EQ(Historico().back(), "C\t0\t4");
    // The result is "OK", yet the log still describes the HTTP answer, the 404, as pending on the
    // client's side. The leading columns are cut off before the comparison.
    const auto logs = Logs();
    EXPECT_EQ(logs.back().substr(logs.back().find("CONSULTA")),
              "CONSULTA\t900\tIntegração Pendente (Cliente)\t1\t");
}

TEST_F(CieloCheckoutTest, AnExpiredTokenIsRenewedAndARefusedRenewalStopsTheCall) {
    LinkAutorizado();
    // An expiry in the past forces a new token, which is then stored in place of the old one.
    Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = SYSDATE - 1");
    std::string json;
    EXPECT_EQ(cielo.ConsultarLinkPagamento("900", json), "OK");
    EXPECT_EQ(servico->Tokens(), 2);
    EXPECT_EQ(Value("SELECT TOKEN FROM DURNA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 5").AsString(),
              "tok4");

    Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = NULL, SENHA = 'errada'");
    const size_t antes = servico->Requests().size();
    EXPECT_EQ(cielo.ConsultarLinkPagamento("900", json), TextosCieloCheckout::kFalhaNovoToken);
    EXPECT_EQ(servico->Requests().size(), antes + 1); // the token request only
}

class CheckoutConnTest : public CieloCheckoutTest {
protected:
    struct Saida {
        std::string resultado, retorno;
        int status = 0;
    };
    // Sends one GET through a new connection. The parameter becomes the last part of the path, so
    // "a" asks for products/a; the two flags go to RequestJson unchanged.
    Saida Chama(const std::string& api, const std::string& parametro, bool verifica = false,
                bool vigente = true) {
        Saida s;
        TMorvelinCheckoutConn conn;
        s.resultado = conn.RequestJson(api, "G", "api/public/v1/products", "ConsultarLinkPagamento", "900",
                                       nlohmann::ordered_json::object(), parametro, s.status, s.retorno, "G",
                                       BASIC, verifica, vigente);
        return s;
    }
};

TEST_F(CheckoutConnTest, OutcomesOfACall) {
    servico->Script("GET", "/api/public/v1/products/a", {.status = 201, .body = R"({"ok":1})"});
    servico->Script("GET", "/api/public/v1/products/b", {.status = 422, .body = R"({"message":"price"})"});
    servico->Script("GET", "/api/public/v1/products/c", {.status = 503, .body = "fora do ar"});
    servico->Script("GET", "/api/public/v1/products/d", {.status = 404, .body = ""});
    // 201 counts as success just like 200, and the reply body is returned as it came.
    Saida s = Chama("5", "a");
    EXPECT_EQ(s.resultado, "OK");
    EXPECT_EQ(s.retorno, R"({"ok":1})");
    s = Chama("5", "b");
    // A JSON error body is quoted in the message after a refusal.
    EXPECT_EQ(s.resultado, RetornaJsonErro(R"(Erro ao executar {"message":"price"})", 422));
    EXPECT_EQ(s.status, 422);
    s = Chama("5", "c");
    // This body is plain text, so it appears neither in the message nor in the returned reply.
    EXPECT_EQ(s.resultado, RetornaJsonErro("Erro ao executar ", 503));
    EXPECT_EQ(s.retorno, "");
    // Both flags are set, and a 404 for a payment still within its authorisation remains an error.
    s = Chama("5", "d", true, true);
    EXPECT_EQ(s.resultado, RetornaJsonErro("Erro ao executar ", 404));
    // An integration without an address gives status 500 without a request, and the reply carries
    // the same error text as the result.
    Api(6, "Sem Endereco", "");
    s = Chama("6", "");
    EXPECT_EQ(s.status, 500);
    EXPECT_EQ(s.resultado, RetornaJsonErro("URL API não informado.", 500));
    EXPECT_EQ(s.retorno, s.resultado);
    EXPECT_EQ(Pedidos(),
              (std::vector<std::string>{"GET /api/public/v1/products/a", "GET /api/public/v1/products/b",
                                        "GET /api/public/v1/products/c", "GET /api/public/v1/products/d"}));
    // Four rows for five calls, as the one without an address is not logged. A 503 is pending on
    // the server's side and a 404 on the client's, while 422 fits neither group.
    EXPECT_EQ(Rows(Db(), "SELECT SITUACAO FROM DURNA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"),
              (std::vector<std::string>{"Integração Concluida", "ERRO DESCONHECIDO",
                                        "Integração Pendente (Servidor)", "Integração Pendente (Cliente)"}));
}

TEST_F(CheckoutConnTest, LettersChooseTheMethod) {
    // The capital letters I, U, G and D select POST, PUT, GET and DELETE. The lower-case "i" gives
    // PATCH like "P", so the letters are case-sensitive and an unmatched one ends as PATCH.
    for (const char* letra : {"I", "U", "G", "D", "P", "i"}) {
        TMorvelinCheckoutConn conn;
        int status = 0;
        std::string retorno;
        conn.RequestJson("5", letra, "api/public/v1/products", "", "900", nlohmann::ordered_json::object(),
                         "m", status, retorno, letra, OAUTH2, false, true);
    }
    EXPECT_EQ(Pedidos(), (std::vector<std::string>{
                             "POST /api/public/v1/products/m", "PUT /api/public/v1/products/m",
                             "GET /api/public/v1/products/m", "DELETE /api/public/v1/products/m",
                             "PATCH /api/public/v1/products/m", "PATCH /api/public/v1/products/m"}));
    EXPECT_TRUE(Logs().empty()); // no resource name: nothing logged
}

TEST_F(CieloCheckoutTest, PaymentRepliesFollowTheStateTables) {
    struct Case {
        const char* status;
        const char* cartao; // the order's card situation afterwards; "" untouched
        const char* historico;
    } cases[] = {{"Denied", "R", "C\t12.34\t3"},
                 {"Expired", "C", "C\t12.34\t4"},
                 {"Voided", "C", "C\t12.34\t5"},
                 {"Paid", "A", "F\t12.34\t2"},
                 {"Authorized", "A", "F\t12.34\t7"},
                 {"Chargeback", "C", "C\t12.34\t8"},
                 {"Pending", "", ""},
                 {"Not Finished", "", ""},
                 {"Outro", "", ""}};
    for (const auto& c : cases) {
        // Card situation and history are emptied before each case, so a status that must change
        // nothing cannot inherit the previous result.
        Db().Execute("UPDATE DURNA_VEN.PEDIDO SET CARTAO_SITUACAO = NULL");
        Db().Execute("DELETE FROM DURNA_VEN.HISTORICO_TRANSACAO_CARTAO");
        TMorvelinCheckoutConn conn;
        // The reply is glued together from raw strings so that the status can be inserted. Its
        // price of 1234 cents is the 12.34 expected in the history.
        const std::string reply =
            std::string(R"({"cart":{"items":[{"unitPrice":1234}]},"payment":{)") +
            R"("createdDate":"2026-03-05T12:00:00Z","finishedDate":"2026-03-05T12:00:00Z",)" +
            R"("status":")" + c.status + R"("}})";
        // An authorised payment is recorded as F here, although reading the same status through
        // the link id records it as P. The operation letter therefore does not follow from the
        // status alone.
        ProcessarRetornoPedidoCheckout("900", reply, conn.FDConnection(), "G");
        EXPECT_EQ(Pedido("CARTAO_SITUACAO"), c.cartao) << c.status;
        const auto h = Historico();
        // A status that records nothing leaves no row, and the empty list is compared as an empty
        // text.
        EXPECT_EQ(h.empty() ? "" : h[0], c.historico) << c.status;
    }
    TMorvelinCheckoutConn conn;
    EXPECT_THROW(ProcessarRetornoPedidoCheckout("900", "", conn.FDConnection(), "G"), rtl::Exception);
    EXPECT_THROW(ProcessarRetornoPedidoCheckout("900", R"({"cart":{"items":[]},"payment":{}})",
                                                conn.FDConnection(), "G"),
                 rtl::Exception);
    // The last case of the table left the history empty, so a row found here would come from one
    // of the two rejected replies.
    EXPECT_TRUE(Historico().empty());
}

TEST(RetornoCheckout, StatusTextsAndCents) {
    // Case is ignored and both English and Portuguese words are known. An unknown or empty text
    // gives 0 instead of an exception.
    struct Case {
        const char* texto;
        int codigo;
    } cases[] = {{"PENDING", 1},    {"pendente", 1},   {"paid", 2},    {"Denied", 3},
                 {"EXPIRED", 4},    {"voided", 5},     {"Anulado", 5}, {"NOT FINISHED", 6},
                 {"Authorized", 7}, {"chargeback", 8}, {"unknown", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RetornaCodigoStatus(c.texto), c.codigo) << c.texto;
    EXPECT_EQ(TextoCentavos(1234.50), "123450");
    // 0.1 + 0.2 is slightly more than 0.3 in binary floating point; the result must be rounded to
    // whole cents, not show the excess.
    EXPECT_EQ(TextoCentavos(0.1 + 0.2), "30");
    // With three decimals the factor is 1000: 12.3456 becomes 12345.6 and is rounded up to 12346.
    EXPECT_EQ(TextoCentavos(12.3456, 3), "12346");
}

TEST(RetornoCheckout, UniversalTimesBecomeLocal) {
    const double local = ISO8601ParaLocal("2026-03-05T12:00:00.123Z");
    // A time without a zone is taken as local already, so its difference from the "Z" time is the
    // local offset.
    const double semZona = ISO8601ParaLocal("2026-03-05T12:00:00");
    const double comOffset = ISO8601ParaLocal("2026-03-05T09:00:00-03:00");
    // 09:00 at -03:00 is 12:00 universal time, the same moment as the first text. The tight
    // comparison also shows that its .123 seconds are dropped.
    EXPECT_DOUBLE_EQ(local, comOffset);
    // The local clock's offset from universal time at that moment.
    std::time_t t = 1772712000; // 2026-03-05T12:00:00Z
    std::tm l{};
    localtime_r(&t, &l);
    // The values count days, so the factor 86400 turns the difference into seconds; in a zone
    // three hours behind it is -10800. One second of tolerance absorbs floating-point error.
    EXPECT_NEAR((local - semZona) * 86400.0, static_cast<double>(l.tm_gmtoff), 1.0);
    EXPECT_THROW(ISO8601ParaLocal("05/03/2026"), rtl::EConvertError);
    // The current time cannot be compared with a fixed text, so just the mark for universal time
    // at its end is checked.
    EXPECT_EQ(AgoraUTCISO8601().back(), 'Z');
}

} // namespace
