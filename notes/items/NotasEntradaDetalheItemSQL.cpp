/*
 * Keeps the Oracle statements of the supply-item form as constant text, apart from the code that
 * runs them. Values enter through named binds, which the caller must set under exactly these
 * names. Neighbouring literals are joined with nothing between them, so each piece has to carry
 * its own space or line break at the seam.
 */
#include "notes/items/NotasEntradaDetalheItemSQL.h"

namespace NotasEntradaDetalheItemSQL {

// The setting belongs to the family, so a material without a matching family returns no row.
const char* const LoteValidadeCompra = "SELECT F.LOTE_VALIDADE_COMPRA FROM DURNA_MAT.FAMILIA F"
                                       "  JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_FAMILIA = F.CODIGO_FAMILIA"
                                       " WHERE M.CODIGO_MATERIAL = :material";
// The block commits by itself, and in Oracle that ends the whole session transaction: other work
// pending on the same connection becomes permanent too and can no longer be rolled back.
const char* const GeraLoteValidade =
    "BEGIN\n"
    " DURNA_MAT.pkg_lote_validade.gera_lote_validade(:sequencial_item,:codigo_material);\n"
    "  COMMIT; \n"
    "END;";
// Removes only lots with a quantity of exactly 0; a null quantity does not match and stays.
const char* const ApagaLotesVazios = "DELETE FROM DURNA_MAT.LOTE_VALIDADE WHERE QUANTIDADE = 0"
                                     " AND SEQUENCIAL_ITEM_ENTRADA = :item";

// Shared by the search and the single lookup below, so a code offered by one is accepted by the
// other. A null PERMITIR_TODAS_CATEGORIAS counts as '1', open to all categories. With '0', the
// type qualifies only if a row links it to :categoria. The text ends inside the WHERE clause,
// which lets a user of the macro append further AND conditions.
#define TIPOS_IMPOSTO_PREVIDENCIA                                                                            \
    "  FROM DURNA_FIS.TIPO_IMPOSTO T\n"                                                                      \
    " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1\n"                                         \
    "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, '1') = '1'\n"                                                  \
    "        OR (T.PERMITIR_TODAS_CATEGORIAS = '0'\n"                                                        \
    "            AND EXISTS (SELECT 1 FROM DURNA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"                     \
    "                         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"                         \
    "                           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria)))"

// Quoted aliases keep their case and accent in Oracle, so code reading these columns by name must
// spell them the same way.
const char* const PesquisaTiposImpostoPrevidencia =
    "SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n" TIPOS_IMPOSTO_PREVIDENCIA;
// Applies the list's filter plus the code, so a type not allowed for the category returns no row
// even if it exists. A null DIVERSAS is read as 0.
const char* const TipoImpostoPrevidencia =
    "SELECT T.DESCRICAO, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_PRINCIPAL,\n"
    "       T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS,\n"
    "       T.REINF_ALIQUOTA_25_ANOS, NVL(T.PERMITIR_ALIQUOTAS_DIVERSAS, 0) "
    "DIVERSAS\n" TIPOS_IMPOSTO_PREVIDENCIA "\n   AND T.CODIGO_TIPO_IMPOSTO = :codigo";

#undef TIPOS_IMPOSTO_PREVIDENCIA

// The key itself is among the updated columns, so the row is found by its previous value in the
// OLD_ bind. Binding the new key there would miss the row whenever the key changes.
const char* const ModificaObjetoCusto =
    "UPDATE /*PRG# 6775*/ DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
    "   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL = "
    ":CODIGO_MATERIAL,\n"
    "       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA = "
    ":SEQUENCIAL_NOTA_ENTRADA,\n"
    "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = "
    ":VALOR,\n"
    "       KM_ATUAL = :KM_ATUAL, ID_BEM = :ID_BEM\n"
    " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA";
// Writes the same columns as the update above, so a column added to one has to be added to the
// other.
const char* const InsereObjetoCusto =
    "INSERT /*PRG# 6775*/ INTO DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
    "  (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA,\n"
    "   CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, KM_ATUAL, ID_BEM)\n"
    "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, "
    ":SEQUENCIAL_NOTA_ENTRADA,\n"
    "        :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :KM_ATUAL, :ID_BEM)";
// Uses the OLD_ bind like the update, so the row is found by its stored key even if the key was
// edited in memory.
const char* const ExcluiObjetoCusto =
    "DELETE /*PRG# 6775*/ FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
    " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA";

// A material may have several products; the ordering makes the lowest sequence the one returned
// each time.
const char* const ProdutoDoMaterial =
    "SELECT SEQUENCIAL_PRODUTO FROM DURNA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :material"
    " ORDER BY SEQUENCIAL_PRODUTO FETCH FIRST 1 ROWS ONLY";
// Null rates and reductions come back as 0, but a null motredadrem comes back as 9, so the caller
// cannot tell a missing reason from a stored 9. A material without a product, or a product without
// a matching group item for the destination and situation, gives no row.
const char* const AliquotasGrupoIcms =
    "SELECT nvl(i.aliquota, 0) aliquota, nvl(i.adremicmsret, 0) adremicmsret,\n"
    "       nvl(i.reducao, 0) reducao, nvl(i.motredadrem, 9) motredadrem,\n"
    "       nvl(i.icms_diferido, 0) icms_diferido,\n"
    "       nvl(i.aliquota_destino, 0) aliquota_destino,\n"
    "       nvl(pr.indice_mistura, 0) indice_mistura\n"
    "  FROM DURNA_VEN.ITEM_GRUPO_ICMS i, DURNA_VEN.PRODUTO pr, DURNA_MAT.MATERIAL ma\n"
    " WHERE i.sequencial_grupo_icms = pr.sequencial_grupo_icms\n"
    "   AND ma.codigo_material = pr.codigo_material\n"
    "   AND pr.codigo_material = :codigo_material\n"
    "   AND i.destino = :destino\n"
    "   AND i.codigo_situacao_tributaria = :codigo_situacao_tributaria";

// Tests for existence only. A row with a null company applies to every company, so a general row
// and a company's own row can both match.
const char* const ObservacaoImposto = "SELECT 1 FROM DURNA_MAT.OBSERVACAO_IMPOSTO\n"
                                      " WHERE sequencial_natureza_operacao = :natureza\n"
                                      "   AND codigo_tipo_imposto = :tipo\n"
                                      "   AND (codigo_empresa = :empresa OR codigo_empresa IS NULL)";

// An aggregate without GROUP BY returns one row even when nothing matches, and NVL turns that null
// sum into 0. Entries of 30 and 70 give 100; no entries give 0.
const char* const TotalObjetoCustoItem =
    "SELECT NVL(SUM(VALOR),0) TOTAL FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :nota AND CODIGO_MATERIAL = :material"
    "   AND CODIGO_ALMOXARIFADO = :almoxarifado";

// The supplier's own code is matched together with the supplier, since two suppliers may use the
// same code for different materials.
const char* const MaterialDoFabricante =
    "SELECT M.CODIGO_MATERIAL, M.NOME, M.UNIDADE_MEDIDA FROM DURNA_MAT.MATERIAL M"
    "  JOIN DURNA_MAT.MATERIAL_FORNECEDOR F ON F.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
    " WHERE F.CODIGO_MATERIAL_FORNECEDOR = :codigo AND F.CODIGO_FORNECEDOR = :fornecedor";

// Outgoing notes are addressed to a customer while the caller has a supplier, so the two are
// matched through the entity they share. EXISTS keeps the note to one row even when the material
// appears on several of its items.
const char* const NotaRemessa =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM DURNA_MAT.NOTA_SAIDA NS"
    "  JOIN DURNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
    "NS.SEQUENCIAL_CATEGORIA_PEDIDO"
    "  JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  JOIN DURNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"
    " WHERE NS.NOTA_SAIDA = :nota AND NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1"
    "   AND F.CODIGO_FORNECEDOR = :fornecedor"
    "   AND EXISTS (SELECT 1 FROM DURNA_VEN.ITEM_SAIDA_PRODUTO IP"
    "                 JOIN DURNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
    "                WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "                  AND P.CODIGO_MATERIAL = :material)";

// Yields a row, not a value: the answer is whether the company has a benefit for this situation.
const char* const BeneficioIcms =
    "SELECT 1 FROM DURNA_FIS.EMPRESA_BENEFICIO_ICMS\n"
    " WHERE codigo_empresa = :empresa AND codigo_situacao_tributaria = :situacao";

// Returns at most one adjustment for the state and entry category; no row means none is
// configured.
const char* const AjusteIcmsDesonerado =
    "SELECT codigo_ajuste, id_historico_icms FROM DURNA_MAT.CATEGORIA_AJUSTES_EFD\n"
    " WHERE uf = :uf AND finalidade = 'ID' AND sequencial_categoria_entrada = :categoria\n"
    " FETCH FIRST 1 ROWS ONLY";

// Null switches are read as 0, so a company that has not set them deducts nothing.
const char* const DeducoesEmpresa = "SELECT NVL(E.DEDUZ_ICMS_PIS,0)DEDUZ_ICMS_PIS, \n"
                                    "       NVL(E.DEDUZ_ICMS_COFINS,0)DEDUZ_ICMS_COFINS, \n"
                                    "       NVL(E.DEDUZ_FECP_BASE_PIS,0)DEDUZ_FECP_BASE_PIS,\n"
                                    "       NVL(E.DEDUZ_FECP_BASE_COFINS,0)DEDUZ_FECP_BASE_COFINS\n"
                                    "  FROM DURNA_FIS.EMPRESA E \n"
                                    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// For operation 'E' the list opens with an entry whose code is null, which allows choosing none;
// for another operation both halves are empty. The tax value picks the kind of code: 25.00 lists
// those with COM_VALOR 1, while 0, a negative or a null value lists those with 0.
const char* const OperacoesDief =
    "SELECT NULL CODIGO, 'NULL' DESCRITIVO FROM DUAL WHERE :P_OPERACAO = 'E'\n"
    "UNION ALL\n"
    "SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRITIVO FROM DURNA_FIS.V_OP_ST_DIEF_ENTRADA\n"
    " WHERE :P_OPERACAO = 'E' AND TIPO = :P_TIPO\n"
    "   AND COM_VALOR = CASE WHEN :P_VALOR > 0 THEN 1 ELSE 0 END";

// Each subquery reduces the codes of a CFOP to the lowest one, so the joins cannot multiply the
// row. The left joins keep a CFOP that has just one of the two: with base codes 1 and 7 and no
// credit type, the result is base 1 and a null type. The last condition drops a CFOP that has
// neither, so no row means there is nothing to suggest.
const char* const BaseCreditoCFOP =
    "SELECT B.CODIGO_BASE_CREDITO, PB.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
    "       T.CODIGO_TIPO_CREDITO, PT.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
    "  FROM DURNA_MAT.NATUREZA_OPERACAO N\n"
    "  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO\n"
    "               FROM DURNA_FIS.BASE_CREDITO_CFOP GROUP BY CODIGO_NATUREZA_OPERACAO) B\n"
    "    ON B.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
    "  LEFT JOIN DURNA_FIS.BASE_CREDITO_PIS_COFINS PB ON PB.CODIGO_CREDITO = B.CODIGO_BASE_CREDITO\n"
    "  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO\n"
    "               FROM DURNA_FIS.TIPO_CREDITO_CFOP GROUP BY CODIGO_NATUREZA_OPERACAO) T\n"
    "    ON T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
    "  LEFT JOIN DURNA_FIS.TIPO_CREDITO_PIS_COFINS PT ON PT.CODIGO_CREDITO = T.CODIGO_TIPO_CREDITO\n"
    " WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
    "   AND (B.CODIGO_BASE_CREDITO IS NOT NULL OR T.CODIGO_TIPO_CREDITO IS NOT NULL)";

} // namespace NotasEntradaDetalheItemSQL
