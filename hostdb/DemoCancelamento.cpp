#include "hostdb/DemoCancelamento.h"

#include "hostdb/DemoSequencias.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

int64_t ProximoDemoCancelamento(Connection& conn, const std::string& sql) {
    return detail::FirstValue(conn, sql).AsInteger(0) + 1;
}

// The boxed product, with the same number at home and at the master.
void ProdutoDemoCancelamento(Connection& conn) {
    conn.Execute("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
                 " UNIDADE_MEDIDA) VALUES (:P, :P, 'Corte bovino resfriado (caixa)', 'KG')",
                 {{"P", kProdutoCancelamentoDemo}});
}

} // namespace

void FillDemoCancelamento(Connection& conn) {
    const int64_t romaneio =
        ProximoDemoCancelamento(conn, "SELECT NVL(MAX(SEQUENCIAL_ROMANEIO), 0) FROM DURNA_VEN.ROMANEIO");
    const int64_t pedido =
        ProximoDemoCancelamento(conn, "SELECT NVL(MAX(SEQUENCIAL_PEDIDO), 0) FROM DURNA_VEN.PEDIDO");
    const int64_t saida =
        ProximoDemoCancelamento(conn, "SELECT NVL(MAX(NOTA_SAIDA), 0) FROM DURNA_MAT.NOTA_SAIDA");
    const int64_t produto = kProdutoCancelamentoDemo;
    const Variant destinatario = detail::FirstValue(conn, "SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE");
    const Variant nfe = detail::FirstValue(conn, "SELECT DURNA_NFE.SQ_NOTA_FISCAL.NEXTVAL FROM DUAL");

    ProdutoDemoCancelamento(conn);
    // The shipped order's load list and the destination order's, neither shipped.
    for (int i = 0; i < 2; ++i)
        conn.Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO)"
                     " VALUES (:R, 1, TO_DATE('12/03/2026', 'DD/MM/YYYY'))",
                     {{"R", romaneio + i}});
    for (int i = 0; i < 2; ++i) {
        conn.Execute(
            "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
            " SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE, DATA_FATURAMENTO)"
            " VALUES (:P, :P, 1, :S, :R, TO_DATE('11/03/2026', 'DD/MM/YYYY'), :C, :F)",
            {{"P", pedido + i},
             {"S", i == 0 ? "F" : "A"},
             {"R", romaneio + i},
             {"C", destinatario},
             {"F", i == 0 ? Variant::DateTime(rtl::EncodeDate(2026, 3, 12)) : Variant()}});
        conn.Execute("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                     " SEQUENCIAL_PRODUTO, QUANTIDADE, MODO_EMBARQUE, EXPEDIDO)"
                     " VALUES (DURNA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 2, 'L', :E)",
                     {{"P", pedido + i}, {"PR", produto}, {"E", i == 0 ? 1 : 0}});
    }
    const Variant item = detail::FirstValue(
        conn, "SELECT SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
    for (int caixa = 1; caixa <= 2; ++caixa)
        conn.Execute(
            "INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO,"
            " NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, LIBERADO, USUARIO_CRIACAO)"
            " VALUES (DURNA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :I, :PESO, :CX,"
            " TO_DATE('09/03/2026', 'DD/MM/YYYY'), :PR, 1, 1, 'NOTAS')",
            {{"I", item},
             {"PESO", 18.5 + caixa},
             {"CX", "9001000" + std::to_string(caixa)},
             {"PR", produto}});

    conn.Execute(
        "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, ESPECIE, MODELO,"
        " SITUACAO, EMITENTE, FORMA_EMISSAO, CHAVE_ACESSO, NUMERO_PROTOCOLO, DATA_EMISSAO,"
        " DATA_AUTORIZACAO, TIPO_DOCUMENTO, ID_ENTIDADE_DEST, VALOR_NOTA, USUARIO_CRIACAO)"
        " VALUES (:ID, 1, :N, '1', 'NFE', '55', 'A', 0, 1, :K, '135260000090011',"
        " TO_DATE('12/03/2026', 'DD/MM/YYYY'), TO_DATE('12/03/2026 09:30', 'DD/MM/YYYY HH24:MI'), 1, :D,"
        " 2380.4, 'NOTAS')",
        {{"ID", nfe},
         {"N", kNumeroNotaCancelamentoDemo},
         {"K", kChaveNotaCancelamentoDemo},
         {"D", destinatario}});
    conn.Execute(
        "INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_NOTA_SAIDA,"
        " ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, DATA_MOVIMENTO)"
        " VALUES (:N, 1, TO_DATE('12/03/2026', 'DD/MM/YYYY'), :N, :ID, :P,"
        " TO_DATE('12/03/2026', 'DD/MM/YYYY'))",
        {{"N", saida}, {"ID", nfe}, {"P", pedido}});
}

void FillDemoExpedicao(Connection& conn) {
    const Variant cliente = detail::FirstValue(conn, "SELECT MIN(CODIGO_CLIENTE) FROM DURNA_FIN.CLIENTE");
    conn.Execute(
        "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
        " DATA_EMISSAO, CODIGO_CLIENTE) VALUES (:P, :P, 1, 'A', TO_DATE('13/03/2026', 'DD/MM/YYYY'), :C)",
        {{"P", kPedidoExpedidoDemo}, {"C", cliente}});
    conn.Execute(
        "INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDA, PESO_EXPEDIDO, MODO_EMBARQUE, EXPEDIDO)"
        " VALUES (DURNA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 2, 2, 41, 'L', 1)",
        {{"P", kPedidoExpedidoDemo}, {"PR", kProdutoCancelamentoDemo}});
    const Variant item = detail::FirstValue(
        conn, "SELECT SEQUENCIAL_ITEM_PEDIDO FROM DURNA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", kPedidoExpedidoDemo}});
    for (int caixa = 1; caixa <= 2; ++caixa) {
        const std::string numero = "9002000" + std::to_string(caixa);
        conn.Execute(
            "INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO,"
            " NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, LIBERADO, USUARIO_CRIACAO)"
            " VALUES (DURNA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :I, :PESO, :CX,"
            " TO_DATE('10/03/2026', 'DD/MM/YYYY'), :PR, 1, 1, 'NOTAS')",
            {{"I", item}, {"PESO", 20.0 + caixa}, {"CX", numero}, {"PR", kProdutoCancelamentoDemo}});
        // The production entry lot that gives the box its inspection number.
        conn.Execute(
            "INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, NUMERO_SIF)"
            " VALUES ((SELECT NVL(MAX(ID_LOTE_ENTRADA), 0) + 1 FROM DURNA_PCP.LOTE_ENTRADA), :CX, 1234)",
            {{"CX", numero}});
    }
}

void FillDemoMaster(Connection& conn) {
    ProdutoDemoCancelamento(conn);
    conn.Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, ATIVO)"
                 " VALUES (:C, 'Distribuidora Matriz Ltda', 'J', 1)",
                 {{"C", kPedidoMasterDemo}});
    conn.Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO)"
                 " VALUES (80001, 1, TO_DATE('12/03/2026', 'DD/MM/YYYY'))");
    conn.Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
                 " SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE) VALUES (:P, :P, 1, 'A', 80001,"
                 " TO_DATE('11/03/2026', 'DD/MM/YYYY'), :P)",
                 {{"P", kPedidoMasterDemo}});
    conn.Execute(
        "INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " QUANTIDADE, MODO_EMBARQUE, EXPEDIDO) VALUES (DURNA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 2, 'L', 0)",
        {{"P", kPedidoMasterDemo}, {"PR", kProdutoCancelamentoDemo}});
    AvancaSequencias(conn);
}

} // namespace hostdb
