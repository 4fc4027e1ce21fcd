/*
 * Holds the query texts of the customer-return item form, written for Oracle with named binds, NVL
 * and (+) outer joins. Texts with quoted column titles feed searches, and the others fetch the
 * details of one code or one fiscal operation. In BaseCreditoCFOP the outer joins keep an
 * operation that has just a base or just a type, and MIN is unaffected by the rows that joining
 * both lists multiplies. Each constant relies on its extern declaration in the header, because a
 * namespace-level const is otherwise private to its own source file.
 */
#include "notes/items/ItemDevolucaoSQL.h"

namespace ItemDevolucaoSQL {

// The smallest credit base and type the fiscal operation allows, with their descriptions.
const char* const BaseCreditoCFOP =
    R"(SELECT /*PRG# 7815*/ X.CODIGO_BASE_CREDITO, B.DESCRICAO DESCRICAO_BASE_CREDITO,
       X.CODIGO_TIPO_CREDITO, T.DESCRICAO DESCRICAO_TIPO_CREDITO
  FROM (SELECT MIN(BC.CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO, MIN(TC.CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO
          FROM DURNA_MAT.NATUREZA_OPERACAO N, DURNA_FIS.BASE_CREDITO_CFOP BC, DURNA_FIS.TIPO_CREDITO_CFOP TC
         WHERE BC.CODIGO_NATUREZA_OPERACAO (+) = N.CODIGO_NATUREZA_OPERACAO
           AND TC.CODIGO_NATUREZA_OPERACAO (+) = N.CODIGO_NATUREZA_OPERACAO
           AND N.CODIGO_NATUREZA_OPERACAO = :codigo_natureza_operacao) X,
       DURNA_FIS.BASE_CREDITO_PIS_COFINS B, DURNA_FIS.TIPO_CREDITO_PIS_COFINS T
 WHERE B.CODIGO_CREDITO (+) = X.CODIGO_BASE_CREDITO
   AND T.CODIGO_CREDITO (+) = X.CODIGO_TIPO_CREDITO
   AND (X.CODIGO_BASE_CREDITO IS NOT NULL OR X.CODIGO_TIPO_CREDITO IS NOT NULL))";

// The PIS (3) and COFINS (4) rows of the fiscal operation: the company's own rows of a tax when it has any,
// else the generic ones; none for an exempt classification sold to a customer who is not a final consumer.
const char* const AliquotaPisCofins = R"(SELECT /*PRG# 8732*/ O.CODIGO_TIPO_IMPOSTO, O.CODIGO_EMPRESA,
       O.CODIGO_TIPO_TRIBUTACAO,
       (SELECT COUNT(*) FROM DURNA_MAT.OBSERVACAO_IMPOSTO X
         WHERE X.SEQUENCIAL_NATUREZA_OPERACAO = O.SEQUENCIAL_NATUREZA_OPERACAO
           AND X.CODIGO_TIPO_IMPOSTO = O.CODIGO_TIPO_IMPOSTO AND X.CODIGO_EMPRESA = :codigo_empresa) DA_EMPRESA
  FROM DURNA_MAT.OBSERVACAO_IMPOSTO O
 WHERE O.SEQUENCIAL_NATUREZA_OPERACAO = :sequencial_natureza_operacao
   AND O.CODIGO_TIPO_IMPOSTO IN (3, 4)
   AND EXISTS (SELECT 1 FROM DURNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa)
   AND (EXISTS (SELECT 1 FROM DURNA_FIN.CLIENTE C
                 WHERE C.CODIGO_CLIENTE = :codigo_cliente AND C.CONSUMIDOR_FINAL = 1)
        OR EXISTS (SELECT 1 FROM DURNA_FIS.CLASSIFICACAO_FISCAL F
                    WHERE F.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal AND NVL(F.ISENCAO_PIS_COFINS, 0) = 0))
   AND ((EXISTS (SELECT 1 FROM DURNA_MAT.OBSERVACAO_IMPOSTO X
                  WHERE X.SEQUENCIAL_NATUREZA_OPERACAO = O.SEQUENCIAL_NATUREZA_OPERACAO
                    AND X.CODIGO_TIPO_IMPOSTO = O.CODIGO_TIPO_IMPOSTO AND X.CODIGO_EMPRESA = :codigo_empresa)
         AND O.CODIGO_EMPRESA = :codigo_empresa)
        OR (NOT EXISTS (SELECT 1 FROM DURNA_MAT.OBSERVACAO_IMPOSTO X
                         WHERE X.SEQUENCIAL_NATUREZA_OPERACAO = O.SEQUENCIAL_NATUREZA_OPERACAO
                           AND X.CODIGO_TIPO_IMPOSTO = O.CODIGO_TIPO_IMPOSTO AND X.CODIGO_EMPRESA = :codigo_empresa)
            AND NVL(O.CODIGO_EMPRESA, 0) = 0))
 ORDER BY O.CODIGO_TIPO_IMPOSTO)";

// The quoted aliases keep their case and accents in Oracle, so they can serve as readable column
// titles. Without an ORDER BY the row order is up to the database.
const char* const PesquisaProduto =
    "SELECT /*PRG #7815*/ descricao \"Descrição\", Codigo_Produto \"Código\" FROM "
    "DURNA_VEN.Produto";
// The description is column 1 and the code column 2; a search that picks its result by column
// number depends on this order.
const char* const PesquisaSituacaoIcms =
    "SELECT /*PRG# 6775*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\""
    " FROM DURNA_FIS.Situacao_Tributaria ORDER BY Descricao";
// Limited to situations whose OPERACAO is 'E', whereas SituacaoIpi below finds a code of any
// operation.
const char* const PesquisaSituacaoIpi =
    "SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_ipi \"Código\""
    " FROM DURNA_FIS.Situacao_Tributaria_ipi WHERE OPERACAO = 'E' ORDER BY Descricao";
// The join keeps just the credit bases linked to the operation in :cfop, so an operation without
// links gives an empty list. There is no DISTINCT: a base linked twice to the operation would be
// listed twice.
const char* const PesquisaBaseCredito =
    "SELECT /*PRG #6775*/ t.codigo_credito \"Código\", t.descricao \"Descrição\""
    "  FROM DURNA_FIS.base_credito_pis_cofins t"
    "  JOIN DURNA_FIS.base_credito_cfop tc ON t.codigo_credito = tc.codigo_base_credito"
    " WHERE tc.codigo_natureza_operacao = :cfop ORDER BY t.codigo_credito";
// Has the shape of PesquisaBaseCredito but goes through the credit-type tables; both need the same
// :cfop to offer a base and a type of one operation.
const char* const PesquisaTipoCredito =
    "SELECT /*PRG #7815*/ t.codigo_credito \"Código\", t.descricao \"Descrição\""
    "  FROM DURNA_FIS.tipo_credito_pis_cofins t"
    "  JOIN DURNA_FIS.tipo_credito_cfop tc ON t.codigo_credito = tc.codigo_tipo_credito"
    " WHERE tc.codigo_natureza_operacao = :cfop ORDER BY t.codigo_credito";
// Code first and sorted by code, unlike the ICMS and IPI searches, which put the description first
// and sort by it.
const char* const PesquisaSituacaoPisCofins =
    "SELECT /*PRG #1757*/ codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\""
    " FROM DURNA_FIS.situacao_tributaria_pis_cofins WHERE operacao = 'E'"
    " ORDER BY codigo_situacao_pis_cofins";
// NVL turns a missing deferral into 0. That column has no alias, so it is easiest to read by
// position, which makes the column order part of the contract.
const char* const SituacaoIcms =
    "SELECT /*PRG# 8732*/ codigo_tipo_tributacao, substituicao_tributaria,\n"
    "       codigo_tipo_reducao, nvl(diferimento, 0)\n"
    "  FROM DURNA_FIS.situacao_tributaria WHERE codigo_situacao_tributaria = :codigo";
// An unknown code gives no row at all, which is a different result from a row whose tax kind is
// null.
const char* const TipoSituacaoIpi =
    "SELECT /*PRG# 8732*/ codigo_tipo_tributacao FROM DURNA_FIS.situacao_tributaria_ipi\n"
    " WHERE codigo_situacao_ipi = :codigo";
const char* const TipoSituacaoPisCofins =
    "SELECT /*PRG# 8732*/ codigo_tipo_tributacao FROM DURNA_FIS.situacao_tributaria_pis_cofins\n"
    " WHERE codigo_situacao_pis_cofins = :codigo";
const char* const Produto =
    "SELECT /*PRG# 6775*/ SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,\n"
    "       CODIGO_ALMOXARIFADO FROM DURNA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo";
// The kind comes before the name here, while the text of the same name in ItemEspecieSQL selects
// the name first, so code that reads by position cannot swap one for the other.
const char* const NaturezaOperacao =
    "SELECT /*PRG# 8732*/ TIPO_NATUREZA, NOME FROM DURNA_MAT.NATUREZA_OPERACAO\n"
    " WHERE CODIGO_NATUREZA_OPERACAO = :codigo";
const char* const SituacaoIpi =
    "SELECT /*PRG# 7815*/ CODIGO_SITUACAO_IPI, DESCRICAO, CODIGO_TIPO_TRIBUTACAO\n"
    "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :codigo";

} // namespace ItemDevolucaoSQL
