#include "hostdb/DemoTributos.h"

#include "hostdb/DemoNotaDetalhe.h"

namespace hostdb {

using db::driver::Connection;

namespace {

long long Nota(Connection& conn, const char* descricao) {
    for (const DemoNotaVitrine& v : DemoNotasVitrine(conn))
        if (v.descricao == descricao)
            return v.sequencial;
    return 0;
}

} // namespace

void FillDemoTributos(Connection& conn) {
    conn.ExecuteScript(
        "UPDATE DURNA_FIS.TIPO_IMPOSTO SET DESCRICAO = NOME_IMPOSTO, TIPO_ALIQUOTA_IMP_RETENCAO = 'V';\n"
        "UPDATE DURNA_FIS.TIPO_IMPOSTO SET INCLUIR_DIRF = 1 WHERE CODIGO_TIPO_IMPOSTO = 12;\n"
        "UPDATE DURNA_FIS.TIPO_IMPOSTO SET TIPO_ALIQUOTA_IMP_RETENCAO = 'F', ALIQUOTA_FIXA_IMP_RETENCAO = 11"
        " WHERE CODIGO_TIPO_IMPOSTO = 13;\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, DESCRICAO, RETENCAO_FONTE,"
        " TIPO_ALIQUOTA_IMP_RETENCAO, PERMITIR_TODAS_CATEGORIAS) VALUES (14, 'FUNRURAL', 'FUNRURAL', 1, 'V',"
        " 0);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, DESCRICAO, RETENCAO_FONTE,"
        " ENTRADA) VALUES (15, 'ISS SAIDA', 'ISS de saída', 0, 0);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA VALUES (14, 2);\n"
        "INSERT INTO DURNA_FIS.TIPO_RETENCAO_IRRF VALUES (1, 1708, 'Serviços profissionais');\n"
        "INSERT INTO DURNA_FIS.TIPO_RETENCAO_IRRF VALUES (2, 8045, 'Comissões e corretagens');\n"
        "INSERT INTO DURNA_FIS.TIPO_RETENCAO_IRRF VALUES (3, 5952, 'Contribuições sociais retidas');\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO_RET_PERMITIDO VALUES (12, 1);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO_RET_PERMITIDO VALUES (12, 2);\n");
    // Purchases post to a debit account, so their notes list other taxes.
    conn.Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTA_DEBITO = 1 WHERE "
                 "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // Brazil takes every type but the exit ISS; Paraguay its IVA and the income withholding.
    conn.Execute("INSERT INTO DURNA_FIS.PAIS_TIPO_IMPOSTO SELECT P.ID_PAIS, T.CODIGO_TIPO_IMPOSTO"
                 "  FROM DURNA_FIS.PAIS P, DURNA_FIS.TIPO_IMPOSTO T"
                 " WHERE (P.SIGLA = 'BR' AND T.CODIGO_TIPO_IMPOSTO <> 15)"
                 "    OR (P.SIGLA = 'PY' AND T.CODIGO_TIPO_IMPOSTO IN (1, 12))");
    // The showcase's withholdings carry a code; the freight note has its ISS row.
    conn.Execute("UPDATE DURNA_MAT.TRIBUTACAO_ENTRADA SET ID_TIPO_RETENCAO_IRRF = 1, DESTACADO = 1"
                 " WHERE CODIGO_TIPO_IMPOSTO = 12");
    if (const long long frete = Nota(conn, "frete"))
        conn.Execute("INSERT INTO DURNA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA,"
                     " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
                     " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES"
                     " (DURNA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :SEQ, 11, 1, 1353, 850, 5, 42.5)",
                     {{"SEQ", frete}});
    if (const long long manual = Nota(conn, "origem A"))
        conn.Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQ",
                     {{"SEQ", manual}});
    conn.Execute(
        "INSERT INTO DURNA_FIS.CONTROLE_TIMBRADO SELECT ROWNUM_ID, NUMERO, VALIDADE, CODIGO_FORNECEDOR"
        "  FROM (SELECT 100 + F.CODIGO_FORNECEDOR ROWNUM_ID, '1234567' || F.CODIGO_FORNECEDOR NUMERO,"
        "               TO_DATE('31/12/2026', 'DD/MM/YYYY') VALIDADE, F.CODIGO_FORNECEDOR"
        "          FROM DURNA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR <= 3)");
}

} // namespace hostdb
