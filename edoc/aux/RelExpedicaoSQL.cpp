/*
 * Supplies the SQL for choosing shipping manifests, printing their loading list and summarising
 * what they carry. The list takes its manifests from rows that must already be in
 * DURNA.CLAUSULA_IN, whereas the summaries take one manifest as a parameter. Both product
 * summaries are built on one shared item query, so a change to its quantity or weight rule reaches
 * both. The summary by production date works out its totals before it joins the shipped boxes,
 * because a product with boxes of two dates comes out as two rows and would otherwise be added
 * twice. The remaining statements are small counts, a setting and a procedure call.
 */
#include "edoc/aux/RelExpedicaoSQL.h"

namespace RelExpedicaoSQL {

// The permission function is asked for each company, and only those answering 1 are offered. Code
// 7 is padded to give "(07) NAME". The sort is on the bare name and not on the built label, which
// would order the companies by code instead.
const char* const Empresas =
    "SELECT CODIGO_EMPRESA, '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL NOME\n"
    "  FROM DURNA_FIS.EMPRESA WHERE DURNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
    " ORDER BY RAZAO_SOCIAL";

// The outer SELECT lets a condition put at the tag use the result's columns, such as V.PEDIDOS.
// EXPEDIDOS counts orders with no item left unmarked: of 3 orders, one with an unmarked item gives
// 2, and an order without items counts as done. TRUNC drops the time, so a manifest of 18:00 on
// the last day still matches. A user without an employee row, or with no value in it, sees all
// regions; with a value other than 1, only the assigned ones. The seal condition and the tag must
// stay letter for letter equal to the header's constants, or a rewrite will not find them.
const char* const Romaneios =
    "SELECT /*PRG #325*/ V.* FROM (\n"
    "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_ROMANEIO DATA, R.DESCRICAO_REGIAO_VENDA REGIAO_VENDA,\n"
    "       SUBSTR(R.OBSERVACOES, 1, 250) OBSERVACAO, R.NUMERO_LACRE,\n"
    "       (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) "
    "PEDIDOS,\n"
    "       (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "           AND NOT EXISTS (SELECT 1 FROM DURNA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = "
    "P.SEQUENCIAL_PEDIDO\n"
    "                              AND NVL(I.EXPEDIDO, 0) = 0)) EXPEDIDOS,\n"
    "       (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P\n"
    "          JOIN DURNA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "          JOIN DURNA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) TEM_ITEM_LOTE,\n"
    "       SUBSTR(DURNA_VEN.PKG_ROMANEIO.CONCATENA_AGENTE(R.SEQUENCIAL_ROMANEIO), 1, 250) AGENTE\n"
    "  FROM DURNA_VEN.V_ROMANEIO R\n"
    " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND TRUNC(R.DATA_ROMANEIO) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "   AND (NVL((SELECT MAX(F.VISUALIZAR_REGIOES) FROM DURNA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = "
    "USER), 1) = 1\n"
    "        OR R.SEQUENCIAL_REGIAO_VENDA IN (SELECT RU.SEQUENCIAL_REGIAO_VENDA FROM "
    "DURNA_FIN.REGIAO_USUARIO "
    "RU\n"
    "                                          WHERE UPPER(RU.USERNAME) = USER))\n"
    "   AND (:TELA = 0 OR R.SEQUENCIAL_ROMANEIO IN (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = "
    "12))\n"
    "   AND R.NUMERO_LACRE IS NULL\n"
    ") V /*FILTRO*/\n"
    " ORDER BY V.SEQUENCIAL_ROMANEIO DESC";

namespace {

// An item counts as expedited when read by the dock's reader ("L") and marked, or, otherwise, when it has an
// expedited quantity (for the weight, a weighed one).
#define RELEXP_EXPEDIDO(campo)                                                                               \
    "(NVL(I.MODO_EMBARQUE, ' ') = 'L' AND NVL(I.EXPEDIDO, 0) = 1 OR NVL(I.MODO_EMBARQUE, ' ') <> 'L' AND "   \
    "NVL(I." campo ", 0) <> 0)"

} // namespace

// Lowest and highest loading orders are taken over the whole result: 1, 2, 3 become "1 - FUNDO",
// "2", "3 - PORTA", and a single value gets FUNDO because that case is tested first. For items not
// yet expedited, type 'P' holds the ordered weight in QUANTIDADE, so 100 at 20 net gives 5 units
// and a weight of 100, or 0 units without a net weight. Type 'U' works the other way: 5 units
// weigh 5 * 20 = 100. An agent is named only when the manifest's orders have exactly one distinct
// representative. The text ends without an ORDER BY so that one can follow.
const char* const Relatorio =
    "SELECT /*PRG #325*/ X.*,\n"
    "       CASE WHEN X.ORDEM_CARREGAMENTO = MIN(X.ORDEM_CARREGAMENTO) OVER () THEN X.ORDEM_CARREGAMENTO || "
    "' - "
    "FUNDO'\n"
    "            WHEN X.ORDEM_CARREGAMENTO = MAX(X.ORDEM_CARREGAMENTO) OVER () THEN X.ORDEM_CARREGAMENTO || "
    "' - "
    "PORTA'\n"
    "            ELSE TO_CHAR(X.ORDEM_CARREGAMENTO) END DESCRICAO_ORDEM_CARREGAMENTO,\n"
    "       DECODE(X.CODIGO_UNIDADE_MEDIDA, 'KG', X.PESO, X.QUANTIDADE) QUANTIDADE_EXIBIR\n"
    "  FROM (\n"
    "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_ROMANEIO DATA, NVL(R.OBSERVACOES, ' ') OBSERVACOES, "
    "R.PLACA_VEICULO,\n"
    "       R.UF_PLACA, INV.NUMERO_INVOICE, INV.ID_ORDEM_VENDA, CT.NUMERO_CONTAINER,\n"
    "       SUBSTR(DURNA_VEN.PKG_ROMANEIO.CONCATENA_AGENTE(R.SEQUENCIAL_ROMANEIO), 1, 250) AGENTE,\n"
    "       (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P2 WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(P2.SITUACAO, 'A') NOT IN ('E', 'C')) PEDIDO,\n"
    "       NVL(I.EXPEDIDO, 0) EXPEDIDO,\n"
    "       (SELECT COUNT(1) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL WHERE IL.SEQUENCIAL_ITEM_PEDIDO = "
    "I.SEQUENCIAL_ITEM_PEDIDO\n"
    "           AND NVL(I.EXPEDIDO, 0) = 1) TEM_ITEM_LOTE,\n"
    "       NVL(L.HABILITA_PEPS, 0) HABILITA_PEPS, P.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO, "
    "P.CODIGO_CLIENTE,\n"
    "       P.CODIGO_CLIENTE || ' - ' || C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,\n"
    "       CASE WHEN NVL(CAT.GERAR_NOTA_REMESSA, 0) = 1 AND CR.CODIGO_CLIENTE IS NOT NULL THEN CR.CIDADE\n"
    "            ELSE C.CIDADE END CIDADE,\n"
    "       P.OBSERVACAO OBS_PEDIDO, REPLACE(P.OBSERVACAO, CHR(13), '') OBSERVACAO_EXPEDICAO,\n"
    "       (SELECT MAX(NS.NOTA_SAIDA) FROM DURNA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = "
    "P.SEQUENCIAL_PEDIDO) MAIOR_NOTA,\n"
    "       PR.CODIGO_PRODUTO, SUBSTR(PR.DESCRICAO, 1, 38) DESCRICAO_PRODUTO, PR.TIPO_UNIDADE_MEDIDA,\n"
    "       DECODE(PR.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG') CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO,\n"
    "       DECODE(I.MODO_EMBARQUE, 'B', '(S/LEITOR)', '') TIPO_EMBARQUE, NVL(PR.TIPO_EMBALAGEM, 'Outros') "
    "TIPO_EMBALAGEM,\n"
    "       NVL(L.LOCAL_EMBARQUE, 0) LOCAL_EMBARQUE,\n"
    "       DECODE(NVL(L.LOCAL_EMBARQUE, 0), 0, 'Local de Embarque Único', 'Local Embarque: ' || "
    "L.LOCAL_EMBARQUE)\n"
    "           LOCAL_EMBARQUE_DEF,\n"
    "       CASE WHEN " RELEXP_EXPEDIDO(
        "QUANTIDADE_EXPEDIDA") " THEN NVL(I.QUANTIDADE_EXPEDIDA, 0)\n"
                               "            WHEN PR.TIPO_UNIDADE_MEDIDA = 'P' THEN "
                               "DECODE(NVL(PR.PESO_LIQUIDO, 0), 0, 0, I.QUANTIDADE / "
                               "PR.PESO_LIQUIDO)\n"
                               "            ELSE I.QUANTIDADE END QUANTIDADE,\n"
                               "       CASE WHEN " RELEXP_EXPEDIDO(
                                   "QUANTIDADE_PESO") " THEN NVL(I.QUANTIDADE_PESO, 0)\n"
                                                      "            WHEN PR.TIPO_UNIDADE_MEDIDA = 'P' THEN "
                                                      "I.QUANTIDADE\n"
                                                      "            ELSE I.QUANTIDADE * NVL(PR.PESO_LIQUIDO, "
                                                      "0) END PESO,\n"
                                                      "       DECODE(AG.AGENTES, 1, REP.CODIGO_REPRESENTANTE "
                                                      "|| ' - ' || REP.NOME_FANTASIA, 'DIVERSOS') "
                                                      "NOME_FANTASIA_AGENTE,\n"
                                                      "       REP.CIDADE CIDADE_AGENTE, REP.UF UF_AGENTE, "
                                                      "LC.LIMITE_DATA_PRODUCAO,\n"
                                                      "       "
                                                      "REPLACE(DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(P.CODIGO_"
                                                      "CLIENTE, PR.CODIGO_LINHA), ',', ', ') "
                                                      "SIF_BLOQUEADO,\n"
                                                      "       CASE WHEN ICF.ID_CAMPANHA_FIFO IS NOT NULL "
                                                      "THEN 'Campanha FIFO: ' || ICF.ID_CAMPANHA_FIFO || "
                                                      "' (Dt.Prod: ' || TO_CHAR(ICF.DATA_PRODUCAO_INICIAL, "
                                                      "'DD/MM/YYYY') || ' a ' || "
                                                      "TO_CHAR(ICF.DATA_PRODUCAO_FINAL, 'DD/MM/YYYY') || ')' "
                                                      "END ID_CAMPANHA_FIFO\n"
                                                      "  FROM DURNA_VEN.ITEM_PEDIDO I\n"
                                                      "  JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = "
                                                      "I.SEQUENCIAL_PEDIDO\n"
                                                      "  JOIN DURNA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO "
                                                      "= P.SEQUENCIAL_ROMANEIO\n"
                                                      "  JOIN DURNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO "
                                                      "= I.SEQUENCIAL_PRODUTO\n"
                                                      "  JOIN (SELECT P3.SEQUENCIAL_ROMANEIO, "
                                                      "MIN(P3.CODIGO_REPRESENTANTE) REPRESENTANTE,\n"
                                                      "               COUNT(DISTINCT "
                                                      "P3.CODIGO_REPRESENTANTE) AGENTES\n"
                                                      "          FROM DURNA_VEN.PEDIDO P3 GROUP BY "
                                                      "P3.SEQUENCIAL_ROMANEIO) AG ON AG.SEQUENCIAL_ROMANEIO "
                                                      "= "
                                                      "R.SEQUENCIAL_ROMANEIO\n"
                                                      "  LEFT JOIN DURNA_FIN.REPRESENTANTE REP ON "
                                                      "REP.CODIGO_REPRESENTANTE = AG.REPRESENTANTE\n"
                                                      "  LEFT JOIN DURNA_VEN.LINHA L ON L.CODIGO_LINHA = "
                                                      "PR.CODIGO_LINHA\n"
                                                      "  LEFT JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = "
                                                      "P.CODIGO_CLIENTE\n"
                                                      "  LEFT JOIN DURNA_FIN.CLIENTE CR ON CR.CODIGO_CLIENTE "
                                                      "= P.CODIGO_CLIENTE_REMESSA\n"
                                                      "  LEFT JOIN DURNA_VEN.CATEGORIA_PEDIDO CAT ON "
                                                      "CAT.SEQUENCIAL_CATEGORIA_PEDIDO = "
                                                      "P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                                      "  LEFT JOIN DURNA_VEN.LINHA_CLIENTE LC ON "
                                                      "LC.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND "
                                                      "LC.CODIGO_LINHA = "
                                                      "PR.CODIGO_LINHA\n"
                                                      "  LEFT JOIN DURNA_VEN.CONTAINER CT ON CT.ID_CONTAINER "
                                                      "= P.ID_CONTAINER\n"
                                                      "  LEFT JOIN DURNA_VEN.INVOICE INV ON INV.ID_INVOICE = "
                                                      "CT.ID_INVOICE\n"
                                                      "  LEFT JOIN DURNA_VEN.ITEM_CAMPANHA_FIFO ICF ON "
                                                      "ICF.ID_ITEM_CAMPANHA_FIFO = I.ID_ITEM_CAMPANHA_FIFO\n"
                                                      " WHERE P.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO "
                                                      "FROM DURNA.CLAUSULA_IN CI WHERE CI.CHAVE = 0)\n"
                                                      "   AND I.ROTULO IS NULL\n"
                                                      "   AND NVL(P.SITUACAO, 'A') NOT IN ('E', 'C')\n"
                                                      ") X\n";

#undef RELEXP_EXPEDIDO

// The leading space keeps it apart from the text it follows, and the bare names refer to the
// columns of the list's outer query, so renaming one there breaks the sort. The first keys keep
// the rows of a manifest, shipping point and packaging type together, as grouped printing needs.
// The loading order is sorted by its raw column and not its description, as text would put "10"
// before "2"; orders without one come last in their packaging type. Items within an order have no
// fixed sequence.
const char* const OrdemRelatorio =
    " ORDER BY SEQUENCIAL_ROMANEIO, LOCAL_EMBARQUE, TIPO_EMBALAGEM, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO";

namespace {

// The items of a packaging type of a manifest at a shipping point with their summary kind, counted quantity
// and weight; `extra` adds columns, `filtro` conditions.
#define RELEXP_RESUMO_ITENS(extra, juncao, filtro)                                                           \
    "SELECT Z.*,\n"                                                                                          \
    "       CASE WHEN Z.PESO_LOTES <> 0 THEN Z.PESO_LOTES WHEN Z.TIPO_UNIDADE_MEDIDA = 'U'\n"                \
    "            THEN Z.QUANTIDADE * NVL(Z.PESO_LIQUIDO, 0) ELSE Z.QUANTIDADE_PEDIDA END PESO_ITEM\n"        \
    "  FROM (\n"                                                                                             \
    "SELECT DECODE(PR.ESPECIE_VOLUME, 'PC', 'Peças', 'Caixas') TIPO_RESUMO, PR.CODIGO_PRODUTO,\n"           \
    "       PR.DESCRICAO DESCRICAO_PRODUTO, PR.TIPO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, I.QUANTIDADE "          \
    "QUANTIDADE_PEDIDA,\n"                                                                                   \
    "       INV.NUMERO_INVOICE, INV.ID_ORDEM_VENDA, CT.NUMERO_CONTAINER," extra "\n"                         \
    "       CASE WHEN M.LOTES > 0 OR (M.EXPEDIDOS > 0 AND M.EXPEDIDOS < M.PEDIDOS) THEN "                    \
    "NVL(I.QUANTIDADE_EXPEDIDA, 0)\n"                                                                        \
    "            WHEN PR.TIPO_UNIDADE_MEDIDA = 'P' THEN DECODE(NVL(PR.PESO_LIQUIDO, 0), 0, 0,\n"             \
    "                 ROUND(I.QUANTIDADE / PR.PESO_LIQUIDO, 2))\n"                                           \
    "            ELSE I.QUANTIDADE END QUANTIDADE,\n"                                                        \
    "       NVL((SELECT SUM(IL.PESO) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL\n"                                   \
    "             WHERE IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO), 0) PESO_LOTES\n"              \
    "  FROM DURNA_VEN.ITEM_PEDIDO I\n"                                                                       \
    "  JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"                               \
    "  JOIN DURNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"                          \
    "  LEFT JOIN DURNA_VEN.LINHA L ON L.CODIGO_LINHA = PR.CODIGO_LINHA\n"                                    \
    "  LEFT JOIN DURNA_VEN.CONTAINER CT ON CT.ID_CONTAINER = P.ID_CONTAINER\n"                               \
    "  LEFT JOIN DURNA_VEN.INVOICE INV ON INV.ID_INVOICE = CT.ID_INVOICE\n" juncao                           \
    "  JOIN (SELECT COUNT(DISTINCT P4.SEQUENCIAL_PEDIDO) PEDIDOS,\n"                                         \
    "               COUNT(DISTINCT DECODE(NVL(I4.EXPEDIDO, 0), 1, P4.SEQUENCIAL_PEDIDO)) EXPEDIDOS,\n"       \
    "               COUNT(IL4.ID_ITEM_PEDIDO_LOTE) LOTES\n"                                                  \
    "          FROM DURNA_VEN.PEDIDO P4\n"                                                                   \
    "          LEFT JOIN DURNA_VEN.ITEM_PEDIDO I4 ON I4.SEQUENCIAL_PEDIDO = P4.SEQUENCIAL_PEDIDO\n"          \
    "          LEFT JOIN DURNA_VEN.ITEM_PEDIDO_LOTE IL4 ON IL4.SEQUENCIAL_ITEM_PEDIDO = "                    \
    "I4.SEQUENCIAL_ITEM_PEDIDO\n"                                                                            \
    "         WHERE P4.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) M ON 1 = 1\n"                             \
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"                                                  \
    "   AND NVL(L.LOCAL_EMBARQUE, 0) = :LOCAL_EMBARQUE\n"                                                    \
    "   AND (:TIPO_EMBALAGEM IS NULL OR NVL(PR.TIPO_EMBALAGEM, 'Outros') = :TIPO_EMBALAGEM)\n"               \
    "   AND I.ROTULO IS NULL\n"                                                                              \
    "   AND NVL(P.SITUACAO, 'A') NOT IN ('E', 'C')\n" filtro ") Z"

// Sorts by code when :ORDENAR_CODIGO is 1 and by description for any other value. The padding
// makes codes compare as numbers although they are text: 95 and 1200 become 000000000095 and
// 000000001200, while unpadded "1200" would come before "95". It also makes both choices text,
// which DECODE needs to return one type. A statement using this must give the alias T to a row
// source that has both columns.
#define RELEXP_ORDEM_PRODUTO                                                                                 \
    "DECODE(:ORDENAR_CODIGO, 1, LPAD(T.CODIGO_PRODUTO, 12, '0'), T.DESCRICAO_PRODUTO)"

} // namespace

// The shared item query first counts the manifest's orders, those with an expedited item, and the
// batch rows. With batch rows, or when only some orders are expedited (2 of 4), it takes expedited
// quantities, so untouched items give 0. With none or all 4 expedited and no batches, it takes the
// ordered ones: 250 kg at 20 net is 12.5. Weight prefers the batches' sum, then quantity times net
// weight for 'U', then the ordered weight. That count has no GROUP BY, so it is always one row and
// the join on 1 = 1 neither repeats nor drops items. The accumulated columns are totals per kind,
// repeated on each row, not running sums.
const char* const ResumoLocalEmbarque =
    "SELECT /*PRG #325*/ T.*,\n"
    "       SUM(T.QUANTIDADE) OVER (PARTITION BY T.TIPO_RESUMO) QUANTIDADE_ACUMULADA,\n"
    "       SUM(T.PESO) OVER (PARTITION BY T.TIPO_RESUMO) PESO_ACUMULADO,\n"
    "       DURNA_VEN.PKG_ROMANEIO.CONCATENA_OBSERVACAO_TODAS(:SEQUENCIAL_ROMANEIO) OBSERVACAO\n"
    "  FROM (\n"
    "SELECT Y.TIPO_RESUMO, Y.CODIGO_PRODUTO, Y.DESCRICAO_PRODUTO, Y.NUMERO_INVOICE, Y.ID_ORDEM_VENDA,\n"
    "       Y.NUMERO_CONTAINER, SUM(Y.QUANTIDADE) QUANTIDADE, SUM(Y.PESO_ITEM) PESO\n"
    "  FROM (\n" RELEXP_RESUMO_ITENS("", "", "") ") Y\n"
                                                 " GROUP BY Y.TIPO_RESUMO, Y.CODIGO_PRODUTO, "
                                                 "Y.DESCRICAO_PRODUTO, Y.NUMERO_INVOICE, Y.ID_ORDEM_VENDA,\n"
                                                 "          Y.NUMERO_CONTAINER\n"
                                                 ") T\n"
                                                 " ORDER BY T.TIPO_RESUMO, " RELEXP_ORDEM_PRODUTO;

// The boxes' table function declares no column types, so its dates come as the summary prints them.
const char* const ResumoDataProducao =
    "SELECT /*PRG #325*/ T.*, TO_CHAR(B.DATA_PRODUCAO, 'DD/MM/YYYY') DATA_PRODUCAO,\n"
    "       TO_CHAR(B.DATA_VALIDADE, 'DD/MM/YYYY') DATA_VALIDADE, B.TOTAL_CAIXAS, B.PESO_DATA_PRODUCAO,\n"
    "       DURNA_VEN.PKG_ROMANEIO.CONCATENA_OBSERVACAO_TODAS(:SEQUENCIAL_ROMANEIO) OBSERVACAO\n"
    "  FROM (\n"
    "SELECT G.*, SUM(G.QUANTIDADE) OVER (PARTITION BY G.TIPO_RESUMO) QUANTIDADE_ACUMULADA,\n"
    "       SUM(G.PESO) OVER (PARTITION BY G.TIPO_RESUMO) PESO_ACUMULADO,\n"
    "       SUM(G.QUANTIDADE) OVER () QUANTIDADE_TOTAL, SUM(G.PESO) OVER () PESO_TOTAL\n"
    "  FROM (\n"
    "SELECT Y.TIPO_RESUMO, Y.TIPO_CONSERVACAO, Y.SEQUENCIAL_PRODUTO, Y.CODIGO_PRODUTO, Y.DESCRICAO_PRODUTO,\n"
    "       Y.NUMERO_INVOICE, Y.ID_ORDEM_VENDA, Y.NUMERO_CONTAINER, SUM(Y.QUANTIDADE) QUANTIDADE,\n"
    "       SUM(Y.PESO_ITEM) PESO\n"
    "  FROM (\n" RELEXP_RESUMO_ITENS(
        " PR.SEQUENCIAL_PRODUTO, NVL(TC.DESCRICAO, ' ') TIPO_CONSERVACAO,",
        "  LEFT JOIN DURNA_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = PR.ID_TIPO_CONSERVACAO\n",
        "   AND (P.SEQUENCIAL_EQUIPE_VENDA IS NULL OR P.SEQUENCIAL_EQUIPE_VENDA IN\n"
        "        (SELECT EU.SEQUENCIAL_EQUIPE_VENDA FROM DURNA_VEN.EQUIPE_VENDA_USUARIO EU\n"
        "          WHERE EU.USERNAME = TRIM(USER)))\n") ") Y\n"
                                                        " GROUP BY Y.TIPO_RESUMO, Y.TIPO_CONSERVACAO, "
                                                        "Y.SEQUENCIAL_PRODUTO, Y.CODIGO_PRODUTO, "
                                                        "Y.DESCRICAO_PRODUTO,\n"
                                                        "          Y.NUMERO_INVOICE, Y.ID_ORDEM_VENDA, "
                                                        "Y.NUMERO_CONTAINER\n"
                                                        ") G) T\n"
                                                        "  LEFT JOIN "
                                                        "TABLE(DURNA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA("
                                                        ":SEQUENCIAL_ROMANEIO)) B\n"
                                                        "    ON B.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\n"
                                                        " ORDER BY T.TIPO_RESUMO, "
                                                        "T.TIPO_CONSERVACAO, " RELEXP_ORDEM_PRODUTO
                                                        ", B.DATA_PRODUCAO, B.DATA_VALIDADE";

#undef RELEXP_ORDEM_PRODUTO
#undef RELEXP_RESUMO_ITENS

// The validity range is read by two subqueries over the whole manifest, so every row carries the
// same pair, whatever its own batch. MIN and MAX work on the dates and the formatting comes after:
// as text, "01/02/2025" would sort before "15/01/2025". Grouping merges rows that differ only in
// validity or in the time of day of production. DATA_ABATE stays unformatted and leads the sort. A
// manifest without batches gives no rows at all, not one row with an empty range.
const char* const ResumoAbate =
    "SELECT /*PRG #325*/ TO_CHAR(A.DATA_PRODUCAO, 'DD/MM/YYYY') FECHA_PRODUCAO, A.DATA_ABATE, A.LOTE, "
    "A.ORIGEM,\n"
    "       (SELECT TO_CHAR(MIN(V.DATA_VALIDADE), 'DD/MM/YYYY') FROM DURNA_VEN.V_LOTE_ABATE_ROMANEIO V\n"
    "         WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) VALIDADE_INICIAL,\n"
    "       (SELECT TO_CHAR(MAX(V.DATA_VALIDADE), 'DD/MM/YYYY') FROM DURNA_VEN.V_LOTE_ABATE_ROMANEIO V\n"
    "         WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) VALIDADE_FINAL\n"
    "  FROM DURNA_VEN.V_LOTE_ABATE_ROMANEIO A\n"
    " WHERE A.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " GROUP BY TO_CHAR(A.DATA_PRODUCAO, 'DD/MM/YYYY'), A.DATA_ABATE, A.LOTE, A.ORIGEM\n"
    " ORDER BY A.DATA_ABATE, A.LOTE";

// COUNT returns one row even when nothing matches, so the reader gets 0 and not an empty result.
// Cancelled orders and labelled items are not filtered out here, unlike in the list. The product
// summaries count batch rows over the same orders, so an answer above 0 also means that they work
// with expedited quantities.
const char* const LotesRomaneio =
    "SELECT COUNT(1) FROM DURNA_VEN.ITEM_PEDIDO_LOTE IL\n"
    "  JOIN DURNA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = IL.SEQUENCIAL_ITEM_PEDIDO\n"
    "  JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// MAX is what makes the default work: without a row for the company it still returns one row
// holding null, which NVL turns into 0, whereas NVL on the bare column would return no row. A null
// setting also reads as 0, and with several rows the highest value wins.
const char* const IncluirDevolucaoPeps =
    "SELECT NVL(MAX(INCLUIR_DEVOLUCAO_PEPS), 0) FROM DURNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = "
    ":CODIGO_EMPRESA";

// Lines with a null HABILITA_PEPS, or any value other than 1 and 2, are not counted. There is no
// company condition, so the answer covers all lines.
const char* const LinhasPeps = "SELECT COUNT(1) FROM DURNA_VEN.LINHA WHERE HABILITA_PEPS IN (1, 2)";

// This is a PL/SQL block, so it is executed as a command and gives no rows to read; the semicolon
// after END belongs to the block and must stay. The values are passed by position, so their order
// here has to follow the procedure's own parameters, whatever the bind names say.
const char* const CalculaEstoqueEmbarque =
    "BEGIN DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE(:P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL,\n"
    "  :P_SEQUENCIAL_PEDIDO, :P_SEQUENCIAL_PRODUTO); END;";

// Either condition is enough, and a line meeting both counts once, so the result is never below
// that of LinhasPeps. A null shipping point is treated as 0, the value the list prints as the
// single shipping point. For example, lines with shipping point and control of (0, 0), (2, 0) and
// (2, 1) give 2 here and 1 there.
const char* const LinhasPreferencias =
    "SELECT COUNT(1) FROM DURNA_VEN.LINHA WHERE NVL(LOCAL_EMBARQUE, 0) <> 0 OR HABILITA_PEPS IN (1, 2)";

} // namespace RelExpedicaoSQL
