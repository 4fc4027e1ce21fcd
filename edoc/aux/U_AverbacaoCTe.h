#pragma once
// The cargo-insurance endorsement client: the CT-e's XML and its insurer's access read from the database,
// sent through averbaCTe20 of the insurer's service, and the service's XML answer read into the record the
// managers store.
#include <string>

#include "edoc/ClientesAuxiliares.h"

// What is sent: retorno 1 the insurer uses the web service, 0 it does not, -1 there is no insurer row.
struct TEnvioAverbacao {
    bool utilizaWebService = false;
    std::string usuario;
    std::string senha;
    std::string codAtm;
    std::string xmlCte;
    std::string xmlCteCancel;
    int retorno = -1;
};

TEnvioAverbacao CarregarEnvioAverbacao(double id_cte);
// The answer read without network, DTDs or entities; an answer that is not well-formed XML raises.
TXMLAverbacao LerRetornoAverbacao(const std::string& resposta);
// Tipo 0 declares the CT-e, 1 its cancellation; an insurer without the web service, or none, makes no call.
TXMLAverbacao EnviarAverbacaoCTe(int Tipo, double id_cte);

namespace TextosAverbacao {
inline constexpr const char* kTipoInvalido = "Tipo de averbação inválido: ";
inline constexpr const char* kRetornoInvalido = "O retorno da averbação não é um XML válido: ";
} // namespace TextosAverbacao
