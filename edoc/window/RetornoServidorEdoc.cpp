// How the manager over the document-manager server reads an answer of the server, for every tab: a consult
// line into its fields, and an answer line by its document (consulting it again when asked).
#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/window/U_eDoc.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

// Reads the fields by position, so the order of the calls to `proximo` is the layout of the line:
// a call added, dropped or moved shifts the fields after it.
void TF_eDoc::preencherRetornoManager(const std::string& s, TRetornoManager& retorno, double id) {
    try {
        const bool dicaEPEC = Contains(s, " EPEC ");
        // Only the first line of the answer is read; an empty answer leaves the fields empty
        // instead of failing.
        std::string resto = linhasRetorno(s).empty() ? std::string() : linhasRetorno(s)[0];
        const std::string& d = ManagerAPI->delimitador;
        // Field by field from the left; without a delimiter a field takes the rest of the line.
        auto proximo = [&resto, &d]() {
            // With the delimiter "|", "123|ABC" gives p = 4: the field is "123" and "ABC" remains.
            // An empty delimiter is never searched for.
            const int p = d.empty() ? 0 : rtl::Pos(d, resto);
            if (p == 0) {
                std::string campo = resto;
                // Once the rest is used up, later calls give empty fields, so a short line is
                // accepted.
                resto.clear();
                return campo;
            }
            std::string campo = rtl::Copy(resto, 1, p - 1);
            rtl::Delete(resto, 1, p + rtl::Length(d) - 1);
            return campo;
        };
        retorno.protocolo = proximo();
        retorno.chaveAcesso = proximo();
        retorno.digitoChaveAcesso = rtl::Copy(retorno.chaveAcesso, rtl::Length(retorno.chaveAcesso), 1);
        retorno.formaEmissao = rtl::Copy(retorno.chaveAcesso, 35, 1);
        retorno.modeloDocumento = rtl::Copy(retorno.chaveAcesso, 21, 2);
        // The pointers stand in the order of the line, not of the struct.
        for (std::string* campo :
             {&retorno.codigoRetorno, &retorno.descricaoRetorno, &retorno.situacao, &retorno.eMailEnviado,
              &retorno.destinatariosEmail, &retorno.dataCancelamento, &retorno.dataAutorizacao,
              &retorno.numero_documento})
            *campo = proximo();
        retorno.serie_documento = proximo();
        retorno.protocoloCancelamento = proximo();
        // The tab showing decides how the line ends: two closing fields for a manifest, otherwise
        // whatever remains, from which the document's XML is cut.
        if (abaMDFeAtiva()) {
            retorno.dataEncerramento = proximo();
            retorno.protocoloEncerramento = proximo();
        } else if (!rtl::Trim(resto).empty()) {
            retorno.xmlDestinatario = recortarXmlProc(resto);
        }
        retorno.EPEC = retorno.modeloDocumento == "55" && (dicaEPEC || retorno.formaEmissao == "4");
        // This waits for the EPEC flag, which is one of its inputs, and replaces the letter the
        // server sent.
        retorno.situacao =
            situacaoRetornoManager(retorno.situacao, retorno.descricaoRetorno, retorno.EPEC, abaMDFeAtiva());
        // On the NFS-e tab the situation serves as its own description; elsewhere it is looked up.
        if (!retorno.situacao.empty())
            retorno.descricaoSituacao =
                abaNFSeAtiva() ? retorno.situacao : buscarDescricaoSituacao(retorno.situacao);
        retorno.id_documento = id;
    } catch (const std::exception& e) {
        // The id is kept on failure, along with the fields read so far.
        retorno.id_documento = id;
        throw rtl::Exception(std::string(TextosGravacao::kRetornoDocumento) + "\r" + e.what());
    }
}

// The answer comes either from a new consult by key or from `texto` itself. In both cases the
// contingency rules also receive `texto`, so it matters even when consulting.
void TF_eDoc::interpretarRetornoNFe(double id, const std::string& chave, TRetornoManager& retorno,
                                    bool consultar, const std::string& formaEmissao,
                                    const std::string& texto) {
    // Cleared first, so nothing of an earlier answer survives an error below.
    retorno = TRetornoManager();
    retorno.id_documento = id;
    try {
        TRetornoManager consultado;
        if (consultar)
            despachoEdoc().consultarPorChaveFacade(chave, consultado, id);
        else
            preencherRetornoManager(texto, consultado, id);
        retorno = aplicarRegrasContingencia(id, consultado, texto, formaEmissao);
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kRetornoNFe) + "\r" + e.what());
    }
}
