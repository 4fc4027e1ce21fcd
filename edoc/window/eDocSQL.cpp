#include "edoc/window/eDocSQL.h"

namespace eDocSQL {

const char* const NumeracaoNFe =
    "/*PRG# 6773*/ SELECT NUMERO NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM DURNA_NFE.NOTA_FISCAL"
    " WHERE ID_NOTA_FISCAL = :id_nota_fiscal";

} // namespace eDocSQL
