/*
 * Sends one JSON request to a registered REST API and turns the outcome into "OK" or an error
 * JSON. RequestJson looks up the API's address and credentials, sends, sorts the reply by status
 * and then tries to log the call, whether it went well or failed. The registry base and the
 * caller's own statements share the one connection that the constructor prepares. The free
 * functions convert between local date-times and ISO 8601 text and build the reply that stands for
 * an expired payment.
 */
#include "integrations/checkout/MorvelinCheckout_API_Conn.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "frame/U_DataModule_Library.h"
#include "integrations/registry/EnvioIntegracao.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace TCC = TextosCheckoutConn;

namespace {

constexpr double kEpocaCheckout = 25569.0; // 1970-01-01 as a date-time

// The date-time's fields read as if they were universal time, in seconds.
int64_t segundosComoUtcCheckout(double dt) {
    // Date-times count days, so 25570.5, a day and a half past the epoch, gives 129600. A second
    // is rarely an exact fraction of a day in a double, hence the rounding.
    return static_cast<int64_t>(std::llround((dt - kEpocaCheckout) * 86400.0));
}

// The inverse, again without any zone shift: 129600 gives 25570.5.
double dataDeSegundosCheckout(int64_t s) {
    return kEpocaCheckout + static_cast<double>(s) / 86400.0;
}

// A failure of the exchange, with the status to log.
struct FalhaCheckout {
    // The status travels apart: AStatusCode is set before each throw of this type.
    std::string mensagem;
};

} // namespace

// The clock gives local time without a zone, so mktime first finds the true instant from the local
// fields, and gmtime_r splits that instant again. In a zone three hours behind, 10:00 local gives
// 13:00Z.
std::string AgoraUTCISO8601() {
    const double agora = rtl::Now();
    const int64_t comoUtc = segundosComoUtcCheckout(agora);
    std::time_t t = static_cast<std::time_t>(comoUtc);
    std::tm campos{};
    gmtime_r(&t, &campos);
    // Lets mktime work out whether daylight saving applies; the 0 left by gmtime_r would shift
    // summer times by an hour.
    campos.tm_isdst = -1;
    const std::time_t real = std::mktime(&campos); // those fields as local time
    std::tm utc{};
    gmtime_r(&real, &utc);
    const int ms = static_cast<int>(std::llround((agora - std::floor(agora)) * 86400000.0)) % 1000;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ms);
    return texto;
}

double ISO8601ParaLocal(const std::string& Texto) {
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, usados = 0;
    // %n stores the number of characters read, 19 for a full date and time, so that the rest can
    // be cut off there. It does not add to the result, hence 6. A date without a time stops short
    // and raises.
    if (std::sscanf(Texto.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &a, &m, &d, &h, &n, &s, &usados) < 6)
        throw rtl::EConvertError("'" + Texto + "' não é uma data-hora ISO 8601 válida");
    std::string resto = Texto.substr(static_cast<size_t>(usados));
    // The fraction of a second is dropped: ".123Z" leaves "Z".
    if (!resto.empty() && resto[0] == '.') {
        size_t i = 1;
        while (i < resto.size() && std::isdigit(static_cast<unsigned char>(resto[i])))
            ++i;
        resto = resto.substr(i);
    }
    std::tm campos{};
    campos.tm_year = a - 1900;
    campos.tm_mon = m - 1;
    campos.tm_mday = d;
    campos.tm_hour = h;
    campos.tm_min = n;
    campos.tm_sec = s;
    if (resto.empty()) // no zone: local time already
        return dataDeSegundosCheckout(static_cast<int64_t>(timegm(&campos)));
    int64_t utc = static_cast<int64_t>(timegm(&campos));
    if (resto != "Z") {
        int oh = 0, om = 0;
        // Only the six-character form passes: "+03:00" does, "+0300" raises.
        if (resto.size() != 6 || (resto[0] != '+' && resto[0] != '-') ||
            std::sscanf(resto.c_str() + 1, "%2d:%2d", &oh, &om) != 2)
            throw rtl::EConvertError("'" + Texto + "' não é uma data-hora ISO 8601 válida");
        // Local time is ahead of universal time for "+", so the offset comes off; 12:00:00-03:00
        // adds 10800 seconds and becomes 15:00:00 universal.
        utc -= (resto[0] == '+' ? 1 : -1) * (oh * 3600 + om * 60);
    }
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&t, &local);
    // timegm keeps the local clock reading as it is, because the returned date-time carries no
    // zone.
    return dataDeSegundosCheckout(static_cast<int64_t>(timegm(&local)));
}

// Shaped for ProcessarRetornoPagamentosLink, which reads the first order's payment: "EXPIRED"
// becomes code 4 there, and the text "0" is accepted as a price.
std::string RetornaJsonExpirado() {
    const std::string agora = AgoraUTCISO8601();
    nlohmann::ordered_json pagamento = {{"$id", "3"},
                                        {"price", "0"},
                                        {"numberOfPayments", "1"},
                                        {"createdDate", agora},
                                        {"status", "EXPIRED"}};
    nlohmann::ordered_json pedido = {
        {"$id", "2"}, {"orderNumber", ""}, {"createdDate", agora}, {"payment", pagamento}};
    nlohmann::ordered_json j = {{"$id", "1"}, {"productId", ""}, {"createdDate", agora}};
    j["orders"] = nlohmann::ordered_json::array({pedido});
    return j.dump();
}

int64_t IdApiIntegracao(const std::string& AIdAPI) {
    const std::string id = rtl::Trim(AIdAPI);
    // The check comes first because stoll raises on text that does not start with a number.
    return IdIntegracaoNumerico(id) ? std::stoll(id) : 0;
}

// TConexaoIntegracao precedes the registry in the class's base list, so conexaoPropria exists when
// it is passed on here.
TMorvelinCheckoutConn::TMorvelinCheckoutConn()
    : TConexaoIntegracao("MorvelinCheckoutConn"), TRegistroIntegracao(*conexaoPropria, *conexaoPropria) {
    // Outside an application server the shared data module is the only source of the connection.
    conexaoPropria->BeforeConnect = [](rtl::TObject*) {
        if (!DataModule_Library)
            throw db::EDatabaseError(TCC::kSemBanco);
    };
    // DataModule_Library needs no test here, since BeforeConnect has already refused a null one.
    conexaoPropria->AfterConnect = [this](rtl::TObject*) { DataModule_Library->AtivaPapel(*conexaoPropria); };
}

TMorvelinCheckoutConn::~TMorvelinCheckoutConn() = default;

bool TMorvelinCheckoutConn::RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso) {
    return RecursoPorIdApi(IdApiIntegracao(AIdAPI), ANomeRecurso).has_value();
}

// An unknown resource gives back its own name, so the result alone does not tell whether it is
// registered; RecursoHabilitado does.
std::string TMorvelinCheckoutConn::RetornaNomeServico(const std::string& AIdAPI,
                                                      const std::string& ANomeRecurso) {
    auto r = RecursoPorIdApi(IdApiIntegracao(AIdAPI), ANomeRecurso);
    return r ? r->stored_procedure : ANomeRecurso;
}

std::string TMorvelinCheckoutConn::RequestJson(
    const std::string& AIdAPI, const std::string& AOperacao, const std::string& AServico,
    const std::string& ARecurso, const std::string& Aid_integracao, const nlohmann::ordered_json& AJson,
    const std::string& AParametro, int& AStatusCode, std::string& AJsonRetorno, const std::string& AMetodoLog,
    TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente) {
    AJsonRetorno.clear();
    std::string resultado = "OK";
    // Invalid UTF-8 is replaced instead of raising; this matters because the line stands outside
    // the try block.
    const std::string corpo = AJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string recebido;
    bool falhou = false;
    std::string mensagem;
    try {
        const TDadosAPI api = DadosAPIPorId(IdApiIntegracao(AIdAPI));
        if (!api.encontrada || api.url.empty()) {
            AStatusCode = 500;
            AJsonRetorno = RetornaJsonErro(TextosRegistroIntegracao::kUrlNaoInformada, 500);
            throw FalhaCheckout{TextosRegistroIntegracao::kUrlNaoInformada};
        }
        TRequisicaoIntegracao req;
        req.metodo = MetodoHTTP(RetornaMetodo(AOperacao));
        req.url = EnderecoRecurso(api.url, AServico, AParametro);
        req.corpo = corpo;
        req.cabecalhos = {AAutenticacao == OAUTH2 ? AutorizacaoBearer(api.token)
                                                  : AutorizacaoBasica(api.usuario, api.senha)};
        const TRespostaIntegracao resp = EnviaRequisicaoIntegracao(req);
        if (!resp.recebida) {
            // The log keeps a code that says what happened rather than the caller's placeholder.
            AStatusCode = resp.erroSocket ? resp.erroSocket : kStatusSemResposta;
            throw FalhaCheckout{TCC::kErroExecutar};
        }
        // The body of a 5xx reply is not handed on: AJsonRetorno stays empty and the message is
        // the general one.
        if (resp.status >= 500) {
            AStatusCode = resp.status;
            throw FalhaCheckout{TCC::kErroExecutar};
        }
        recebido = resp.corpo;
        // Filled before the status is judged, so the body of a 404 or 422 reaches the caller even
        // though the result is an error.
        AJsonRetorno = resp.corpo;
        AStatusCode = resp.status;
        if (resp.status > 299) {
            // The substitute counts as a success, but AStatusCode stays 404 and the log keeps the
            // body as received.
            if (AVerificaVigencia && rtl::Trim(resp.corpo).empty() && resp.status == 404 && !ADataVigente)
                AJsonRetorno = RetornaJsonExpirado();
            else
                throw FalhaCheckout{TCC::kErroExecutar + resp.corpo};
        }
    } catch (const FalhaCheckout& f) {
        falhou = true;
        mensagem = f.mensagem;
    } catch (const std::exception& e) {
        // Failures outside the exchange, such as a database error during lookup, end here with
        // AStatusCode as it was at that point.
        falhou = true;
        mensagem = e.what();
    }
    TEntradaLog entrada;
    entrada.letra = AMetodoLog;
    entrada.statusCode = AStatusCode;
    entrada.chave = Aid_integracao;
    entrada.jsonEnvio = corpo;
    if (falhou) {
        resultado = RetornaJsonErro(mensagem, AStatusCode);
        entrada.jsonRetorno = resultado;
    } else {
        entrada.jsonRetorno = recebido;
    }
    // A call that cannot be logged is still answered.
    try {
        if (auto recurso = RecursoLogPorIdApi(IdApiIntegracao(AIdAPI), ARecurso))
            GravaLogIntegracao(*recurso, entrada, TModoLog());
    } catch (const std::exception&) {
    }
    return resultado;
}
