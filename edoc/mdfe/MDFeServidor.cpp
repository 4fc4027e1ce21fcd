// The MDF-e tab of the manager over the document-manager server: the entry operation and the tab's layout,
// the lot send read back by each manifest's key, the resolve with the discard of what the server may not
// settle, the consult by key, the service status and modes, the recording of each answer, the XML export,
// the DAMDFE printed by the server and the e-mail to the recipients.
#include "edoc/mdfe/AbaMDFeServidor.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "edoc/TextosEdocJanela.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/mdfe/U_GravacaoMDFe.h"
#include "edoc/mdfe/U_RetornoMDFe.h"
#include "edoc/tx2/U_TX2MDFe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TM = TextosMDFe;

namespace {

// The audit text of a reply: its first 1800 characters, trimmed.
std::string AuditoriaMDFe(const std::string& rotulo, const std::string& numero, const std::string& resposta) {
    // The cut comes before the trim and counts only the reply, so the label and number are added
    // on top of the 1800 characters, and a reply with blanks at either end of the cut comes out
    // shorter.
    return rotulo + numero + " - " + rtl::Trim(rtl::Copy(resposta, 1, 1800));
}

// The form of issue written again after a failed answer; its own errors are not news.
template <class F> void RestaurarFormaEmissaoMDFe(F&& setar) {
    // This runs inside a catch block of gravarConsultasLoteMDFe. An exception escaping here would
    // end the loop over the remaining consult lines and hide the error about to be logged.
    try {
        setar();
    } catch (const std::exception&) {
    }
}

} // namespace

AbaMDFeServidor::AbaMDFeServidor(IContextoEdoc& contexto, IContextoServidorEdoc& servidor, TTX2MDFe& tx2)
    : AbaMDFe(contexto, tx2), AbaServidorEdoc(servidor) {}

// Hands the common tab code its server-side actions. Each lambda holds this object by pointer, so
// the registered routines must not be called after the tab is destroyed.
void AbaMDFeServidor::registrarRotinasMDFe() {
    RotinasMDFe r;
    r.envia = [this](db::TDataSet& q) { enviarMDFeSelecionados(q); };
    r.resolve = [this](db::TDataSet& q) { resolverMDFeSelecionados(q); };
    r.status = [this] { consultarStatusServicoMDFe(); };
    r.alteraModo = [this](const std::string& descricao) { alterarModoMDFe(descricao); };
    r.verificaReenvioEmail = [this](db::TDataSet& q) { verificaSelecaoReenviarEmailMDFe(q); };
    r.reenviaEmail = [this](db::TDataSet& q) { gerenciaReenvioEmailsMDFe(q); };
    // The key is read when the routine is called, so the XML exported is that of the row the
    // dataset stands on at that moment.
    r.exportaXml = [this](db::TDataSet& q, const std::string& pasta) {
        exportarXmlMDFe(q.FieldByName("CHAVE_ACESSO")->AsString(), pasta);
    };
    registrarRotinasComunsMDFe(r);
}

void AbaMDFeServidor::gerenciarMDFe() {
    if (prepararMDFe())
        ShowModal();
}

// Sets up the tab for the entry operation and tells gerenciarMDFe whether to open it. An empty
// list warns and gives false before any server parameter is loaded, so the window is not shown.
bool AbaMDFeServidor::prepararMDFe() {
    mostrarSomenteAba(TabSheetMDFe);
    Panel4->Visible = true;
    for (TButton* b : {btnEncerra, btnPreview, btnExporta})
        b->Visible = true;
    for (TButton* b : {btnInserirCondutor, btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso,
                       BtnCertificados})
        b->Visible = false;
    ajustarLinhaImpressao("DAMDFE", 350);
    Q_MDFe->Close();
    Q_MDFe->SQL().SetText(MDFeSQL::MDFe);
    Q_MDFe->Open();
    if (Q_MDFe->IsEmpty()) {
        MessageDlg(TextosEdocJanela::kSemDocumentoProprio, mtWarning, {mbOK});
        return false;
    }
    Q_MDFe->First();
    // The company and issuer of the first row stand for the whole list. enviarEmailMDFe later
    // binds this codigoEmpresa to find the addresses and mail settings.
    ManagerAPI->codigoEmpresa = Q_MDFe->FieldByName("CODIGO_EMPRESA")->AsFloat();
    ManagerAPI->carregarParametros(Q_MDFe->FieldByName("EMITENTE_CNPJ")->Value());
    VerificaVencimentoCertificado("mdfe");
    // The contingency reasons come from the parameters dataset, which may be closed or have no
    // row. In that case this method loads none and carries on.
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    carregarModosMDFe();
    // Index 0 is the normal mode, as lerStatusServicoMDFe sets it. The entry starts from it
    // without asking the server, unlike mostrarAbaMDFe, which ends by reading the real status.
    comboModo->ItemIndex = 0;
    return true;
}

// Rereads the list with whatever statement Q_MDFe already holds, since no SQL is set here. The
// buttons are arranged before the empty check, so an empty list still shows the right layout but
// loads no parameters and does not consult the server.
void AbaMDFeServidor::mostrarAbaMDFe() {
    Q_MDFe->Close();
    Q_MDFe->Open();
    for (TButton* b : {btnEncerra, btnExporta})
        b->Visible = true;
    for (TButton* b : {btnInserirCondutor, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview,
                       btnInutiliza, BtnCertificados})
        b->Visible = false;
    ajustarLinhaImpressao("DAMDFE", 350);
    if (Q_MDFe->IsEmpty())
        return;
    Q_MDFe->First();
    ManagerAPI->carregarParametros(Q_MDFe->FieldByName("EMITENTE_CNPJ")->Value());
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    carregarModosMDFe();
    consultarStatusServicoMDFe();
}

void AbaMDFeServidor::enviarMDFeSelecionados(db::TDataSet& query) {
    // Stands outside the try on purpose of flow: an exception from this check goes to the caller
    // and is not written to the progress log as a send error.
    verificaNotasPendentesMDFe(query);
    if (!verificaSelecaoEnvioMDFe("E"))
        return;
    try {
        // The status comes first because it refreshes the environment label that enviarLoteMDFe
        // reads. A refused status answer throws, so no manifest is set to processing and no lot is
        // built.
        if (!query.IsEmpty())
            consultarStatusServicoMDFe();
        RichProgresso->Lines->Clear();
        TRetornoManager retorno;
        enviarLoteMDFe(query, retorno);
        exibirLog("", clBlack);
        restaurarSelecaoMDFe(query);
    } catch (const rtl::EAbort&) {
        // EAbort is the silent exception, so it passes on untouched. The handler below would show
        // it in red as if it were an error.
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoMDFe(query);
        exibirLog(e.what(), clRed);
    }
}

double AbaMDFeServidor::proximoLoteMDFe() {
    return ProximoSequencial("DURNA_FIS.SQ_MDFE_NUMERO_LOTE");
}

void AbaMDFeServidor::enviarLoteMDFe(db::TDataSet& query, TRetornoManager& retorno) {
    try {
        // Tested before the lot number is drawn and before montarLoteMDFe changes any state, so a
        // refusal leaves the manifests as they were.
        if (numeracaoAutomaticaManager("MDFE") == "1")
            throw rtl::Exception(TM::kNumeracaoAutomatica);
        exibirLog("Montando lote de envio MDFe...", clBlack);
        const double lote = proximoLoteMDFe();
        rtl::TStringList envio;
        // Text() joins the lines with this break when the form is built below. The format line
        // must stay first, as montarLoteMDFe only appends after it.
        envio.LineBreak = "\r\n";
        envio.Add("Formato=tx2");
        const TFormaEmissao forma = formaEmissaoSelecionadaMDFe();
        const std::string motivo = motivoContingenciaSelecionado();
        const std::string ambiente = rtl::Copy(rtl::Trim(lblAmbiente->Caption()), 1, 1);
        // Only the first letter of the label counts, in upper case: a caption "homologação" gives
        // "H". A blank caption or the "-" placeholder gives "P".
        TX2MDFe->ambiente = ambiente.empty() || ambiente == "-" ? "P" : rtl::UpperCase(ambiente);
        // From here the manifests are in processing although the server has not yet seen the lot.
        // If the post or its validation fails, this method does not put them back; processing is
        // the state that the resolve operation asks for in its selection check.
        const std::string ultimoNumero = montarLoteMDFe(query, lote, forma, motivo, envio);
        exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
        rtl::TStringList campos;
        campos.Add(linhaFormulario("arquivo", envio.Text()));
        const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/mdfe/envia", campos);
        // Logged before validation, so a refused reply also leaves its trace. The entry carries
        // only the number of the last manifest, though the reply concerns the whole lot.
        Registra_Log_Retorno("F_eDoc", "insert", AuditoriaMDFe("Retorno MDFE - ", ultimoNumero, resposta));
        ManagerAPI->validaException(resposta);

        // The send's reply serves only to learn the keys. What gets recorded on each manifest
        // comes from a fresh consult of its key.
        const std::vector<std::string> consultas = consultarLoteMDFe(resposta, ultimoNumero);
        gravarConsultasLoteMDFe(query, consultas, forma, motivo, retorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Each manifest of the selection into the lot's text, set to processing with the chosen form of issue; the
// number of the last one.
std::string AbaMDFeServidor::montarLoteMDFe(db::TDataSet& query, double lote, const TFormaEmissao& forma,
                                            const std::string& motivo, rtl::TStringList& envio) {
    // Stays empty when the selection has no rows; otherwise it ends as the number of the last row
    // read.
    std::string ultimoNumero;
    for (query.First(); !query.Eof(); query.Next()) {
        TMDFe mdfe;
        mdfe.id_mdfe = static_cast<int32_t>(query.FieldByName("ID_MDFE")->AsInteger());
        mdfe.descricaoFormaEmissao = forma.descricao;
        // The form of issue and the processing state are written before the text is generated. The
        // setters commit by themselves, so an exception while generating a later manifest does not
        // undo those already set.
        setarFormaEmissaoMDFe(mdfe, forma.codigo, motivo);
        setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
        TX2MDFe->gerarTX2MDFe(mdfe, lote);
        // Takes ownership of the list that gerarTX2MDFe left in mdfe.MDFe and frees it at the end
        // of each turn. The lines are copied into the lot, so envio does not depend on it
        // afterwards.
        std::unique_ptr<rtl::TStringList> linhas(mdfe.MDFe);
        envio.AddStrings(*linhas);
        ultimoNumero = query.FieldByName("NUMERO_MDFE")->AsString();
        exibirLog("MDFe " + ultimoNumero + " adicionado ao lote.", clBlack);
    }
    return ultimoNumero;
}

// The consult lines of every key the send's reply names (a normal line holds the lot before the key).
std::vector<std::string> AbaMDFeServidor::consultarLoteMDFe(const std::string& resposta,
                                                            const std::string& ultimoNumero) {
    const std::string& d = ManagerAPI->delimitador;
    std::vector<std::string> consultas;
    std::string todas;
    // Taken by value because the line is shortened below to drop the lot.
    for (std::string linha : linhasRetorno(resposta)) {
        // A contingency registration starts with the key; a normal line with the lot before it.
        if (rtl::Pos("999", linha) == 0 && rtl::Pos("CONTINGÊNCIA", rtl::AnsiUpperCase(linha)) == 0) {
            // Cuts everything up to and including the first delimiter. With "|" as the delimiter,
            // "15|KEY|100" becomes "KEY|100", and the step below takes "KEY". A line with no
            // delimiter becomes empty and is skipped.
            const int p = rtl::Pos(d, linha);
            linha = p == 0 ? std::string() : rtl::Copy(linha, p + rtl::Length(d), rtl::Length(linha));
        }
        const int p = rtl::Pos(d, linha);
        // When no delimiter is left, the whole remaining line is taken as the key.
        const std::string chave = p == 0 ? linha : rtl::Copy(linha, 1, p - 1);
        if (rtl::Trim(chave).empty())
            continue;
        // The consult's fields in the order the reader takes them (cstat included).
        const std::string consulta =
            ManagerAPI->Get("/ManagerAPIWeb/mdfe/consulta", std::string("?Campos=") + TM::kCamposConsulta +
                                                                ",nlote&Filtro=chave=" + chaveParaURL(chave));
        // These replies are not validated here. gravarConsultasLoteMDFe drops a line that has
        // fewer than two fields or whose second field matches no key of the selection.
        for (const std::string& l : linhasRetorno(consulta))
            consultas.push_back(l);
        // The text grows with each key, so the third audit entry holds the first three replies,
        // cut to the limit of AuditoriaMDFe.
        todas += consulta;
        Registra_Log_Retorno("F_eDoc", "insert", AuditoriaMDFe("Consulta MDFE - ", ultimoNumero, todas));
    }
    return consultas;
}

// Each consult line recorded on the manifest of its key; a failure puts that manifest's form of issue back.
void AbaMDFeServidor::gravarConsultasLoteMDFe(db::TDataSet& query, const std::vector<std::string>& consultas,
                                              const TFormaEmissao& forma, const std::string& motivo,
                                              TRetornoManager& retorno) {
    for (const std::string& linha : consultas) {
        const std::vector<std::string> campo = ManagerAPI->separarCampos(linha);
        // The key must be the second field, which depends on the field order asked for in the
        // consult. Locate also moves the dataset to that manifest, so the id read next belongs to
        // this line; without a match the line is skipped, as the current row would be another
        // manifest.
        if (campo.size() < 2 || !query.Locate("CHAVE_ACESSO", campo[1]))
            continue;
        const double id = query.FieldByName("ID_MDFE")->AsFloat();
        try {
            interpretarRetornoNFe(id, campo[1], retorno, false, forma.descricao, linha);
            // With false, a "D" answer changes no state: only a resolve may take the manifest back
            // to typing and discard it on the server.
            atualizarSituacaoMDFe(retorno, false);
            exibirResultadoMDFe(retorno);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The failure is kept to this one line, so the remaining manifests of the lot are
            // still recorded. Only an abort ends the loop.
            TMDFe mdfe;
            mdfe.id_mdfe = static_cast<int32_t>(id);
            RestaurarFormaEmissaoMDFe([&] { setarFormaEmissaoMDFe(mdfe, forma.codigo, motivo); });
            exibirLog(e.what(), clRed);
        }
    }
}

void AbaMDFeServidor::resolverMDFeSelecionados(db::TDataSet& query) {
    try {
        RichProgresso->Lines->Clear();
        // Any other form of issue ends the operation before the selection is checked or the server
        // is asked.
        if (formaEmissaoSelecionadaMDFe().codigo != 1) {
            MessageDlg(TextosEdocJanela::kResolveNormal, mtWarning, {mbOK});
            return;
        }
        if (!verificaSelecaoEnvioMDFe("R"))
            return;
        if (!query.IsEmpty())
            consultarStatusServicoMDFe();
        for (query.First(); !query.Eof(); query.Next()) {
            // A new answer for each manifest, so that no situation, protocol or text of the
            // previous one can be recorded on the next.
            TRetornoManager retorno;
            // resolverMDFe logs a failed resolve itself and returns, so the loop goes on. A
            // failure in its first consult or in the final recording comes out here and ends the
            // loop through the handler below.
            resolverMDFe(query.FieldByName("ID_MDFE")->AsFloat(),
                         query.FieldByName("CHAVE_ACESSO")->AsString(),
                         query.FieldByName("NUMERO_MDFE")->AsString(), retorno);
            exibirLog("", clBlack);
        }
        restaurarSelecaoMDFe(query);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoMDFe(query);
        exibirLog(e.what(), clRed);
    }
}

void AbaMDFeServidor::resolverMDFe(double id_mdfe, const std::string& chave, const std::string& numero,
                                   TRetornoManager& retorno) {
    exibirLog("Consultando MDFe ...", clBlack);
    // The server is asked first because the manifest may have been settled since the send. In that
    // case the resolve is skipped and the consult's answer is recorded as it is.
    consultarMDFe(chave, retorno, id_mdfe);
    const std::string& s = retorno.situacao;
    // These are the situations still open. Others, such as "A", "C" or "E", go straight to the
    // recording; so does "D", which atualizarSituacaoMDFe then turns into typing and a discard.
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
        exibirLog("Setando parâmetros ...", clBlack);
        exibirLog("Resolvendo MDFe...", clBlack);
        std::string resposta;
        try {
            rtl::TStringList campos;
            campos.Add(linhaFormulario("chaveNota", chaveParaURL(chave)));
            resposta = ManagerAPI->Post("/ManagerAPIWeb/mdfe/resolve", campos);
            Registra_Log_Retorno("F_eDoc", "insert", AuditoriaMDFe("Resolve MDFE - ", numero, resposta));
            ManagerAPI->validaException(resposta);
            // Replaces the consult's answer in retorno with that of the resolve, which is what
            // gets recorded at the end.
            interpretarRetornoNFe(id_mdfe, chave, retorno, true, "", resposta);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            const std::string texto = e.what();
            try {
                // Typing is set before the discard, so a failed discard is only logged and does
                // not undo it. The discard is skipped when the error is that the handle was not
                // found.
                setarSituacaoMDFeDigitacao(id_mdfe);
                if (!Contains(texto, "EspdManCTeHandleNotFoundException"))
                    descartarMDFe(chave);
            } catch (const std::exception& e2) {
                exibirLog(e2.what(), clRed);
            }
            exibirLog(texto, clRed);
            // Returning here matters: retorno may still hold the consult's situation, and
            // recording a "P", for example, would set the manifest to processing again over the
            // typing just written.
            return;
        }
    } else if (retorno.descricaoRetorno.empty()) {
        retorno.descricaoRetorno = TM::kResolvido;
    }
    exibirLog("Processando retorno...", clBlack);
    // With true, a "D" answer takes the manifest back to typing and discards it on the server.
    atualizarSituacaoMDFe(retorno, true);
    exibirResultadoMDFe(retorno);
}

void AbaMDFeServidor::consultarMDFe(const std::string& chave, TRetornoManager& retorno, double id_mdfe) {
    ManagerAPI->carregarParametros(rtl::Null);
    const std::string resposta = ManagerAPI->Get("/ManagerAPIWeb/mdfe/consulta",
                                                 std::string("?limite=1&Campos=") + TM::kCamposConsulta +
                                                     "&Filtro=chave=" + chaveParaURL(chave));
    preencherRetornoManager(resposta, retorno, id_mdfe);
}

void AbaMDFeServidor::consultarStatusServicoMDFe() {
    // The button doubles as a guard: while it is disabled, a call returns at once and the labels
    // keep their last reading. Callers then go on with those values.
    if (!btnAtualizaStatus->Enabled())
        return;
    btnAtualizaStatus->Enabled = false;
    try {
        exibirLog("Consultando Status do Serviço...", clBlack);
        const std::string resposta = ManagerAPI->Get("/ManagerAPIWeb/mdfe/status");
        // With an expired certificate the method stops here: the labels and mode are not updated
        // and the timer is not started.
        if (verificarCertificadoVencido(resposta))
            return;
        ManagerAPI->validaException(resposta);
        lerStatusServicoMDFe(resposta);
        // Wipes the progress log on success, so callers must write their own lines after this
        // call, not before.
        RichProgresso->Lines->Clear();
        TimerAtualizaStatus->Enabled = true;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

void AbaMDFeServidor::lerStatusServicoMDFe(const std::string& resposta) {
    const TStatusServicoMDFe status = partesStatusServicoMDFe(resposta);
    lblAmbiente->Caption = status.ambiente;
    // Only the exact text "Normal" selects index 0; any other mode counts as contingency and shows
    // the group of reasons through the next line.
    comboModo->ItemIndex = status.modo == "Normal" ? 0 : 1;
    GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() == 1;
    lblSefaz->Caption = status.servico;
}

void AbaMDFeServidor::alterarModoMDFe(const std::string& modo) {
    try {
        RichProgresso->Lines->Clear();
        exibirLog("Solicitando alteração de modo ...", clBlack);
        const std::string resposta =
            ManagerAPI->Get("/ManagerAPIWeb/mdfe/modo", "?Modo=" + CodificaURL(modo));
        exibirLog("recuperando retorno ...", clBlack);
        // Both checks must pass before the reasons group changes, so a refused request leaves the
        // screen to the handler below.
        ManagerAPI->validaException(resposta);
        validarModo(resposta);
        if (rtl::UpperCase(modo) != "NORMAL") {
            GroupBoxMotivoContingencia->Visible = true;
            MessageDlg(TM::kModoContingencia, mtInformation, {mbOK});
        } else {
            GroupBoxMotivoContingencia->Visible = false;
            MessageDlg(TM::kModoNormal, mtInformation, {mbOK});
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
        // Reads the mode back from the server, so that the combo shows the one really in force and
        // not the one that was refused.
        consultarStatusServicoMDFe();
    }
}

void AbaMDFeServidor::atualizarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo) {
    // The XML is stored before the state, so an exception while storing it leaves the manifest's
    // state unchanged. Situations matched by no branch below, such as "REJEITADA", or "D" outside
    // a resolve, store the XML and change nothing else.
    gravarXMLMDFe(retorno);
    const std::string& s = retorno.situacao;
    if (s == "E")
        setarSituacaoMDFeEncerrado(retorno);
    else if (s == "A")
        setarSituacaoMDFeAutorizada(retorno);
    else if (s == "G")
        setarSituacaoMDFeDenegado(retorno.id_documento);
    else if (s == "C")
        setarSituacaoMDFeCancelado(retorno.chaveAcesso, retorno.id_documento);
    else if (s == "P")
        setarSituacaoMDFeProcessamento(retorno.id_documento);
    else if (s == "D" && resolvendo) {
        setarSituacaoMDFeDigitacao(retorno.id_documento);
        // A failed discard throws from here, after the manifest is already in typing.
        descartarMDFe(retorno.chaveAcesso);
    }
}

void AbaMDFeServidor::gravarXMLMDFe(const TRetornoManager& retorno) {
    // The XML that came with the answer is preferred; the server is asked for it by key only when
    // that one is empty.
    std::string xml = retorno.xmlDestinatario;
    if (xml.empty()) {
        try {
            xml = ManagerAPI->Get("/ManagerAPIWeb/mdfe/consulta",
                                  "?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=" +
                                      chaveParaURL(retorno.chaveAcesso));
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    // An answer that reports an exception is not a document: the stored XML stays.
    if (ManagerAPI->validaExceptionSemRetornarExcecao(xml))
        return;
    ::gravarXMLMDFe(retorno.id_documento, xml);
}

// Gives the cancellation XML, or an empty text on any failure, so that setarSituacaoMDFeCancelado
// can still record the cancellation without it.
std::string AbaMDFeServidor::lerXmlCancelamentoMDFe(const std::string& chave) {
    try {
        std::string xml = ManagerAPI->Get(
            "/ManagerAPIWeb/mdfe/consulta",
            "?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=" + chaveParaURL(chave));
        ManagerAPI->validaException(xml);
        rtl::Delete(xml, 1, 9);
        const std::string fim = "</procCancMDFe>";
        const int p = rtl::Pos(fim, xml);
        // The position is counted after the deletion above, so the two steps cannot be swapped. If
        // the closing tag, 15 characters long, starts at 501, then 501 + 15 - 1 = 515 characters
        // are kept, ending at its ">". Without the tag the remaining text is returned whole.
        return p > 0 ? rtl::Copy(xml, 1, p + rtl::Length(fim) - 1) : xml;
    } catch (const std::exception&) {
        return "";
    }
}

void AbaMDFeServidor::setarSituacaoMDFeCancelado(const std::string& chave, double id_mdfe) {
    // A separate answer, so the caller's retorno is not overwritten; it is consulted for the
    // cancellation date. If this consult throws, the cancellation is not recorded, whereas a
    // missing XML does not stop it.
    TRetornoManager consulta;
    consultarMDFe(chave, consulta, id_mdfe);
    ::setarSituacaoMDFeCancelado(id_mdfe, lerXmlCancelamentoMDFe(chave), consulta.dataCancelamento);
}

// Throws with its own prefix when the server refuses. resolverMDFe logs that failure, while
// atualizarSituacaoMDFe lets it rise.
void AbaMDFeServidor::descartarMDFe(const std::string& chave) {
    try {
        rtl::TStringList campos;
        campos.Add(linhaFormulario("chaveNota", chaveParaURL(chave)));
        ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/mdfe/descarta", campos));
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TM::kDescarte) + e.what());
    }
}

void AbaMDFeServidor::imprimirDAMDFE(db::TDataSet& mdfe) {
    // The server's own failure text is kept in the log rather than taken for a print.
    ManagerAPI->validaException(ManagerAPI->Get(
        "/ManagerAPIWeb/mdfe/imprime",
        "?ChaveNota=" + chaveParaURL(mdfe.FieldByName("CHAVE_ACESSO")->AsString()) + "&Impressora=" +
            CodificaURL(impressoraEdocSelecionada()) + "&ModoImpressao=Impressora&quantidade=1&Url=0"));
}

std::string AbaMDFeServidor::pdfDAMDFE(db::TDataSet& mdfe) {
    const std::string chave = chaveParaURL(mdfe.FieldByName("CHAVE_ACESSO")->AsString());
    // Asks with Url=1 and names no printer, where imprimirDAMDFE sends Url=0 with the chosen one.
    return baixarPdf("/ManagerAPIWeb/mdfe/imprime", "?ChaveNota=" + chave + "&Url=1", chave);
}

void AbaMDFeServidor::exportarXmlMDFe(const std::string& chave, const std::string& pasta) {
    try {
        exibirLog("Recuperando XML", clBlack);
        // The key names the file and enters the address: nothing else may reach either.
        const std::string resposta =
            ManagerAPI->Get("/ManagerAPIWeb/mdfe/xml", "?ChaveNota=" + chaveParaURL(chave));
        // Must come before the save, or the server's error text would be written to disk under the
        // name of an XML document.
        ManagerAPI->validaException(resposta);
        rtl::TStringList lista;
        lista.SetText(resposta);
        lista.SaveToFile((std::filesystem::path(pasta) / (chave + ".xml")).string());
    } catch (const std::exception& e) {
        const std::string texto = std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what();
        MessageDlg(texto, mtError, {mbOK});
        habilitaBotoes(true, false);
        // The message has already been shown; the exception tells the caller that no export took
        // place.
        throw rtl::Exception(texto);
    }
}

// Guards the resend: it aborts silently after its own warning unless there is at least one row and
// each is authorised or cancelled.
void AbaMDFeServidor::verificaSelecaoReenviarEmailMDFe(db::TDataSet& query) {
    std::string numeros;
    int linhas = 0;
    for (query.First(); !query.Eof(); query.Next(), ++linhas) {
        const std::string s = query.FieldByName("SITUACAO_MDFE")->AsString();
        // Gathers all the refused numbers for a single message: rows 10 "A", 11 "P" and 12 "D"
        // give "11,12".
        if (s != "A" && s != "C")
            numeros += (numeros.empty() ? "" : ",") + query.FieldByName("NUMERO_MDFE")->AsString();
    }
    query.First();
    if (!numeros.empty()) {
        MessageDlg(TM::kEmailInicio + numeros + TM::kEmailSituacaoServidor, mtWarning, {mbOK});
        rtl::Abort();
    }
    // Reached with no refused number, which is also the case when there were no rows at all, hence
    // the separate count.
    if (linhas == 0) {
        MessageDlg(TM::kSelecioneUmaMDFe, mtWarning, {mbOK});
        rtl::Abort();
    }
}

void AbaMDFeServidor::gerenciaReenvioEmailsMDFe(db::TDataSet& query) {
    // Does not test the situations again; that belongs to verificaSelecaoReenviarEmailMDFe. A
    // failed manifest is logged inside enviarEmailMDFe, so the next one is still tried.
    for (query.First(); !query.Eof(); query.Next())
        enviarEmailMDFe(query.FieldByName("CHAVE_ACESSO")->AsString(),
                        query.FieldByName("ID_MDFE")->AsFloat(),
                        query.FieldByName("NUMERO_MDFE")->AsString());
}

void AbaMDFeServidor::enviarEmailMDFe(const std::string& chave, double id_mdfe, const std::string& numero) {
    try {
        exibirLog("Configurando envio de email...", clBlack);
        exibirLog("Carregando parâmetros...", clBlack);
        auto q = NewQuery({MDFeSQL::MDFeEmail});
        q->ParamByName("codigo_empresa").SetAsFloat(ManagerAPI->codigoEmpresa);
        q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
        q->Open();
        // One post per address. The handler stands outside this loop, so a refused address ends
        // the sending for this manifest, and the addresses already served are not repeated. With
        // no address found, nothing is posted.
        for (; !q->Eof(); q->Next()) {
            const std::string email = q->FieldByName("EMAIL")->AsString();
            rtl::TStringList campos;
            campos.Add("EmailDestinatario=" + email);
            campos.Add("ChaveNota=" + chaveParaURL(chave));
            campos.Add(std::string("Assunto=") + TM::kEmailAssunto);
            campos.Add(std::string("Texto=") + TM::kEmailMensagem);
            campos.Add("AnexaPDF=1");
            // Encodes all the lines together, so it must come after the last Add: a field added
            // later would go out unencoded.
            codificarFormularioInteiro(campos);
            exibirLog("Enviando email...", clBlack);
            const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/mdfe/email", campos);
            exibirLog("Recuperando retorno...", clBlack);
            ManagerAPI->validaException(resposta);
            exibirLog(resposta + "! MDFe: " + numero + " ! Destinatário :" + email, clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, true);
        exibirLog(e.what(), clRed);
    }
}
