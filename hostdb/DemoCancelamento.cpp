#include "hostdb/DemoCancelamento.h"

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

void FillDemoMaster(Connection& conn) {
    ProdutoDemoCancelamento(conn);
    conn.Execute("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO)"
                 " VALUES (80001, 1, TO_DATE('12/03/2026', 'DD/MM/YYYY'))");
    conn.Execute("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO,"
                 " SEQUENCIAL_ROMANEIO, DATA_EMISSAO) VALUES (:P, :P, 1, 'A', 80001,"
                 " TO_DATE('11/03/2026', 'DD/MM/YYYY'))",
                 {{"P", kPedidoMasterDemo}});
    conn.Execute(
        "INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " QUANTIDADE, MODO_EMBARQUE, EXPEDIDO) VALUES (DURNA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PR, 2, 'L', 0)",
        {{"P", kPedidoMasterDemo}, {"PR", kProdutoCancelamentoDemo}});
}

} // namespace hostdb
