#pragma once
// Files of attachments: the size and limit checks of a chosen file, the name a stored file is written under
// and whether it is a program or script, which is opened only on the person's word.
#include <cstdint>
#include <string>

namespace AnexoArquivo {

// The file's size in bytes; -1 when no regular file matches.
int64_t TamanhoArquivo(const std::string& caminho);
// The file exists and holds at most `limiteMB` times 1,048,576 bytes.
bool ArquivoDentroDoLimite(const std::string& caminho, int limiteMB);
// The whole file; raises when it cannot be read.
std::string LeArquivo(const std::string& caminho);

// The title's name on disk: the stored name with every occurrence of its extension removed, blanks and
// " % * , . / : < > ? \ | replaced by "_", and the extension appended again ("nota.fiscal.pdf" gives
// "nota_fiscal.pdf"); a result that would name no file ("", "." or "..") becomes "anexo".
std::string NomeSanitizado(const std::string& nome);
// The note window's name on disk: the stored name without any folder part ("../x" gives "x").
std::string NomeBase(const std::string& nome);
// A program or script by its extension or its first bytes ("#!", an ELF or PE header).
bool Executavel(const std::string& nome, const std::string& conteudo);

// Writes the stored bytes into the module's private folder under `nomeEmDisco` and opens the file with the
// desktop's opener, asking first for a program or script; a failure to write or open is reported. True when
// the opener started.
bool AbreAnexo(const std::string& nomeEmDisco, const std::string& conteudo);

} // namespace AnexoArquivo
