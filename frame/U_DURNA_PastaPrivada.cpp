#include "frame/U_DURNA_PastaPrivada.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "frame/U_DURNA_Arquivos.h"
#include "platform/rtl/SysUtils.h"

namespace fs = std::filesystem;

namespace {

std::mutex& Trava() {
    static std::mutex m;
    return m;
}
std::string& Pasta() {
    static std::string pasta;
    return pasta;
}

[[noreturn]] void Falha(const std::string& oque) {
    throw rtl::Exception(oque + ": " + std::strerror(errno));
}

} // namespace

std::string PastaPrivadaTemporaria() {
    std::lock_guard lock(Trava());
    if (Pasta().empty()) {
        std::string modelo = (fs::temp_directory_path() / "notasentrada-XXXXXX").string();
        // mkdtemp makes the folder with mode 0700 under a name nobody can take first.
        if (!mkdtemp(modelo.data()))
            Falha("Não foi possível criar a pasta temporária");
        Pasta() = modelo + "/";
    }
    return Pasta();
}

void RemovePastaPrivada() {
    std::lock_guard lock(Trava());
    if (Pasta().empty())
        return;
    std::error_code ec;
    fs::remove_all(Pasta(), ec);
    Pasta().clear();
}

std::string GravaNaPastaPrivada(const std::string& nome, const std::string& conteudo) {
    const std::string caminho = CaminhoDentroDaPasta(PastaPrivadaTemporaria(), nome);
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        Falha("Não foi possível gravar o arquivo \"" + nome + "\"");
    size_t escrito = 0;
    while (escrito < conteudo.size()) {
        const ssize_t n = ::write(fd, conteudo.data() + escrito, conteudo.size() - escrito);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            Falha("Não foi possível gravar o arquivo \"" + nome + "\"");
        }
        escrito += static_cast<size_t>(n);
    }
    if (::close(fd) != 0)
        Falha("Não foi possível gravar o arquivo \"" + nome + "\"");
    return caminho;
}
