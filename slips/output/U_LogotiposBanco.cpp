/*
 * Supplies the picture for a slip's logo box. A JPEG from the configured folder wins; without a
 * usable one the box gets a drawing made here from the bank's code. What is read is cached by
 * folder and bank, and setting the folder again empties the cache. The lookup and the change of
 * folder take the same mutex.
 */
#include "slips/output/U_LogotiposBanco.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/report/PdfCanvas.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"

namespace LogotiposBanco {

namespace {

// The short names the placeholders carry.
const std::map<std::string, std::string>& nomesCurtos() {
    static const std::map<std::string, std::string> nomes = {
        {"021", "BANESTES"}, {"033", "SANTANDER"},  {"094", "FINAXIS"}, {"104", "CAIXA"}, {"133", "CRESOL"},
        {"208", "BTG"},      {"212", "ORIGINAL"},   {"224", "FIBRA"},   {"246", "ABC"},   {"274", "BMP"},
        {"329", "QI"},       {"336", "C6 BANK"},    {"341", "ITAU"},    {"356", "REAL"},  {"399", "HSBC"},
        {"457", "UY3"},      {"604", "INDUSTRIAL"}, {"637", "SOFISA"},  {"643", "PINE"},  {"653", "VOITER"},
        {"707", "DAYCOVAL"}, {"748", "SICREDI"},    {"756", "SICOOB"}};
    return nomes;
}

// Light tones, so that the number and name in black stay legible and a monochrome copy stays clean.
constexpr uint32_t kTons[] = {0xCFE3F7, 0xF7E1C6, 0xD5EFD2, 0xF2D3DC, 0xE4DAF2, 0xF5F0C4, 0xD0EEEE, 0xE9E2D6};

// A supplied logo larger than this is not a logo.
constexpr std::streamoff kTamanhoMaximo = 4 * 1024 * 1024;

std::string& pasta() {
    static std::string p;
    return p;
}

std::mutex& trava() {
    static std::mutex m;
    return m;
}

// The supplied logos read so far, by folder and bank; empty when there is none.
std::map<std::string, std::string>& lidos() {
    static std::map<std::string, std::string> m;
    return m;
}

// The code becomes a file name, so just three decimal digits pass; 34 or 34A gets no lookup.
bool codigoValido(const std::string& banco) {
    if (banco.size() != 3)
        return false;
    for (char c : banco)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Opened at the end, so tellg gives the size at once. A missing, empty or oversized file, a short
// read and data that JpegSize rejects all come back as an empty string, which the caller takes as
// no logo.
std::string lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff tamanho = in.tellg();
    if (tamanho <= 0 || tamanho > kTamanhoMaximo)
        return {};
    std::string dados(static_cast<size_t>(tamanho), '\0');
    in.seekg(0);
    in.read(dados.data(), tamanho);
    int w = 0, h = 0, c = 0;
    return in && report::JpegSize(dados, w, h, c) ? dados : std::string();
}

std::string fornecido(const std::string& banco) {
    std::lock_guard<std::mutex> guarda(trava());
    if (pasta().empty() || !codigoValido(banco))
        return {};
    const std::string chave = pasta() + "\n" + banco;
    // An empty result is cached too, so a file put into the folder later is not seen until
    // DefinirPasta is called again.
    auto it = lidos().find(chave);
    if (it == lidos().end())
        it = lidos()
                 .emplace(chave, lerArquivo(rtl::IncludeTrailingPathDelimiter(pasta()) + banco + ".jpg"))
                 .first;
    return it->second;
}

} // namespace

void DefinirPasta(const std::string& Pasta) {
    std::lock_guard<std::mutex> guarda(trava());
    pasta() = Pasta;
    lidos().clear();
}

const std::string& Pasta() {
    return pasta();
}

// A missing settings file leaves the folder as it was; a file without the key sets it empty, which
// means the drawn logos.
void LerConfiguracao(const std::string& ArquivoConfiguracao) {
    if (!rtl::FileExists(ArquivoConfiguracao))
        return;
    rtl::TIniFile ini(ArquivoConfiguracao);
    DefinirPasta(rtl::Trim(ini.ReadString("Boletos", "PastaLogotipos", "")));
}

report::TDrawing Substituto(const std::string& Banco) {
    report::TDrawing d;
    d.Width = 132;
    d.Height = 32;
    unsigned soma = 0;
    for (char c : Banco)
        soma = soma * 31 + static_cast<unsigned char>(c);
    // The tone follows from the code, so a bank keeps its colour: 021 gives 48, 1538, then 47727,
    // and 47727 % 8 = 7 picks the last tone.
    d.Fills.push_back({0, 0, 132, 32, kTons[soma % std::size(kTons)]});
    d.Fills.push_back({0, 0, 3, 32, 0x404040});
    auto nome = nomesCurtos().find(Banco);
    report::TDrawing::TLabel numero;
    numero.Left = 6;
    numero.Top = 3;
    numero.Width = 40;
    numero.Height = 26;
    numero.Text = Banco;
    numero.Font.Size = 14;
    numero.Font.Bold = true;
    d.Labels.push_back(numero);
    report::TDrawing::TLabel curto;
    curto.Left = 46;
    curto.Top = 9;
    curto.Width = 84;
    curto.Height = 16;
    // An unlisted bank is labelled by its number, BANCO 001 for example.
    curto.Text = nome != nomesCurtos().end() ? nome->second : "BANCO " + Banco;
    curto.Font.Size = 8;
    curto.Font.Bold = true;
    d.Labels.push_back(curto);
    return d;
}

void Carregar(const std::string& Banco, report::TFixedBox& Figura) {
    Figura.ImageData = fornecido(Banco);
    if (Figura.ImageData.empty())
        Figura.Drawing = Substituto(Banco);
}

} // namespace LogotiposBanco
