#include "edoc/nfe/U_ArquivosExportacao.h"

#include <filesystem>
#include <fstream>

#include "platform/rtl/SysUtils.h"

std::string ArquivoNaPasta(const std::string& pasta, const std::string& nome) {
    namespace fs = std::filesystem;
    const fs::path p(nome);
    if (nome.empty() || p.has_parent_path() || nome == "." || nome == ".." ||
        nome.find('/') != std::string::npos)
        throw rtl::Exception("Nome de arquivo inválido: " + nome);
    std::error_code ec;
    if (!fs::is_directory(pasta, ec))
        throw rtl::Exception("A pasta não existe: " + pasta);
    return (fs::path(pasta) / p).string();
}

void GravaArquivo(const std::string& caminho, const std::string& texto) {
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    out << texto;
    out.close();
    if (!out)
        throw rtl::Exception("Não foi possível gravar o arquivo " + caminho);
}
