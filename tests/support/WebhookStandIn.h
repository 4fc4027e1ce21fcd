#pragma once
// A webhook receiver on 127.0.0.1: takes a JSON document on any path with basic authentication and answers
// with the "status"/"message" object, or with one of the other replies a receiver gives.
#include <string>

#include "tests/support/RestStandIn.h"

namespace standin {

class WebhookStandIn : public RestStandIn {
public:
    // How the receiver answers a document.
    enum class Resposta {
        Ok,           // 200 {"status":"OK","message":"Recebido"}
        Erro,         // 200 {"status":"ERRO","mensagem":"Documento recusado"}
        ForaDoPadrao, // 200 {"resultado":"recebido"}
        Vazia,        // 200 with no body
        Proibida,     // 403 with no body
        ErroServidor, // 500 "Falha interna do receptor"
    };
    // With a user, a request without exactly these credentials gets 401. Port 0: a free one.
    explicit WebhookStandIn(std::string usuario = "", std::string senha = "", int port = 0);
    ~WebhookStandIn() override;

    void SetResposta(Resposta r);
    // "ok", "erro", "fora", "vazia", "403", "500"; false for another name.
    static bool RespostaPorNome(const std::string& nome, Resposta& r);

protected:
    Reply Answer(const Request& r) override;

private:
    std::string usuario_, senha_;
    Resposta resposta_ = Resposta::Ok;
};

} // namespace standin
