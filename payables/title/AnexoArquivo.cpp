/*
 * Measures and reads files from disk, turns stored names into plain file names and opens stored
 * bytes with the desktop's opener. The functions share no state: TamanhoArquivo feeds the limit
 * check, and Extensao serves both the name cleaning and the program test. AbreAnexo runs that test
 * before it writes anything and does not clean the name itself, so a caller does that first.
 */
#include "payables/title/AnexoArquivo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "payables/TitleSubRecordTexts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace fs = std::filesystem;

namespace AnexoArquivo {

int64_t TamanhoArquivo(const std::string& caminho) {
    std::error_code ec;
    // The error_code overloads report a failed lookup through `ec` instead of throwing.
    if (caminho.empty() || !fs::is_regular_file(caminho, ec))
        return -1;
    const auto tamanho = fs::file_size(caminho, ec);
    // A file that vanishes between the two calls ends here as -1 too.
    return ec ? -1 : static_cast<int64_t>(tamanho);
}

bool ArquivoDentroDoLimite(const std::string& caminho, int limiteMB) {
    const int64_t tamanho = TamanhoArquivo(caminho);
    // The limit itself still passes: 25 MB allows 26,214,400 bytes. The -1 of a missing file fails
    // the first test, and widening before the product keeps a large limit from overflowing int.
    return tamanho >= 0 && tamanho <= static_cast<int64_t>(limiteMB) * 1048576;
}

std::string LeArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in)
        throw rtl::Exception("Não foi possível ler o arquivo \"" + caminho + "\".");
    std::ostringstream conteudo;
    conteudo << in.rdbuf();
    if (in.bad())
        throw rtl::Exception("Não foi possível ler o arquivo \"" + caminho + "\".");
    return conteudo.str();
}

namespace {

// The extension as the platform's ExtractFileExt reads it: from the last full stop after the last folder
// delimiter.
std::string Extensao(const std::string& nome) {
    const size_t barra = nome.find_last_of("/\\");
    const size_t ponto = nome.find_last_of('.');
    // A full stop inside a folder name is no extension: "a.b/c" gives "".
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra))
        return {};
    return nome.substr(ponto);
}

bool Valido(const std::string& nome) {
    return !nome.empty() && nome != "." && nome != "..";
}

} // namespace

std::string NomeSanitizado(const std::string& nome) {
    const std::string ext = Extensao(nome);
    // Without an extension there is nothing to remove. "a.pdf.pdf" loses both occurrences and ends
    // as "a.pdf", while "../x" has no extension and becomes "___x".
    std::string base = ext.empty() ? nome : rtl::StringReplace(nome, ext, "", {rtl::rfReplaceAll});
    for (char& c : base)
        if (std::string_view(" \"%*,./:<>?\\|").find(c) != std::string_view::npos)
            c = '_';
    std::string resultado = base + ext;
    // An extension keeps no folder delimiter on its own, but the name must still stay a plain file name.
    std::replace(resultado.begin(), resultado.end(), '/', '_');
    resultado.erase(std::remove(resultado.begin(), resultado.end(), '\0'), resultado.end());
    // ".." has the extension "." and an empty base, so it arrives here as "." and becomes "anexo".
    return Valido(resultado) ? resultado : "anexo";
}

std::string NomeBase(const std::string& nome) {
    const size_t barra = nome.find_last_of("/\\");
    // A name that ends in a delimiter leaves an empty base, which becomes "anexo".
    std::string base = barra == std::string::npos ? nome : nome.substr(barra + 1);
    base.erase(std::remove(base.begin(), base.end(), '\0'), base.end());
    return Valido(base) ? base : "anexo";
}

bool Executavel(const std::string& nome, const std::string& conteudo) {
    static const char* const kExtensoes[] = {".sh",  ".bash", ".zsh",     ".csh",      ".exe", ".com", ".bat",
                                             ".cmd", ".msi",  ".scr",     ".ps1",      ".vbs", ".vbe", ".js",
                                             ".jse", ".wsf",  ".jar",     ".py",       ".pl",  ".rb",  ".php",
                                             ".run", ".bin",  ".desktop", ".appimage", ".so",  ".lnk"};
    const std::string ext = rtl::LowerCase(Extensao(nome));
    if (std::any_of(std::begin(kExtensoes), std::end(kExtensoes), [&](const char* e) { return ext == e; }))
        return true;
    // rfind from position 0 tests only the beginning. The ELF mark is split in two literals
    // because the E would otherwise be read as part of the hexadecimal escape.
    return conteudo.rfind("#!", 0) == 0 ||
           conteudo.rfind("\x7f"
                          "ELF",
                          0) == 0 ||
           conteudo.rfind("MZ", 0) == 0;
}

bool AbreAnexo(const std::string& nomeEmDisco, const std::string& conteudo) {
    namespace T = TextosSubregistrosTitulo;
    // Closing the question without a Yes counts as a refusal, and nothing has been written by
    // then.
    if (Executavel(nomeEmDisco, conteudo) && vcl::MessageDlg(rtl::Format(T::kAbrirExecutavel, nomeEmDisco),
                                                             vcl::mtWarning, vcl::mbYesNo) != vcl::mrYes)
        return false;
    std::string caminho;
    try {
        caminho = GravaNaPastaPrivada(nomeEmDisco, conteudo);
    } catch (const rtl::Exception& E) {
        vcl::MessageDlg(E.Message, vcl::mtError, {vcl::mbOK});
        return false;
    }
    if (AbreArquivo(caminho))
        return true;
    vcl::MessageDlg(rtl::Format(T::kFalhaAbrir, nomeEmDisco), vcl::mtError, {vcl::mbOK});
    return false;
}

} // namespace AnexoArquivo
