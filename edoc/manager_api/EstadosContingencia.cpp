/*
 * Answers which contingency server serves a state and whether a state code is acceptable for a
 * vehicle, all from fixed tables. Each table is built at its first use and handed out by
 * reference, so callers share one copy. The lookups for NF-e go through ufNaLista(), which
 * normalises the text first; svcDaUF() rests on the SVC-AN table alone. The codes are stored in
 * upper case and have to stay so, or the comparisons would miss them.
 */
#include "edoc/manager_api/EstadosContingencia.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

// Shares no state with EstadosSVCRS(); a state that changes server has to leave one table and
// enter the other.
const std::vector<std::string>& EstadosSVCAN() {
    static const std::vector<std::string> estados = {"AC", "AL", "AP", "CE", "DF", "ES", "MG",
                                                     "PA", "PB", "PI", "RJ", "RN", "RO", "RR",
                                                     "RS", "SC", "SE", "SP", "TO"};
    return estados;
}

const std::vector<std::string>& EstadosSVCRS() {
    static const std::vector<std::string> estados = {"AM", "BA", "GO", "MA", "MS", "MT", "PE", "PR"};
    return estados;
}

const std::vector<std::string>& EstadosCTeSVCSP() {
    static const std::vector<std::string> estados = {"AP", "PE", "RR", "SP", "PR", "MG"};
    return estados;
}

const std::vector<std::string>& EstadosCTeSVCRS() {
    static const std::vector<std::string> estados = {"AC", "AL", "AM", "BA", "CE", "DF", "ES",
                                                     "GO", "MA", "PA", "PB", "PI", "RJ", "RN",
                                                     "RO", "SC", "SE", "TO", "MT", "MS", "RS"};
    return estados;
}

bool ufNaLista(const std::string& uf, const std::vector<std::string>& lista) {
    // The text is trimmed and raised before the search, so " sp " finds "SP".
    const std::string u = rtl::UpperCase(rtl::Trim(uf));
    return !u.empty() && std::find(lista.begin(), lista.end(), u) != lista.end();
}

bool ufSVCAN(const std::string& uf) {
    return ufNaLista(uf, EstadosSVCAN());
}

bool ufSVCRS(const std::string& uf) {
    return ufNaLista(uf, EstadosSVCRS());
}

std::string svcDaUF(const std::string& uf) {
    return ufSVCAN(uf) ? "SVC-AN" : "SVC-RS";
}

const std::vector<std::string>& EstadosVeiculo() {
    static const std::vector<std::string> estados = {"SP", "MG", "RJ", "RS", "SC", "PR", "ES", "DF", "MT",
                                                     "MS", "GO", "TO", "BA", "SE", "AL", "PB", "PE", "MA",
                                                     "RN", "CE", "PI", "PA", "AM", "AP", "AC", "RR", "RO"};
    return estados;
}

bool validaUF(const std::string& texto) {
    // Empty passes because the field may be left blank. Blanks are not trimmed here, so "sp" is
    // valid and " SP" is not.
    if (texto.empty())
        return true;
    const std::string u = rtl::UpperCase(texto);
    const auto& e = EstadosVeiculo();
    return std::find(e.begin(), e.end(), u) != e.end();
}
