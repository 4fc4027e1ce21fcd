/*
 * Interprets text answers about manifests. A consult is read by the general reader first and by
 * its bare tags if that fails; a cancellation is checked by its status and then written to the
 * table; a service status reply is cut into three parts. The functions share no state.
 */
#include "edoc/mdfe/U_RetornoMDFe.h"

#include "edoc/manager_api/RespostaManager.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"

TRetornoManager lerConsultaMDFe(const std::string& resposta, const std::string& chave) {
    TRetornoManager r;
    try {
        r = lerRetornoConsulta(resposta);
    } catch (const std::exception&) {
        // The tags are tried only when the text carries a status; otherwise the reader's own
        // exception goes on to the caller.
        if (resposta.find("cStat") == std::string::npos)
            throw;
        r = TRetornoManager();
        // A status that is not a number becomes 0 and is still put through situacaoPorCStat,
        // instead of raising a second error.
        r.situacao = situacaoPorCStat(
            static_cast<int>(rtl::StrToIntDef(textoEntre(resposta, "<cStat", "</cStat"), 0)));
        r.protocolo = textoEntre(resposta, "<nProt", "</nProt");
        r.chaveAcesso = textoEntre(resposta, "<chMDFe", "</chMDFe");
        r.descricaoSituacao = textoEntre(resposta, "<xMotivo", "</xMotivo");
    }
    // Trimmed first, so a key made only of blanks also counts as missing.
    if (rtl::Trim(r.chaveAcesso).empty())
        r.chaveAcesso = chave;
    return r;
}

std::string validaRetornoCancelamentoMDFe(const std::string& p_numero_protocolo,
                                          const std::string& p_codigo_retorno_sefaz,
                                          const std::string& p_mensagem_cancelamento,
                                          const std::string& p_justificativa_cancelamento, double id_mdfe,
                                          const std::string& pDataCancelamento) {
    // Tested before the query is built, so a refusal never touches the table. Blanks around the
    // code are tolerated here, but the return value is the code as received.
    if (rtl::Trim(p_codigo_retorno_sefaz) != "135")
        throw rtl::Exception(p_mensagem_cancelamento);
    auto q = NewQuery({"UPDATE DURNA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo,"
                       " JUSTIFICATIVA_CANCELAMENTO = :justificativa, USUARIO_CANCELAMENTO = TRIM(USER),"
                       " DATA_CANCELAMENTO = TO_DATE(:data, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_MDFE = 'C'"
                       " WHERE ID_MDFE = :id_mdfe"});
    q->ParamByName("protocolo").SetAsString(p_numero_protocolo);
    q->ParamByName("justificativa").SetAsString(p_justificativa_cancelamento);
    q->ParamByName("data").SetAsString(pDataCancelamento);
    q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
    q->ExecSQL();
    return p_codigo_retorno_sefaz;
}

TStatusServicoMDFe partesStatusServicoMDFe(const std::string& resposta) {
    TStatusServicoMDFe r;
    // Each cut works on what the previous one left, so the markers must come in this order.
    std::string resto = textoDepoisDe(resposta, "AMBIENTE=");
    r.ambiente = textoStatus(textoAntesDe(resto, "MODOATUAL"));
    resto = textoDepoisDe(resto, "MODOATUAL=");
    // Looks at the first 10 characters in capitals: "Normal;..." matches and 6 characters are
    // kept, otherwise 12. It must run before resto moves past "NORMAL=".
    const bool normal = rtl::Pos("NORMAL", rtl::UpperCase(rtl::Copy(resto, 1, 10))) > 0;
    r.modo = rtl::Trim(rtl::Copy(resto, 1, normal ? 6 : 12));
    resto = textoDepoisDe(resto, "NORMAL=", 4);
    r.servico = textoStatus(textoAntesDe(resto, "[Estatística]"));
    return r;
}
