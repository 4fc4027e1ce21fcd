/*
 * Supplies one lookup statement that joins the supplier table twice: F2 finds the account's owner
 * by :fornecedor, while F is the favoured party whose code, name and CGC each result row shows.
 */
#include "payables/instructions/InstructionListSQL.h"

namespace InstructionListSQL {

const std::string& ContasFavorecido() {
    static const std::string s =
        "SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
        "       CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\",\n"
        "       CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\", F.CGC \"CNPJ\"\n"
        "  FROM DURNA_FIN.CONTA_CORRENTE_ENTIDADE CCE, DURNA_MAT.FORNECEDOR F, DURNA_MAT.FORNECEDOR F2\n"
        " WHERE F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
        "   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE\n"
        "   AND F2.CODIGO_FORNECEDOR = :fornecedor";
    return s;
}

} // namespace InstructionListSQL
