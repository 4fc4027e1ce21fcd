#pragma once
// The consult addresses of the NFS-e on the document-manager server and the readers of its answers. Every
// value that enters an address is checked first: a CNPJ, RPS number and integration id are digits, a series
// and a handle letters and digits only.
#include <string>

// "/ManagerAPIWeb/nfse/consulta?..." by handle, by integration id, and by CNPJ + RPS number + series.
std::string consultaNFSePorHandle(const std::string& handle);
std::string consultaNFSePorIntegracao(const std::string& idIntegracao);
std::string consultaNFSePorRps(const std::string& cnpj, const std::string& rps, const std::string& serie);
// The handle lookup of a note by CNPJ and integration id.
std::string consultaHandleNFSe(const std::string& cnpj, const std::string& idIntegracao);

// The RPS number and series an "already exists" error names: the texts between "rps(" and "série(" and
// their next ")". False when either is missing.
bool rpsDoErroJaExiste(const std::string& linha, std::string& rps, std::string& serie);
// The server's "already exists" error for an RPS.
bool erroNFSeJaExiste(const std::string& linha);
// A consult found the note: the upper-cased answer does not contain "NENHUM".
bool nfseLocalizada(const std::string& resposta);

namespace TextosNFSe {
inline constexpr const char* kValorInvalido = "Valor inválido para a consulta da NFS-e: ";
} // namespace TextosNFSe
