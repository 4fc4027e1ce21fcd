// The component's file operations: the checks before the bank's rules, the ANSI file with CR LF, and the
// split of a return file into lines.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"
#include "slips/cnab/CnabLayout.h"
#include "slips/gbCobranca.h"

namespace {

// Far above any bank's return (100,000 titles of 400 characters are 40 MB), so a file of another kind is
// refused before it is loaded rather than exhaust the memory.
constexpr std::uintmax_t kTamanhoMaximoRetorno = 64u * 1024 * 1024;

void gravar(const std::string& caminho, const rtl::TStringList& linhas) {
    std::string dados;
    if (linhas.Count() > 0)
        dados.reserve(static_cast<size_t>(linhas.Count()) * (linhas[0].size() + 2));
    for (int i = 0; i < linhas.Count(); ++i)
        cnab::AcrescentarLatin1(dados, linhas[i]);
    // A reader sees the old file or the whole new one; nothing planted under either name is written through.
    try {
        rtl::WriteFileInFolder(rtl::ExtractFilePath(caminho), rtl::ExtractFileName(caminho), dados);
    } catch (const rtl::Exception&) {
        throw rtl::Exception(rtl::Format("Não foi possível gravar o arquivo %s", caminho));
    }
}

[[noreturn]] void grandeDemais(const std::string& caminho) {
    throw rtl::Exception(
        rtl::Format("O arquivo %s passa de %s bytes, o tamanho máximo de um retorno de cobrança", caminho,
                    std::to_string(kTamanhoMaximoRetorno)));
}

// The file's lines as UTF-8: ANSI unless it begins with the UTF-8 byte-order mark.
std::unique_ptr<rtl::TStringList> linhasDoArquivo(const std::string& caminho) {
    std::error_code erro;
    const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
    if (!erro && tamanho > kTamanhoMaximoRetorno)
        grandeDemais(caminho);
    std::ifstream f(caminho, std::ios::binary);
    std::string dados;
    if (!erro)
        dados.reserve(static_cast<size_t>(tamanho));
    // Checked as it is read too: a file that grows after the check, or one with no size, is refused the same.
    char bloco[65536];
    while (f.read(bloco, sizeof bloco) || f.gcount() > 0) {
        dados.append(bloco, static_cast<size_t>(f.gcount()));
        if (dados.size() > kTamanhoMaximoRetorno)
            grandeDemais(caminho);
    }
    const bool utf8 = dados.starts_with("\xEF\xBB\xBF");
    auto linhas = std::make_unique<rtl::TStringList>();
    size_t i = utf8 ? 3 : 0;
    while (i < dados.size()) {
        const size_t fim = dados.find_first_of("\r\n", i);
        const std::string_view linha =
            std::string_view(dados).substr(i, fim == std::string::npos ? std::string::npos : fim - i);
        linhas->Add(utf8 ? std::string(linha) : cnab::DeLatin1(linha));
        if (fim == std::string::npos)
            break;
        i = fim + (dados.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
    }
    return linhas;
}

} // namespace

bool TgbCobranca::GerarRemessa() {
    if (FTitulos->Count() == 0)
        throw rtl::Exception("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;
    auto linhas = std::make_unique<rtl::TStringList>();
    TgbCobranca* cobranca = this;
    rtl::TStringList* remessa = linhas.get();
    const bool gerou =
        GerarRemessaBanco(FTitulos->GetItem(0)->Cedente->ContaBancaria->Banco->Codigo(), cobranca, remessa);
    if (gerou)
        gravar(NomeArquivo, *linhas);
    return gerou;
}

bool TgbCobranca::LerRetorno() {
    FTitulos->Clear();
    if (!rtl::FileExists(NomeArquivo))
        throw rtl::Exception(rtl::Format("O arquivo %s não foi localizado", NomeArquivo));
    auto linhas = linhasDoArquivo(NomeArquivo);
    if (linhas->Count() < 3)
        return false;
    const std::string primeira = cnab::ParaLatin1(std::as_const(*linhas)[0]);
    std::string banco;
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (primeira[142] != '2')
            throw rtl::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
        banco = primeira.substr(0, 3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.starts_with("02RETORNO01COBRANCA"))
            throw rtl::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
        banco = primeira.substr(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw rtl::Exception(NomeArquivo +
                             " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }
    TipoMovimento = tmRetorno;
    TgbCobranca* cobranca = this;
    rtl::TStringList* retorno = linhas.get();
    try {
        return LerRetornoBanco(cnab::DeLatin1(banco), cobranca, retorno);
    } catch (...) {
        // Half a file is no answer: the titles read before the fault go with it.
        FTitulos->Clear();
        throw;
    }
}
