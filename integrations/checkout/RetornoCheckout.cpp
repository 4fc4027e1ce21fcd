/*
 * Turns replies of the card checkout into changes on the order and rows in the card history. Each
 * of the four recording routines checks and reads what it needs from the JSON first, and only then
 * opens a transaction that covers the order update and the history row together, so a malformed
 * reply raises before anything is written. Amounts arrive in cents and are stored divided by 100.
 * Status texts pass through RetornaCodigoStatus, and the resulting code selects the one-letter
 * situations. The connection belongs to the caller.
 */
#include "integrations/checkout/RetornoCheckout.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "integrations/checkout/MorvelinCheckout_API_Conn.h"
#include "integrations/checkout/RetornoCheckoutSQL.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace SR = RetornoCheckoutSQL;
namespace TR = TextosRetornoCheckout;
using JsonRetorno = nlohmann::json;
using rtl::Variant;

namespace {

// Counted in days, so it can be added straight to a date-time.
constexpr double kValidadePadraoCheckout = 15.0; // 360 hours

// The values of one history row that differ by event. Variants left unset are written as null; the
// order and the time of writing are supplied by gravaEventoCheckout.
struct EventoCartao {
    std::string operacao;
    Variant dataEvento, vigencia, valor;
    int status = 0;
    Variant link, bandeira, codigoAutorizacao;
};

JsonRetorno objetoRetornoCheckout(const std::string& retorno) {
    if (rtl::Trim(retorno).empty())
        throw rtl::Exception(TR::kRetornoVazio);
    // With exceptions turned off, bad JSON comes back as a discarded value, so it gets the same
    // message as valid JSON that is not an object. The message quotes at most 200 characters of
    // the reply.
    JsonRetorno j = JsonRetorno::parse(retorno, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw rtl::EConvertError("O retorno da API não é um objeto JSON: " + rtl::Copy(retorno, 1, 200));
    return j;
}

// The reference points into the parsed document, which the caller must keep alive while using it.
// On a value that is not an object, find returns end(), so that case raises as a missing field
// too.
const JsonRetorno& membroCheckout(const JsonRetorno& o, const char* nome) {
    auto it = o.find(nome);
    if (it == o.end())
        throw rtl::EConvertError(std::string("O retorno da API não tem o campo ") + nome);
    return *it;
}

// A required field must be present, but null is accepted and gives an empty text. A value that is
// not a string comes back as its JSON text, so an id sent as the number 12 gives "12".
std::string textoCheckout(const JsonRetorno& o, const char* nome, bool obrigatorio = true) {
    auto it = o.find(nome);
    if (it == o.end() || it->is_null()) {
        if (obrigatorio)
            membroCheckout(o, nome);
        return "";
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Accepts a number or its text, so 1500 and "1500" give the same. The default serves only an
// absent field; a null raises.
double numeroCheckout(const JsonRetorno& o, const char* nome, const char* padrao = nullptr) {
    auto it = o.find(nome);
    if (it == o.end() && padrao)
        return rtl::StrToFloat(padrao);
    const JsonRetorno& v = membroCheckout(o, nome);
    if (v.is_number())
        return v.get<double>();
    if (v.is_string())
        return rtl::StrToFloat(v.get<std::string>()); // raises on text that is not a number
    throw rtl::EConvertError(std::string("O campo ") + nome + " do retorno da API não é um número");
}

// Leaves the commit to the caller, which holds the transaction. DATA is the moment of writing,
// while DATA_EVENTO is when the event took place, which may be earlier for a payment that is
// queried later.
void gravaEventoCheckout(db::TFDConnection& c, const std::string& pedido, const EventoCartao& e) {
    auto q = ConsultaIntegracao(c, SR::InsereHistorico);
    q->ParamByName("PEDIDO").SetAsString(pedido);
    q->ParamByName("OPERACAO").SetAsString(e.operacao);
    q->ParamByName("DATA").SetAsDateTime(rtl::Now());
    q->ParamByName("DATA_EVENTO").SetValue(e.dataEvento);
    q->ParamByName("VIGENCIA").SetValue(e.vigencia);
    q->ParamByName("VALOR").SetValue(e.valor);
    q->ParamByName("STATUS").SetAsInteger(e.status);
    q->ParamByName("LINK").SetValue(e.link);
    q->ParamByName("BANDEIRA").SetValue(e.bandeira);
    q->ParamByName("CODIGO_AUTORIZACAO").SetValue(e.codigoAutorizacao);
    q->ExecSQL();
}

// Changes no row when the order already has this situation, because the statement itself filters
// on it.
void atualizaCartaoCheckout(db::TFDConnection& c, const std::string& pedido, const std::string& situacao) {
    auto q = ConsultaIntegracao(c, SR::AtualizaCartao);
    q->ParamByName("CARTAO_SITUACAO").SetAsString(situacao);
    q->ParamByName("PEDIDO").SetAsString(pedido);
    q->ExecSQL();
}

void executaCheckout(db::TFDConnection& c, const char* sql) {
    ConsultaIntegracao(c, sql)->ExecSQL();
}

// Turns an empty text into null, which lets the NVL in AtualizaPagamentos keep an order number
// already stored.
Variant textoOuNuloCheckout(const std::string& s) {
    return s.empty() ? Variant() : Variant(s);
}

} // namespace

// Portuguese and English texts share a code. The two payment queries write nothing for 0, 1 and 6,
// so an unknown text leaves the order as it was.
int RetornaCodigoStatus(const std::string& AStatus) {
    static const std::pair<const char*, int> kStatusCheckout[] = {
        {"PENDENTE", 1},   {"PENDING", 1},   {"PAGO", 2},           {"PAID", 2},         {"NEGADO", 3},
        {"DENIED", 3},     {"EXPIRADO", 4},  {"EXPIRED", 4},        {"CANCELADO", 5},    {"CANCELED", 5},
        {"ANULADO", 5},    {"VOIDED", 5},    {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7},
        {"AUTHORIZED", 7}, {"CHARGEBACK", 8}};
    const std::string texto = rtl::UpperCase(AStatus);
    for (const auto& [t, c] : kStatusCheckout)
        if (texto == t)
            return c;
    return 0;
}

void ProcessarRetornoLink(const std::string& APedido, const std::string& ARetorno,
                          db::TFDConnection& AConexao, const std::string& AOperacao) {
    const bool exclusao = AOperacao == "D";
    EventoCartao e;
    Variant idLink, urlLink, situacao;
    std::string cartao = "C";
    // A deletion does not look at ARetorno, so an empty reply is fine. idLink and urlLink stay
    // null and clear the order's columns, while the null situacao keeps the order's situation.
    if (exclusao) {
        e.operacao = "C";
        e.dataEvento = Variant::DateTime(rtl::Now());
        e.status = 5;
    } else {
        const JsonRetorno j = objetoRetornoCheckout(ARetorno);
        idLink = Variant(textoCheckout(j, "id"));
        urlLink = Variant(textoCheckout(j, "shortUrl"));
        const double preco = numeroCheckout(j, "price");
        const std::string expira = textoCheckout(j, "expirationDate", false);
        e.operacao = "A";
        e.dataEvento = Variant::DateTime(rtl::Now());
        // Without an expiry date in the reply, the link is taken to be valid for 15 days from now.
        e.vigencia = Variant::DateTime(expira.empty() ? rtl::Now() + kValidadePadraoCheckout
                                                      : ISO8601ParaLocal(expira));
        // A price of 123450 is stored as 1234.50.
        e.valor = Variant(preco / 100.0);
        e.status = 1;
        e.link = urlLink;
        situacao = Variant("E");
        cartao = "P";
    }
    // The link columns, the history row and, unless the link was deleted, the notification are
    // committed together.
    db::TransactionGuard bloco(AConexao);
    auto q = ConsultaIntegracao(AConexao, SR::AtualizaLink);
    q->ParamByName("ID_LINK").SetValue(idLink);
    q->ParamByName("URL_LINK").SetValue(urlLink);
    q->ParamByName("SITUACAO").SetValue(situacao);
    q->ParamByName("CARTAO_SITUACAO").SetAsString(cartao);
    q->ParamByName("PEDIDO").SetAsString(APedido);
    q->ExecSQL();
    gravaEventoCheckout(AConexao, APedido, e);
    if (!exclusao) {
        auto n = ConsultaIntegracao(AConexao, SR::NotificacaoLink);
        n->ParamByName("PEDIDO").SetAsString(APedido);
        n->ExecSQL();
    }
    bloco.Commit();
}

void ProcessarRetornoTransacao(const std::string& APedido, const std::string& ARetorno, double AValor,
                               db::TFDConnection& AConexao, const std::string& AOperacao) {
    const JsonRetorno j = objetoRetornoCheckout(ARetorno);
    // The status is a numeric code here, not a text as in the payment queries, so
    // RetornaCodigoStatus is not involved.
    const int status = static_cast<int>(numeroCheckout(j, "status"));
    const bool captura = AOperacao != "D";
    // Only a final answer changes the order: a capture that was paid or authorised, a void that left
    // nothing to charge. Anything else is reported, so that the caller does not take it for done.
    std::string motivo;
    // What passes without a reason is 2 or 7 for a capture, and 3, 4, 5 or 8 for a void. A void
    // answered with 2 is refused because the payment still stands.
    if (status == 1 || status == 6)
        motivo = "Transação em processamento";
    else if (captura && status == 3)
        motivo = "Transação não autorizada";
    else if (captura && status == 4)
        motivo = "Transação expirada";
    else if (captura && status == 5)
        motivo = "Transação cancelada pelo logista";
    else if (captura && status == 8)
        motivo = "Transação cancelada pelo cliente";
    else if (!captura && (status == 2 || status == 7))
        motivo = "Transação não cancelada";
    else if (status < 1 || status > 8)
        motivo = "Status de transação desconhecido: " + std::to_string(status);
    // Raised before the transaction opens, so neither the order nor the history changes.
    if (!motivo.empty())
        throw rtl::Exception((captura ? TR::kErroCaptura : "Erro ao cancelar a transação: ") + motivo);
    EventoCartao e;
    e.operacao = captura ? "V" : "C";
    e.dataEvento = Variant::DateTime(rtl::Now());
    // The amount comes from the caller's total, not from the reply: 25990 cents are stored as
    // 259.90.
    e.valor = Variant(AValor / 100.0);
    e.status = status;
    db::TransactionGuard bloco(AConexao);
    atualizaCartaoCheckout(AConexao, APedido, captura ? "A" : "C");
    gravaEventoCheckout(AConexao, APedido, e);
    bloco.Commit();
}

void ProcessarRetornoPedidoCheckout(const std::string& APedido, const std::string& ARetorno,
                                    db::TFDConnection& AConexao, const std::string& AOperacao) {
    if (AOperacao == "D")
        return;
    const JsonRetorno j = objetoRetornoCheckout(ARetorno);
    const JsonRetorno& carrinho = membroCheckout(j, "cart");
    const JsonRetorno& itens = membroCheckout(carrinho, "items");
    // The first item is read below, and indexing a const array past its end is undefined, so an
    // empty cart has to be refused here.
    if (!itens.is_array() || itens.empty() || !itens[0].is_object())
        throw rtl::EConvertError("O retorno da API não tem itens no carrinho");
    // Only the first item's unit price is read; a missing one counts as 0.
    const double preco = numeroCheckout(itens[0], "unitPrice", "0");
    const JsonRetorno& pagamento = membroCheckout(j, "payment");
    const double evento = ISO8601ParaLocal(textoCheckout(pagamento, "createdDate"));
    // Validity runs from the end of the payment, not from now: one finished on 10 March is valid
    // until 25 March at the same time.
    const double vigencia =
        ISO8601ParaLocal(textoCheckout(pagamento, "finishedDate")) + kValidadePadraoCheckout;
    const int codigo = RetornaCodigoStatus(textoCheckout(pagamento, "status"));
    std::string cartao, operacao;
    // A denied payment is marked "R" on the order, while the history records "C", the same as for
    // an expired, cancelled or charged-back one.
    if (codigo == 3) {
        cartao = "R";
        operacao = "C";
    } else if (codigo == 4 || codigo == 5 || codigo == 8) {
        cartao = "C";
        operacao = "C";
    } else if (codigo == 2 || codigo == 7) {
        cartao = "A";
        operacao = "F";
    } else {
        // Pending, unfinished and unknown states are not recorded, so a later query can still
        // bring the final one.
        return;
    }
    EventoCartao e;
    e.operacao = operacao;
    e.dataEvento = Variant::DateTime(evento);
    e.vigencia = Variant::DateTime(vigencia);
    e.valor = Variant(preco / 100.0);
    e.status = codigo;
    // Brand and authorization code are optional and go in as null when absent.
    e.bandeira = textoOuNuloCheckout(textoCheckout(pagamento, "brand", false));
    e.codigoAutorizacao = textoOuNuloCheckout(textoCheckout(pagamento, "authorizationCode", false));
    db::TransactionGuard bloco(AConexao);
    // This query changes only the card situation; the order's own SITUACAO is left alone, unlike
    // in ProcessarRetornoPagamentosLink.
    atualizaCartaoCheckout(AConexao, APedido, cartao);
    gravaEventoCheckout(AConexao, APedido, e);
    bloco.Commit();
}

void ProcessarRetornoPagamentosLink(const std::string& APedido, const std::string& ARetorno,
                                    db::TFDConnection& AConexao, const std::string& AOperacao) {
    if (AOperacao == "D")
        return;
    const JsonRetorno j = objetoRetornoCheckout(ARetorno);
    auto pedidos = j.find("orders");
    // A link without orders has no payment yet, which is not an error: nothing is written.
    if (pedidos == j.end() || !pedidos->is_array() || pedidos->empty())
        return;
    // Only the first order of the link is looked at.
    const JsonRetorno& primeiro = (*pedidos)[0];
    const std::string numero = textoCheckout(primeiro, "orderNumber");
    const JsonRetorno& pagamento = membroCheckout(primeiro, "payment");
    const double evento = ISO8601ParaLocal(textoCheckout(pagamento, "createdDate"));
    const int codigo = RetornaCodigoStatus(textoCheckout(pagamento, "status"));
    const double preco = numeroCheckout(pagamento, "price");
    std::string situacao, cartao, operacao;
    // A denial cancels the order's situation but keeps "R" as the card situation, so it can be
    // told from the other cancellations. A paid or authorised payment sets both to "A".
    if (codigo == 3) {
        situacao = "C";
        cartao = "R";
        operacao = "C";
    } else if (codigo == 4 || codigo == 5 || codigo == 8) {
        situacao = cartao = operacao = "C";
    } else if (codigo == 2 || codigo == 7) {
        situacao = cartao = "A";
        operacao = "P";
    } else {
        return;
    }
    EventoCartao e;
    e.operacao = operacao;
    e.dataEvento = Variant::DateTime(evento);
    // Counted from the time of the query, not from the payment's creation date.
    e.vigencia = Variant::DateTime(rtl::Now() + kValidadePadraoCheckout);
    e.valor = Variant(preco / 100.0);
    e.status = codigo;
    db::TransactionGuard bloco(AConexao);
    // Switched on before the order is updated. The guard below is created only once this has
    // succeeded, so a failed switch-on is not followed by a switch-off.
    executaCheckout(AConexao, SR::LigaReplicacao);
    // Switches the mode off on every way out, as the caller goes on using the connection. Being
    // declared after the transaction guard, it runs before the guard's destructor when a statement
    // raises; on success it runs after the commit.
    rtl::ScopeExit desliga([&] { executaCheckout(AConexao, SR::DesligaReplicacao); });
    auto q = ConsultaIntegracao(AConexao, SR::AtualizaPagamentos);
    q->ParamByName("ORDER_NUMBER").SetValue(textoOuNuloCheckout(numero));
    q->ParamByName("SITUACAO").SetAsString(situacao);
    q->ParamByName("CARTAO_SITUACAO").SetAsString(cartao);
    q->ParamByName("PEDIDO").SetAsString(APedido);
    q->ExecSQL();
    gravaEventoCheckout(AConexao, APedido, e);
    bloco.Commit();
}
