#include "hostdb/DemoCustoNota.h"

#include "hostdb/DemoNotaDetalhe.h"

namespace hostdb {

using db::driver::Connection;

void FillDemoCustoNota(Connection& conn) {
    conn.ExecuteScript(
        "INSERT INTO DURNA_GER.GRUPO_EMPENHO VALUES (1, 'Despesas operacionais', 'D');\n"
        "INSERT INTO DURNA_GER.GRUPO_EMPENHO VALUES (2, 'Despesas não operacionais', 'I');\n"
        "INSERT INTO DURNA_GER.GRUPO_EMPENHO VALUES (3, 'Receitas', 'R');\n"
        "UPDATE DURNA_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 1;\n"
        // A commitment with cost centre and no tied object, one of revenue and one the user may not use.
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES ('3.1.03',"
        " 'Serviços de terceiros', 2);\n"
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES ('4.1.01',"
        " 'Venda de sucata', 3);\n"
        "INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (3, 'Diretoria', 1);\n"
        "INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (4, 'Obra encerrada', 0);\n"
        "UPDATE DURNA_FIS.CONTA_CONTABIL SET CLASSIFICACAO = CONTA;\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR, CLASSIFICACAO) VALUES (4, 1, '3.1.03', 'Serviços de"
        " terceiros', 1, 1, '3.1.03');\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR, CLASSIFICACAO) VALUES (5, 1, '4.1.01', 'Venda de"
        " sucata', 0, NULL, '4.1.01');\n"
        "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (1, '3.1.01', 1, 1, 2);\n"
        "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (2, '3.1.02', 1, 1, 3);\n"
        "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (3, '3.1.02', 1, 2, 3);\n"
        "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (4, '3.1.03', 1, 3, 4);\n"
        "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (5, '4.1.01', 1, 1, 5);\n"
        "INSERT INTO DURNA_GER.TABELA_RATEIO VALUES (1, 'Rateio de manutenção');\n"
        "INSERT INTO DURNA_GER.TABELA_RATEIO_ITEM VALUES (1, 1, '3.1.01', 1, 60);\n"
        "INSERT INTO DURNA_GER.TABELA_RATEIO_ITEM VALUES (2, 1, '3.1.02', 2, 40);\n"
        // The first two employees may change distributions; every one may use the first three objects
        // but the last, who may use only the first.
        "UPDATE DURNA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = CASE WHEN ID_FUNCIONARIO <= 2 THEN 1"
        " ELSE 0 END;\n"
        "INSERT INTO DURNA_GER.OBJETO_CUSTO_FUNCIONARIO SELECT ID_FUNCIONARIO, CODIGO_OBJETO_CUSTO"
        " FROM DURNA_RH.FUNCIONARIO, DURNA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO <= 3;\n");
    // The manual notes are distributed in full, so that they close; the first one over two rows.
    for (const DemoNotaVitrine& v : DemoNotasVitrine(conn)) {
        const bool primeira = v.descricao == "origem M";
        conn.Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
            " SELECT DURNA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, SEQUENCIAL_NOTA_ENTRADA, '3.1.02', 2, 3,"
            " VALOR_TOTAL - :P, 'M' FROM DURNA_MAT.NOTA_ENTRADA"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'M'",
            {{"N", v.sequencial}, {"P", primeira ? 750 : 0}});
        if (primeira)
            conn.Execute(
                "INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO,"
                " SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL,"
                " VALOR, ORIGEM) VALUES (DURNA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, :N, '3.1.01', 1, 2,"
                " 750, 'M')",
                {{"N", v.sequencial}});
    }
}

} // namespace hostdb
