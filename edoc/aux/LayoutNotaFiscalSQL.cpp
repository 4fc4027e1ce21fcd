/*
 * Holds the SQL that lists, looks up, edits and stores invoice print layouts, with the template
 * column written by its own statement so that adding or renaming a layout does not touch it.
 */
#include "edoc/aux/LayoutNotaFiscalSQL.h"

namespace LayoutNotaFiscalSQL {

const char* const Lista = "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT FROM DURNA_FIS.LAYOUT_NOTA_FISCAL"
                          " ORDER BY ID_LAYOUT_NOTA_FISCAL";

// The id is only matched, never set, so an edit can rename a layout but not renumber it.
const char* const Atualiza = "UPDATE DURNA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO"
                             " WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL";

const char* const Insere = "INSERT INTO DURNA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)"
                           " VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)";

const char* const Exclui =
    "DELETE FROM DURNA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL";

const char* const Layout = "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT FROM DURNA_FIS.LAYOUT_NOTA_FISCAL"
                           " WHERE DESCRICAO = :NOME";

const char* const GravaLayout = "UPDATE DURNA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT"
                                " WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL";

} // namespace LayoutNotaFiscalSQL
