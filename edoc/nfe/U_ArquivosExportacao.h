#pragma once
// The files an export writes into the folder the person chose.
#include <string>

// A file of the chosen folder: the folder must exist and the name be a plain file name, so nothing is
// written outside it.
std::string ArquivoNaPasta(const std::string& pasta, const std::string& nome);
// Writes the bytes as they stand; raises when the file cannot be written whole.
void GravaArquivo(const std::string& caminho, const std::string& texto);
