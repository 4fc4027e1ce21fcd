/*
 * Composes two SQL texts over one shared inner query that yields a row per order item. Produtos
 * groups those rows by product and Linhas by product line, so a change to the inner columns or
 * filters reaches both. Nothing runs here and nothing is bound: the caller executes the text after
 * the manifest numbers are in DURNA.CLAUSULA_IN. For items not yet shipped, the restricted units
 * come from EMBARQUE_PEDIDOS_RESTRICAO_TMP, which must be filled beforehand too.
 */
#include "edoc/aux/RelatorioResumoExpedicaoSQL.h"

namespace RelatorioResumoExpedicaoSQL {

namespace {

// The blocked inspection codes of the client's line, "0" when none.
const char* const kResumoExpSifBloqueado =
    "NVL(SUBSTR(DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(P.CODIGO_CLIENTE, PR.CODIGO_LINHA), 1, 250), '0')";

// A box breaks the client's restriction when it is older than the line allows at its exit, or carries an
// inspection code the client refuses.
std::string ResumoExpCondicaoRestricao() {
    // The text relies on the aliases P, PR, LC, LE and IL, so it fits only where all five are in
    // scope. A limit of 0, or no LINHA_CLIENTE row, turns the age test off. With a limit of 30 and
    // an exit on 31 March, a box made on 28 February breaks the rule and one made on 1 March does
    // not; a box without a movement date is measured against today. The added commas make codes
    // match whole: in ',12,345,' the code 34 is not found.
    return std::string("((NVL(LC.LIMITE_DATA_PRODUCAO, 0) > 0 AND LE.DATA_PRODUCAO <\n"
                       "           NVL(IL.DATA_MOVIMENTACAO, TRUNC(SYSDATE)) - LC.LIMITE_DATA_PRODUCAO)\n"
                       "      OR (") +
           kResumoExpSifBloqueado + " <> '0' AND INSTR(',' || " + kResumoExpSifBloqueado +
           " || ',', ',' || LE.CODIGO_SIF || ',') > 0))";
}

// One row per order item of the selected manifests, of one product kind.
std::string ResumoExpItens(bool pecas) {
    // Shipped items use what was really shipped; others estimate units. An order by weight ('P')
    // divides the ordered weight by the net weight, 100 / 12.5 = 8 units, and a net weight of 0
    // gives 0 instead of a division error. Restricted boxes are counted from the lots once
    // shipped, and from the temporary table before. Orders with a sales team are seen only by
    // database users of that team; orders without one by everybody. The NVL on ESPECIE_VOLUME puts
    // products with no kind among the boxes; a bare comparison with null would drop them from both
    // reports.
    return std::string(
               "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, L.CODIGO_LINHA, L.DESCRICAO "
               "DESCRICAO_LINHA,\n"
               "       PR.TIPO_UNIDADE_MEDIDA, NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO, I.QUANTIDADE "
               "QUANTIDADE_PEDIDA,\n"
               "       I.MODO_EMBARQUE, NVL(I.QUANTIDADE_PESO, 0) PESO_PESADO,\n"
               "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN NVL(I.QUANTIDADE_EXPEDIDA, 0)\n"
               "            WHEN PR.TIPO_UNIDADE_MEDIDA = 'P' THEN DECODE(NVL(PR.PESO_LIQUIDO, 0), 0, 0,\n"
               "                 ROUND(I.QUANTIDADE / PR.PESO_LIQUIDO, 2))\n"
               "            ELSE I.QUANTIDADE END QUANTIDADE,\n"
               "       NVL((SELECT SUM(IL.PESO) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL\n"
               "             WHERE IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO), 0) PESO_LOTES,\n"
               "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN\n"
               "         (SELECT COUNT(1) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL\n"
               "            JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = "
               "IL.ID_ITEM_PEDIDO_LOTE\n"
               "           WHERE IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND ") +
           ResumoExpCondicaoRestricao() +
           ")\n"
           "       ELSE (SELECT NVL(SUM(T.QUANTIDADE), 0) FROM DURNA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP T\n"
           "              WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND T.SEQUENCIAL_PRODUTO = "
           "I.SEQUENCIAL_PRODUTO)\n"
           "       END QTDE_UNIDADE_RESTRICAO,\n"
           "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN\n"
           "         (SELECT NVL(SUM(LE.PESO), 0) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL\n"
           "            JOIN DURNA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IL.ID_ITEM_PEDIDO_LOTE\n"
           "           WHERE IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND " +
           ResumoExpCondicaoRestricao() +
           ")\n"
           "       ELSE ROUND((SELECT NVL(SUM(T.QUANTIDADE), 0) FROM "
           "DURNA_VEN.EMBARQUE_PEDIDOS_RESTRICAO_TMP T\n"
           "                    WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
           "                      AND T.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) *\n"
           "                  DECODE(PR.TIPO_UNIDADE_MEDIDA, 'U', NVL(PR.PESO_LIQUIDO, 0), I.QUANTIDADE), "
           "2)\n"
           "       END QTDE_QUILOS_RESTRICAO\n"
           "  FROM DURNA_VEN.ITEM_PEDIDO I\n"
           "  JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
           "  JOIN DURNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  LEFT JOIN DURNA_VEN.LINHA L ON L.CODIGO_LINHA = PR.CODIGO_LINHA\n"
           "  LEFT JOIN DURNA_VEN.LINHA_CLIENTE LC ON LC.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND "
           "LC.CODIGO_LINHA = "
           "PR.CODIGO_LINHA\n"
           " WHERE NVL(P.SITUACAO, 'A') NOT IN ('E', 'C')\n"
           "   AND (P.SEQUENCIAL_EQUIPE_VENDA IS NULL OR P.SEQUENCIAL_EQUIPE_VENDA IN\n"
           "        (SELECT EU.SEQUENCIAL_EQUIPE_VENDA FROM DURNA_VEN.EQUIPE_VENDA_USUARIO EU\n"
           "          WHERE UPPER(EU.USERNAME) = TRIM(USER)))\n"
           "   AND I.ROTULO IS NULL\n"
           "   AND P.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM DURNA.CLAUSULA_IN CI WHERE CI.CHAVE = "
           "0)\n" +
           (pecas ? "   AND PR.ESPECIE_VOLUME = 'PC'\n" : "   AND NVL(PR.ESPECIE_VOLUME, ' ') <> 'PC'\n");
}

} // namespace

// Aggregation has two levels: the inner query sums per product, then SUM() OVER () repeats the
// grand total on each row, so a reader can take the totals from whichever row it is on. With no
// items there are no rows and therefore no totals either.
std::string Produtos(bool pecas) {
    // For products sold by unit, the weight is that of the lots when MODO_EMBARQUE is 'L' and the
    // weighed one otherwise; if that is 0, it falls back to units times net weight, as in 8 * 12.5
    // = 100. For other units the lot weight wins, and without lots the ordered quantity itself is
    // taken as the weight.
    return "SELECT /*PRG #4630*/ T.*,\n"
           "       SUM(T.QUANTIDADE) OVER () QUANTIDADE_ACUMULADA, SUM(T.PESO) OVER () PESO_ACUMULADO,\n"
           "       SUM(T.QTDE_UNIDADE_RESTRICAO) OVER () QTDE_UNIDADE_RESTRICAO_ACUMUL,\n"
           "       SUM(T.QTDE_QUILOS_RESTRICAO) OVER () QTDE_QUILOS_RESTRICAO_ACUMUL\n"
           "  FROM (SELECT X.CODIGO_PRODUTO, X.DESCRICAO_PRODUTO, SUM(X.QUANTIDADE) QUANTIDADE,\n"
           "               SUM(CASE WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
           "                     CASE WHEN DECODE(X.MODO_EMBARQUE, 'L', X.PESO_LOTES, X.PESO_PESADO) <> 0\n"
           "                          THEN DECODE(X.MODO_EMBARQUE, 'L', X.PESO_LOTES, X.PESO_PESADO)\n"
           "                          ELSE X.QUANTIDADE * X.PESO_LIQUIDO END\n"
           "                   ELSE DECODE(X.PESO_LOTES, 0, X.QUANTIDADE_PEDIDA, X.PESO_LOTES) END) PESO,\n"
           "               SUM(NVL(X.QTDE_UNIDADE_RESTRICAO, 0)) QTDE_UNIDADE_RESTRICAO,\n"
           "               SUM(NVL(X.QTDE_QUILOS_RESTRICAO, 0)) QTDE_QUILOS_RESTRICAO\n"
           "          FROM (" +
           ResumoExpItens(pecas) +
           ") X\n"
           "         GROUP BY X.CODIGO_PRODUTO, X.DESCRICAO_PRODUTO) T\n"
           " ORDER BY T.DESCRICAO_PRODUTO";
}

// Items whose product has no matching line are left out before grouping, so these totals can be
// lower than those of Produtos for the same manifests.
std::string Linhas(bool pecas) {
    // The weight rule is not the one in Produtos: lot weight comes first for every unit type, and
    // MODO_EMBARQUE and the weighed weight play no part. An item of 8 units at 12.5 with no lots,
    // weighed at 98 and not in mode 'L', counts 100 here and 98 there.
    return "SELECT /*PRG #4630*/ T.*,\n"
           "       SUM(T.QUANTIDADE) OVER () QUANTIDADE_ACUMULADA, SUM(T.PESO) OVER () PESO_ACUMULADO\n"
           "  FROM (SELECT X.CODIGO_LINHA, X.DESCRICAO_LINHA, SUM(X.QUANTIDADE) QUANTIDADE,\n"
           "               SUM(CASE WHEN X.PESO_LOTES <> 0 THEN X.PESO_LOTES\n"
           "                        WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN X.QUANTIDADE * X.PESO_LIQUIDO\n"
           "                        ELSE X.QUANTIDADE_PEDIDA END) PESO\n"
           "          FROM (" +
           ResumoExpItens(pecas) +
           ") X\n"
           "         WHERE X.CODIGO_LINHA IS NOT NULL\n"
           "         GROUP BY X.CODIGO_LINHA, X.DESCRICAO_LINHA) T\n"
           " ORDER BY T.DESCRICAO_LINHA";
}

} // namespace RelatorioResumoExpedicaoSQL
