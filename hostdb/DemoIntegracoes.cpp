#include "hostdb/DemoIntegracoes.h"

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

int64_t ApiDemoIntegracoes(Connection& conn, const char* nome, const char* url, const char* usuario,
                           const char* senha) {
    const int64_t id =
        detail::FirstValue(conn, "SELECT DURNA_MAT.SQ_INTEGRACAO_API.NEXTVAL FROM DUAL").AsInteger(0);
    conn.Execute("INSERT INTO DURNA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, ATIVO, USUARIO, SENHA)"
                 " VALUES (:I, :N, :U, 1, :US, :S)",
                 {{"I", id}, {"N", nome}, {"U", url}, {"US", usuario}, {"S", senha}});
    return id;
}

void RecursoDemoIntegracoes(Connection& conn, int64_t api, const char* nome, const char* caminho) {
    conn.Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
        " NOME_RECURSO, STORED_PROCEDURE) VALUES (DURNA_MAT.SQ_INTEGRACAO_RECURSO.NEXTVAL, :A, :N, :C)",
        {{"A", api}, {"N", nome}, {"C", caminho}});
}

} // namespace

void FillDemoIntegracoes(Connection& conn) {
    const int64_t webhooks =
        ApiDemoIntegracoes(conn, "MorvelinWebhooks", "http://127.0.0.1:8090/", "erp-demo", "demo-webhook");
    RecursoDemoIntegracoes(conn, webhooks, "Reclassificacao", "webhooks/reclassificacao");
    const int64_t checkout = ApiDemoIntegracoes(conn, "Checkout Cartao Demo", "http://127.0.0.1:8091/",
                                                "demo-cliente", "demo-segredo");
    RecursoDemoIntegracoes(conn, checkout, "Token", "api/public/v2/token");
    for (const char* r : {"CriarLinkPagamento", "AtualizarLinkPagamento", "ConsultarLinkPagamento",
                          "ExcluirLinkPagamento", "ConsultarPagamentoIDLink"})
        RecursoDemoIntegracoes(conn, checkout, r, "api/public/v1/products");
    for (const char* r : {"ConsultarPagamentoCheckoutOrderNumber", "CapturarTransacao", "CancelarTransacao"})
        RecursoDemoIntegracoes(conn, checkout, r, "api/public/v2/orders");

    // The note's material 102 is the parent product 92, made of product 1: receiving product 1 with the
    // note reclassifies it.
    const auto nota =
        detail::FirstRow(conn,
                         "SELECT NE.NOTA_ENTRADA, NE.SERIE, F.ID_ENTIDADE FROM DURNA_MAT.NOTA_ENTRADA NE"
                         " JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"
                         " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :S",
                         {{"S", kNotaReclassificacaoDemo}});
    if (nota) {
        conn.Execute(
            "INSERT INTO DURNA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
            " VALUES (92, 1, 1)");
        conn.Execute(
            "INSERT INTO DURNA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO,"
            " DATA_RECEPCAO, NUMERO_NOTA, SERIE_NOTA, ID_ENTIDADE)"
            " VALUES (1, 1, 'N', TO_DATE('10/03/2026', 'DD/MM/YYYY'), :N, :S, :E)",
            {{"N", (*nota)[0]}, {"S", (*nota)[1]}, {"E", (*nota)[2]}});
        for (int i = 1; i <= 2; ++i)
            conn.Execute("INSERT INTO DURNA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO,"
                         " ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO)"
                         " VALUES (:I, 1, 1, 1, :P, 1)",
                         {{"I", i}, {"P", i == 1 ? 18.4 : 21.35}});
    }

    conn.Execute(
        "INSERT INTO DURNA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API,"
        " ID_INTEGRACAO_API) VALUES (:E, 'Cartão de crédito (checkout)', 'CT', 1, :A)",
        {{"E", kEspecieCartaoDemo}, {"A", checkout}});
    conn.Execute(
        "UPDATE DURNA_VEN.PRODUTO SET DESCRICAO = 'Picanha bovina resfriada' WHERE SEQUENCIAL_PRODUTO = 92");
    conn.Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
                 " DATA_EMISSAO, ID_ESPECIE_COBRANCA, DATA_ENTREGA)"
                 " VALUES (:P, :P, 1, 'A', TO_DATE('16/03/2026', 'DD/MM/YYYY'), :E, TO_DATE('20/03/2026', "
                 "'DD/MM/YYYY'))",
                 {{"P", kPedidoCartaoDemo}, {"E", kEspecieCartaoDemo}});
    conn.Execute(
        "INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " QUANTIDADE, VALOR_UNITARIO) SELECT NVL(MAX(SEQUENCIAL_ITEM_PEDIDO), 0) + 1, :P, 92, 2, 617.25"
        " FROM DURNA_VEN.ITEM_PEDIDO",
        {{"P", kPedidoCartaoDemo}});
}

} // namespace hostdb
