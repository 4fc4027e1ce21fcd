// Receipt send, resolve, consult and discard through the document-manager server, and the receipt states.
#include <chrono>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "edoc/nfce/U_RetornoNFCe.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The two receipt queries in this file put their own prefix before this list, so it starts with
// neither "?" nor "&". Their replies end up in situacaoPorTextoManager, so a change to the fields
// or their order reaches the consult and the send alike.
const char* const kCamposConsultaNFCe = "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                        "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";

std::string palavraDocumentoNFCe(TTipoEnvioNFCe tipo) {
    return tipo == teNFCE ? "NFCe" : "NFe";
}

// These are the server states ResolverNFCe accepts. The match is exact and case-sensitive, so "A",
// "R" or an empty state counts as nothing left to resolve.
bool emVooNFCe(const std::string& s) {
    return s == "P" || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA";
}

} // namespace

// Asks the server for at most one record with this key and turns the text reply into a
// TRetornoManager. Nothing is written to the receipt: callers that want the state stored pass the
// result to gravarSituacaoNFCe or a setter. A failure of the request is not caught here.
TRetornoManager TOperacoesNFCe::consultarNFeNFCeManager(const std::string& chave, TTipoEnvioNFCe tipo,
                                                        double id_cupom) {
    const std::string visao = tipo == teNFCE ? "TspdNFCe" : "TspdNFe";
    const std::string retorno = Manager->Get(caminho(tipo, "consulta"),
                                             std::string("?limite=1&") + kCamposConsultaNFCe +
                                                 "&Visao=" + visao + "&Filtro=chave=" + chaveParaURL(chave));
    TRetornoManager r = situacaoPorTextoManager(retorno, id_cupom, Manager->delimitador);
    // Codes 100 and 150 both mean authorised, and a fixed text replaces the server's. For example,
    // 150 on an NFC-e adds "Autorização Fora Do Prazo", while 150 on an NF-e gives the same text
    // as 100.
    if (r.codigoRetorno == "100" || r.codigoRetorno == "150") {
        if (tipo != teNFCE)
            r.descricaoRetorno = "Autorizado o uso da NFe";
        else
            r.descricaoRetorno = r.codigoRetorno == "100"
                                     ? "Autorizado o uso da NFCe"
                                     : "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
    }
    if (!r.situacao.empty())
        r.descricaoSituacao = descricaoSituacaoNFCe(r.situacao);
    return r;
}

// Moves a receipt from typing to sent: it stores the emission type and date, checks the state,
// sends by document type, then judges the outcome by the state found in the table. It returns
// false for a receipt that does not exist, a refused check or a failed send.
bool TOperacoesNFCe::EnviarNFCe(double idCupom, TMemo* mmFita, TFormaEmissao FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio) {
    abrirCupom(idCupom);
    if (Q_NFCe->IsEmpty())
        return false;
    if (Q_NFCe->FieldByName("TIPO_EMISSAO_NFCE")->Value().AsInteger(0) != FormaEmissaoSelecionada.codigo)
        executarNoPDV(
            NFCeSQL::TipoEmissaoCupom,
            {{"TIPO", static_cast<int64_t>(FormaEmissaoSelecionada.codigo)}, {"ID_CUPOM", idCupom}});
    executarNoPDV(NFCeSQL::DataEmissaoCupom, {{"ID_CUPOM", idCupom}});
    // Operation "E" lets through a receipt in state "D" alone, which is why ReenviarNFCe puts a
    // receipt in "P" back to "D" before calling this method.
    if (!verificarSituacaoNFCe(*Q_NFCe, "E", FormaEmissaoSelecionada))
        return false;
    TRetornoManager r;
    if (TipoEnvio == TeNFE)
        enviarNFeManager(mmFita, FormaEmissaoSelecionada, r, TipoEnvio, idCupom);
    else if (TipoEnvio == teNFCE)
        r = enviarNFCeManager(mmFita, FormaEmissaoSelecionada, idCupom, TipoEnvio);
    // Both send methods catch their own errors and leave the message in descricaoRetorno, so a
    // failure arrives here as text and not as a throw. A message without the word "Exception" goes
    // on to the state check below.
    if (rtl::Pos("Exception", r.descricaoRetorno) > 0)
        return false;
    // gravarSituacaoNFCe has updated the table during the send, so the state is read again instead
    // of taken from Q_NFCe, which was opened before it.
    const std::string situacao = valorNoPDV(NFCeSQL::SituacaoCupom, {{"ID_CUPOM", idCupom}}).AsString();
    if (situacao == "A")
        return true;
    // In contingency only a state the server recognised as the chosen contingency counts as issued.
    return FormaEmissaoSelecionada.codigo != 1 && !r.descricaoFormaEmissao.empty() && situacao == "P";
}

// Guards a send ("E", needs state "D") or a resolve ("R", needs state "P"). The first rule that
// fails shows its warning and ends the check, so the user sees one dialog at a time.
bool TOperacoesNFCe::verificarSituacaoNFCe(db::TDataSet& cupom, const std::string& operacao,
                                           const TFormaEmissao& forma) {
    const std::string situacao = cupom.FieldByName("SITUACAO")->AsString();
    if (operacao == "E" && situacao != "D") {
        MessageDlg(TextosNFCe::kSomenteDigitacao, mtWarning, {mbOK});
        return false;
    }
    if (operacao == "R" && situacao != "P") {
        MessageDlg(TextosNFCe::kSomenteProcessamento, mtWarning, {mbOK});
        return false;
    }
    // Emission code 1 needs no reason. With another code the reason must hold more than blanks: "
    // " trims to empty and is refused.
    if (operacao == "E" && forma.codigo != 1 && rtl::Trim(forma.MotivoContingencia).empty()) {
        MessageDlg(TextosNFCe::kMotivoContingencia, mtWarning, {mbOK});
        return false;
    }
    return true;
}

// Reads the server's configuration as name=value lines and returns the value of NumeroAutomatico,
// or an empty string when that name is absent. Both send methods stop when it is "1". Any
// documento other than "NFCE" asks the NF-e route.
std::string TOperacoesNFCe::numeracaoAutomaticaManager(const std::string& documento) {
    const std::string retorno = Manager->Get(
        std::string("/ManagerAPIWeb/") + (documento == "NFCE" ? "nfce" : "nfe") + "/modo", "?GetConfig=1");
    rtl::TStringList linhas;
    linhas.SetText(retorno);
    return rtl::Trim(linhas.Values("NumeroAutomatico"));
}

// Builds the tx2 text, posts it, then consults the receipt by key and lets that consult, not the
// post reply, decide the state. Standard exceptions do not leave the method: their text goes into
// descricaoRetorno, where EnviarNFCe looks for it.
TRetornoManager TOperacoesNFCe::enviarNFCeManager(TMemo* mmFita, const TFormaEmissao& forma, double id_cupom,
                                                  TTipoEnvioNFCe tipo) {
    TRetornoManager r;
    r.id_documento = id_cupom;
    try {
        // This runs before the receipt is marked "P", so a refusal here leaves it in "D" and it
        // can be sent again once the server setting changes.
        if (numeracaoAutomaticaManager("NFCE") == "1")
            throw rtl::Exception(TextosNFCe::kNumeracaoAutomatica);
        rtl::TStringList texto;
        TNFCe nfce;
        nfce.id_NFCe = id_cupom;
        nfce.TipoEnvio = tipo;
        // The structure holds a plain pointer to a local list, so neither nfce nor its copy may be
        // kept after this block ends.
        nfce.NFCe = &texto;
        texto.Add("Formato=tx2");
        texto.Add("NumLote=" + rtl::FloatToStr(GerarNFCeNumeroLote(teNFCE)));
        RegistrarLogNFCe("", mmFita, id_cupom);
        RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_cupom);
        RegistrarLogNFCe("Início do Envio da NFCe a SEFAZ", mmFita, id_cupom);
        RegistrarLogNFCe(" ", mmFita, id_cupom);
        // The state becomes "P" before anything is posted. If a later step throws before the
        // answer is recorded, the receipt stays in "P", and ReenviarNFCe can ask the server what
        // became of it.
        setarSituacaoNFCeProcessamento(id_cupom);
        rtl::TStringList tx2;
        // The copy shares the receipt id and type but points at its own list, so the generated
        // body is collected apart and added below the Formato and NumLote lines already in texto.
        TNFCe corpo = nfce;
        corpo.NFCe = &tx2;
        TX2->gerarTX2NFCe(corpo, *Q_Parametros_NFCe_DBE, Ambiente.empty() ? ambienteServidor() : Ambiente,
                          [&](const std::string& linha) { escrever(mmFita, 0, linha, clRed); });
        texto.AddStrings(tx2);
        const std::string chaveArmazenada = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
        // The line is added before gravarTX2NFCe, so the stored copy matches the text that is
        // posted.
        if (ignorarModo(chaveArmazenada, forma.codigo))
            texto.Add("ignorarmodo=true");
        gravarTX2NFCe(nfce);
        RegistrarLogNFCe("   Enviando arquivo...", mmFita, id_cupom);
        RegistrarLogNFCe("   Aguardando retorno da SEFAZ...", mmFita, id_cupom);
        rtl::TStringList campos;
        campos.Add(linhaFormulario("arquivo", texto.Text()));
        // The reply is kept and not checked yet. Should the consult below show the receipt as
        // authorised, an error in this reply no longer matters.
        const std::string retornoEnvio = Manager->Post("/ManagerAPIWeb/nfce/envia", campos);
        // Ordering by handle descending puts the newest record for the key first, in case the
        // server holds several.
        const std::string consulta =
            Manager->Get("/ManagerAPIWeb/nfce/consulta",
                         std::string("?&") + kCamposConsultaNFCe + "&Visao=TspdNFCe&Filtro=chave=" +
                             chaveParaURL(chaveArmazenada) + "&Ordem=handle%20desc");
        RegistrarLogNFCe("   Processando retorno da SEFAZ...", mmFita, id_cupom);
        r = interpretarRetornoNFCe(consulta, forma.descricao, tipo, id_cupom);
        // The XML, the raw reply and the state are saved before validaException may throw, so a
        // rejection is on record even when control jumps to the catch block.
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, id_cupom);
        gravarSituacaoNFCe(r, mmFita, tipo);
        if (r.situacao != "A")
            Manager->validaException(retornoEnvio);
        if (rtl::Trim(r.eMailEnviado) == "Sim")
            RegistrarLogNFCe("   E-mail enviado para: " + r.destinatariosEmail, nullptr, 0);
        // Decides whether a receipt not yet authorised may still be printed. With a code other
        // than 1, state "R" prints at once, while "P" also needs a recognised contingency form.
        // With code 1 both end in the red message.
        const bool contingenciaEmVoo =
            forma.codigo != 1 &&
            (r.situacao == "R" || r.situacao == "ENVIADA" || r.situacao == "REGISTRADA" ||
             (!r.descricaoFormaEmissao.empty() && r.situacao == "P"));
        if (r.situacao == "A") {
            escrever(mmFita, id_cupom, "   Autorizado o uso da NFCe", clGreen, true);
            // The key from the answer is preferred, and the stored one serves when the answer
            // carries none.
            ImprimirNFe_NFCeManagerEdoc("", r.chaveAcesso.empty() ? chaveArmazenada : r.chaveAcesso, teNFCE,
                                        "I");
        } else if (contingenciaEmVoo) {
            escrever(mmFita, id_cupom, "   " + r.descricaoRetorno, clGreen, true);
            ImprimirNFe_NFCeManagerEdoc("", chaveArmazenada, teNFCE, "I");
        } else {
            escrever(mmFita, id_cupom, "   " + r.descricaoRetorno, clRed, true);
        }
    } catch (const std::exception& E) {
        const std::string texto = E.what();
        escrever(mmFita, id_cupom, "   " + texto, clRed, true);
        // The text is upper-cased before the search, so the stand-by error is found however the
        // server writes its case.
        exceptionStandBy = rtl::Pos("ESPDMANNFCESTANDBYEXCEPTION", rtl::UpperCase(texto)) > 0;
        r.descricaoRetorno = texto;
    }
    RegistrarLogNFCe(" ", mmFita, id_cupom);
    RegistrarLogNFCe("Término do Envio da NFCe a SEFAZ", mmFita, id_cupom);
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_cupom);
    return r;
}

// Called by both send methods when Ambiente is empty, so the NFC-e status route also supplies the
// environment for an NF-e.
std::string TOperacoesNFCe::ambienteServidor() {
    return ValidarStatusNFCe(Manager->Get("/ManagerAPIWeb/nfce/status")).Ambiente;
}

// Turns a consult reply into a result without touching the database. An error is thrown again with
// a prefix, but the original text is kept after it, so the searches for "Exception" and for the
// stand-by name still work on the message.
TRetornoManager TOperacoesNFCe::interpretarRetornoNFCe(const std::string& retorno,
                                                       const std::string& nomeForma, TTipoEnvioNFCe tipo,
                                                       double id_cupom) {
    TRetornoManager r;
    r.id_documento = id_cupom;
    try {
        const bool contingencia = contingenciaReconhecida(nomeForma, retorno);
        r = situacaoPorTextoManager(retorno, id_cupom, Manager->delimitador);
        if (!r.situacao.empty())
            r.descricaoSituacao = descricaoSituacaoNFCe(r.situacao);
        // The contingency is applied last because r is assigned as a whole from the parsed reply;
        // anything set on it earlier would be lost.
        if (contingencia)
            aplicarContingencia(r, nomeForma, tipo);
    } catch (const std::exception& E) {
        throw rtl::Exception(std::string(TextosNFCe::kProblemasManager) + E.what());
    }
    return r;
}

// Turns the server's state into table updates for the sends, ResolverNFCe and ReenviarNFCe.
// r.id_documento must hold the receipt id, since every update here goes by it. An effect of Nenhum
// leaves the row as it is.
void TOperacoesNFCe::gravarSituacaoNFCe(const TRetornoManager& r, TMemo* mmFita, TTipoEnvioNFCe tipo) {
    switch (efeitoSituacaoNFCe(r.situacao)) {
    case EfeitoSituacaoNFCe::Autorizar:
        setarSituacaoNFCeAutorizada(r);
        break;
    // The authorisation data goes in first and the state "G" last, so the receipt keeps its
    // protocol and key but ends as denied.
    case EfeitoSituacaoNFCe::AutorizarEDenegar:
        setarSituacaoNFCeAutorizada(r);
        setarSituacaoNFCeDenegada(r.id_documento);
        break;
    case EfeitoSituacaoNFCe::Processamento:
        setarSituacaoNFCeProcessamento(r.id_documento);
        break;
    case EfeitoSituacaoNFCe::DescartarEDigitar:
        // The order matters: if the discard throws, the state "D" is not written, and a receipt
        // the server still holds is not opened for typing again.
        DescartarNFCe(r.id_documento, r.chaveAcesso, mmFita, tipo);
        setarSituacaoNFCeDigitacao(r.id_documento);
        break;
    case EfeitoSituacaoNFCe::Nenhum:
        break;
    }
}

// Records protocol, date and key. An unusable date is passed as an empty Variant, so it does not
// hold up the rest.
void TOperacoesNFCe::setarSituacaoNFCeAutorizada(const TRetornoManager& r) {
    // The authorisation date is the tax authority's: without one in the answer it is asked again, and
    // without one there either the receipt keeps what it had.
    std::string dataTexto = r.dataAutorizacao;
    if (rtl::Trim(dataTexto).empty() && !r.chaveAcesso.empty()) {
        // A failed consult is swallowed on purpose: the authorisation is already known and must be
        // recorded even without its date.
        try {
            dataTexto = consultarNFeNFCeManager(r.chaveAcesso, teNFCE, r.id_documento).dataAutorizacao;
        } catch (const std::exception&) {
            dataTexto.clear();
        }
    }
    rtl::TDateTime data = 0;
    // The text is tested for blanks first and parsed second, and data is used when the parse
    // succeeds. Text that is not a date therefore gives an empty Variant, not an error.
    const rtl::Variant dataAutorizacao =
        !rtl::Trim(dataTexto).empty() && rtl::TryStrToDateTime(dataTexto, data) ? rtl::Variant::DateTime(data)
                                                                                : rtl::Variant();
    executarNoPDV(NFCeSQL::Autorizada,
                  {{"PROTOCOLO", r.protocolo},
                   {"DATA_AUTORIZACAO", dataAutorizacao},
                   {"CHAVE", r.chaveAcesso},
                   {"ID_CUPOM", r.id_documento}},
                  TextosNFCe::kErroAutorizada);
}

void TOperacoesNFCe::setarSituacaoNFCeDenegada(double id_cupom) {
    executarNoPDV(NFCeSQL::GravaSituacao, {{"SITUACAO", "G"}, {"ID_CUPOM", id_cupom}},
                  TextosNFCe::kErroDenegada);
}

// "D" is the state that EnviarNFCe demands, so this call is what makes a receipt sendable again.
void TOperacoesNFCe::setarSituacaoNFCeDigitacao(double id_cupom) {
    executarNoPDV(NFCeSQL::GravaSituacao, {{"SITUACAO", "D"}, {"ID_CUPOM", id_cupom}},
                  TextosNFCe::kErroDigitacao);
}

void TOperacoesNFCe::setarSituacaoNFCeProcessamento(double id_cupom) {
    executarNoPDV(NFCeSQL::GravaSituacao, {{"SITUACAO", "P"}, {"ID_CUPOM", id_cupom}},
                  TextosNFCe::kErroProcessamento);
}

void TOperacoesNFCe::setarSituacaoNFCeNaoTransmitida(double id_cupom) {
    executarNoPDV(NFCeSQL::GravaSituacao, {{"SITUACAO", "B"}, {"ID_CUPOM", id_cupom}},
                  TextosNFCe::kErroNaoTransmitida);
}

// CDATA marks are removed from the XML, while the reply is stored exactly as received.
void TOperacoesNFCe::GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ,
                                           const std::string& RetornoSEFAZ, double id_cupom) {
    executarNoPDV(
        NFCeSQL::GravaXMLRetorno,
        {{"XML", removerCDATA(XMLEnvio_RetornadoSEFAZ)}, {"RETORNO", RetornoSEFAZ}, {"ID_CUPOM", id_cupom}},
        TextosNFCe::kErroXMLRetorno);
}

// The number comes back as a double and the callers turn it into text, so 12 is sent as
// "NumLote=12".
double TOperacoesNFCe::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
    return valorNoPDV(TipoEnvio == teNFCE ? NFCeSQL::LoteNFCe : NFCeSQL::LoteNFe).AsFloat(0);
}

void TOperacoesNFCe::gravarTX2NFCe(const TNFCe& nfce) {
    try {
        executarNoPDV(NFCeSQL::GravaTX2, {{"TXT2", nfce.NFCe->Text()}, {"ID_CUPOM", nfce.id_NFCe}});
    } catch (const rtl::Exception&) {
        // The stored text is a copy for reading; the send goes on without it.
    }
}

// Shows the server's answer in the log and returns it without changing the receipt. If the consult
// throws, the closing log lines are not written.
TRetornoManager TOperacoesNFCe::ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso, TMemo* mmFita,
                                              TTipoEnvioNFCe TipoEnvio) {
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    RegistrarLogNFCe("Consultando NFCe...", mmFita, 0);
    RegistrarLogNFCe("   Aguardando retorno da SEFAZ...", mmFita, 0);
    TRetornoManager r = consultarNFeNFCeManager(chave_Acesso, TipoEnvio, id_Cupom);
    RegistrarLogNFCe("   " + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe("Término da Consulta.", mmFita, 0);
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    return r;
}

// Asks the server to settle a receipt in flight and stores the state it then reports. Returns the
// reply without accents, the form TratarRejeicaoManagerNFCe searches, or an empty string when
// there was nothing to resolve or the post failed. The first consult stands outside the try, so
// its errors reach the caller.
std::string TOperacoesNFCe::ResolverNFCe(double id_cupom, const std::string& chave_Acesso, TMemo* mmFita,
                                         TTipoEnvioNFCe TipoEnvio) {
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    RegistrarLogNFCe("Consultando a " + palavraDocumentoNFCe(TipoEnvio) + "...", mmFita, 0);
    const TRetornoManager primeira = consultarNFeNFCeManager(chave_Acesso, TipoEnvio, id_cupom);
    std::string resultado;
    if (!emVooNFCe(primeira.situacao)) {
        RegistrarLogNFCe(TextosNFCe::kSomenteResolviveis, mmFita, 0);
        RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
        return resultado;
    }
    try {
        RegistrarLogNFCe("Resolvendo...", mmFita, 0);
        const auto inicio = std::chrono::steady_clock::now();
        rtl::TStringList campos;
        campos.Add(linhaFormulario("chaveNota", chave_Acesso));
        const std::string retorno = Manager->Post(caminho(TipoEnvio, "resolve"), campos);
        const auto segundos =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio)
                .count();
        // FormatDateTime expects a fraction of a day, hence the division by 86400: 90 seconds
        // become about 0.00104 and print as 00:01:30.
        RegistrarLogNFCe("Tempo de processamento Sefaz..: " +
                             rtl::FormatDateTime("hh:nn:ss", static_cast<double>(segundos) / 86400.0),
                         nullptr, 0);
        // The result is set before the check below, so the caller still receives the rejection
        // text when validaException throws.
        resultado = semAcentosNFCe(retorno);
        Manager->validaException(retorno);
        // The resolve reply is not read for a state; a fresh consult supplies it.
        const TRetornoManager r = consultarNFeNFCeManager(chave_Acesso, TipoEnvio, id_cupom);
        gravarSituacaoNFCe(r, mmFita, TipoEnvio);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, 0);
    } catch (const std::exception& E) {
        const std::string texto = E.what();
        RegistrarLogNFCe("   " + texto, mmFita, 0);
        exceptionStandBy = rtl::Pos("ESPDMANNFCESTANDBYEXCEPTION", rtl::UpperCase(texto)) > 0;
        // Only a key the server does not hold may be typed and sent again; any other failure may still
        // end in an authorisation, so the receipt stays in processing and nothing is discarded.
        if (rtl::Pos("HandleNotFoundException", texto) > 0)
            setarSituacaoNFCeDigitacao(id_cupom);
        else
            setarSituacaoNFCeProcessamento(id_cupom);
    }
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    return resultado;
}

// Removes the document at the server and leaves the receipt's row alone; gravarSituacaoNFCe sets
// "D" afterwards. A failed post or a reply that validaException rejects ends in an exception,
// which stops that step.
void TOperacoesNFCe::DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TMemo* mmFita,
                                   TTipoEnvioNFCe TipoEnvio) {
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_cupom);
    RegistrarLogNFCe("   Descartando " + palavraDocumentoNFCe(TipoEnvio) + "...", mmFita, id_cupom);
    std::string retorno;
    try {
        rtl::TStringList campos;
        campos.Add(linhaFormulario("chaveNota", chave_Acesso));
        retorno = Manager->Post(caminho(TipoEnvio, "descarta"), campos);
    } catch (const std::exception& E) {
        const std::string texto = TextosNFCe::kProblemasDescartar + std::string(E.what());
        RegistrarLogNFCe("   " + texto, nullptr, 0);
        throw rtl::Exception(texto);
    }
    // Logged ahead of the check, so a refusal's text is in the log before the exception leaves.
    RegistrarLogNFCe("   " + retorno, mmFita, id_cupom);
    Manager->validaException(retorno);
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_cupom);
}
