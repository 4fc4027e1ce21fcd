#pragma once
// A stand-in for the point of sale's CF-e SAT manager service on 127.0.0.1, under "/ManagerAPIWeb/nfce/":
// "envia" takes a receipt's TX2 (URL-encoded as one text) and issues it (06000) with a key and a number;
// "consultaoffline?consulta=sat&filtro=idintegracao=ID" answers the receipt's eleven fields or
// "Nenhum registro foi encontrado"; "cancela" cancels by key (07000); "imprime" answers the address of a PDF
// ("/pdf/cfe.pdf", served too) or that the receipt was printed. Replies are fields joined by the delimiter;
// receipts live in memory.
#include <map>
#include <string>

#include "tests/support/RestStandIn.h"

namespace standin {

class SatStandIn : public RestStandIn {
public:
    explicit SatStandIn(std::string delimitador = "|", int port = 0);
    ~SatStandIn() override;

    struct Cupom {
        std::string chave, numero, status, data, hora, tx2, justificativa;
    };
    // The receipts by integration id.
    std::map<std::string, Cupom> Cupons() const;
    // The next sends are refused with this status and text ("" again: issued).
    void RecusarEnvio(const std::string& status, const std::string& descricao);
    // The next cancellations are refused so.
    void RecusarCancelamento(const std::string& status, const std::string& descricao);

protected:
    Reply Answer(const Request& r) override;

private:
    std::string d_;
    std::map<std::string, Cupom> cupons_;
    int proximo_ = 62001;
    std::string recusaEnvio_, descricaoRecusaEnvio_, recusaCancelamento_, descricaoRecusaCancelamento_;
};

} // namespace standin
