/*
 * Builds the request paths of the NFS-e consults and picks facts out of the answers by plain text
 * search. The builders pass their values through ConfereNFSe, which raises before a path is
 * complete, so no "&" or "+" inside a value can alter the filter. Three of them ask for the fields
 * in kCamposNFSe; the handle lookup asks for the handle alone. No state is kept between calls.
 */
#include "edoc/nfse/U_ConsultasNFSe.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace {

// The order is shared with interpretarRetornoNFSe, which reads by position: nprotocolo is field 0,
// idintegracao 1, nprotcanc 10. A field put in the middle would shift the later ones there.
constexpr const char* kCamposNFSe =
    "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,"
    "envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

bool SoDigitosNFSe(const std::string& s) {
    // all_of is true for an empty text, so emptiness is refused separately; a filter then cannot
    // end in a bare "=".
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}
bool SoLetrasDigitosNFSe(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// The value as it may enter an address; anything else raises before a request is made.
const std::string& ConfereNFSe(const std::string& valor, bool (*regra)(const std::string&)) {
    if (!regra(valor))
        throw rtl::Exception(TextosNFSe::kValorInvalido + valor);
    // The caller's own reference goes back, not a copy, so it is good only while valor lives.
    return valor;
}

// The text between `abre` and the next ")" after it; false without both.
bool EntreNFSe(const std::string& linha, const std::string& abre, std::string& valor) {
    const size_t p = linha.find(abre);
    if (p == std::string::npos)
        return false;
    // For "rps( 123 )" the value starts right after the bracket and comes out trimmed as "123".
    const size_t inicio = p + abre.size();
    const size_t fim = linha.find(')', inicio);
    if (fim == std::string::npos)
        return false;
    valor = rtl::Trim(linha.substr(inicio, fim - inicio));
    return true;
}

} // namespace

std::string consultaNFSePorHandle(const std::string& handle) {
    return std::string(kCamposNFSe) +
           "&visao=TspdNFSe&Filtro=handle=" + ConfereNFSe(handle, SoLetrasDigitosNFSe);
}

std::string consultaNFSePorIntegracao(const std::string& idIntegracao) {
    return std::string(kCamposNFSe) +
           "&visao=TspdNFSe&Filtro=idintegracao=" + ConfereNFSe(idIntegracao, SoDigitosNFSe);
}

std::string consultaNFSePorRps(const std::string& cnpj, const std::string& rps, const std::string& serie) {
    return std::string(kCamposNFSe) + "&Visao=TspdNFSe&Filtro=cnpj=" + ConfereNFSe(cnpj, SoDigitosNFSe) +
           "+and+nrps=" + ConfereNFSe(rps, SoDigitosNFSe) +
           "+and+serie=" + ConfereNFSe(serie, SoLetrasDigitosNFSe);
}

std::string consultaHandleNFSe(const std::string& cnpj, const std::string& idIntegracao) {
    return "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
           ConfereNFSe(cnpj, SoDigitosNFSe) + "+and+idintegracao=" + ConfereNFSe(idIntegracao, SoDigitosNFSe);
}

bool rpsDoErroJaExiste(const std::string& linha, std::string& rps, std::string& serie) {
    std::string r, s;
    // The series is looked for with and without the accent. The outputs are written only after
    // both texts are found, so a false answer leaves them as they were.
    if (!EntreNFSe(linha, "rps(", r) || !(EntreNFSe(linha, "série(", s) || EntreNFSe(linha, "serie(", s)))
        return false;
    rps = r;
    serie = s;
    return true;
}

bool erroNFSeJaExiste(const std::string& linha) {
    return rtl::UpperCase(linha).find("ESPDMANNFSEJAEXISTE") != std::string::npos;
}

bool nfseLocalizada(const std::string& resposta) {
    // An empty answer lacks the word too and counts as found, which is why consultarNFSePorChave
    // tests for empty first.
    return rtl::UpperCase(resposta).find("NENHUM") == std::string::npos;
}
