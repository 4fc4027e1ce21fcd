/*
 * Four UPDATE statements, one per kind of document, that overwrite the observations text of a
 * single row; table, column and key differ, but the parameters are :observacoes and :id
 * throughout, so a caller can bind them alike.
 */
#include "edoc/aux/eDocObservacaoSQL.h"

namespace eDocObservacaoSQL {

const char* const GravarEntrada =
    "/*PRG# 6773*/ UPDATE DURNA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :observacoes"
    " WHERE ID_NOTA_FISCAL = :id";
const char* const GravarSaida =
    "/*PRG# 6773*/ UPDATE DURNA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :observacoes"
    " WHERE ID_NOTA_FISCAL = :id";
const char* const GravarCTe = "/*PRG# 6773*/ UPDATE DURNA_FIS.CTE SET OBSERVACOES_GERAIS = :observacoes"
                              " WHERE ID_CTE = :id";
const char* const GravarMDFe =
    "/*PRG# 6773*/ UPDATE DURNA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :observacoes WHERE ID_MDFE = :id";

} // namespace eDocObservacaoSQL
