// DURNA_VEN.PKG_PEDIDO: what the card payment links ask of a sales order.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void RegisterPkgPedido(Connection& conn) {
    // The amount pre-authorised on the card: the items' value raised by the charge species' percentage.
    conn.RegisterRoutine(detail::Function(
        "DURNA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO", {"P_SEQUENCIAL_PEDIDO"}, "NUMBER",
        [](Connection& c, std::vector<Variant>& args) {
            return detail::FirstValue(
                c,
                "SELECT ROUND(SUM(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0)) * "
                "(1 + NVL(MAX(EC.PREC_ACRESC_PRE_AUTORIZADO), 0) / 100), 2) FROM DURNA_VEN.ITEM_PEDIDO I "
                "JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
                "LEFT JOIN DURNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA "
                "WHERE I.SEQUENCIAL_PEDIDO = :P",
                {{"P", args.at(0)}});
        }));
    // The percentage is kept on the charge species, which is read afresh each time.
    conn.RegisterRoutine(detail::Procedure("DURNA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO",
                                           {"P_SEQUENCIAL_PEDIDO"},
                                           [](Connection&, std::vector<Variant>&) { return Variant(); }));
    // The e-mail to the customer with the order's payment link, queued in the outbox.
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO", {"P_SEQUENCIAL_PEDIDO"},
        [](Connection& c, std::vector<Variant>& args) {
            c.Execute(
                "INSERT INTO DURNA.NOTIFICACAO (ID_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, "
                "ASSUNTO, "
                "MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) SELECT DURNA.SQ_NOTIFICACAO.NEXTVAL, "
                "SYSDATE, "
                "USER, 'E', 'Link de pagamento do pedido ' || P.NUMERO_PEDIDO, P.URL_LINK, 0, 'PEDIDO', "
                "TO_CHAR(P.SEQUENCIAL_PEDIDO), P.CODIGO_EMPRESA FROM DURNA_VEN.PEDIDO P "
                "WHERE P.SEQUENCIAL_PEDIDO = :P",
                {{"P", args.at(0)}});
            return Variant();
        }));
}

} // namespace hostdb
