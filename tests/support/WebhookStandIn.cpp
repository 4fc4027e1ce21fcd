/*
 * Answers webhook requests with a canned reply chosen in advance. The constructor stores the
 * credentials and starts the server; Answer then checks the credentials of a request first and
 * only afterwards turns the current resposta_ into a status and a body.
 */
#include "tests/support/WebhookStandIn.h"

namespace standin {

WebhookStandIn::WebhookStandIn(std::string usuario, std::string senha, int port)
    : RestStandIn("webhook"), usuario_(std::move(usuario)), senha_(std::move(senha)) {
    // Started last, once the members that Answer reads are set.
    Start(port);
}

WebhookStandIn::~WebhookStandIn() {
    // Stopped here, while those members and the Answer override still exist; in the base
    // destructor both are gone.
    Stop();
}

void WebhookStandIn::SetResposta(Resposta r) {
    std::lock_guard lock(mutex_);
    resposta_ = r;
}

// The match is exact and case-sensitive; r keeps its value when the name is unknown.
bool WebhookStandIn::RespostaPorNome(const std::string& nome, Resposta& r) {
    static const std::pair<const char*, Resposta> kNomes[] = {
        {"ok", Resposta::Ok},       {"erro", Resposta::Erro},    {"fora", Resposta::ForaDoPadrao},
        {"vazia", Resposta::Vazia}, {"403", Resposta::Proibida}, {"500", Resposta::ErroServidor}};
    for (const auto& [n, v] : kNomes)
        if (nome == n) {
            r = v;
            return true;
        }
    return false;
}

Reply WebhookStandIn::Answer(const Request& r) {
    // An empty user turns the check off, whatever the password.
    if (!usuario_.empty() && BasicCredentials(r) != std::make_pair(usuario_, senha_))
        return {.status = 401, .body = R"({"status":"ERRO","message":"Credenciais inválidas"})"};
    switch (resposta_) {
    case Resposta::Ok:
        return {.status = 200, .body = R"({"status":"OK","message":"Recebido"})"};
    case Resposta::Erro:
        return {.status = 200, .body = R"({"status":"ERRO","mensagem":"Documento recusado"})"};
    case Resposta::ForaDoPadrao:
        return {.status = 200, .body = R"({"resultado":"recebido"})"};
    case Resposta::Vazia:
        return {.status = 200, .body = ""};
    case Resposta::Proibida:
        return {.status = 403, .body = ""};
    case Resposta::ErroServidor:
        return {.status = 500, .body = "Falha interna do receptor"};
    }
    // Reached only with a value outside the enum.
    return {.status = 500, .body = ""};
}

} // namespace standin
