#pragma once
// A stand-in for the cargo insurer's endorsement service on 127.0.0.1: RPC-encoded SOAP 1.1 in ISO-8859-1
// at "/index.soap", operation averbaCTe20 of "urn:ATMWebSvr". Each call is answered by the kind set
// (endorsed, test, error with its code, or error 001 with the earlier protocol); a call whose user,
// password or ATM code differ from the expected ones gets error 002. Every request is recorded.
#include <string>

#include "tests/support/RestStandIn.h"

namespace standin {

class AverbacaoStandIn : public RestStandIn {
public:
    enum class Resposta { Averbado, Teste, Erro, Erro001 };

    // Empty expected values accept any. Port 0: a free one.
    explicit AverbacaoStandIn(std::string usuario = "", std::string senha = "", std::string codatm = "",
                              int port = 0);
    ~AverbacaoStandIn() override;

    std::string Url() const { return Base() + "/index.soap"; }
    void SetResposta(Resposta r, std::string codigoErro = "012");
    // "averbado", "teste", "erro", "001"; false for another name.
    static bool RespostaPorNome(const std::string& nome, Resposta& r);
    // The protocol number the next endorsement gets (then counted up).
    void SetProximoProtocolo(long long numero);

    // The value of a parameter of a recorded request body ("" when absent), its XML escapes undone.
    static std::string Parametro(const std::string& corpo, const std::string& nome);
    // The request body with the password's text replaced by "***".
    static std::string SemSenha(const std::string& corpo);
    // The envelope of an answer whose "return" holds `retorno`.
    static std::string Envelope(const std::string& retorno);

protected:
    Reply Answer(const Request& r) override;

private:
    std::string usuario_, senha_, codatm_;
    Resposta resposta_ = Resposta::Averbado;
    std::string codigoErro_ = "012";
    long long protocolo_ = 62000000001LL;
};

} // namespace standin
