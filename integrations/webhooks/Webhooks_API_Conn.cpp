/*
 * Sends one JSON document over HTTP and sorts the outcome into a returned text or an exception. An
 * HTTP error status is logged and its body returned; an acceptable reply is logged and returned.
 * Every other failure inside the exchange is thrown as FalhaWebhook, so that one handler logs it
 * and raises it again as rtl::Exception. The log entry is filled step by step along the way, and
 * the handler completes the same entry.
 */
#include "integrations/webhooks/Webhooks_API_Conn.h"

#include "frame/U_DataModule_Library.h"
#include "integrations/registry/EnvioIntegracao.h"
#include "platform/rtl/SysUtils.h"

namespace TW = TextosWebhook;

namespace {

// A failure that carries the reply it was found in, so that the log keeps it.
struct FalhaWebhook {
    std::string mensagem;
    std::string retorno; // empty: none retained
};

// The socket layer puts the code of a refused connection after "Socket Error # ".
int statusFalhaWebhook(const std::string& mensagem) {
    // The prefix is 15 characters long, so the code starts at position 16, counted from 1: "Socket
    // Error # 10061" gives "10061". Any other text, a complaint about the reply included, counts
    // as no response.
    return rtl::Copy(rtl::Trim(mensagem), 16, 5) == "10061" ? kStatusConexaoRecusada : kStatusSemResposta;
}

// Lets a receiver that answers with "mensagem" pass the check for "message". Only the first quoted
// occurrence changes: {"status":"OK","mensagem":"x"} becomes {"status":"OK","message":"x"}.
std::string trocaMensagemWebhook(std::string retorno) {
    const std::string de = "\"mensagem\"";
    const size_t p = retorno.find(de);
    if (p != std::string::npos)
        retorno.replace(p, de.size(), "\"message\"");
    return retorno;
}

} // namespace

// Base classes are built in the order the class lists them, so TConexaoIntegracao must stay first
// there: the registry base dereferences conexaoPropria.
TConexao::TConexao()
    : TConexaoIntegracao("Conexao"), TRegistroIntegracao(*DataModule_Library->Database1, *conexaoPropria) {
    conexaoPropria->Open();
}

TConexao::~TConexao() = default;

bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
    return RecursoPorNomeApi(ANomeApi, ANomeRecurso).has_value();
}

std::string TConexao::RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso) {
    auto r = RecursoPorNomeApi(ANomeApi, ANomeRecurso);
    // The registry keeps the service name in stored_procedure; without a matching resource the
    // requested name itself serves.
    return r ? r->stored_procedure : ANomeRecurso;
}

// When no log resource is found for the service, the exchange goes unlogged without an error.
void TConexao::gravaLog(const std::string& ANomeApi, const std::string& AServico,
                        const TEntradaLog& entrada) {
    TModoLog modo;
    modo.supersede = true;
    modo.recurso = TAtualizaRecurso::SemPendenteAnterior;
    if (auto recurso = RecursoLogWebhook(ANomeApi, AServico))
        GravaLogIntegracao(*recurso, entrada, modo);
}

std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const nlohmann::ordered_json& AJson, int& AStatusCode,
                                  const std::string& AMetodoLog, const std::string& AJsonRetorno) {
    // Invalid UTF-8 is replaced instead of making dump throw. The same compact text is sent and
    // logged.
    const std::string corpo = AJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const TDadosAPI api = DadosAPIPorNome(ANomeApi);
    // Leaves before the try block: nothing is logged and AStatusCode keeps the caller's value.
    if (!api.encontrada || api.url.empty())
        return RetornaJsonErro(TextosRegistroIntegracao::kUrlNaoInformada);

    TEntradaLog entrada;
    entrada.letra = AMetodoLog;
    entrada.chave = Aid_integracao;
    entrada.jsonEnvio = corpo;
    try {
        TRequisicaoIntegracao req;
        req.metodo = MetodoHTTP(RetornaMetodo(AOperacao));
        req.url = EnderecoRecurso(api.url, AServico);
        req.corpo = corpo;
        req.cabecalhos = {"Content-Encoding: UTF-8", std::string("Accept: ") + TW::kAccept,
                          std::string("User-Agent: ") + TW::kUserAgent,
                          AutorizacaoBasica(api.usuario, api.senha)};
        const TRespostaIntegracao resp = EnviaRequisicaoIntegracao(req);
        if (!resp.recebida)
            throw FalhaWebhook{resp.falha, ""};
        AStatusCode = resp.status;
        if (resp.status >= 400) {
            const std::string resultado = resp.status == 403 && rtl::Trim(resp.corpo).empty()
                                              ? RetornaJsonErro(TW::kPermissaoNegada, 403)
                                              : resp.corpo;
            entrada.statusCode = resp.status;
            gravaLog(ANomeApi, AServico, entrada);
            return resultado;
        }
        const std::string retorno = trocaMensagemWebhook(resp.corpo);
        // A plain text search, so the two words may stand anywhere in the reply. Unless
        // AJsonRetorno is "N", the reply is returned without ever being parsed.
        if (retorno.find("status") == std::string::npos || retorno.find("message") == std::string::npos)
            throw FalhaWebhook{TW::kForaDoPadrao, retorno};
        entrada.statusCode = resp.status;
        entrada.jsonRetorno = retorno;
        gravaLog(ANomeApi, AServico, entrada);
        if (AJsonRetorno != "N")
            return retorno;
        const auto j = nlohmann::json::parse(retorno, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            throw FalhaWebhook{TW::kForaDoPadrao, ""};
        // A "status" that is only nested passes the text search but is not found here; the whole
        // reply is then returned.
        const auto status = j.find("status");
        if (status == j.end())
            return retorno;
        if (status->is_string() && status->get<std::string>() == "OK")
            return "OK";
        const auto message = j.find("message");
        // This exchange was already logged above as received; the handler logs it again with the
        // failure. A message that is not a string is passed on as its JSON text.
        throw FalhaWebhook{message != j.end() && message->is_string() ? message->get<std::string>()
                           : message != j.end()                       ? message->dump()
                                                                      : "",
                           ""};
    } catch (const FalhaWebhook& f) {
        const int codigo = statusFalhaWebhook(f.mensagem);
        entrada.statusCode = codigo;
        // With a reply retained, the log gets that reply plus the failure text; without one, the
        // error JSON already carries the text and mensagem stays empty.
        entrada.jsonRetorno = f.retorno.empty() ? RetornaJsonErro(f.mensagem, codigo) : f.retorno;
        entrada.mensagem = f.retorno.empty() ? "" : f.mensagem;
        gravaLog(ANomeApi, AServico, entrada);
        // FalhaWebhook is a plain struct that a handler for std::exception would miss, hence the
        // change of type.
        throw rtl::Exception(f.mensagem);
    }
}
