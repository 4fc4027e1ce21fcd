/*
 * Turns one delimited answer line into a TRetornoManager by field position. Absent trailing fields
 * become empty texts, and the server's situation word goes through situacaoRetornoManager before
 * two of its results are folded into "D". consultarNFSePorChave compares the resulting
 * id_documento with its own note to see that the answer belongs to it.
 */
#include "edoc/nfse/U_RetornoNFSe.h"

#include <algorithm>

#include "edoc/U_GravacaoNFe.h"
#include "edoc/manager_api/RespostaManager.h"
#include "platform/rtl/SysUtils.h"

TRetornoManager interpretarRetornoNFSe(const std::string& linha, const std::string& delimitador) {
    TRetornoManager r;
    const std::vector<std::string> campos = separarCampos(linha, delimitador);
    auto campo = [&campos](size_t i) { return i < campos.size() ? campos[i] : std::string(); };
    r.protocolo = campo(0);
    r.chaveAcesso = campo(1);
    r.descricaoRetorno = campo(2);
    const std::string situacaoServidor = campo(3);
    r.eMailEnviado = campo(4);
    r.destinatariosEmail = campo(5);
    r.dataCancelamento = campo(6);
    r.dataAutorizacao = campo(7);
    r.numero_documento = campo(8);
    r.serie_documento = campo(9);
    r.protocoloCancelamento = campo(10);
    r.retorno_completo = linha;
    if (!r.chaveAcesso.empty()) {
        // The id is the note's key in the database: digits only, or the line is not ours.
        if (!std::all_of(r.chaveAcesso.begin(), r.chaveAcesso.end(),
                         [](unsigned char c) { return c >= '0' && c <= '9'; }) ||
            r.chaveAcesso.size() > 9)
            throw rtl::Exception(TextosNFSe::kIntegracaoInvalida + r.chaveAcesso);
        // At most nine digits get here, and 999999999 fits a 32-bit int, so stoi cannot overflow.
        // An empty id skips the block and id_documento keeps its initial value.
        r.id_documento = std::stoi(r.chaveAcesso);
    }
    // Runs before descricaoRetorno is filled from the situation below, so it judges the motive as
    // the server sent it.
    r.situacao = situacaoRetornoManager(situacaoServidor, r.descricaoRetorno, false, false);
    r.descricaoSituacao = situacaoServidor;
    const std::string s = rtl::UpperCase(r.situacao);
    if (s == "REGISTRADA" || s == "PENDENTE")
        r.situacao = "D";
    if (r.descricaoRetorno.empty())
        r.descricaoRetorno = r.descricaoSituacao;
    return r;
}
