#include "edoc/nfse/U_ConsultasNFSe.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace {

constexpr const char* kCampos = "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,"
                                "envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

bool SoDigitos(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}
bool SoLetrasDigitos(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// The value as it may enter an address; anything else raises before a request is made.
const std::string& Confere(const std::string& valor, bool (*regra)(const std::string&)) {
    if (!regra(valor))
        throw rtl::Exception(TextosNFSe::kValorInvalido + valor);
    return valor;
}

// The text between `abre` and the next ")" after it; false without both.
bool Entre(const std::string& linha, const std::string& abre, std::string& valor) {
    const size_t p = linha.find(abre);
    if (p == std::string::npos)
        return false;
    const size_t inicio = p + abre.size();
    const size_t fim = linha.find(')', inicio);
    if (fim == std::string::npos)
        return false;
    valor = rtl::Trim(linha.substr(inicio, fim - inicio));
    return true;
}

} // namespace

std::string consultaNFSePorHandle(const std::string& handle) {
    return std::string(kCampos) + "&visao=TspdNFSe&Filtro=handle=" + Confere(handle, SoLetrasDigitos);
}

std::string consultaNFSePorIntegracao(const std::string& idIntegracao) {
    return std::string(kCampos) + "&visao=TspdNFSe&Filtro=idintegracao=" + Confere(idIntegracao, SoDigitos);
}

std::string consultaNFSePorRps(const std::string& cnpj, const std::string& rps, const std::string& serie) {
    return std::string(kCampos) + "&Visao=TspdNFSe&Filtro=cnpj=" + Confere(cnpj, SoDigitos) +
           "+and+nrps=" + Confere(rps, SoDigitos) + "+and+serie=" + Confere(serie, SoLetrasDigitos);
}

std::string consultaHandleNFSe(const std::string& cnpj, const std::string& idIntegracao) {
    return "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
           Confere(cnpj, SoDigitos) + "+and+idintegracao=" + Confere(idIntegracao, SoDigitos);
}

bool rpsDoErroJaExiste(const std::string& linha, std::string& rps, std::string& serie) {
    std::string r, s;
    if (!Entre(linha, "rps(", r) || !(Entre(linha, "série(", s) || Entre(linha, "serie(", s)))
        return false;
    rps = r;
    serie = s;
    return true;
}

bool erroNFSeJaExiste(const std::string& linha) {
    return rtl::UpperCase(linha).find("ESPDMANNFSEJAEXISTE") != std::string::npos;
}

bool nfseLocalizada(const std::string& resposta) {
    return rtl::UpperCase(resposta).find("NENHUM") == std::string::npos;
}
