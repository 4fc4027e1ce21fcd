/*
 * Writes a CT-e's situation, protocol, dates and XML to DURNA_FIS.CTE and turns a service answer
 * into a log line. setarSituacaoCTe is the entry for an answer: it picks the setter that matches
 * the situation. The setters send their UPDATE and COMMIT as one PL/SQL block and rethrow a
 * failure with a text naming the step. The cancellation helpers and gravarXMLCTe issue no COMMIT,
 * so the caller must finish their transaction.
 */
#include "edoc/cte/U_GravacaoCTe.h"

#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A failed recording names what it was doing, then the database's message.
[[noreturn]] void FalhaGravacaoCTe(const char* texto, const std::exception& e) {
    throw rtl::Exception(std::string(texto) + "\r" + e.what());
}

// Replication mode off again after a failed block; the block's error is the one to report.
void DesligaReplicacaoCTe() {
    try {
        // Errors are swallowed here so that the caller goes on to FalhaGravacaoCTe with the
        // exception that started it.
        NewQuery({"BEGIN DURNA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"})->ExecSQL();
    } catch (...) {
    }
}

} // namespace

// Marks the CT-e as 'P' and records the database user who transmits. The COMMIT ends the session's
// whole transaction, so other pending writes in that session are made permanent too.
void setarSituacaoCTeProcessamento(double id_cte) {
    try {
        auto q = NewQuery({"BEGIN UPDATE DURNA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
                           " WHERE ID_CTE = :id_cte; COMMIT; END;"});
        q->ParamByName("id_cte").SetAsFloat(id_cte);
        q->ExecSQL();
    } catch (const std::exception& e) {
        FalhaGravacaoCTe(TextosGravacaoCTe::kProcessamento, e);
    }
}

// Besides going back to 'D', this resets FORMA_EMISSAO to 1, whatever form of emission the CT-e
// had before.
void setarSituacaoCTeDigitacao(double id_cte) {
    try {
        auto q = NewQuery({"BEGIN UPDATE DURNA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1"
                           " WHERE ID_CTE = :id_cte; COMMIT; END;"});
        q->ParamByName("id_cte").SetAsFloat(id_cte);
        q->ExecSQL();
    } catch (const std::exception& e) {
        FalhaGravacaoCTe(TextosGravacaoCTe::kDigitacao, e);
    }
}

void setarSituacaoCTeDenegado(double id_cte) {
    try {
        // Order matters: the situation is updated and committed while replication mode is on, the
        // mode is switched off, and only then does CANCELAR_CTE run, outside that mode.
        auto q = NewQuery({"BEGIN DURNA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                           " UPDATE DURNA_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :id_cte; COMMIT;"
                           " DURNA.PKG_RPL.DISABLE_REPLICATION_MODE;"
                           " DURNA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, SYSDATE, 'G'); COMMIT; END;"});
        q->ParamByName("id_cte").SetAsFloat(id_cte);
        q->ExecSQL();
    } catch (const std::exception& e) {
        // The block may have stopped between enabling and disabling the mode, so it is switched
        // off here before the error is raised.
        DesligaReplicacaoCTe();
        FalhaGravacaoCTe(TextosGravacaoCTe::kDenegado, e);
    }
}

void setarSituacaoCTeAutorizado(const TRetornoManager& retorno) {
    // Any other situation returns silently, so a direct caller cannot mark a CT-e as authorised
    // with an answer that does not say so.
    if (retorno.situacao != "A")
        return;
    try {
        // TO_DATE fixes the format, so the conversion does not depend on the session's date
        // settings; a text that does not fit raises an error and nothing is updated.
        auto q = NewQuery({"BEGIN UPDATE DURNA_FIS.CTE SET SITUACAO = 'A',"
                           " DATA_AUTORIZACAO = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),"
                           " NUMERO_PROTOCOLO = :numero_protocolo WHERE ID_CTE = :id_cte; COMMIT; END;"});
        q->ParamByName("data_autorizacao").SetAsString(retorno.dataAutorizacao);
        q->ParamByName("numero_protocolo").SetAsString(retorno.protocolo);
        q->ParamByName("id_cte").SetAsFloat(retorno.id_documento);
        q->ExecSQL();
    } catch (const std::exception& e) {
        FalhaGravacaoCTe(TextosGravacaoCTe::kAutorizado, e);
    }
}

// The first parameter, the key, is unnamed and unused: the row is found by id_cte alone. A null
// xml pointer is accepted and handled as an empty text.
void setarSituacaoCTeCancelado(const std::string&, const std::string& tipo, const std::string& data,
                               const rtl::TStrings* xml, double id_cte) {
    const std::string texto = xml ? xml->Text() : std::string();
    try {
        std::string bloco = "BEGIN DURNA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                            " UPDATE DURNA_FIS.CTE SET SITUACAO = 'C',"
                            " XML_CANCELAMENTO = NVL(:xml_cancelamento, XML_CANCELAMENTO),"
                            " DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')"
                            " WHERE ID_CTE = :id_cte; COMMIT; DURNA.PKG_RPL.DISABLE_REPLICATION_MODE;";
        // The extra call is appended after replication mode is off. With any other tipo the block
        // only updates the row and CANCELAR_CTE is not called.
        if (tipo == "R")
            bloco += " DURNA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, SYSDATE, 'C'); COMMIT;";
        auto q = NewQuery({bloco + " END;"});
        q->ParamByName("xml_cancelamento").SetAsMemo(texto);
        q->ParamByName("data_cancelamento").SetAsString(data);
        q->ParamByName("id_cte").SetAsFloat(id_cte);
        q->ExecSQL();
    } catch (const std::exception& e) {
        DesligaReplicacaoCTe();
        FalhaGravacaoCTe(TextosGravacaoCTe::kCancelado, e);
    }
}

// A situation outside these five, or 'D' without permiteDigitacao, writes nothing and raises
// nothing, so the stored situation stays as it was.
void setarSituacaoCTe(const TRetornoManager& retorno, bool permiteDigitacao) {
    const double id = retorno.id_documento;
    if (retorno.situacao == "A")
        setarSituacaoCTeAutorizado(retorno);
    else if (retorno.situacao == "G")
        setarSituacaoCTeDenegado(id);
    else if (retorno.situacao == "C")
        setarSituacaoCTeCancelado(retorno.chaveAcesso, "R", retorno.dataCancelamento, retorno.XML.get(), id);
    else if (retorno.situacao == "P")
        setarSituacaoCTeProcessamento(id);
    else if (retorno.situacao == "D" && permiteDigitacao)
        setarSituacaoCTeDigitacao(id);
}

void gravarXMLCTe(const rtl::TStrings& xml, double id_cte) {
    const std::string texto = xml.Text();
    // Returning here keeps the XML already stored from being overwritten with an empty one.
    if (texto.empty())
        return;
    try {
        auto q = NewQuery({"UPDATE DURNA_FIS.CTE SET ARQUIVO_CTE = :arquivo_cte WHERE ID_CTE = :id_cte"});
        q->ParamByName("arquivo_cte").SetAsMemo(texto);
        q->ParamByName("id_cte").SetAsFloat(id_cte);
        q->ExecSQL();
    } catch (const std::exception& e) {
        FalhaGravacaoCTe(TextosGravacaoCTe::kXML, e);
    }
}

// Builds the line and picks its colour from the situation. A cancelled CT-e, or a 'P' one issued
// as FS-DA, is green and shows no return code; for the others the trimmed code comes before the
// description. 'A' is green, 'P', 'D' and 'G' are red, and an unknown situation is black.
LinhaLog linhaLogRetornoCTe(const TRetornoManager& retorno) {
    const std::string inicio = "CTe: " + retorno.numero_documento + " : Resultado: ";
    const std::string& s = retorno.situacao;
    // This test has to come before the colour choice below, which would paint an FS-DA answer in
    // 'P' red.
    if (s == "C" || (s == "P" && retorno.descricaoFormaEmissao == "FS-DA"))
        return {inicio + retorno.descricaoRetorno, vcl::clGreen};
    const vcl::TColor cor = s == "P" || s == "D" || s == "G" ? vcl::clRed
                            : s == "A"                       ? vcl::clGreen
                                                             : vcl::clBlack;
    return {inicio + rtl::Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno, cor};
}

// One title with a received value above zero is enough to answer true; a CT-e without titles
// answers false. Database errors pass to the caller unwrapped.
bool possuiTituloRecebidoCTe(double id_cte) {
    auto q =
        NewQuery({"SELECT 1 FROM DURNA_FIS.CTE_TITULO_RECEBER T WHERE T.ID_CTE = :id_cte"
                  " AND DURNA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0"});
    q->ParamByName("id_cte").SetAsFloat(id_cte);
    q->Open();
    return !q->IsEmpty();
}

void cancelarCTeBanco(int32_t id_cte, const std::string& data_cancelamento) {
    try {
        // The user is set before CANCELAR_CTE so that the procedure runs with it already in place.
        auto q = NewQuery({"BEGIN DURNA.PKG_DURNA.SET_USUARIO(USER);"
                           " DURNA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, :data_cancelamento, 'C'); END;"});
        q->ParamByName("id_cte").SetAsFloat(id_cte);
        q->ParamByName("data_cancelamento").SetAsString(data_cancelamento);
        q->ExecSQL();
    } catch (const std::exception& e) {
        // Rethrown as rtl::Exception with the database message alone, without the step text the
        // setters add.
        throw rtl::Exception(e.what());
    }
}

// Answers 0 in three cases: the category's flag is null, the CT-e has no category (the LEFT JOIN
// still gives a row), or the CT-e does not exist.
double documentoEmitidoForaSistema(double id_cte) {
    auto q = NewQuery({"SELECT NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA"
                       " FROM DURNA_FIS.CTE C LEFT JOIN DURNA_FIS.CATEGORIA_CTE CC"
                       " ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE WHERE C.ID_CTE = :id_cte"});
    q->ParamByName("id_cte").SetAsFloat(id_cte);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

std::string validaRetornoCancelamentoCTe(const std::string& protocolo, const std::string& codigo,
                                         const std::string& dataCancelamento, double id_cte,
                                         const std::string& justificativa, const std::string& mensagem) {
    // The code is checked before the query is built, so a refused cancellation leaves the row
    // untouched.
    if (codigo != "101" && codigo != "135")
        throw rtl::Exception(mensagem);
    // The block has no COMMIT: the cancellation becomes permanent only when the caller commits.
    auto q = NewQuery({"BEGIN UPDATE DURNA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo,"
                       " JUSTIFICATIVA_CANCELAMENTO = :justificativa, USUARIO_CANCELAMENTO = TRIM(USER),"
                       " DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss'),"
                       " SITUACAO = 'C' WHERE ID_CTE = :id_cte; END;"});
    q->ParamByName("protocolo").SetAsString(protocolo);
    q->ParamByName("justificativa").SetAsString(justificativa);
    q->ParamByName("data_cancelamento").SetAsString(dataCancelamento);
    q->ParamByName("id_cte").SetAsFloat(id_cte);
    q->ExecSQL();
    return codigo;
}
