/*
 * Carries out payment-link and card operations of an order against the checkout service and
 * records the replies. Each public method passes a constant operation descriptor to executa, which
 * loads the order, validates it, builds the path parameter and JSON body, renews the token if
 * needed and sends the request. The descriptor also selects which function processes the reply.
 * Errors travel as exceptions inside and leave executa as text, with "OK" meaning success.
 * RegisterCheckoutClasses supplies the factory through which instances are made, and
 * ReleaseCheckoutClasses withdraws it.
 */
#include "integrations/checkout/Cielo_API_Checkout.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "integrations/checkout/CieloCheckoutSQL.h"
#include "integrations/checkout/MorvelinCheckout_API_Conn.h"
#include "integrations/checkout/RetornoCheckout.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace SC = CieloCheckoutSQL;
namespace TC = TextosCieloCheckout;
using rtl::Variant;

// Selects the path parameter of the request and, with it, the checks the order must pass before
// anything is sent.
enum class TParametroCheckout { Nenhum, IdLink, PagamentosLink, OrderNumber, Captura, Cancelamento };
// Creation and update share one body, except for a field that only creation sends.
enum class TCorpoCheckout { LinkCriacao, LinkAtualizacao, Vazio };
// Selects the function that processes a successful reply.
enum class TRegistroCheckout { Link, Transacao, PedidoCheckout, PagamentosLink };

// Describes one operation as data, so executa needs no code path per method. recurso is the key
// looked up in the service registry, and letra goes along with the request and, for most replies,
// with their processing.
struct TCieloCheckout::TOperacao {
    const char* recurso;
    const char* letra;
    TParametroCheckout parametro;
    TCorpoCheckout corpo;
    TRegistroCheckout registro;
};

namespace {

using OpCheckout = TCieloCheckout::TOperacao;
// executa recognises creation by this object's address, so the constant itself must be passed, not
// a copy.
constexpr OpCheckout kCriarLink{"CriarLinkPagamento", "I", TParametroCheckout::Nenhum,
                                TCorpoCheckout::LinkCriacao, TRegistroCheckout::Link};
constexpr OpCheckout kAtualizarLink{"AtualizarLinkPagamento", "U", TParametroCheckout::IdLink,
                                    TCorpoCheckout::LinkAtualizacao, TRegistroCheckout::Link};
constexpr OpCheckout kConsultarLink{"ConsultarLinkPagamento", "G", TParametroCheckout::IdLink,
                                    TCorpoCheckout::Vazio, TRegistroCheckout::Link};
constexpr OpCheckout kExcluirLink{"ExcluirLinkPagamento", "D", TParametroCheckout::IdLink,
                                  TCorpoCheckout::Vazio, TRegistroCheckout::Link};
constexpr OpCheckout kPagamentosLink{"ConsultarPagamentoIDLink", "G", TParametroCheckout::PagamentosLink,
                                     TCorpoCheckout::Vazio, TRegistroCheckout::PagamentosLink};
constexpr OpCheckout kPedidoCheckout{"ConsultarPagamentoCheckoutOrderNumber", "G",
                                     TParametroCheckout::OrderNumber, TCorpoCheckout::Vazio,
                                     TRegistroCheckout::PedidoCheckout};
// Capture and cancellation share the letter "U"; executa tells them apart by parametro when it
// processes the reply.
constexpr OpCheckout kCaptura{"CapturarTransacao", "U", TParametroCheckout::Captura, TCorpoCheckout::Vazio,
                              TRegistroCheckout::Transacao};
constexpr OpCheckout kCancelamento{"CancelarTransacao", "U", TParametroCheckout::Cancelamento,
                                   TCorpoCheckout::Vazio, TRegistroCheckout::Transacao};

// Snapshot of the order taken once per operation. Amounts are in currency units and become integer
// cents only when compared or sent.
struct PedidoCheckout {
    std::string numero, sequencial, idLink, orderNumber, situacao, cartaoSituacao, idApi;
    int tipoIntegracao = 0;
    double valorEnviado = 0, valorTotalNota = 0, valorTotal = 0, peso = 0;
    std::string descricaoProdutos, descricaoSomenteProduto;
};

// A null column reads as an empty string, so the later checks need to test for emptiness only.
std::string campoCheckout(db::TDataSet& q, const char* nome) {
    const db::TField* f = q.FieldByName(nome);
    return f->IsNull() ? std::string() : f->AsString();
}

double realCheckout(db::TDataSet& q, const char* nome) {
    const db::TField* f = q.FieldByName(nome);
    return f->IsNull() ? 0.0 : f->AsFloat();
}

// Grouped thousands with "." and the decimals after ",", as the service's customers read amounts.
std::string numeroBrasilCheckout(double v, int casas) {
    char buf[64];
    // The sign is set aside here and put back at the end, so that it does not count as a digit in
    // the grouping.
    std::snprintf(buf, sizeof buf, "%.*f", casas, std::fabs(v));
    std::string s = buf;
    const size_t ponto = s.find('.');
    std::string inteiro = s.substr(0, ponto),
                decimais = ponto == std::string::npos ? "" : s.substr(ponto + 1);
    std::string agrupado;
    for (size_t i = 0; i < inteiro.size(); ++i) {
        // A point goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // one before the 2 and one before the 5, giving 1.234.567.
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            agrupado += '.';
        agrupado += inteiro[i];
    }
    // With no decimals the comma is dropped too; 1234.5 with two decimals gives "1.234,50".
    return (v < 0 ? "-" : "") + agrupado + (decimais.empty() ? "" : "," + decimais);
}

// Joined by commas, cut to 512 characters, a bar before a comma standing alone.
std::string descricaoCheckout(const std::vector<std::string>& partes) {
    std::string todas;
    for (size_t i = 0; i < partes.size(); ++i)
        todas += (i ? "," : "") + partes[i];
    // The cut comes before the replacement, so a long list can end up shorter than 512. Each part
    // ends in a bar, so "A|,B|" becomes "A|B|", while commas inside a description stay.
    return rtl::StringReplace(rtl::Copy(todas, 1, 512), "|,", "|", {rtl::rfReplaceAll});
}

// Loads the order and its items, throwing when the order is not found or its integration type is
// not 1. executa runs it for every operation, so these two refusals apply to queries as well.
PedidoCheckout lePedidoCheckout(db::TFDConnection& c, const std::string& AIdPedido) {
    int64_t id = 0;
    // Text that is not a number is looked up as order 0 instead of raising a conversion error.
    if (!rtl::TryStrToInt(rtl::Trim(AIdPedido), id))
        id = 0;
    auto q = ConsultaIntegracao(c, SC::Pedido);
    q->ParamByName("pedido").SetValue(Variant(id));
    q->Open();
    if (q->IsEmpty())
        throw rtl::Exception(TC::kPedidoNaoEncontrado);
    PedidoCheckout p;
    p.numero = campoCheckout(*q, "NUMERO_PEDIDO");
    p.sequencial = campoCheckout(*q, "SEQUENCIAL_PEDIDO");
    p.idLink = campoCheckout(*q, "ID_LINK");
    p.orderNumber = campoCheckout(*q, "ORDER_NUMBER_LINK");
    p.situacao = campoCheckout(*q, "SITUACAO");
    p.cartaoSituacao = campoCheckout(*q, "CARTAO_SITUACAO");
    p.idApi = campoCheckout(*q, "ID_INTEGRACAO_API");
    p.tipoIntegracao = static_cast<int>(realCheckout(*q, "TIPO_INTEGRACAO_API"));
    p.valorEnviado = realCheckout(*q, "VALOR_ENVIADO");
    // Without a total from the titles, the amount last sent stands in. The two amounts are then
    // equal, so the amount check passes and no amount parameter is added.
    p.valorTotalNota =
        q->FieldByName("VALOR_TITULOS")->IsNull() ? p.valorEnviado : realCheckout(*q, "VALOR_TITULOS");
    p.valorTotal = realCheckout(*q, "VALOR_TOTAL");
    if (p.tipoIntegracao != 1)
        throw rtl::Exception(TC::kEspecieNaoConfigurada);

    auto itens = ConsultaIntegracao(c, SC::ItensPedido);
    itens->ParamByName("pedido").SetValue(Variant(id));
    itens->Open();
    std::vector<std::string> produtos, somenteProduto;
    for (itens->First(); !itens->Eof(); itens->Next()) {
        // The total weight sums PESO, whereas the text below shows PESO_DESCRICAO, so the two need
        // not agree.
        p.peso += realCheckout(*itens, "PESO");
        const std::string descricao = campoCheckout(*itens, "DESCRICAO");
        // A weight of 1250 and a value of 3500 give "name - 1.250,000(KG) - R$3.500,00|".
        produtos.push_back(descricao + " - " +
                           numeroBrasilCheckout(realCheckout(*itens, "PESO_DESCRICAO"), 3) + "(KG) - R$" +
                           numeroBrasilCheckout(realCheckout(*itens, "VALOR"), 2) + "|");
        somenteProduto.push_back(descricao + "|");
    }
    p.descricaoProdutos = descricaoCheckout(produtos);
    p.descricaoSomenteProduto = descricaoCheckout(somenteProduto);
    return p;
}

// The amount's path parameter after the order number, when the notes' total differs from what was sent.
std::string parametroValorCheckout(const PedidoCheckout& p, const char* acao) {
    std::string parametro = CodificaSegmento(p.orderNumber) + "/" + acao;
    // Comparing the cent texts avoids differences that exist only in the doubles. With 100.00 sent
    // and notes of 80.00, a capture ends in "/capture?amount=8000"; equal amounts leave the
    // parameter out.
    if (TextoCentavos(p.valorEnviado) != TextoCentavos(p.valorTotalNota))
        parametro += "?amount=" + TextoCentavos(p.valorTotalNota);
    return parametro;
}

void verificaIdLinkCheckout(const PedidoCheckout& p) {
    if (rtl::Trim(p.idLink).empty())
        throw rtl::Exception(TC::kSemIdLink);
}

void verificaOrderNumberCheckout(const PedidoCheckout& p) {
    if (p.orderNumber.empty())
        throw rtl::Exception(TC::kSemOrderNumber);
}

// Refuses to capture or cancel more than was sent. The comparison is in whole cents: 100.00 sent
// against notes of 100.01 fails, while equal amounts pass.
void verificaValoresCheckout(const PedidoCheckout& p) {
    if (std::llround(p.valorEnviado * 100) < std::llround(p.valorTotalNota * 100))
        throw rtl::Exception(TC::kValorMaior);
}

// Renews the API's token once its validity is reached (a missing one counts as reached).
void validarTokenCheckout(TMorvelinCheckoutConn& conn, const std::string& idApi,
                          const std::string& AIdPedido) {
    // Whatever fails inside, from the query to a missing JSON field, reaches the caller as the
    // single kFalhaNovoToken message, including the kFalhaToken errors thrown here.
    try {
        auto q = ConsultaIntegracao(conn.FDConnection(), SC::ValidadeToken);
        q->ParamByName("id_api").SetValue(Variant(IdApiIntegracao(idApi)));
        q->Open();
        const db::TField* validade = q->FieldByName("VALIDADE_TOKEN");
        // A token is kept only while the current time is strictly before its validity.
        if (!q->IsEmpty() && !validade->IsNull() && rtl::Now() < validade->AsDateTime())
            return;
        q->Close();
        if (!conn.RecursoHabilitado(idApi, TC::kRecursoToken))
            throw rtl::Exception(TC::kFalhaToken);
        int status = 0;
        std::string retorno;
        // The token request uses BASIC, while executa sends the operations themselves with OAUTH2,
        // which is why this step comes before them.
        const std::string r =
            conn.RequestJson(idApi, "I", conn.RetornaNomeServico(idApi, TC::kRecursoToken), "", AIdPedido,
                             nlohmann::ordered_json::object(), "", status, retorno, "I", BASIC, false, true);
        // Both the connector's answer and a 2xx status are required before the reply is parsed.
        if (r != "OK" || status < 200 || status > 299)
            throw rtl::Exception(TC::kFalhaToken);
        const auto j = nlohmann::json::parse(retorno);
        const std::string token = j.at("access_token").get<std::string>();
        (void)j.at("token_type");
        // at() throws when a field is absent, so a reply lacking the token, its type or its
        // lifetime stores nothing.
        const double segundos = j.at("expires_in").get<double>();
        auto g = ConsultaIntegracao(conn.FDConnection(), SC::GravaToken);
        g->ParamByName("token").SetAsString(token);
        // Date-times count in days, hence the division by 86400: a lifetime of 3600 seconds adds
        // 1/24 of a day.
        g->ParamByName("validade").SetAsDateTime(rtl::Now() + segundos / 86400.0);
        g->ParamByName("id_api").SetValue(Variant(IdApiIntegracao(idApi)));
        g->ExecSQL();
    } catch (const std::exception&) {
        throw rtl::Exception(TC::kFalhaNovoToken);
    }
}

// No row or a null value counts as not in force.
bool autorizacaoVigenteCheckout(db::TFDConnection& c, const std::string& pedido) {
    auto q = ConsultaIntegracao(c, SC::AutorizacaoVigente);
    q->ParamByName("pedido").SetAsString(pedido);
    q->Open();
    return !q->IsEmpty() && q->Fields()[0]->Value().AsInteger(0) == 1;
}

} // namespace

// Gives the amount as an integer text, in thousandths when casas is 3 and in hundredths for any
// other value: 12.34 gives "1234", and 1.5 with three places gives "1500". Rounding matters
// because 0.29 * 100 falls just below 29 in a double and truncation would lose a cent.
std::string TextoCentavos(double Valor, int casas) {
    return std::to_string(std::llround(Valor * (casas == 3 ? 1000.0 : 100.0)));
}

// Runs one operation from start to finish and returns "OK" or the error text. AJsonRetorno
// receives the service's reply. The order is loaded first because its API id is needed for the
// registry lookup, the token and the request.
std::string TCieloCheckout::executa(const TOperacao& op, const std::string& AIdPedido,
                                    std::string& AJsonRetorno) {
    try {
        TMorvelinCheckoutConn conn;
        db::TFDConnection& c = conn.FDConnection();
        // Only creation refreshes the pre-authorisation percentage, and it must do so before the
        // order is read, so that the amounts loaded below reflect it. A blank, zero or non-numeric
        // id skips the update.
        if (&op == &kCriarLink && !rtl::Trim(AIdPedido).empty() && rtl::Trim(AIdPedido) != "0") {
            int64_t id = 0;
            if (rtl::TryStrToInt(rtl::Trim(AIdPedido), id)) {
                auto a = ConsultaIntegracao(c, SC::AtualizaPercentual);
                a->ParamByName("pedido").SetValue(Variant(id));
                a->ExecSQL();
            }
        }
        const PedidoCheckout p = lePedidoCheckout(c, AIdPedido);

        std::string parametro;
        switch (op.parametro) {
        case TParametroCheckout::Nenhum:
            break;
        case TParametroCheckout::IdLink:
            verificaIdLinkCheckout(p);
            parametro = CodificaSegmento(rtl::Trim(p.idLink));
            break;
        case TParametroCheckout::PagamentosLink:
            verificaIdLinkCheckout(p);
            parametro = CodificaSegmento(rtl::Trim(p.idLink)) + "/payments";
            break;
        case TParametroCheckout::OrderNumber:
            verificaOrderNumberCheckout(p);
            parametro = CodificaSegmento(p.orderNumber);
            break;
        case TParametroCheckout::Captura:
            verificaValoresCheckout(p);
            parametro = parametroValorCheckout(p, "capture");
            break;
        case TParametroCheckout::Cancelamento:
            // An order whose card situation is already "C" is refused before the amounts are even
            // compared.
            if (p.cartaoSituacao == "C")
                throw rtl::Exception(TC::kJaCancelado);
            verificaValoresCheckout(p);
            parametro = parametroValorCheckout(p, "void");
            break;
        }

        // Operations without a body still pass an empty JSON object. The ordered type keeps the
        // fields in the order they are assigned.
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        if (op.corpo != TCorpoCheckout::Vazio) {
            corpo["Type"] = "Asset";
            corpo["name"] = "Pedido (" + p.numero + ")";
            // The calling application decides whether the customer sees weights and values or
            // product names alone.
            corpo["description"] = AplicacaoChamadora == TC::kAplicacaoSomenteProduto
                                       ? p.descricaoSomenteProduto
                                       : p.descricaoProdutos;
            if (op.corpo == TCorpoCheckout::LinkCriacao)
                corpo["showDescription"] = "true";
            // Price and weight travel as integer texts: 150.00 becomes "15000", and a weight of
            // 2.5 becomes "2500".
            corpo["price"] = TextoCentavos(p.valorTotal);
            corpo["weight"] = TextoCentavos(p.peso, 3);
            corpo["shipping"] = {{"type", "Free"}};
            corpo["SoftDescriptor"] = "Pedido" + p.numero;
        }

        // Nothing is sent, and nothing recorded, for an operation the registry does not offer.
        if (!conn.RecursoHabilitado(p.idApi, op.recurso))
            return TC::kRecursoNaoConfigurado + std::string(op.recurso);
        // Renewal comes after the local checks, so an order refused above causes no token request.
        validarTokenCheckout(conn, p.idApi, AIdPedido);
        const bool pagamentos = op.registro == TRegistroCheckout::PagamentosLink;
        int status = 0;
        // The authorisation query runs only for the payments of a link; the other operations pass
        // true in its place.
        const std::string resultado =
            conn.RequestJson(p.idApi, op.letra, conn.RetornaNomeServico(p.idApi, op.recurso), op.recurso,
                             AIdPedido, corpo, parametro, status, AJsonRetorno, op.letra, OAUTH2, pagamentos,
                             pagamentos ? autorizacaoVigenteCheckout(c, p.sequencial) : true);
        // An unsuccessful request returns its text unchanged and skips the processing below.
        if (resultado != "OK")
            return resultado;
        switch (op.registro) {
        case TRegistroCheckout::Link:
            ProcessarRetornoLink(p.sequencial, AJsonRetorno, c, op.letra);
            break;
        case TRegistroCheckout::Transacao:
            // The letter is chosen from parametro because op.letra is "U" for both: a capture is
            // processed as "U" and a cancellation as "D". The amount goes along in whole cents.
            ProcessarRetornoTransacao(p.sequencial, AJsonRetorno, std::llround(p.valorTotalNota * 100), c,
                                      op.parametro == TParametroCheckout::Captura ? "U" : "D");
            break;
        case TRegistroCheckout::PedidoCheckout:
            ProcessarRetornoPedidoCheckout(p.sequencial, AJsonRetorno, c, op.letra);
            break;
        case TRegistroCheckout::PagamentosLink:
            ProcessarRetornoPagamentosLink(p.sequencial, AJsonRetorno, c, op.letra);
            break;
        }
        return "OK";
    } catch (const std::exception& e) {
        // Processing the reply can also throw, after the service has already acted, so a text
        // other than "OK" does not prove that nothing was sent. AJsonRetorno may hold the reply in
        // that case.
        return e.what();
    }
}

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return executa(kCriarLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return executa(kAtualizarLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return executa(kConsultarLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return executa(kExcluirLink, AIdPedido, AJsonRetorno);
}
// Needs a stored link id, and asks for the payments under that link.
std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido,
                                                     std::string& AJsonRetorno) {
    return executa(kPagamentosLink, AIdPedido, AJsonRetorno);
}
// Looks up by the order number kept from the link, not by the link id, and fails when none is
// stored.
std::string TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                                  std::string& AJsonRetorno) {
    return executa(kPedidoCheckout, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return executa(kCaptura, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
    return executa(kCancelamento, AIdPedido, AJsonRetorno);
}

// The factory builds a new object on each call, so callers do not share an instance.
void RegisterCheckoutClasses() {
    RegistrarCieloCheckout([] { return std::make_unique<TCieloCheckout>(); });
}

// Replaces the factory with an empty one, undoing RegisterCheckoutClasses.
void ReleaseCheckoutClasses() {
    RegistrarCieloCheckout({});
}
