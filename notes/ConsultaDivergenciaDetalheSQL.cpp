#include "notes/ConsultaDivergenciaDetalheSQL.h"

namespace ConsultaDivergenciaDetalheSQL {

const char* const DivergenciasNota =
    "SELECT /*PRG# 6774*/ D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO\n"
    "  FROM DURNA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA";

} // namespace ConsultaDivergenciaDetalheSQL
