#pragma once
// One NFS-e consult line of the document-manager server read into a result, in the NFS-e field order
// (nprotocolo, idintegracao, motivo, situacao, envemail, email, dtCancelamento, dtAutorizacao, nrps, serie,
// nprotcanc): the integration id is the note's id, the server's situation becomes a letter, and a note the
// server only registered or holds pending goes back to typing.
#include <string>

#include "frame/U_DURNA_Records.h"

TRetornoManager interpretarRetornoNFSe(const std::string& linha, const std::string& delimitador);

namespace TextosNFSe {
inline constexpr const char* kIntegracaoInvalida = "Código de integração da NFS-e inválido: ";
} // namespace TextosNFSe
