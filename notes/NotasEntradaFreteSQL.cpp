#include "notes/NotasEntradaFreteSQL.h"

namespace NotasEntradaFreteSQL {

const char* const PesquisaFornecedor =
    "SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", cgc \"CGC\","
    " nome_fantasia \"Fantasia\" FROM DURNA_MAT.Fornecedor";
const char* const PrimeiraNota = "SELECT /*PRG# 6774*/ MIN(n.sequencial_nota_entrada)\n"
                                 "  FROM DURNA_MAT.Nota_Entrada n\n"
                                 " WHERE n.nota_entrada = :nota_entrada\n"
                                 "   AND n.codigo_fornecedor = :codigo_fornecedor\n"
                                 "   AND n.codigo_empresa = :codigo_empresa";

} // namespace NotasEntradaFreteSQL
