#include "hostdb/DemoItemTributos.h"

namespace hostdb {

void FillDemoItemTributos(db::driver::Connection& conn) {
    conn.ExecuteScript(
        // CFOPs by place: inside the state, outside it and import.
        "UPDATE DURNA_MAT.NATUREZA_OPERACAO SET TIPO_NATUREZA = 'DE', OPERACAO_ST_DIEF = 1,"
        " OPERACAO_ST_DIEF_SEM = 3 WHERE CODIGO_NATUREZA_OPERACAO BETWEEN 1000 AND 1999;\n"
        "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO,"
        " OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (2102, 'Compra para comercialização de fora do "
        "estado',"
        " 'FE', 'E', 1, 2);\n"
        "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO)"
        " VALUES (3102, 'Compra para comercialização do exterior', 'EI', 'E');\n"
        "INSERT INTO DURNA_FIS.TIPO_CREDITO_PIS_COFINS VALUES (2, 'Importação');\n"
        "INSERT INTO DURNA_FIS.BASE_CREDITO_PIS_COFINS VALUES (2, 'Aquisição de bens utilizados como "
        "insumo');\n"
        "INSERT INTO DURNA_FIS.TIPO_CREDITO_CFOP VALUES (2102, 1);\n"
        "INSERT INTO DURNA_FIS.TIPO_CREDITO_CFOP VALUES (2102, 2);\n"
        "INSERT INTO DURNA_FIS.BASE_CREDITO_CFOP VALUES (2102, 2);\n"
        "INSERT INTO DURNA_FIS.TIPO_CREDITO_CFOP VALUES (3102, 2);\n"
        "INSERT INTO DURNA_FIS.BASE_CREDITO_CFOP VALUES (3102, 2);\n"
        // DIEF ST operations: with an ST value 1; without, 3 to 5 inside and 2 to 5 outside the state.
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (1, 'Entrada com ICMS ST', 'DE', 1);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (1, 'Entrada com ICMS ST', 'FE', 1);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (2, 'Antecipação tributária', 'FE', 0);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (3, 'Entrada sem retenção', 'DE', 0);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (3, 'Entrada sem retenção', 'FE', 0);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (4, 'Entrada isenta', 'DE', 0);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (4, 'Entrada isenta', 'FE', 0);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (5, 'Outras entradas', 'DE', 0);\n"
        "INSERT INTO DURNA_FIS.OPERACAO_ST_DIEF VALUES (5, 'Outras entradas', 'FE', 0);\n"
        // ICMS situations with a base reduction and the "090" of transfer and special-regime notes.
        "UPDATE DURNA_FIS.SITUACAO_TRIBUTARIA SET CODIGO_TIPO_REDUCAO = 0 WHERE CODIGO_TIPO_REDUCAO IS "
        "NULL;\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('020',"
        " 'Com redução de base de cálculo', 0, 0, 1, 1);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('090', 'Outras', 0, 0,"
        " 2, 0);\n"
        // A relief benefit of company 1 on exempt items, with its adjustment code.
        "INSERT INTO DURNA_FIS.EMPRESA_BENEFICIO_ICMS VALUES (1, '040', 'SP000001');\n"
        "INSERT INTO DURNA_FIS.EMPRESA_BENEFICIO_ICMS VALUES (1, '020', 'SP000002');\n"
        "INSERT INTO DURNA_MAT.CATEGORIA_AJUSTES_EFD SELECT SEQUENCIAL_CATEGORIA_ENTRADA, 'SP', 'ID',"
        " 'SP10090001', NULL FROM DURNA_MAT.CATEGORIA_NOTA_ENTRADA;\n"
        // PIS and COFINS observations of the purchase for resale.
        "INSERT INTO DURNA_MAT.OBSERVACAO_IMPOSTO VALUES (1102, 3, NULL, 'Crédito de PIS na revenda');\n"
        "INSERT INTO DURNA_MAT.OBSERVACAO_IMPOSTO VALUES (1102, 4, 1, 'Crédito de COFINS na revenda');\n"
        "UPDATE DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET INCIDE_CUSTO_MEDIO = 1"
        " WHERE CODIGO_SITUACAO_PIS_COFINS = '50';\n"
        "UPDATE DURNA_FIS.EMPRESA SET ALIQ_PIS_NAO_CUMULATIVO = 1.65, ALIQ_PIS_CUMULATIVO = 0.65,"
        " ALIQ_COFINS_NAO_CUMULATIVO = 7.6, ALIQ_COFINS_CUMULATIVO = 3;\n"
        "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL_PC SELECT ID_CLASSIFICACAO_FISCAL, 1102, '50', 2.1, 9.65,"
        " NULL, NULL FROM DURNA_FIS.CLASSIFICACAO_FISCAL;\n"
        "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA SELECT ID_CLASSIFICACAO_FISCAL, 1102, '50', "
        "0.5,"
        " 2.5, NULL, NULL FROM DURNA_FIS.CLASSIFICACAO_FISCAL;\n"
        // The IBS/CBS classes by their situation.
        "UPDATE DURNA_FIS.CCLASSTRIB SET CCLASS_TRIB = CCLASSTRIB, NOME_CCLASS_TRIB = SUBSTR(DESCRICAO, 1, "
        "200),"
        " CODIGO_SIT_TRIBUTARIA_IBSCBS = TO_NUMBER(SUBSTR(CCLASSTRIB, 1, 3));\n");
    // The items' tax columns as the form keeps them: ST without credit, IPI and deferral values, DIFAL.
    conn.Execute(
        "UPDATE DURNA_MAT.ITEM_ENTRADA SET BASE_CALCULO_ICMS_ST = NVL(BASE_CALCULO_ICMS_ST, 0),"
        " ALIQUOTA_ICMS_ST = NVL(ALIQUOTA_ICMS_ST, 0), ALIQUOTA_REDUCAO_ICMS_ST = "
        "NVL(ALIQUOTA_REDUCAO_ICMS_ST, 0),"
        " ANULACAO_PROPORCIONAL = NVL(ANULACAO_PROPORCIONAL, 0), VALOR_IPI_NFE = NVL(VALOR_IPI_NFE, 0),"
        " ICMS_DIFERIDO = NVL(ICMS_DIFERIDO, 0), BASE_DIFERENCIAL_ALIQUOTA = NVL(BASE_DIFERENCIAL_ALIQUOTA, "
        "0),"
        " FORMA_CALCULO_DIFAL = NVL(FORMA_CALCULO_DIFAL, 'U')");
    // One supply item per ICMS tax type (taxed, exempt, deferred, with reduction); the first keeps its
    // situation. The last item's stored IBS/CBS rates differ from any parametrisation.
    conn.Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA ="
                 "       CASE MOD(SEQUENCIAL_ITEM_ENTRADA, 4) WHEN 1 THEN '040' WHEN 2 THEN '051'"
                 "            WHEN 3 THEN '020' ELSE CODIGO_SITUACAO_TRIBUTARIA END"
                 " WHERE CODIGO_SITUACAO_TRIBUTARIA = '000'"
                 "   AND SEQUENCIAL_ITEM_ENTRADA > (SELECT MIN(I.SEQUENCIAL_ITEM_ENTRADA)"
                 "                                    FROM DURNA_MAT.ITEM_ENTRADA I"
                 "                                   WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                 "ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)");
    conn.Execute(
        "UPDATE DURNA_MAT.ITEM_ENTRADA SET ALIQUOTA_IBS_UF = 0.123, ALIQUOTA_CBS = 0.987"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA)");
}

} // namespace hostdb
