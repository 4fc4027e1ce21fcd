/*
 * Records on a note's row what happened to it: authorisation, denial, XML, receipt or
 * cancellation, and turns a consulted reply into the letter and fields to be recorded. The writers
 * bind their values by name, and most wrap a database error in a fixed text followed by the
 * database message. Confirming a cancellation runs the database cancellation first and then writes
 * the confirmed protocol, XML and date over the same row. Code that updates inside replication
 * mode must switch that mode off on both the normal and the failing path. The two functions at the
 * end touch no database and depend only on their arguments.
 */
#include "edoc/U_GravacaoNFe.h"

#include <memory>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {} // namespace

void setarSituacaoNFeAutorizada(const std::string& protocolo, const std::string& dataAutorizacao,
                                const std::string& situacao, double id_nota) {
    // The comparison is exact, so any other letter or a lower-case "a" returns silently and leaves
    // the row as it was.
    if (situacao != "A")
        return;
    try {
        // The update and its COMMIT travel as one PL/SQL block. The date arrives as text and the
        // mask in TO_DATE must match it, for example "05/03/2024 14:30:00"; another layout makes
        // the block fail and ends in the catch below.
        auto q =
            NewQuery({"BEGIN UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"
                      " DATA_AUTORIZACAO = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),"
                      " NUMERO_PROTOCOLO = :numero_protocolo WHERE ID_NOTA_FISCAL = :id_nota; COMMIT; END;"});
        q->ParamByName("data_autorizacao").SetAsString(dataAutorizacao);
        q->ParamByName("numero_protocolo").SetAsString(protocolo);
        q->ParamByName("id_nota").SetAsFloat(id_nota);
        q->ExecSQL();
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kAutorizada) + "\r" + e.what());
    }
}

void setarSituacaoNFeDenegada(double id_nota) {
    try {
        // The procedure decides what denial changes on the note; this code supplies just the id
        // and the COMMIT that follows it.
        auto q = NewQuery({"BEGIN DURNA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:id_nota); COMMIT; END;"});
        q->ParamByName("id_nota").SetAsFloat(id_nota);
        q->ExecSQL();
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kDenegada) + "\r" + e.what());
    }
}

void gravarXMLNFe(double id_nota, const std::string& xml) {
    // Returning here keeps whatever XML the note already holds, instead of overwriting it with an
    // empty value.
    if (xml.empty())
        return;
    try {
        auto q =
            NewQuery({"UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :xml WHERE ID_NOTA_FISCAL = :id_nota"});
        q->ParamByName("xml").SetAsMemo(xml);
        q->ParamByName("id_nota").SetAsFloat(id_nota);
        q->ExecSQL();
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kXML) + "\r" + e.what());
    }
}

void gravarNumeroRecibo(double id_nota, const std::string& recibo) {
    try {
        // The COMMIT stands before the switch-off, so the receipt is already permanent when
        // replication mode ends. The block has no exception section: if the UPDATE fails, control
        // leaves it before DISABLE_REPLICATION_MODE is reached.
        auto q = NewQuery({"BEGIN BEGIN DURNA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                           " UPDATE DURNA_NFE.NOTA_FISCAL SET NUMERO_RECIBO = :pNumeroRecibo"
                           " WHERE ID_NOTA_FISCAL = :pIdNota; COMMIT; DURNA.PKG_RPL.DISABLE_REPLICATION_MODE;"
                           " END; END;"});
        q->ParamByName("pNumeroRecibo").SetAsString(recibo);
        q->ParamByName("pIdNota").SetAsFloat(id_nota);
        q->ExecSQL();
    } catch (const std::exception& e) {
        // Makes up for the switch-off that the failed block skipped. It has its own try because a
        // second failure here would otherwise replace the error that explains what went wrong.
        try {
            NewQuery({"BEGIN DURNA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"})->ExecSQL();
        } catch (...) {
            // the first error is the one to report
        }
        throw rtl::Exception(std::string(TextosGravacao::kRecibo) + "\r" + e.what());
    }
}

std::string buscarDescricaoSituacao(const std::string& situacao) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("data_base");
    // The database function owns the wording; SUBSTR limits the answer to its first 100
    // characters.
    q->SQL().SetText(
        "SELECT SUBSTR(DURNA_NFE.DESCRICAO_SITUACAO(:situacao), 1, 100) descricao_situacao FROM DUAL");
    q->ParamByName("situacao").SetAsString(situacao);
    q->Open();
    return q->IsEmpty() ? std::string() : q->FieldByName("descricao_situacao")->AsString();
}

void cancelarNFeBanco(int32_t id_nota_fiscal, const rtl::Variant& data_cancelamento,
                      const CancellationAnswer& resposta) {
    // The justification is chosen in three steps: the trimmed text of the answer, then the one
    // stored on the note, then the default. An answer of "   " trims to empty and so moves on to
    // the stored text.
    std::string justificativa = rtl::Trim(resposta.justificativa);
    if (justificativa.empty()) {
        auto nota = std::make_unique<db::TQuery>(nullptr);
        nota->SetDatabaseName("Data_Base");
        nota->SQL().SetText("SELECT JUSTIFICATIVA_CANCELAMENTO FROM DURNA_NFE.NOTA_FISCAL"
                            " WHERE ID_NOTA_FISCAL = :id_nota_fiscal");
        nota->ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
        nota->Open();
        // A missing note and a note with a NULL justification both become a Null Variant here, so
        // one test covers both cases.
        const rtl::Variant j = nota->IsEmpty() ? rtl::Variant() : nota->Fields()[0]->Value();
        justificativa = j.IsNull() ? TextosGravacao::kJustificativaPadrao : j.AsString();
    }
    // The record's ids default to 0, which stands for "not given". Values below 1 are sent as
    // Null, so 0 becomes Null while 15 stays 15, and the procedure does not receive 0 as if it
    // were a real key.
    auto opcional = [](int32_t v) { return v < 1 ? rtl::Variant() : rtl::Variant(v); };
    try {
        // SET_USUARIO runs in the same block, ahead of the cancellation. There is no COMMIT here:
        // the caller decides when the work becomes permanent, so a new caller has to commit for
        // itself.
        auto q = NewQuery({"BEGIN DURNA.PKG_DURNA.SET_USUARIO(USER);"
                           " DURNA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:id_nota_fiscal, :reimprime_nota,"
                           " :justificativa, :data_cancelamento, :motivo_cancelamento, :id_recepcao_fisica,"
                           " :sequencia_pedido_destino); END;"});
        q->ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
        q->ParamByName("reimprime_nota").SetAsInteger(resposta.reimprime);
        q->ParamByName("justificativa").SetAsString(justificativa);
        q->ParamByName("data_cancelamento").SetValue(data_cancelamento);
        q->ParamByName("motivo_cancelamento").SetAsString(resposta.motivo);
        q->ParamByName("id_recepcao_fisica").SetValue(opcional(resposta.id_recepcao_produto));
        q->ParamByName("sequencia_pedido_destino").SetValue(opcional(resposta.sequencial_pedido_destino));
        q->ExecSQL();
    } catch (const std::exception& e) {
        // The translated message is preferred, but a blank translation would hide the cause, so
        // the raw database text is used then.
        const std::string traduzida = TraduzMensagemErro(e.what());
        throw rtl::Exception(rtl::Trim(traduzida).empty() ? std::string(e.what()) : traduzida);
    }
}

void setarSituacaoNFeCancelada(double id_nota, const std::string& protocolo,
                               const std::string& dataCancelamento, const std::string& xml,
                               const CancellationAnswer& resposta) {
    try {
        // NVL supplies the database clock when the note has no cancellation date yet, so the
        // procedure called next receives a date in either case.
        auto nota = NewQuery({"SELECT ID_NOTA_FISCAL, NVL(DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_NFE"
                              " FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id_nota_fiscal"});
        nota->ParamByName("id_nota_fiscal").SetAsFloat(id_nota);
        nota->Open();
        // An unknown id ends the routine without an error and with nothing written.
        if (nota->IsEmpty())
            return;
        // This must come before the update below, which sets DATA_CANCELAMENTO again, this time
        // from the confirmed date, and stores the protocol and XML. In the other order the date
        // passed here would no longer be the one the note held beforehand.
        cancelarNFeBanco(static_cast<int32_t>(nota->Fields()[0]->AsInteger()), nota->Fields()[1]->Value(),
                         resposta);
        // Here the COMMIT comes after replication mode is switched off, unlike in
        // gravarNumeroRecibo, and it follows both the cancellation above and this update.
        auto q = NewQuery({"BEGIN BEGIN DURNA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                           " UPDATE DURNA_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :xml_cancelamento,"
                           " NUMERO_PROTOCOLO_CANCELAMENTO = :numero_protocolo_cancelamento, SITUACAO = 'C',"
                           " DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')"
                           " WHERE ID_NOTA_FISCAL = :id_nota_fiscal; DURNA.PKG_RPL.DISABLE_REPLICATION_MODE;"
                           " END; COMMIT; END;"});
        q->ParamByName("xml_cancelamento").SetAsMemo(xml);
        q->ParamByName("numero_protocolo_cancelamento").SetAsString(protocolo);
        q->ParamByName("data_cancelamento").SetAsString(dataCancelamento);
        q->ParamByName("id_nota_fiscal").SetAsFloat(id_nota);
        q->ExecSQL();
    } catch (const std::exception& e) {
        // This also runs when the failure came from the select or from cancelarNFeBanco, before
        // the mode was switched on by this routine.
        try {
            NewQuery({"BEGIN DURNA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"})->ExecSQL();
        } catch (...) {
            // the first error is the one to report
        }
        // No prefix is added, because a failure in cancelarNFeBanco arrives here with its message
        // already translated.
        throw rtl::Exception(e.what());
    }
}

std::string situacaoRetornoManager(const std::string& situacao, const std::string& descricaoRetorno,
                                   bool epec, bool abaMDFe) {
    const std::string s = rtl::UpperCase(situacao);
    const std::string d = rtl::AnsiUpperCase(descricaoRetorno);
    // Starts from the text as received, not its upper-case copy, so an unmapped value comes back
    // unchanged.
    std::string r = situacao;
    if (s == "ENCERRADA")
        r = "E";
    else if (s == "AUTORIZADA")
        r = "A";
    else if (s == "CANCELADA")
        r = "C";
    else if (s == "DENEGADA")
        r = "G";
    else if (s == "REJEITADA" || s == "INUTILIZADA") {
        // "REJEITADA" gives "D" when the reason lacks "AUTORIZADO" and epec is false, and "P"
        // otherwise. "INUTILIZADA" gives "D" under the same condition, but otherwise keeps its own
        // text.
        if (!Contains(d, "AUTORIZADO") && !epec)
            r = "D";
        else if (s == "REJEITADA")
            r = "P";
    } else if (s == "RECEBIDA" && (Contains(d, "AUTORIZADO") || epec))
        r = "P";
    // These tests run after the mapping and win over it whatever the situation was. A "REJEITADA"
    // whose reason mentions "DUPLICIDADE" is first mapped to "D" and then ends as "P".
    if (Contains(d, "INDEVIDO") || Contains(d, "EXISTE CT-E JA AUTORIZADO") ||
        Contains(d, "LOTE EM PROCESSAMENTO") || Contains(d, "DUPLICIDADE"))
        r = "P";
    else if (Contains(d, "POSTERIOR A DATA/HORA") && abaMDFe)
        r = "P";
    return r;
}

TRetornoManager aplicarRegrasContingencia(double id, const TRetornoManager& c, const std::string& texto,
                                          const std::string& formaEmissao) {
    const std::string t = rtl::AnsiUpperCase(texto);
    // Each emission form has its own evidence in the reply text, and all the listed fragments must
    // be present. "FS-DA" needs "REGISTRADA" and "999", while "CONTINGENCIA" needs just
    // "REGISTRADA". A form outside these four leaves the flag false.
    bool contingencia = false;
    if (formaEmissao == "FS-DA")
        contingencia = Contains(t, "REGISTRADA") && Contains(t, "999");
    else if (formaEmissao == "CONTINGENCIA")
        contingencia = Contains(t, "REGISTRADA");
    else if (formaEmissao == "DPEC")
        contingencia = Contains(t, "DPEC") && Contains(t, "124") && Contains(t, "RECEBIDO");
    else if (formaEmissao == "EPEC")
        contingencia =
            Contains(t, "EPEC") && Contains(t, "124") && (Contains(t, "RECEBIDO") || Contains(t, "ENVIAD"));
    TRetornoManager r;
    // The id comes from the argument, not from the consulted result; the fields below are copied
    // from that result.
    r.id_documento = id;
    r.protocolo = c.protocolo;
    r.chaveAcesso = c.chaveAcesso;
    r.digitoChaveAcesso = c.digitoChaveAcesso;
    r.codigoRetorno = c.codigoRetorno;
    r.descricaoRetorno = c.descricaoRetorno;
    r.situacao = c.situacao;
    r.descricaoSituacao = c.descricaoSituacao;
    r.eMailEnviado = c.eMailEnviado;
    r.destinatariosEmail = c.destinatariosEmail;
    r.descricaoFormaEmissao = c.descricaoFormaEmissao;
    r.dataCancelamento = c.dataCancelamento;
    r.dataAutorizacao = c.dataAutorizacao;
    r.serie_documento = c.serie_documento;
    r.numero_documento = c.numero_documento;
    r.xmlDestinatario = c.xmlDestinatario;
    r.protocoloCancelamento = c.protocoloCancelamento;
    r.EPEC = c.EPEC;
    // The note is appended on a new line after the original description. It has to precede the
    // contingency step, which replaces the whole description.
    if (r.EPEC && r.codigoRetorno == "468")
        r.descricaoRetorno += std::string("\r") + TextosEdoc::kEPEC468;
    // Overrides the consulted outcome, so the note counts as in processing. With "DPEC" the result
    // is code "124", situation "P" and the text "NFe emitida em Contingência DPEC"; with "FS-DA"
    // the code is "999".
    if (contingencia) {
        r.codigoRetorno = (formaEmissao == "FS-DA" || formaEmissao == "CONTINGENCIA") ? "999" : "124";
        r.situacao = "P";
        r.descricaoSituacao = "Processamento";
        r.descricaoRetorno = formaEmissao == "CONTINGENCIA" ? std::string("MDFe emitido em Contingência")
                                                            : "NFe emitida em Contingência " + formaEmissao;
        r.descricaoFormaEmissao = formaEmissao;
    }
    return r;
}
