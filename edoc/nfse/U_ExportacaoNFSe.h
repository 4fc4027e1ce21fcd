#pragma once
// The XML of one NFS-e written into a folder: the document-manager server exports it and answers the
// address of the file, which is fetched from that same server.
#include <string>

class TManagerAPI;

// <pasta>/<numero_documento>.xml of the note, in the Windows ANSI encoding the NFS-e files are kept in;
// answers the file written. Raises on any failure.
std::string exportarXmlNFSe(TManagerAPI& api, double id_nota_fiscal, const std::string& pasta);

// The fixed number range of the export: "NFSe"/"NumeroExportacao" of nfeConfig.ini beside the host
// executable, eight digits; "00000001" when unset or not eight digits.
std::string numeroExportacaoNFSe();
// The address the server answered, when it is http(s) on the server's own host and port; else raises.
std::string enderecoDoServidor(const TManagerAPI& api, const std::string& resposta);
// UTF-8 text to Windows-1252 bytes; what that code page lacks becomes "?".
std::string Utf8ParaAnsi(const std::string& texto);

namespace TextosNFSe {
inline constexpr const char* kCidade = "BIRIGUI";
inline constexpr const char* kEnderecoRecusado = "Endereço de download não aceito: ";
inline constexpr const char* kNotaNaoEncontrada = "Nota fiscal não encontrada: ";
} // namespace TextosNFSe
