/*
 * Carries out one HTTP exchange and builds the authorization lines for it. The request is copied
 * into a fresh THTTPSend, and the answer is read back from the same object, so no state passes
 * from one call to the next.
 */
#include "integrations/registry/EnvioIntegracao.h"

#include "platform/net/HTTPSend.h"

namespace {

// Three bytes become four characters: "a:b" gives "YTpi". A remainder is padded, so "a" gives
// "YQ==", and empty input gives empty text.
std::string base64Envio(const std::string& bytes) {
    static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep a byte above 127 from being sign-extended and spilling into the other
        // bits.
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlfabeto[(v >> 18) & 63];
        out += kAlfabeto[(v >> 12) & 63];
        out += kAlfabeto[(v >> 6) & 63];
        out += kAlfabeto[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlfabeto[(v >> 18) & 63];
        out += kAlfabeto[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlfabeto[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace

TRespostaIntegracao EnviaRequisicaoIntegracao(const TRequisicaoIntegracao& Requisicao) {
    net::THTTPSend http(nullptr);
    http.Timeout = Requisicao.tempoLimiteMs;
    http.MimeType = Requisicao.tipoConteudo;
    http.Document = Requisicao.corpo;
    for (const std::string& c : Requisicao.cabecalhos)
        http.Headers.Add(c);
    TRespostaIntegracao r;
    r.recebida = http.HTTPMethod(Requisicao.metodo, Requisicao.url);
    // Without a reply, status stays 0 and corpo empty; a refused connection gets the fixed text
    // instead of the transport's own.
    if (!r.recebida) {
        r.erroSocket = http.SocketError;
        r.falha = r.erroSocket == 10061 ? TextoConexaoRecusada() : http.ResultString;
        return r;
    }
    r.status = http.ResultCode;
    // Document held the request body until the call and holds the reply after it.
    r.corpo = http.Document;
    return r;
}

std::string AutorizacaoBasica(const std::string& Usuario, const std::string& Senha) {
    return "Authorization: Basic " + base64Envio(Usuario + ":" + Senha);
}

std::string AutorizacaoBearer(const std::string& Token) {
    return "Authorization: Bearer " + Token;
}

std::string TextoConexaoRecusada() {
    return "Socket Error # 10061\r\nConnection refused.";
}
