#pragma once
// The XML of one NFS-e written into a folder: the document-manager server exports it and answers the
// address of the file, which is fetched from that same server.
#include <string>

#include "edoc/TextoAnsi.h"
#include "edoc/manager_api/U_ManagerAPI.h"

// <pasta>/<numero_documento>.xml of the note, in the Windows ANSI encoding the NFS-e files are kept in;
// answers the file written. Raises on any failure.
std::string exportarXmlNFSe(TManagerAPI& api, double id_nota_fiscal, const std::string& pasta);

// The fixed number range of the export: "NFSe"/"NumeroExportacao" of nfeConfig.ini beside the host
// executable, eight digits; "00000001" when unset or not eight digits.
std::string numeroExportacaoNFSe();

namespace TextosNFSe {
inline constexpr const char* kCidade = "BIRIGUI";
inline constexpr const char* kEnderecoRecusado = TextosManager::kEnderecoRecusado;
inline constexpr const char* kNotaNaoEncontrada = "Nota fiscal não encontrada: ";
} // namespace TextosNFSe
