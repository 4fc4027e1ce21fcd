// How the manager over the in-process fiscal components reads what a component answered, for every tab: the
// document's XML in the component's recipient folder, and an answer read by its document (consulting it
// again when asked).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

// Returns an empty text both for an invalid key and for a file that can't be opened. The key is
// checked first because it becomes part of the file name, such as the key followed by "-nfe.xml".
std::string TF_eDoc_Nativo::xmlDestinatario(const std::string& chave, bool cte) const {
    if (!ChaveAcessoValida(chave))
        return "";
    const std::string arquivo =
        (std::filesystem::path(cte ? spdCTe->DiretorioXmlDestinatario : spdNFe->DiretorioXmlDestinatario) /
         (chave + (cte ? "-cte.xml" : "-nfe.xml")))
            .string();
    // Binary mode keeps the document's bytes as they are, without conversion of line ends.
    std::ifstream in(arquivo, std::ios::binary);
    if (!in)
        return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file not found reaches gravarXMLNFe as an empty text.
void TF_eDoc_Nativo::gravarXMLDoArquivo(double id, const std::string& chave) {
    ::gravarXMLNFe(id, xmlDestinatario(chave));
}

// Most of the document's identity is cut from its access key, counting from 1: model at 21 and 22,
// series at 23 to 25, number at 26 to 34 and form of emission at 35. The rest is copied from the
// component's answer.
void TF_eDoc_Nativo::preencherRetornoManager(const TRetornoManager& c, TRetornoManager& retorno, double id) {
    try {
        const bool dicaEPEC = Contains(c.descricaoSituacao, " EPEC ");
        retorno.chaveAcesso = c.chaveAcesso;
        retorno.digitoChaveAcesso = rtl::Copy(c.chaveAcesso, rtl::Length(c.chaveAcesso), 1);
        retorno.numero_documento = rtl::Copy(c.chaveAcesso, 26, 9);
        retorno.serie_documento = rtl::Copy(c.chaveAcesso, 23, 3);
        retorno.formaEmissao = rtl::Copy(c.chaveAcesso, 35, 1);
        retorno.modeloDocumento = rtl::Copy(c.chaveAcesso, 21, 2);
        // Only model 55 can be EPEC: either the description mentions it or position 35 of the key
        // is "4".
        retorno.EPEC = retorno.modeloDocumento == "55" && (dicaEPEC || retorno.formaEmissao == "4");
        retorno.codigoRetorno = c.situacao;
        retorno.descricaoRetorno = c.descricaoSituacao;
        retorno.protocolo = c.protocolo;
        retorno.dataAutorizacao = c.dataAutorizacao;
        retorno.dataCancelamento = c.dataCancelamento;
        retorno.protocoloCancelamento = c.protocoloCancelamento;
        retorno.dataEncerramento = c.dataEncerramento;
        retorno.protocoloEncerramento = c.protocoloEncerramento;
        retorno.xmlDestinatario = c.XML ? c.XML->Text() : std::string();
        // A status that isn't a number raises here; the fields set above stay filled, and the
        // error leaves through the catch below.
        retorno.situacao = situacaoPorCStat(static_cast<int>(rtl::StrToInt(c.situacao)));
        if (!retorno.situacao.empty())
            retorno.descricaoSituacao = buscarDescricaoSituacao(retorno.situacao);
        retorno.id_documento = id;
    } catch (const std::exception& e) {
        // The id is set on failure too, so the caller can still tell which document the
        // half-filled result belongs to.
        retorno.id_documento = id;
        throw rtl::Exception(std::string(TextosGravacao::kRetornoDocumento) + "\r" + e.what());
    }
}

void TF_eDoc_Nativo::interpretarRetornoNFe(double id, const TRetornoManager& consulta,
                                           TRetornoManager& retorno, bool, const std::string& formaEmissao) {
    // The result is cleared before the work starts, so a failure leaves only the id and nothing
    // from an earlier answer.
    retorno = TRetornoManager();
    retorno.id_documento = id;
    try {
        // A result that already carries a situation letter was filled from this consult before.
        TRetornoManager consultado;
        // "100" is a status code and goes through the conversion; a single letter such as "D" is
        // taken as already converted and copied.
        if (rtl::Length(consulta.situacao) > 1 || consulta.situacao.empty() ||
            (consulta.situacao[0] >= '0' && consulta.situacao[0] <= '9'))
            preencherRetornoManager(consulta, consultado, id);
        else
            consultado = consulta;
        // The contingency rules get the description in upper case and have the last word on the
        // result.
        retorno = aplicarRegrasContingencia(id, consultado, rtl::AnsiUpperCase(consulta.descricaoSituacao),
                                            formaEmissao);
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kRetornoNFe) + "\r" + e.what());
    }
}
