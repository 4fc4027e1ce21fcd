/*
 * Holds the query texts of the livestock item form, written for Oracle. Searches come first, with
 * quoted titles for their columns, followed by lookups of a single code through the :codigo bind.
 * A lookup whose code is unknown returns no row, so its caller has to allow for an empty result.
 */
#include "notes/items/ItemEspecieSQL.h"

namespace ItemEspecieSQL {

const char* const PesquisaEspecie =
    "SELECT /*PRG# 6976*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie Gado\", SEXO \"Sexo\""
    " FROM DURNA_PEC.ESPECIE_GADO";
const char* const PesquisaUnidade =
    "SELECT /*PRG# 6975*/ codigo_unidade_medida \"Código\", Descricao \"Unidade de Medida\""
    " FROM DURNA_MAT.unidade_medida";
const char* const PesquisaSituacaoIcms =
    "SELECT /*PRG# 6775*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\""
    " FROM DURNA_FIS.Situacao_Tributaria ORDER BY Descricao";
// Lists the IPI situations of every operation, whereas SituacaoIpiEntrada accepts just those of
// entries.
const char* const PesquisaSituacaoIpi =
    "SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_ipi \"Código\""
    " FROM DURNA_FIS.Situacao_Tributaria_ipi ORDER BY Descricao";
// Lists all credit bases; unlike the search of the same name in ItemDevolucaoSQL, it takes no
// :cfop bind.
const char* const PesquisaBaseCredito =
    "SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\""
    " FROM DURNA_FIS.base_credito_pis_cofins ORDER BY codigo_credito";
const char* const PesquisaTipoCredito =
    "SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\""
    " FROM DURNA_FIS.tipo_credito_pis_cofins ORDER BY codigo_credito";
const char* const PesquisaSituacaoPisCofins =
    "SELECT /*PRG #1757*/ codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\""
    " FROM DURNA_FIS.situacao_tributaria_pis_cofins WHERE operacao = 'E'"
    " ORDER BY codigo_situacao_pis_cofins";
// A null deferral is read as 0. The expression has no alias, so keep it in fourth place for
// readers that go by position.
const char* const SituacaoIcms =
    "SELECT /*PRG #6775*/ codigo_tipo_tributacao, substituicao_tributaria,\n"
    "       codigo_tipo_reducao, nvl(diferimento,0)\n"
    "  FROM DURNA_FIS.situacao_tributaria WHERE codigo_situacao_tributaria = :codigo";
const char* const TipoSituacaoIpi =
    "SELECT /*PRG #6775*/ codigo_tipo_tributacao FROM DURNA_FIS.situacao_tributaria_ipi\n"
    " WHERE codigo_situacao_ipi = :codigo";
const char* const TipoSituacaoPisCofins =
    "SELECT codigo_tipo_tributacao FROM DURNA_FIS.situacao_tributaria_pis_cofins\n"
    " WHERE codigo_situacao_pis_cofins = :codigo";
const char* const NaturezaOperacao = "SELECT nome, tipo_natureza FROM DURNA_MAT.natureza_operacao\n"
                                     " WHERE codigo_natureza_operacao = :codigo";
// The OPERACAO test makes a code that exists for another operation look the same as an unknown
// one: no row.
const char* const SituacaoIpiEntrada = "SELECT CODIGO_SITUACAO_IPI, DESCRICAO, CODIGO_TIPO_TRIBUTACAO\n"
                                       "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
                                       " WHERE CODIGO_SITUACAO_IPI = :codigo AND OPERACAO = 'E'";
// Each table is pinned by its own bind instead of being joined to the other, so a missing
// situation or a missing company gives no row. An incidence of 1 or null picks the non-cumulative
// rates, and any other value, such as 2, picks the cumulative ones for both taxes.
const char* const SituacaoPisCofins =
    "SELECT S.CODIGO_TIPO_TRIBUTACAO, S.INCIDE_CUSTO_MEDIO,\n"
    "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1\n"
    "            THEN S.ALIQ_PIS_NAO_CUMULATIVO ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,\n"
    "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1\n"
    "            THEN S.ALIQ_COFINS_NAO_CUMULATIVO ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT\n"
    "  FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, DURNA_FIS.EMPRESA E\n"
    " WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

} // namespace ItemEspecieSQL
