#include "edoc/mdfe/U_RetornoMDFe.h"

#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"

TRetornoManager lerConsultaMDFe(const std::string& resposta, const std::string& chave) {
    TRetornoManager r;
    try {
        r = lerRetornoConsulta(resposta);
    } catch (const std::exception&) {
        if (resposta.find("cStat") == std::string::npos)
            throw;
        r = TRetornoManager();
        r.situacao = situacaoPorCStat(
            static_cast<int>(rtl::StrToIntDef(textoEntre(resposta, "<cStat", "</cStat"), 0)));
        r.protocolo = textoEntre(resposta, "<nProt", "</nProt");
        r.chaveAcesso = textoEntre(resposta, "<chMDFe", "</chMDFe");
        r.descricaoSituacao = textoEntre(resposta, "<xMotivo", "</xMotivo");
    }
    if (rtl::Trim(r.chaveAcesso).empty())
        r.chaveAcesso = chave;
    return r;
}

std::string validaRetornoCancelamentoMDFe(const std::string& p_numero_protocolo,
                                          const std::string& p_codigo_retorno_sefaz,
                                          const std::string& p_mensagem_cancelamento,
                                          const std::string& p_justificativa_cancelamento, double id_mdfe,
                                          const std::string& pDataCancelamento) {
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

namespace {

std::string SemSeparadoresMDFe(const std::string& texto) {
    return rtl::Trim(rtl::StringReplace(rtl::StringReplace(texto, "|", " ", {rtl::rfReplaceAll}), ";", " ",
                                        {rtl::rfReplaceAll}));
}

// The text after `marca` (and `alem` characters more); empty when the mark is missing.
std::string DepoisDeMDFe(const std::string& texto, const std::string& marca, int alem = 0) {
    const int p = rtl::Pos(marca, texto);
    if (p == 0)
        return "";
    return rtl::Copy(texto, p + rtl::Length(marca) + alem, rtl::Length(texto));
}

// The text before `marca`; the whole text when it is missing.
std::string AntesDeMDFe(const std::string& texto, const std::string& marca) {
    const int p = rtl::Pos(marca, texto);
    return p == 0 ? texto : rtl::Copy(texto, 1, p - 1);
}

} // namespace

TStatusServicoMDFe partesStatusServicoMDFe(const std::string& resposta) {
    TStatusServicoMDFe r;
    std::string resto = DepoisDeMDFe(resposta, "AMBIENTE=");
    r.ambiente = SemSeparadoresMDFe(AntesDeMDFe(resto, "MODOATUAL"));
    resto = DepoisDeMDFe(resto, "MODOATUAL=");
    const bool normal = rtl::Pos("NORMAL", rtl::UpperCase(rtl::Copy(resto, 1, 10))) > 0;
    r.modo = rtl::Trim(rtl::Copy(resto, 1, normal ? 6 : 12));
    resto = DepoisDeMDFe(resto, "NORMAL=", 4);
    r.servico = SemSeparadoresMDFe(AntesDeMDFe(resto, "[Estatística]"));
    return r;
}
