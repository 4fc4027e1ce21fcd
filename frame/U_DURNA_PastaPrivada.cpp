/*
 * Writes files into one private temporary folder that the rtl layer makes and removes.
 * GravaNaPastaPrivada joins the name to that folder, writes the bytes and answers the path,
 * raising when a step fails.
 */
#include "frame/U_DURNA_PastaPrivada.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "frame/U_DURNA_Arquivos.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"

namespace {

[[noreturn]] void Falha(const std::string& oque) {
    throw rtl::Exception(oque + ": " + std::strerror(errno));
}

} // namespace

std::string PastaPrivadaTemporaria() {
    return rtl::PrivateTempFolder();
}

void RemovePastaPrivada() {
    rtl::RemovePrivateTempFolder();
}

std::string GravaNaPastaPrivada(const std::string& nome, const std::string& conteudo) {
    const std::string caminho = CaminhoDentroDaPasta(PastaPrivadaTemporaria(), nome);
    // An existing file is emptied and keeps its mode, since 0600 counts only on creation; a
    // symbolic link as the last part of the path makes the open fail.
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        Falha("Não foi possível gravar o arquivo \"" + nome + "\"");
    size_t escrito = 0;
    while (escrito < conteudo.size()) {
        // A write may take only part of the bytes, so the next one resumes at escrito.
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
