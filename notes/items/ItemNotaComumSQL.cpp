/*
 * Builds the fiscal-operation lookup in pieces, the optional type filter going in before the ORDER
 * BY that closes the statement.
 */
#include "notes/items/ItemNotaComumSQL.h"

namespace ItemNotaComumSQL {

std::string PesquisaCFOP(bool todas) {
    std::string sql = "SELECT /*PRG# 6775*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                      "  FROM DURNA_MAT.NATUREZA_OPERACAO\n";
    if (!todas)
        sql += " WHERE TIPO_NATUREZA = :tipo_natureza\n";
    return sql + " ORDER BY NOME";
}

} // namespace ItemNotaComumSQL
