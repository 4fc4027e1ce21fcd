/*
 * Supplies the count of note items whose tributable unit differs from their own unit; a null one
 * counts as equal.
 */
#include "edoc/nfe/ImpressaoNFeSQL.h"

namespace ImpressaoNFeSQL {

const char* const UnidadeTributadaDiferente =
    "/*PRG# 6773*/ SELECT COUNT(1) QUANTIDADE FROM DURNA_NFE.ITEM_NOTA I"
    " WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 1)"
    " AND NVL(I.UNIDADE_TRIBUTAVEL, I.UNIDADE) <> I.UNIDADE";

} // namespace ImpressaoNFeSQL
