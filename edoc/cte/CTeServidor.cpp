// The CT-e road of the manager over the document-manager server: the CT-e and trip entry operations, the
// send (a lot read back by its number, or one CT-e at a time read back by its key), the resolve with the
// discard of what the server may not settle, the consult by key, the recording of each answer, the
// cancellation request and the XML export.
#include <filesystem>
#include <memory>
#include <vector>

#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/cte/AbaCTeServidor.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/TextosCancelamentoCTe.h"
#include "edoc/cte/U_GravacaoCTe.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// The same contexto goes to the AbaCTe base that holds the CT-e operations, while servidor feeds
// the server base and also gives mensagemCancelamento its start, which cancelarCTe fills later.
AbaCTeServidor::AbaCTeServidor(IContextoCTeEdoc& contexto, IContextoServidorEdoc& servidor, TTX2CTe& tx2)
    : AbaCTe(contexto, tx2), AbaServidorEdoc(servidor),
      mensagemCancelamento(servidor.MensagemCancelamento()) {}

// Ties each operation to the CT-e document type. The lambdas capture this and run selecionarCTe
// only when the operation is called, so the selection is the one of that moment and not of the
// registration.
void AbaCTeServidor::registrarRotinasCTe() {
    using O = OperacaoEdoc;
    const TipoDocumentoEdoc cte = TipoDocumentoEdoc::CTe;
    registrarRotina(O::Envia, cte, [this] { enviarCTeSelecionados(*selecionarCTe()); });
    registrarRotina(O::Resolve, cte, [this] { resolverCTeSelecionados(*selecionarCTe()); });
    registrarRotina(O::AtualizaStatus, cte, [this] { consultarStatusServicoCTe(); });
    registrarRotina(O::AlteraModo, cte, [this] { alterarModoCTe(formaEmissaoSelecionadaCTe().descricao); });
    registrarRotina(O::Cancela, cte, [this] { cancelarCTeSelecionados(); });
    registrarRotina(O::ExportaXml, cte, [this] { exportarXmlCTeSelecionados(); });
    registrarRotina(O::ReenviaEmail, cte, [this] { reenviarEmailCTeSelecionados(); });
    registrarRotina(O::Imprime, cte, [this] { imprimirCTeSelecionados(); });
    registrarRotina(O::Preview, cte, [this] { previewCTe(); });
}

// Readies the tab for a CT-e or trip list and tells the caller whether there is anything to show.
// The buttons and the caption are set before the list opens, so they stay changed even when it
// comes back empty and the method returns false.
bool AbaCTeServidor::prepararListaCTe(db::TQuery& lista, const char* semDocumento) {
    btnExportaRomaneioExcel->Visible = false;
    Panel4->Visible = true;
    btnDocumentos->Visible = true;
    BtnCertificados->Visible = false;
    btnTermoCompromisso->Visible = false;
    btnComprovantes->Visible = false;
    LblDanfeDacte->Caption = "DACTE";
    lista.Close();
    lista.Open();
    if (lista.IsEmpty()) {
        MessageDlg(semDocumento, mtWarning, {mbOK});
        return false;
    }
    // The first row decides the company: its code and CNPJ load the manager's parameters, and the
    // certificate check, the contingency reasons and the FS-DA permission below follow from it. A
    // list is therefore expected to hold one company.
    ManagerAPI->codigoEmpresa = lista.FieldByName("CODIGO_EMPRESA")->AsFloat();
    ManagerAPI->carregarParametros(lista.FieldByName("CNPJ")->Value());
    VerificaVencimentoCertificado("cte");
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(lista.FieldByName("CODIGO_EMPRESA")->AsFloat());
    carregarModosCTe();
    // The first trip's manifests bring the MDF-e tab along.
    if (&lista == Q_Viagem)
        verificarMDFeViagemRomaneio(
            0, static_cast<int32_t>(lista.FieldByName("ID_CTE_VIAGEM")->Value().AsInteger(0)));
    return true;
}

// True when the CT-e go out one at a time, which takes a parameter row with version 4.00 after
// trimming. With no parameter row it answers false, and enviarCTe takes the batch road. The call
// also opens the parameters, which gerarCabecalhoLoteCTe relies on.
bool AbaCTeServidor::envioIndividualCTe() {
    abrirParametros();
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
           rtl::Trim(Q_Parametros->FieldByName("VERSAO_CTE_MODAL")->AsString()) == "4.00";
}

// Sends the selection and then runs the insurance step over it. The check of the selection comes
// first and may end the operation with nothing sent. An abort passes up untouched; another error
// restores the selection and is only logged, so averbarCTeEnviados is not reached.
void AbaCTeServidor::enviarCTeSelecionados(db::TDataSet& query) {
    try {
        if (!verificaSelecaoEnvioCTe("E"))
            return;
        if (!query.IsEmpty())
            consultarStatusServicoCTe();
        // Cleared after the service status consult, so the log starts again with the send itself;
        // the resolve clears it before its checks instead.
        RichProgresso->Lines->Clear();
        TRetornoManager retorno;
        enviarCTe(query, retorno);
        exibirLog("", clBlack);
        averbarCTeEnviados(query, true);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoCTe(query);
        exibirLog(e.what(), clRed);
    }
}

// Hands the check to TX2CTe and lends it this tab's log for its findings. The identification is
// only what names the CT-e to the check: the batch send passes its number, the single send its
// access key.
bool AbaCTeServidor::validarCamposCTe(const std::string& identificacao, double id_cte) {
    return TX2CTe->validarCamposCTe(identificacao, id_cte,
                                    [this](const std::string& t, TColor c) { exibirLog(t, c); });
}

// Draws the lot number from the sequence and writes the lot's opening lines. The number is
// returned because enviarLoteCTe later uses it as the filter that reads the answers back. In
// single mode no header is written and only the number returns.
double AbaCTeServidor::gerarCabecalhoLoteCTe(rtl::TStrings& lote) {
    const double numero = ProximoSequencial("DURNA_FIS.SQ_CTE_NUMERO_LOTE");
    if (envioIndividualCTe())
        return numero;
    lote.Add("incluirenviCTe");
    lote.Add("idLote=" + rtl::FloatToStr(numero));
    lote.Add("versao=" + rtl::Trim(Q_Parametros->FieldByName("VERSAO_CTE_MODAL")->AsString()));
    lote.Add("salvarenviCTe");
    return numero;
}

void AbaCTeServidor::gerarTX2CTe(TCTe& cte) {
    // The parameters are read again before each document, so one changed during a long send counts
    // from the next CT-e on. When they are closed they are left closed.
    if (Q_Parametros->Active()) {
        Q_Parametros->Close();
        Q_Parametros->Open();
    }
    TX2CTe->gerarTX2CTe(cte);
}

namespace {

// The TX2 of one CT-e appended to the text going out; the record's list is freed here.
void AnexarTX2(rtl::TStrings& envio, TCTe& cte) {
    // The pointer is owned before anything is copied, so the list is freed even if AddStrings
    // throws.
    std::unique_ptr<rtl::TStringList> lista(cte.CTe);
    // Cleared so that the record, which the single send goes on using after this call, keeps no
    // pointer to the freed list.
    cte.CTe = nullptr;
    envio.AddStrings(*lista);
}

// The form of issue written again from the mode list after a failed answer; its own errors are not news.
template <class F> void RestaurarFormaEmissao(F&& setar) {
    try {
        setar();
    } catch (const std::exception&) {
    }
}

} // namespace

// Chooses between the two sending roads. Automatic numbering in the manager stops the send here,
// before a form of issue or a processing state has been written. Errors other than an abort go up
// as rtl::Exception with the same text, for enviarCTeSelecionados to log.
void AbaCTeServidor::enviarCTe(db::TDataSet& query, TRetornoManager& retorno) {
    try {
        if (numeracaoAutomaticaManager("CTE") == "1")
            throw rtl::Exception(TextosEdocServidor::kNumeracaoAutomaticaCTe);
        if (!envioIndividualCTe())
            enviarLoteCTe(query, retorno);
        else
            enviarCTeIndividual(query, retorno);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// The whole TX2 text travels as the single form field arquivo. An answer that reports an exception
// throws from validaException, so both sending roads stop before they read anything back.
void AbaCTeServidor::postarEnvioCTe(const rtl::TStrings& envio) {
    rtl::TStringList campos;
    campos.Add(linhaFormulario("arquivo", envio.Text()));
    ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/cte/envia", campos));
}

// Batch mode: one lot of every CT-e that passes its checks, read back by the lot's number.
void AbaCTeServidor::enviarLoteCTe(db::TDataSet& query, TRetornoManager& retorno) {
    exibirLog("Montando lote de envio CTe...", clBlack);
    rtl::TStringList lote;
    lote.LineBreak = "\r\n";
    const double numero = gerarCabecalhoLoteCTe(lote);
    lote.Add("Formato=tx2");
    bool algum = false;
    const TLoteAbertoTX2CTe loteTX2(*TX2CTe, query);
    for (query.First(); !query.Eof(); query.Next()) {
        const std::string nCTe = query.FieldByName("NUMERO_DOCUMENTO")->AsString();
        TCTe cte;
        cte.id_cte = static_cast<int32_t>(query.FieldByName("ID_CTE")->AsInteger());
        // A CT-e that fails its checks is passed over before its form of issue or state is
        // touched, and the rest of the lot goes on without it.
        if (!validarCamposCTe(nCTe, cte.id_cte))
            continue;
        // The form of issue and the processing state are written for each CT-e while the lot is
        // being built, so they are already in place when the lot is posted further down.
        setarFormaEmissaoCTe(cte);
        setarSituacaoCTeProcessamento(cte.id_cte);
        gerarTX2CTe(cte);
        AnexarTX2(lote, cte);
        algum = true;
        exibirLog("CTe " + nCTe + " adicionado ao lote.", clBlack);
    }
    if (algum)
        exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    postarEnvioCTe(lote);
    const std::string resposta =
        ManagerAPI->Get("/ManagerAPIWeb/cte/consulta",
                        std::string("?Campos=") + TextosEdocServidor::kCamposLoteCTe +
                            "&Visao=TspdCTe&Filtro=lote=" + numeroParaURL(rtl::FloatToStr(numero)));
    // When the data set is a query it is opened again, so the rows searched below show what the
    // database holds after the send. Another kind of data set is used as it stands.
    db::TQuery* selecao = dynamic_cast<db::TQuery*>(&query);
    if (selecao) {
        selecao->Close();
        selecao->Open();
    }
    for (const std::string& linha : linhasRetorno(resposta)) {
        const std::vector<std::string> campo = ManagerAPI->separarCampos(linha);
        // The second field of an answer line is the access key. A line with fewer than two fields,
        // or with a key that is not in the selection, is skipped; for instance, a line that splits
        // into one field has no campo[1] to read.
        if (campo.size() < 2 || !query.Locate("CHAVE_ACESSO", campo[1]))
            continue;
        // Taken from the row Locate has just reached, since the answer line is matched by key
        // alone. It is kept outside the try because the handler needs it too.
        const double id = query.FieldByName("ID_CTE")->AsFloat();
        try {
            interpretarRetornoNFe(id, campo[1], retorno, false, formaEmissaoSelecionadaCTe().descricao,
                                  linha);
            atualizarSituacaoCTe(retorno, false);
            exibirResultadoCTe(retorno);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // A failure while recording one answer is handled inside the loop, so the remaining
            // lines are still recorded. Only the id is filled, which is enough to say whose form
            // of issue is written back.
            TCTe cte;
            cte.id_cte = static_cast<int32_t>(id);
            RestaurarFormaEmissao([&] { setarFormaEmissaoCTe(cte); });
            exibirLog(e.what(), clRed);
        }
    }
}

// Single mode: each CT-e in the order of the grid showing, posted on its own and consulted by its key.
void AbaCTeServidor::enviarCTeIndividual(db::TDataSet& query, TRetornoManager& retorno) {
    // The page in front decides which grid gives the order: the trips grid on TabSheetViagem, the
    // grid of CT-e outside trips on any other page.
    TcxGridTableView& grade = PageControl1->ActivePage() == TabSheetViagem
                                  ? *static_cast<TcxGridTableView*>(cxGridDBTViagem)
                                  : *static_cast<TcxGridTableView*>(cxGridDBTCTeAvulso);
    // The numbers are copied before the loop, so the cursor moves made by Locate cannot disturb
    // the order of sending.
    const std::vector<rtl::Variant> numeros = valoresNaOrdemDaGrade(grade, "NUMERO_DOCUMENTO");
    const TLoteAbertoTX2CTe loteTX2(*TX2CTe, query);
    for (const rtl::Variant& numero : numeros) {
        // A number shown in the grid but absent from the selection is passed over.
        if (!query.Locate("NUMERO_DOCUMENTO", numero))
            continue;
        const std::string nCTe = query.FieldByName("NUMERO_DOCUMENTO")->AsString();
        TCTe cte;
        cte.id_cte = static_cast<int32_t>(query.FieldByName("ID_CTE")->AsInteger());
        // The key is taken now because it identifies the CT-e to the checks and, after the post,
        // to the consult.
        cte.chave_acesso = query.FieldByName("CHAVE_ACESSO")->AsString();
        // A CT-e that fails its checks has no document to post: it waits for its corrections.
        if (!validarCamposCTe(cte.chave_acesso, cte.id_cte)) {
            exibirLog("CTe " + nCTe + ": " + TextosEdocServidor::kSemDocumentoTX2, clRed);
            continue;
        }
        rtl::TStringList envio;
        envio.LineBreak = "\r\n";
        envio.Add("Formato=tx2");
        setarFormaEmissaoCTe(cte);
        setarSituacaoCTeProcessamento(cte.id_cte);
        gerarTX2CTe(cte);
        AnexarTX2(envio, cte);
        exibirLog("CTe " + nCTe + " enviado a SEFAZ.", clBlack);
        exibirLog("CTe " + nCTe + " aguardando retorno da SEFAZ", clBlack);
        // The post and the consult stand outside the inner try: an error in either leaves the
        // loop, so the CT-e further down the grid are not sent. Only errors in recording an answer
        // let the loop carry on.
        postarEnvioCTe(envio);
        consultarCTe(cte.chave_acesso, retorno, cte.id_cte);
        if (retorno.situacao != "A")
            continue; // left in processing for a later resolve
        // Same treatment as in the batch: a failure in recording writes the form of issue back, is
        // logged in red, and the next CT-e follows. An abort still ends the whole send.
        try {
            atualizarSituacaoCTe(retorno, false);
            exibirResultadoCTe(retorno);
            exibirLog("", clBlack);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            RestaurarFormaEmissao([&] { setarFormaEmissaoCTe(cte); });
            exibirLog(e.what(), clRed);
        }
    }
}

// Resolves the selected CT-e one after another. Since resolverCTe logs its own errors and aborts
// instead of passing them on, one failure does not keep the next CT-e from being tried, and
// averbarCTeEnviados still runs over the selection at the end.
void AbaCTeServidor::resolverCTeSelecionados(db::TDataSet& query) {
    try {
        RichProgresso->Lines->Clear();
        // Only the form of issue with code 1 may be resolved. Any other gets the warning before
        // the selection is checked or the server is called.
        if (formaEmissaoSelecionadaCTe().codigo != 1) {
            MessageDlg(TextosEdocJanela::kResolveNormal, mtWarning, {mbOK});
            return;
        }
        if (!verificaSelecaoEnvioCTe("R"))
            return;
        if (!query.IsEmpty())
            consultarStatusServicoCTe();
        for (query.First(); !query.Eof(); query.Next()) {
            resolverCTe(query.FieldByName("ID_CTE")->AsFloat(),
                        query.FieldByName("CHAVE_ACESSO")->AsString());
            exibirLog("", clBlack);
        }
        averbarCTeEnviados(query, true);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoCTe(query);
        exibirLog(e.what(), clRed);
    }
}

// Consults first and asks the server to resolve only if the state found is still open, then
// records the result. The record is returned in every case; after an error it holds whatever had
// been filled up to then.
TRetornoManager AbaCTeServidor::resolverCTe(double id_cte, const std::string& chave) {
    TRetornoManager retorno;
    try {
        exibirLog("Consultando CTe ...", clBlack);
        consultarCTe(chave, retorno, id_cte);
        const std::string& s = retorno.situacao;
        // These states, the empty one included, count as unsettled and lead to the resolve
        // request. With "A", for example, nothing is posted: an empty description receives the
        // standard text and the state already found is recorded as it is.
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
            exibirLog("Setando parâmetros ...", clBlack);
            std::string resposta;
            try {
                rtl::TStringList campos;
                campos.Add(linhaFormulario("chaveNota", chaveParaURL(chave)));
                exibirLog("Resolvendo CTe...", clBlack);
                resposta = ManagerAPI->Post("/ManagerAPIWeb/cte/resolve", campos);
                if (verificarParalisacaoSefaz(resposta))
                    rtl::Abort();
                ManagerAPI->validaException(resposta);
            } catch (const std::exception& e) {
                // An error naming a missing handle skips the discard; other errors discard the
                // CT-e on the server first. Either way it then returns to the typing state and the
                // error goes on to the outer handler. If the discard itself throws, that return
                // does not happen and the discard's error is the one logged.
                if (!Contains(e.what(), "EspdManCTeHandleNotFoundException"))
                    descartarCTe(chave);
                setarSituacaoCTeDigitacao(id_cte);
                throw;
            }
            // The answer to the resolve is read into the same record, so what is recorded below is
            // the state after the resolve and not the one consulted before it.
            interpretarRetornoNFe(id_cte, chave, retorno, true, "", resposta);
        } else if (retorno.descricaoRetorno.empty()) {
            retorno.descricaoRetorno = TextosEnvioCTe::kCTeResolvido;
        }
        exibirLog("Processando retorno...", clBlack);
        // The true marks a call after a resolve, the only case in which atualizarSituacaoCTe acts
        // on state "D".
        atualizarSituacaoCTe(retorno, true);
        exibirResultadoCTe(retorno);
    } catch (const rtl::EAbort&) {
        // the paralysed service is already in the log
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
    return retorno;
}

// Asks for a single row by key and lays it in the caller's record. The id comes from the caller
// because the request identifies the CT-e by its key alone.
void AbaCTeServidor::consultarCTe(const std::string& chave, TRetornoManager& retorno, double id_cte) {
    const std::string resposta =
        ManagerAPI->Get("/ManagerAPIWeb/cte/consulta", std::string("?limite=1&Campos=") +
                                                           TextosEdocServidor::kCamposChaveCTe +
                                                           "&Filtro=chave=" + chaveParaURL(chave));
    preencherRetornoManager(resposta, retorno, id_cte);
}

void AbaCTeServidor::descartarCTe(const std::string& chave) {
    try {
        rtl::TStringList campos;
        campos.Add(linhaFormulario("chaveNota", chaveParaURL(chave)));
        ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/cte/descarta", campos));
    } catch (const std::exception& e) {
        // The text is cut before its last letter so that both "encontrado" and "encontrada" match.
        // The test depends on the server's wording: if that changes, a CT-e the server does not
        // hold becomes an error here.
        if (Contains(e.what(), "não foi encontrad"))
            return; // the server does not hold it: nothing to discard
        throw rtl::Exception(std::string(TextosEdocServidor::kDescarteCTe) + e.what());
    }
}

// Stores the XML first, whatever the state, and then branches. "C" is recorded as a cancellation,
// "D" counts only after a resolve, and every other state goes to setarSituacaoCTe.
void AbaCTeServidor::atualizarSituacaoCTe(const TRetornoManager& retorno, bool aposResolve) {
    gravarXMLCTe(retorno);
    const std::string& s = retorno.situacao;
    if (s == "C") {
        // The answer being recorded may not carry the cancellation date, so the CT-e is consulted
        // again into a separate record and the original stays as it came. The "R" sets this road
        // apart from cancelarCTe, which passes "N".
        TRetornoManager consulta;
        consultarCTe(retorno.chaveAcesso, consulta, retorno.id_documento);
        rtl::TStringList xml;
        xml.SetText(lerXmlCancelamentoCTe(retorno.chaveAcesso));
        setarSituacaoCTeCancelado(retorno.chaveAcesso, "R", consulta.dataCancelamento, &xml,
                                  retorno.id_documento);
    } else if (s == "D") {
        // After a send, "D" changes nothing beyond the XML step above: the CT-e keeps its state
        // until somebody resolves it.
        if (!aposResolve)
            return;
        // The server lets go of the document before the database reopens it. If the discard
        // throws, the state stays as it was, so a CT-e is not back in typing while the server
        // still holds it.
        descartarCTe(retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(retorno.id_documento);
    } else {
        setarSituacaoCTe(retorno, false);
    }
}

// Prefers the XML that came with the answer and asks the server only when there is none. A failed
// request counts as no XML, so trouble in fetching it does not stop the recording of the state.
void AbaCTeServidor::gravarXMLCTe(const TRetornoManager& retorno) {
    std::string xml = retorno.xmlDestinatario;
    if (xml.empty()) {
        try {
            xml =
                ManagerAPI->Get("/ManagerAPIWeb/cte/xml", "?ChaveNota=" + chaveParaURL(retorno.chaveAcesso));
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    // An answer that reports an exception is not a document: the stored XML stays.
    if (xml.empty() || ManagerAPI->validaExceptionSemRetornarExcecao(xml))
        return;
    // The leading :: in the call below picks the free function that stores the text; inside the
    // class the member of the same name would hide it.
    rtl::TStringList texto;
    texto.SetText(xml);
    ::gravarXMLCTe(texto, retorno.id_documento);
}

// Returns the cancellation event's XML, or an empty string when the request or its answer fails.
// Callers therefore still record the cancellation when the XML cannot be had.
std::string AbaCTeServidor::lerXmlCancelamentoCTe(const std::string& chave) {
    try {
        std::string xml = ManagerAPI->Get("/ManagerAPIWeb/cte/consulta",
                                          "?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" +
                                              chaveParaURL(chave));
        ManagerAPI->validaException(xml);
        // The answer is validated whole before its start is cut off, and the closing tag is
        // searched in the text already cut, so p counts from there.
        rtl::Delete(xml, 1, 9);
        const std::string fim = "</procEventoCTe>";
        const int p = rtl::Pos(fim, xml);
        // Positions start at 1 and the closing tag has 16 characters: with p = 101, the copy takes
        // 101 + 16 - 1 = 116 characters and ends on the tag's last one. What follows the document
        // is dropped; without the tag the whole text is returned.
        return p > 0 ? rtl::Copy(xml, 1, p + rtl::Length(fim) - 1) : xml;
    } catch (const std::exception&) {
        return "";
    }
}

void AbaCTeServidor::exibirResultadoCTe(const TRetornoManager& retorno) {
    const LinhaLog linha = linhaLogRetornoCTe(retorno);
    exibirLog(linha.texto, linha.cor);
}

// Cancels in the database first, inside a transaction, then asks the server, and commits only when
// the answer is accepted. A refusal is logged and returns normally, while an error is logged and
// thrown again, so the caller can tell the two apart only by the exception.
void AbaCTeServidor::cancelarCTe(double id_cte) {
    auto cte = abrirCancelamentoCTe(id_cte);
    if (!cte)
        return;
    const std::string chave = cte->FieldByName("CHAVE_ACESSO")->AsString();
    db::TDatabase& banco = *cte->Database();
    // The transaction belongs to this method only if none was open. Inside a caller's transaction,
    // both the commit and the undo are left to that caller.
    const bool abriu = !banco.InTransaction();
    if (abriu)
        banco.StartTransaction();
    // Harmless to call at any point: it does nothing after the commit or when the transaction is
    // not this method's own.
    auto desfaz = [&] {
        if (abriu && banco.InTransaction())
            banco.Rollback();
    };
    try {
        cancelarCTeBanco(static_cast<int32_t>(id_cte), cte->FieldByName("DATA_CANCELAMENTO_CTE")->AsString());
        if (documentoEmitidoForaSistema(id_cte) != 0) {
            // Nothing goes to the tax authority: the database cancellation is the whole of it.
            if (abriu)
                banco.Commit();
            return;
        }
        abrirParametros();
        // Each value goes encoded on its own line: none may add a field of its own.
        rtl::TStringList campos;
        campos.Add(linhaFormulario("ChaveNota", chaveParaURL(chave)));
        campos.Add(linhaFormulario("Justificativa", respostaCancelamento.justificativa));
        campos.Add(linhaFormulario("fuso", cte->FieldByName("FUSO")->AsString()));
        campos.Add(linhaFormulario("CNPJ", numeroParaURL(cte->FieldByName("CNPJ")->AsString())));
        campos.Add(linhaFormulario("Grupo", Q_Parametros->FieldByName("EDOC_GRUPO")->AsString()));
        const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/cte/cancela", campos);
        ManagerAPI->validaException(resposta);
        // The first part is the protocol, the second the code, and the rest the message, joined
        // again because it may contain the delimiter itself. Five parts give a message of parts 2,
        // 3 and 4 with two delimiters between them. Missing parts become empty strings, and an
        // empty code falls into the refusal below.
        const std::vector<std::string> partes = ManagerAPI->separarCampos(resposta);
        const std::string protocolo = partes.empty() ? std::string() : partes[0];
        const std::string codigo = partes.size() > 1 ? partes[1] : std::string();
        std::string mensagem;
        for (size_t i = 2; i < partes.size(); ++i)
            mensagem += (i > 2 ? ManagerAPI->delimitador : std::string()) + partes[i];
        // Filled before the code is tested, so the message of a refusal is kept as well as that of
        // an accepted cancellation.
        mensagemCancelamento = mensagem;
        // Only these two codes count as accepted. With any other, the database cancellation made
        // above is undone and the message goes to the log in red.
        if (codigo != "101" && codigo != "135") {
            desfaz();
            exibirLog("", clRed);
            exibirLog(mensagem, clRed);
            return;
        }
        // Runs before the commit, so what it does to the database through this connection belongs
        // to the same transaction as the cancellation.
        validaRetornoCancelamentoCTe(protocolo, codigo, "", id_cte, respostaCancelamento.justificativa,
                                     mensagem);
        if (abriu)
            banco.Commit();
        // A transaction opened here is already committed by now. An error in the consult or in
        // recording the state still reaches the handler, but its rollback no longer takes the
        // cancellation back.
        TRetornoManager consulta;
        consultarCTe(chave, consulta, id_cte);
        rtl::TStringList xml;
        xml.SetText(lerXmlCancelamentoCTe(chave));
        setarSituacaoCTeCancelado(chave, "N", consulta.dataCancelamento, &xml, id_cte);
        exibirLog("", clGreen);
        exibirLog(mensagem, clGreen);
    } catch (const rtl::EAbort&) {
        // An abort undoes the transaction like an error does, but shows no message and writes no
        // log line.
        desfaz();
        throw;
    } catch (const std::exception& e) {
        MessageDlg(TextosCancelamentoCTe::kErro, mtError, {mbOK});
        desfaz();
        exibirLog(e.what(), clRed);
        throw rtl::Exception(e.what());
    }
}

// Fetches the XML by key and saves it as a file named after that key in the given folder. The
// third parameter is not used here.
void AbaCTeServidor::exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string&) {
    exibirLog("Recuperando XML", clBlack);
    try {
        // Open parameters are read again, so the group and the CNPJ in the request are the current
        // ones.
        if (Q_Parametros->Active()) {
            Q_Parametros->Close();
            Q_Parametros->Open();
        }
        // The key names the file and enters the address: nothing else may reach either.
        const std::string& chave = chaveParaURL(nome);
        const std::string resposta =
            ManagerAPI->Get("/ManagerAPIWeb/cte/xml",
                            "?Grupo=" + CodificaURL(Q_Parametros->FieldByName("EDOC_GRUPO")->AsString()) +
                                "&CNPJ=" + numeroParaURL(Q_Parametros->FieldByName("CNPJ")->AsString()) +
                                "&chavenota=" + chave);
        rtl::TStringList lista;
        lista.SetText(resposta);
        // Validated before the file is written, so an answer that reports an exception does not
        // end up on disk as if it were the document.
        ManagerAPI->validaException(lista.Text());
        lista.SaveToFile((std::filesystem::path(pasta) / (chave + ".xml")).string());
    } catch (const std::exception& e) {
        // The user sees the error at once, the buttons are released, and the same text is thrown
        // again so that the caller learns that the export failed.
        MessageDlg(std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what(), mtError, {mbOK});
        habilitaBotoes(true, false);
        throw rtl::Exception(std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what());
    }
}
