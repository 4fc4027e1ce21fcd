// The reclassification webhook: the document built from an incoming note or a shipping manifest and
// posted to the receiver stand-in, and what comes back when there is nothing to send.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "integrations/registry/ServicosIntegracao.h"
#include "integrations/webhooks/Webhooks_API_Reclassificacao.h"
#include "platform/db/DBTables.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/support/WebhookStandIn.h"

namespace {

using rtl::Variant;
using JsonOrdenado = nlohmann::ordered_json;

// Each test runs against a host database and a local HTTP receiver. The set-up starts the
// receiver, registers its address as API 1 with resource 10, and adds three products. A test then
// inserts the rows of its own source (note, manifest or planning table), calls Posta, and compares
// the returned text, the requests the receiver kept and the log rows.
class ReclassificacaoTest : public IntegracoesFixture {
protected:
    void SetUp() override {
        IntegracoesFixture::SetUp();
        // The receiver must exist before the API row is written, because its Base() is the address
        // stored there.
        receptor = std::make_unique<standin::WebhookStandIn>();
        Api(1, "MorvelinWebhooks", receptor->Base(), "erp", "x");
        // The last argument is the path that shows up as "/reclassificacao" in the request, and 10
        // is the resource id in the second column of the log rows.
        Recurso(10, 1, "Reclassificacao", "reclassificacao");
        // Product codes and material codes differ on purpose in form: "P-100" against "100". The
        // expected documents show which of the two was sent for each side of an item.
        Produto(1, "P-100", 100);
        Produto(2, "P-200", 200);
        Produto(3, "P-300", 300);
        // Product 1 is composed of 4 units of product 2. The 4 is not the quantity of any expected
        // item.
        Db().Execute(
            "INSERT INTO DURNA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) "
            "VALUES (1, 2, 4)");
    }
    void TearDown() override {
        receptor.reset();
        IntegracoesFixture::TearDown();
    }
    void Produto(int seq, const std::string& codigo, int material) {
        Db().Execute(
            "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL) VALUES "
            "(:s, :c, :m)",
            {{"s", Variant(seq)}, {"c", Variant(codigo)}, {"m", Variant(material)}});
    }
    // Note 500 of supplier 7 (entity 70) holding material 100; its reception takes products 2 and 1.
    void NotaComRecepcao() {
        // The note carries supplier code 7 while the reception carries entity 70, so this row is
        // what ties the two together.
        Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES "
                     "(7, 'Frigorifico', 70)");
        // Two numbers identify the note: its key 500, which the tests pass as the id and which
        // gives "NE500", and its printed number 1234, which the reception uses.
        Db().Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE, DATA_ENTRADA, ORIGEM, SITUACAO, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, "
            "CODIGO_INDICE) VALUES (500, 1, 1234, '1', TO_DATE('05/03/2026', 'DD/MM/YYYY'), 'D', 'A', 7, 1, "
            "1)");
        Db().Execute("INSERT INTO DURNA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
                     "CODIGO_MATERIAL) VALUES (1, 500, 100)");
        // The reception has no column holding 500. It matches the note by number 1234, series '1'
        // and entity 70, so changing one of these here breaks the link.
        Db().Execute("INSERT INTO DURNA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, NUMERO_NOTA, SERIE_NOTA, "
                     "ID_ENTIDADE) VALUES (1, 1234, '1', 70)");
        // The values are item id, reception, product, quantity, weight and warehouse. Product 2
        // has two lines weighing 12.5 and 7.25, which gives the expected weight 19.75. The
        // expected quantity is 2, the number of lines, and not 3 + 2 = 5.
        for (const char* valores : {"1, 1, 2, 3, 12.5, 4", "2, 1, 2, 2, 7.25, 4", "3, 1, 1, 1, 9, 4"})
            Db().Execute(
                std::string("INSERT INTO DURNA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                            "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) "
                            "VALUES (") +
                valores + ")");
    }
    std::string Posta(const std::string& id, const std::string& operacao, const std::string& tipo) {
        return TReclassificacao().Post_Reclassificacao(id, operacao, tipo, "N");
    }
    std::unique_ptr<standin::WebhookStandIn> receptor;
};

TEST_F(ReclassificacaoTest, AnIncomingNoteBecomesOneDocument) {
    NotaComRecepcao();
    EXPECT_EQ(Posta("500", "D", "NF"), "OK");
    const auto pedidos = receptor->Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    // The body is compared as raw text below, so the order of the members and the form of the
    // numbers count as much as the values.
    EXPECT_EQ(pedidos[0].path, "/reclassificacao");
    // Product 1 is its own origin and is dropped; the two lines of product 2 are grouped.
    EXPECT_EQ(
        pedidos[0].body,
        R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":500,"dados":{"codigo_empresa":1,)"
        R"("data":"2026-03-05 00:00:00","documento":"NE500","itens":[{"codigo_produto_origem":"100",)"
        R"("codigo_almoxarifado_origem":4,"id_endereco_origem":" ","codigo_produto_destino":"200",)"
        R"("codigo_almoxarifado_destino":4,"id_endereco_destino":" ","quantidade":2,"peso":19.75}]}})");
    // The columns are log id, resource, label, key, situation, pending flag and the id of the
    // superseding row. Operation "D" gives the label EXCLUSÃO, and an accepted call leaves flag 0
    // and no superseding row.
    EXPECT_EQ(Logs(), (std::vector<std::string>{"1\t10\tEXCLUSÃO\t500\tIntegração Concluida\t0\t"}));
}

TEST_F(ReclassificacaoTest, AManifestIsDatedByItsEarliestOrder) {
    Db().Execute("INSERT INTO DURNA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO) VALUES (1, '04')");
    // Only material 300, that of product 3, gets a row here, with an item type whose code is '04'.
    // Product 1 has a material code but no material row, and still appears as "P-100".
    Db().Execute("INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES (300, "
                 "'Carcaca', 1)");
    Db().Execute(
        "INSERT INTO DURNA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE_ENTRADA, SEQUENCIAL_PRODUTO) "
        "VALUES (90, 3)");
    // One counter serves as key of the order, its item and its lot. Order 1 is dated 2 March and
    // order 2 is dated 1 March, so taking the first key or the first row inserted would give the
    // wrong date.
    for (int p : {1, 2}) {
        Db().Execute(
            "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, "
            "SEQUENCIAL_ROMANEIO) VALUES (:p, :p, 1, TO_DATE(:d, 'DD/MM/YYYY HH24:MI'), 77)",
            {{"p", Variant(p)}, {"d", Variant(p == 1 ? "02/03/2026 10:30" : "01/03/2026 08:00")}});
        // The item orders product 3 while its lot below delivers product 1. That difference is
        // what makes a reclassification from P-100 to P-300.
        Db().Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                     "SEQUENCIAL_PRODUTO, SEQ_CONTA_CORRENTE_ENTRADA) VALUES (:p, :p, 3, 90)",
                     {{"p", Variant(p)}});
        // Two lots of 10.5 in warehouse 2 become one item with quantity 2 and weight 21.
        Db().Execute(
            "INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, "
            "SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO) VALUES (:p, :p, 10.5, 1, 2)",
            {{"p", Variant(p)}});
    }
    EXPECT_EQ(Posta("77", "I", "FAT"), "OK");
    ASSERT_EQ(receptor->Requests().size(), 1u);
    // The ordered JSON type keeps members as they arrived, so dump() can be compared with a text.
    // The default type of the library would sort them by name.
    const JsonOrdenado doc = JsonOrdenado::parse(receptor->Requests()[0].body);
    EXPECT_EQ(doc["operacao"], "insert");
    EXPECT_EQ(doc["dados"]["data"], "2026-03-01 08:00:00");
    EXPECT_EQ(doc["dados"]["documento"], "ROM77");
    EXPECT_EQ(doc["dados"]["itens"].dump(),
              R"([{"codigo_produto_origem":"P-100","codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"P-300","codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
              R"("quantidade":2,"peso":21}])");
}

TEST_F(ReclassificacaoTest, APlanningTableAndItsDeboning) {
    Db().Execute("INSERT INTO DURNA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO) VALUES (1, '04')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES (100, 'Boi', 1)");
    // Warehouse 6 of the product is expected in the deboning document, while the planning document
    // shows warehouse 2 from the lots.
    Db().Execute("UPDATE DURNA_VEN.PRODUTO SET CODIGO_ALMOXARIFADO = 6 WHERE SEQUENCIAL_PRODUTO = 1");
    Db().Execute(
        "INSERT INTO DURNA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_CRIACAO, OPERACAO) VALUES "
        "(40, 1, TO_DATE('07/03/2026 14:05', 'DD/MM/YYYY HH24:MI'), 'C')");
    // Order 41 is for product 1, the expected origin of the planning document. Table item 42 and
    // the lots are for product 3, the expected destination.
    Db().Execute(
        "INSERT INTO DURNA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) "
        "VALUES (41, 40, 1)");
    Db().Execute(
        "INSERT INTO DURNA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) "
        "VALUES (42, 40, 3)");
    // Two lots of 5.5 give quantity 2 and weight 11 in one item.
    for (int lote : {1, 2})
        Db().Execute(
            "INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, PESO, "
            "CODIGO_ALMOXARIFADO) VALUES (:l, 40, 3, 5.5, 2)",
            {{"l", Variant(lote)}});
    EXPECT_EQ(Posta("40", "I", "OP"), "OK");
    ASSERT_EQ(receptor->Requests().size(), 1u);
    JsonOrdenado doc = JsonOrdenado::parse(receptor->Requests()[0].body);
    EXPECT_EQ(doc["dados"]["documento"], "OP40");
    EXPECT_EQ(doc["dados"]["data"], "2026-03-07 14:05:00");
    EXPECT_EQ(doc["dados"]["itens"].dump(),
              R"([{"codigo_produto_origem":"P-100","codigo_almoxarifado_origem":2,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"P-300","codigo_almoxarifado_destino":2,"id_endereco_destino":" ",)"
              R"("quantidade":2,"peso":11}])");

    // The deboning of product 1 (made of product 2) took product 2 out of stock by a reclassification.
    Db().Execute("INSERT INTO DURNA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, PESO) VALUES "
                 "(43, 41, 30.2)");
    Db().Execute(
        "INSERT INTO DURNA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, CLASSIFICACAO) VALUES (8, 'R')");
    // This movement joins the pieces of the second document: product 2 is the origin, 40 is the
    // planning table, 43 is the weighing that gives 30.2, and type 8 has classification 'R'.
    Db().Execute(
        "INSERT INTO DURNA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE_ENTRADA, SEQUENCIAL_PRODUTO, "
        "DOCUMENTO, OPERACAO, QUANTIDADE, QUANTIDADE2, ID_PESAGEM_DESOSSA, CODIGO_TIPO_MOVIMENTACAO) "
        "VALUES (44, 2, 40, 'S', 1, 1, 43, 8)");
    EXPECT_EQ(Posta("40", "I", "EP"), "OK");
    // The receiver keeps the earlier request, so the new document is the second one, at index 1.
    ASSERT_EQ(receptor->Requests().size(), 2u);
    doc = JsonOrdenado::parse(receptor->Requests()[1].body);
    EXPECT_EQ(doc["dados"]["documento"], "EP40");
    // The direction is now from product 2 to product 1, and the origin goes out by material code,
    // "200", while the destination goes out by product code.
    EXPECT_EQ(doc["dados"]["itens"].dump(),
              R"([{"codigo_produto_origem":"200","codigo_almoxarifado_origem":6,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"P-100","codigo_almoxarifado_destino":6,"id_endereco_destino":" ",)"
              R"("quantidade":1,"peso":30.2}])");
}

TEST_F(ReclassificacaoTest, NothingToSendAndMissingItems) {
    EXPECT_EQ(Posta("500", "I", "NF"), "OK"); // no such note
    NotaComRecepcao();
    // Product 1 has material 100, the very material on the note, so all three reception lines drop
    // out.
    Db().Execute("UPDATE DURNA_VEN.ITEM_RECEPCAO_PRODUTO SET SEQUENCIAL_PRODUTO = 1");
    // The note qualifies, but every item is its own origin.
    EXPECT_EQ(Posta("500", "I", "NF"), "Não foi encontrado o item para a Reclassificacao informada: 500");
    // The id goes into the document as a bare number, and this text would close the object early.
    // The refusal comes back as the result, not as an exception.
    EXPECT_EQ(Posta("1,5}", "I", "NF"), "O id de integração deve ser um número inteiro: 1,5}");
    EXPECT_TRUE(receptor->Requests().empty());
    // Without the resource nothing is read or sent.
    Db().Execute("DELETE FROM DURNA_MAT.INTEGRACAO_RECURSO");
    // The note and its unusable items are still there, so "OK" instead of the missing-item text
    // shows that the resource is looked up first.
    EXPECT_EQ(Posta("500", "I", "NF"), "OK");
    // This covers all four calls above: neither an empty result nor a refusal before sending
    // writes a log row.
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ReclassificacaoTest, TheManagersReachTheWebhookThroughTheContract) {
    NotaComRecepcao();
    // The object comes from the factory here and not from the concrete class, and the call must
    // still reach the same receiver.
    EXPECT_EQ(CriaReclassificacao()->Post_Reclassificacao("500", "I", "NF", "N"), "OK");
    EXPECT_EQ(receptor->Requests().size(), 1u);
}

TEST_F(ReclassificacaoTest, TheReceiversRefusalIsTheResult) {
    NotaComRecepcao();
    // The answer must be set before the call, since the request is made inside Posta.
    receptor->SetResposta(standin::WebhookStandIn::Resposta::Erro);
    EXPECT_EQ(Posta("500", "U", "NF"), "Documento recusado");
    // A refused document leaves two log rows, where the accepted one in the first test leaves one.
    EXPECT_EQ(Logs().size(), 2u);
}

} // namespace
