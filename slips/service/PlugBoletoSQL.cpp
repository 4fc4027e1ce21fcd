/*
 * Holds the SQL that stores, clears and logs the integration ids of receivables and keeps their
 * stored slips. Values come in as named parameters, so a caller must bind each name that a
 * statement uses.
 */
#include "slips/service/PlugBoletoSQL.h"

namespace PlugBoletoSQL {

const char* const LimpaIntegracaoTitulo = "UPDATE DURNA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = "
                                          "NULL WHERE SEQUENCIAL_TITULO_RECEBER = :titulo";

// The remittance type is read from the account within the same update; when no account matches
// :conta the subquery gives NULL, and that is what gets stored.
const char* const GravaIntegracaoTitulo =
    "UPDATE DURNA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :id, TIPO_REMESSA = (SELECT "
    "C.TIPO_REMESSA "
    "FROM DURNA_FIN.CONTA_CORRENTE C WHERE C.SEQUENCIAL_CONTA_CORRENTE = :conta) "
    "WHERE SEQUENCIAL_TITULO_RECEBER = :titulo";

const char* const InsereLog =
    "BEGIN DURNA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(p_sequencial_titulo_receber => :titulo, "
    "p_json => :envio, p_json_retorno => :retorno, p_resultado => :resultado, p_mensagem => :mensagem); END;";

const char* const LimpaIntegracao = "UPDATE DURNA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL "
                                    "WHERE ID_INTEGRACAO_PLUGBOLETO = :id";

const char* const InsereBoleto =
    "INSERT INTO DURNA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
    "NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) "
    "VALUES (:id_boleto, :titulo, :nome, :pdf, USER, SYSDATE, :origem, :valor, :justificativa)";

// Only the row under :id_boleto is spared, so the new slip's id must be known first; a NULL id
// matches no row and deletes nothing.
const char* const ApagaBoletosAnteriores =
    "DELETE FROM DURNA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :titulo "
    "AND ID_TITULO_RECEBER_BOLETO <> :id_boleto";

} // namespace PlugBoletoSQL
