/*
 * Holds the statements that RetornoCheckout.cpp runs to record link, payment and card events, with
 * values passed as named parameters.
 */
#include "integrations/checkout/RetornoCheckoutSQL.h"

namespace RetornoCheckoutSQL {

// A null SITUACAO keeps the stored one, but a null ID_LINK or URL_LINK clears its column, as
// deleting a link requires.
const char* const AtualizaLink = "UPDATE DURNA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, "
                                 "SITUACAO = NVL(:SITUACAO, SITUACAO), "
                                 "CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO";

const char* const InsereHistorico = "INSERT INTO DURNA_VEN.HISTORICO_TRANSACAO_CARTAO "
                                    "(ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, "
                                    "DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, "
                                    "LINK_PREAUTORIZACAO, BANDEIRA, CODIGO_AUTORIZACAO) "
                                    "VALUES (DURNA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :PEDIDO, "
                                    ":OPERACAO, :DATA, :DATA_EVENTO, :VIGENCIA, "
                                    ":VALOR, :STATUS, :LINK, :BANDEIRA, :CODIGO_AUTORIZACAO)";

const char* const NotificacaoLink = "BEGIN DURNA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:PEDIDO); END;";

// The NVL is needed because comparing null with <> is never true in SQL: without it, an order with
// no card situation yet would not be updated.
const char* const AtualizaCartao =
    "UPDATE DURNA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO "
    "WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(CARTAO_SITUACAO, ' ') <> :CARTAO_SITUACAO";

// The order number is replaced only by a non-null one; both situations are overwritten.
const char* const AtualizaPagamentos =
    "UPDATE DURNA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER, ORDER_NUMBER_LINK), SITUACAO = "
    ":SITUACAO, "
    "CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = SYSDATE WHERE SEQUENCIAL_PEDIDO = :PEDIDO";

// To be paired with DesligaReplicacao on the same connection.
const char* const LigaReplicacao = "BEGIN DURNA.PKG_RPL.ENABLE_REPLICATION_MODE; END;";
const char* const DesligaReplicacao = "BEGIN DURNA.PKG_RPL.DISABLE_REPLICATION_MODE; END;";

} // namespace RetornoCheckoutSQL
