/*
 * Cleans the text of a correction letter and turns delimited replies and note consults into values
 * the windows can show. validaExceptionCCe raises what a failed reply says, while validaRetorno
 * splits the first line of a reply and writes the outcome into the TEstadoCCe it is given. Neither
 * calls the other, so a caller that wants an exception reply raised must check it before reading
 * it into the state. formatarRetornoConsulta works on its arguments alone and leaves the shared
 * state untouched.
 */
#include "edoc/aux/CartaCorrecaoRegras.h"

#include <vector>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool Letra(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return true;
    // The accented letters of Latin-1; the ordinal signs and the signs of multiplication and division are
    // not.
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

bool Mantido(char32_t c) {
    static const std::u32string pontuacao = U"<>!@#$%\u00A8&*()_-+={}[]?;:,.|/\"~^\u00B4`";
    return Letra(c) || (c >= U'0' && c <= U'9') || c == U' ' || pontuacao.find(c) != std::u32string::npos;
}

// The fields after the first `n`, joined again by the delimiter.
std::string Resto(const std::vector<std::string>& campos, size_t n, const std::string& delimitador) {
    std::string resto;
    for (size_t i = n; i < campos.size(); ++i)
        resto += (i > n ? delimitador : std::string()) + campos[i];
    return resto;
}

// A missing field reads as empty, so a reply shorter than expected does not index past the vector.
std::string Campo(const std::vector<std::string>& campos, size_t i) {
    return i < campos.size() ? rtl::Trim(campos[i]) : std::string();
}

} // namespace

TEstadoCCe& EstadoCCe() {
    static TEstadoCCe estado;
    return estado;
}

std::string removeCaracteresEnter(const std::string& texto) {
    std::u32string saida;
    for (char32_t c : rtl::Utf8ToCodePoints(texto)) {
        // The cedilla has to be swapped before the test below, since Letra accepts 0xE7 and 0xC7
        // and would keep them. "ação\r\nfim" becomes "acão  fim": the return gives two blanks and
        // the line feed is dropped.
        if (c == 0xE7)
            c = U'c';
        else if (c == 0xC7)
            c = U'C';
        if (c == U'\r')
            saida += U"  ";
        else if (Mantido(c))
            saida += c;
    }
    return rtl::CodePointsToUtf8(saida);
}

void validaExceptionCCe(const std::string& retorno, const std::string& delimitador) {
    if (retorno.find("EXCEPTION") == std::string::npos)
        return;
    if (delimitador.empty())
        throw rtl::Exception(retorno);
    const size_t primeiro = retorno.find(delimitador);
    // With the delimiter "|", "EXCEPTION|12|Falha" raises "Falha"; a reply with a single delimiter
    // has no such text and is raised whole.
    const size_t segundo = primeiro == std::string::npos
                               ? std::string::npos
                               : retorno.find(delimitador, primeiro + delimitador.size());
    throw rtl::Exception(segundo == std::string::npos ? retorno
                                                      : retorno.substr(segundo + delimitador.size()));
}

void validaRetorno(const std::string& retorno, const std::string& tipo, const std::string& delimitador,
                   TEstadoCCe& estado, const TLogCCe& log) {
    // This answer is not split into fields: it sets the message, empties the status and returns
    // without logging.
    if (retorno.find(TextosCCe::kNenhumRegistro) != std::string::npos) {
        estado.mensagem = TextosCCe::kNenhumRegistroMensagem;
        estado.situacao.clear();
        return;
    }
    const std::vector<std::string> linhas = linhasRetorno(retorno);
    const std::vector<std::string> campos =
        linhas.empty() ? std::vector<std::string>{} : separarCampos(linhas.front(), delimitador);
    // For a consult the message serves just for the log line and is cleared afterwards, leaving
    // situacao as the result.
    if (tipo == "C") {
        estado.mensagem = Campo(campos, 2);
        estado.situacao = Campo(campos, 3);
        log(estado.mensagem, vcl::clBlack);
        estado.mensagem.clear();
        return;
    }
    estado.situacao = Campo(campos, 0);
    if (estado.situacao == TextosCCe::kAutorizada) {
        estado.protocolo = Campo(campos, 1);
        log(Campo(campos, 2), vcl::clBlack);
        if (campos.size() > 3)
            log(Resto(campos, 3, delimitador), vcl::clBlack);
        return;
    }
    // The rejection's code stands where an authorisation has its message.
    estado.situacao = Campo(campos, 2);
    // With "|", "REJEITADA|x|501|Prazo|excedido" leaves "501" in situacao and logs
    // "Prazo|excedido" in red; Resto puts back the delimiters that belong to the reason.
    log(Resto(campos, 3, delimitador), vcl::clRed);
}

TRetornoManager formatarRetornoConsulta(const TRetornoManager& consulta, double id_documento) {
    TRetornoManager r;
    r.id_documento = id_documento;
    r.protocolo = consulta.protocolo;
    r.chaveAcesso = consulta.chaveAcesso;
    r.dataCancelamento = consulta.dataCancelamento;
    r.dataAutorizacao = consulta.dataAutorizacao;
    r.protocoloCancelamento = consulta.protocoloCancelamento;
    r.protocoloEncerramento = consulta.protocoloEncerramento;
    const std::string& chave = r.chaveAcesso;
    // Copy counts from 1, so the last character sits at the length itself, position 44 in a full
    // key.
    r.digitoChaveAcesso = rtl::Copy(chave, rtl::Length(chave), 1);
    r.modeloDocumento = rtl::Copy(chave, 21, 2);
    r.serie_documento = rtl::Copy(chave, 23, 3);
    r.numero_documento = rtl::Copy(chave, 26, 9);
    r.formaEmissao = rtl::Copy(chave, 35, 1);
    r.codigoRetorno = consulta.situacao;
    r.descricaoRetorno = consulta.descricaoSituacao;
    // A status that is not a number is looked up as 0.
    r.situacao = situacaoPorCStat(static_cast<int>(rtl::StrToIntDef(consulta.situacao, 0)));
    if (consulta.XML) {
        std::string xml;
        for (int i = 0; i < consulta.XML->Count(); ++i)
            xml += (*consulta.XML)[i].str();
        r.xmlDestinatario = xml;
    }
    // Needs the model, reason and form of issue filled above. The blanks around EPEC are part of
    // the match, so a reason that starts or ends with the word does not count.
    r.EPEC = r.modeloDocumento == "55" &&
             (r.descricaoRetorno.find(" EPEC ") != std::string::npos || r.formaEmissao == "4");
    return r;
}
