/*
 * Reads the slip service's settings from one section of the settings file. Values are trimmed;
 * addresses also lose their trailing slashes and must pass a check of scheme and host. The first
 * required value that fails raises, so a caller gets a complete configuration or none.
 */
#include "slips/service/U_ServicosPlugBoleto.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "frame/U_DataModule_Library.h"
#include "platform/net/URLParts.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr const char* kSecao = "PlugBoleto";

// The service paths begin with "/", so a slash kept here would be doubled when they are joined;
// "host//" becomes "host".
std::string semBarraFinal(std::string endereco) {
    while (!endereco.empty() && endereco.back() == '/')
        endereco.pop_back();
    return endereco;
}

// https anywhere; plain http only to this machine, where the service's stand-in answers. The address is
// read by the client's own parser, so the host checked is the host reached; a user-info part ("a:b@")
// would hide the real host from a reader and is refused.
bool enderecoAceito(const std::string& e) {
    const std::optional<net::TURLParts> url = net::ParseURL(e);
    if (!url || url->UserInfo)
        return false;
    return url->Scheme == "https" || (url->Scheme == "http" && net::IsLoopbackHost(url->Host));
}

// A missing key reads as an empty text, which fails the address check and raises like a bad
// address.
std::string endereco(rtl::TSettingsFile& ini, const std::string& arquivo, const char* chave) {
    const std::string e = semBarraFinal(rtl::Trim(ini.ReadString(kSecao, chave, "")));
    if (!enderecoAceito(e))
        throw rtl::Exception("O endereço " + std::string(chave) + " do PlugBoleto em " + arquivo +
                             " deve ser https (http somente nesta máquina).");
    return e;
}

std::string obrigatorio(rtl::TSettingsFile& ini, const std::string& arquivo, const char* chave) {
    const std::string v = rtl::Trim(ini.ReadString(kSecao, chave, ""));
    // A value of blanks only counts as missing, since it was trimmed first.
    if (v.empty())
        throw rtl::Exception("A configuração " + std::string(chave) + " do PlugBoleto não está em " +
                             arquivo + " (seção [PlugBoleto]).");
    return v;
}

} // namespace

TConfiguracaoPlugBoleto LeConfiguracaoPlugBoleto(const std::string& Arquivo) {
    rtl::TSettingsFile ini(Arquivo);
    TConfiguracaoPlugBoleto c;
    c.ServicoProducao = endereco(ini, Arquivo, "ServiceProduction");
    c.ServicoHomologacao = endereco(ini, Arquivo, "ServiceHomologation");
    c.ProtocoloProducao = endereco(ini, Arquivo, "PrintProduction");
    c.ProtocoloHomologacao = endereco(ini, Arquivo, "PrintHomologation");
    c.CnpjSoftwareHouse = obrigatorio(ini, Arquivo, "SoftwareHouseCNPJ");
    c.TokenSoftwareHouse = obrigatorio(ini, Arquivo, "SoftwareHouseToken");
    c.CnpjCedentePadrao = obrigatorio(ini, Arquivo, "FallbackCNPJ");
    c.CAFile = rtl::Trim(ini.ReadString(kSecao, "CAFile", ""));
    // At least one attempt, because with zero the PDF loop would not run and each print would end
    // as not ready: 0 or -5 gives 1, and an absent key keeps the default 10.
    c.TentativasPDF =
        static_cast<int>(std::max<int64_t>(1, ini.ReadInteger(kSecao, "PrintAttempts", c.TentativasPDF)));
    return c;
}

TConfiguracaoPlugBoleto ConfiguracaoPlugBoleto() {
    // The pointer is tested before its path is read; without a data module, or with an empty path,
    // the installation's file serves.
    const std::string arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                                    ? DataModule_Library->ArquivoConfiguracao
                                    : ConfiguracaoInstalacao::CaminhoArquivo();
    return LeConfiguracaoPlugBoleto(arquivo);
}
