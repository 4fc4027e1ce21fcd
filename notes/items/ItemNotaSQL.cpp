/*
 * Holds constant SELECT texts: lookups that return a code and its description under quoted column
 * headings, and three reads of the tax kind behind one situation code. The pointers are const, so
 * they link from other units only because the included header declares them extern.
 */
#include "notes/items/ItemNotaSQL.h"

namespace ItemNotaSQL {

const char* const PesquisaUnidade = "SELECT /*PRG# 6975*/ codigo_unidade_medida \"Código\", Descricao "
                                    "\"Unidade de Medida\" FROM DURNA_MAT.unidade_medida";
// SUBSTR shortens what the lookup shows; the stored description may be longer.
const char* const PesquisaClassificacao =
    "SELECT /*PRG# 6975*/ CODIGO_CLASSIFICACAO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\" FROM "
    "DURNA_FIS.CLASSIFICACAO_FISCAL";
const char* const PesquisaSituacaoIcms = "SELECT /*PRG# 6975*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", "
                                         "DESCRICAO \"Descrição\" FROM DURNA_FIS.SITUACAO_TRIBUTARIA";
const char* const PesquisaSituacaoIpi = "SELECT /*PRG# 6975*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO "
                                        "\"Descrição\" FROM DURNA_FIS.SITUACAO_TRIBUTARIA_IPI";
const char* const PesquisaBaseCredito =
    "SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\" FROM "
    "DURNA_FIS.base_credito_pis_cofins ORDER BY codigo_credito";
const char* const PesquisaTipoCredito =
    "SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\" FROM "
    "DURNA_FIS.tipo_credito_pis_cofins ORDER BY codigo_credito";
// Only situations whose operacao is 'E' are listed, sorted by code.
const char* const PesquisaSituacaoPisCofins =
    "SELECT /*PRG #4489*/ codigo_situacao_pis_cofins \"Código\", SUBSTR(descricao, 1, 254) \"Descrição\" "
    "FROM DURNA_FIS.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY codigo_situacao_pis_cofins";
// A null deferral comes back as 0, while a null tax kind stays null.
const char* const SituacaoIcms =
    "SELECT /*PRG# 6975*/ codigo_tipo_tributacao, nvl(diferimento,0) diferimento\n"
    "  FROM DURNA_FIS.situacao_tributaria\n"
    " WHERE codigo_situacao_tributaria = :situacao_tributaria";
const char* const TipoSituacaoIpi =
    "SELECT /*PRG# 6975*/ codigo_tipo_tributacao FROM DURNA_FIS.situacao_tributaria_ipi"
    " WHERE codigo_situacao_ipi = :situacao_tributaria";
// The bind carries the column's own name here, unlike the :situacao_tributaria of the two
// statements above.
const char* const TipoSituacaoPisCofins =
    "SELECT /*PRG #4489*/ CODIGO_TIPO_TRIBUTACAO FROM DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
    " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS";

} // namespace ItemNotaSQL
