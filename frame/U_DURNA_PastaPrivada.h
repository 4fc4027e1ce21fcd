#pragma once
// The module's private folder for files written out of the database to be opened: under the temporary
// folder ($TMPDIR), readable by its owner only (0700), made on first use and removed with what it holds when
// the module unloads.
#include <string>

// The folder, with its trailing delimiter; raises when it cannot be made private.
std::string PastaPrivadaTemporaria();
// Removes the folder and its files; nothing when it was never made.
void RemovePastaPrivada();
// Writes the bytes under `nome` (a plain file name) in the folder, readable by its owner only; answers the
// path. A name with a folder part, "." or ".." raises.
std::string GravaNaPastaPrivada(const std::string& nome, const std::string& conteudo);
