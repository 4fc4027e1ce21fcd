#include "hostdb/DemoCustoItem.h"

#include "hostdb/DemoNotaDetalhe.h"

namespace hostdb {

using db::driver::Connection;

void FillDemoCustoItem(Connection& conn) {
    conn.ExecuteScript(
        // Diesel belongs to the fleet's fuel group and family.
        "INSERT INTO DURNA_FRO.PARAMETRO_EMPRESA VALUES (1, 5, 50);\n"
        "UPDATE DURNA_MAT.MATERIAL SET CODIGO_GRUPO = 5, CODIGO_FAMILIA = 50 WHERE CODIGO_MATERIAL = 101;\n"
        "UPDATE DURNA_MAT.MATERIAL SET CODIGO_GRUPO = 6, CODIGO_FAMILIA = 60 WHERE CODIGO_MATERIAL = 102;\n"
        "UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1;\n"
        "INSERT INTO DURNA_FIS.BEM VALUES (1, 10, 'Caminhão Volvo FH 540', 1, 1);\n"
        "INSERT INTO DURNA_FIS.BEM VALUES (2, 11, 'Caminhão Scania baixado', 1, 1);\n"
        "INSERT INTO DURNA_FIS.BEM VALUES (3, 20, 'Caldeira de vapor', 1, 2);\n"
        "INSERT INTO DURNA_FIS.BEM VALUES (4, 30, 'Trator de outra empresa', 9, 1);\n"
        "INSERT INTO DURNA_FRO.EQUIPAMENTO (ID_EQUIPAMENTO, ID_BEM, PLACA, ATIVO_INATIVO) VALUES (1, 1, "
        "'ABC1D23', 'A');\n"
        "INSERT INTO DURNA_FRO.EQUIPAMENTO (ID_EQUIPAMENTO, ID_BEM, PLACA, ATIVO_INATIVO) VALUES (2, 2, "
        "'XYZ9K87', 'I');\n"
        "INSERT INTO DURNA_FRO.EQUIPAMENTO (ID_EQUIPAMENTO, ID_BEM, PLACA, ATIVO_INATIVO) VALUES (3, 4, "
        "'TRA0A00', 'A');\n"
        "INSERT INTO DURNA_MAN.OBJETO_INDUSTRIA VALUES (1, 3);\n"
        // An expense commitment whose account has no cost centre.
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES ('3.1.05',"
        " 'Tarifas bancárias', 1);\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR, CLASSIFICACAO) VALUES (16, 1, '3.1.05', 'Tarifas"
        " bancárias', 0, 1, '3.1.05');\n"
        "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (16, '3.1.05', 1, 3, 16);\n"
        // The supplier of the manual note is also a client, to whom material 102 went for storage.
        "INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE, ATIVO)"
        " SELECT 21, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE, 1 FROM DURNA_MAT.FORNECEDOR"
        " WHERE CODIGO_FORNECEDOR = 1;\n"
        "INSERT INTO DURNA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, REMESSA_ARMAZENAGEM)"
        " VALUES (90, 'Remessa para armazenagem', 1);\n"
        "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
        " CODIGO_MATERIAL, UNIDADE_MEDIDA) VALUES (92, '102', 'FILME PLÁSTICO 50CM', 102, 'RL');\n"
        "INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_NOTA_SAIDA,"
        " SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA) VALUES (70001, 1,"
        " DATE '2026-02-27', 70001, 'I', 21, 90, DATE '2026-02-27');\n"
        "INSERT INTO DURNA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 70001, 92, 40);\n");
    // The second item of the manual note is a direct application allocated in full.
    for (const DemoNotaVitrine& v : DemoNotasVitrine(conn)) {
        if (v.descricao != "origem M")
            continue;
        conn.Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = 1"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = 102",
                     {{"N", v.sequencial}});
        conn.Execute(
            "INSERT INTO DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
            " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
            " CODIGO_OBJETO_CUSTO, VALOR)"
            " SELECT 90, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, '3.1.03', 3, VALOR_TOTAL"
            " FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = 102",
            {{"N", v.sequencial}});
    }
}

} // namespace hostdb
