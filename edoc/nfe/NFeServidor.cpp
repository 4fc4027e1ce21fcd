// NF-e send, resolve, consult and recording of the manager over the document-manager server.
#include <memory>

#include "edoc/TextosEdocJanela.h"

#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFeServidor.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// Lot numbers travel as double, and the cast to int64_t gives plain digits for the filter:
// 1234567.0 becomes "1234567", with no decimal point or exponent. A fraction would be cut off, not
// rounded.
std::string NumeroLote(double lote) {
    return rtl::IntToStr(static_cast<int64_t>(lote));
}

} // namespace

// The printing checkbox is borrowed from the server window, and montarLote reads its state for
// each note, so it has to outlive this tab.
AbaNFeServidor::AbaNFeServidor(IContextoNFeEdoc& contexto, IContextoServidorEdoc& servidor, TTX2NFe& tx2)
    : AbaNFe(contexto, tx2), AbaServidorEdoc(servidor),
      CheckUtilizaImpressaoEdoc(servidor.CaixaUtilizaImpressaoEdoc()),
      mensagemCancelamento(servidor.MensagemCancelamento()) {}

// Appends one note's TX2 lines to the lot. The window's current environment, emission form,
// contingency reason and printing choice are copied into TX2 first, so they are in place when
// gerarTX2NFe runs.
void AbaNFeServidor::montarLote(rtl::TStrings& lote, TNFe& nota) {
    TX2->lblAmbiente = lblAmbiente->Caption();
    TX2->formaEmissaoSelecionada = formaEmissaoSelecionada();
    TX2->motivoContingenciaSelecionado = motivoContingenciaSelecionado();
    TX2->impressoraPadraoEdocSelecionada = CheckUtilizaImpressaoEdoc->Checked();
    TX2->gerarTX2NFe(nota);
    // gerarTX2NFe leaves the generated list in nota.NFe as a raw pointer. It is taken over here so
    // that it is freed even if AddStrings throws, and the field is cleared so that nota keeps no
    // dangling pointer. The list is dereferenced below, so the generator must have set it.
    std::unique_ptr<rtl::TStringList> tx2(nota.NFe);
    nota.NFe = nullptr;
    lote.AddStrings(*tx2);
}

// Returns the raw answer. Both senders pass it to validaException before splitting it into lines,
// because an error report arrives as text too.
std::string AbaNFeServidor::consultarLote(double lote) {
    return ManagerAPI->Get("/ManagerAPIWeb/nfe/consulta",
                           std::string("?Campos=") + TextosEdocServidor::kCamposLote +
                               "&Visao=TspdNFe&Filtro=lote=" + NumeroLote(lote));
}

// Sends the whole selection as one lot, then asks the server for that lot's results and records
// them note by note. The lot number ties the two requests together. The refusals come first,
// before a note is reserved or its status changed.
void AbaNFeServidor::enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) {
    try {
        if (numeracaoAutomaticaManager("NFE") == "1")
            throw rtl::Exception(TextosEdocServidor::kNumeracaoAutomatica);
        if (TabSheetOrdemCompra->TabVisible() && SelectionMixesEntryAndReturn(query)) {
            MessageDlg(TextosEdocServidor::kEntradaDevolucao, mtError, {mbOK});
            return;
        }
        // From here on notes change status, so a new refusal belongs above this line.
        reservarNFeParaEnvio(query);
        exibirLog("Montando lote de envio NFe...", clBlack);
        rtl::TStringList lote;
        lote.LineBreak = "\r\n";
        // The number is written into the lot and also kept, since consultarLote needs it after the
        // send.
        const double numero = TX2->adicionarNumeroLoteTX2(lote);
        lote.Add("Formato=tx2");
        // A named object, so it lives to the end of the try block, past the loop and the
        // processing of the answer. An unnamed temporary would be destroyed at the semicolon.
        const TLoteAbertoTX2NFe loteTX2(*TX2, query);
        for (query.First(); !query.Eof(); query.Next()) {
            TNFe nota;
            nota.id_nota = static_cast<int32_t>(query.FieldByName("ID_NOTA_FISCAL")->AsInteger());
            // montarLote sets these two fields again, but aplicarFormaEmissaoNFe below runs before
            // it.
            TX2->formaEmissaoSelecionada = formaEmissaoSelecionada();
            TX2->motivoContingenciaSelecionado = motivoContingenciaSelecionado();
            // The 1 passed to AsInteger is the fallback for a row without a value. A note stored
            // with form 1 or none goes through aplicarFormaEmissaoNFe; one stored with 3 skips it.
            if (query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(1) == 1)
                TX2->aplicarFormaEmissaoNFe(nota);
            setarSituacaoNFeProcessamento(nota.id_nota);
            TX2->validarRegraTransportadora(nota.id_nota);
            atualizarDadosNFeGrid(query);
            montarLote(lote, nota);
            exibirLog("NFe " + query.FieldByName("NUMERO_DOCUMENTO")->AsString() + " adicionado ao lote.",
                      clBlack);
        }
        exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
        rtl::TStringList campos;
        campos.Add(linhaFormulario("arquivo", lote.Text()));
        // This answer is checked for an error report and then dropped; the result of each note
        // comes from the consultation below.
        ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/nfe/envia", campos));
        exibirLog("Processando retorno...", clBlack);
        const std::string resposta = consultarLote(numero);
        ManagerAPI->validaException(resposta);
        for (const std::string& linha : linhasRetorno(resposta)) {
            const std::vector<std::string> campo = ManagerAPI->separarCampos(linha);
            // The second field of a line is the access key. Locate also moves the query to that
            // note, which is why ID_NOTA_FISCAL can be read right after it. Short lines and keys
            // outside the selection are skipped, and a note without a line keeps the processing
            // status set in the loop above.
            if (campo.size() < 2 || !query.Locate("CHAVE_ACESSO", campo[1]))
                continue;
            const double id = query.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            interpretarRetornoNFe(id, campo[1], retorno, false, formaEmissaoSelecionada().descricao, linha);
            gravarSituacaoNFe(retorno, true);
            exibirLogRetorno(retorno, "NFe");
        }
    } catch (const rtl::EAbort&) {
        // Without this handler the one below would turn a silent abort into an ordinary error with
        // a message.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Sends one note in a lot of its own. gravarSituacaoNFe calls it for an EPEC note after discarding
// it on the server, and it calls gravarSituacaoNFe in turn.
void AbaNFeServidor::reenviarNFe(const std::string& id, const std::string& chave, TRetornoManager& retorno) {
    try {
        exibirLog("Envio NFe...", clBlack);
        rtl::TStringList lote;
        lote.LineBreak = "\r\n";
        const double numero = TX2->adicionarNumeroLoteTX2(lote);
        lote.Add("Formato=tx2");
        TNFe nota;
        nota.id_nota = static_cast<int32_t>(rtl::StrToInt(id));
        setarSituacaoNFeProcessamento(nota.id_nota);
        montarLote(lote, nota);
        lote.Add("ignorarmodo=true");
        exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
        rtl::TStringList campos;
        campos.Add(linhaFormulario("arquivo", lote.Text()));
        ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/nfe/envia", campos));
        exibirLog("Processando retorno...", clBlack);
        const std::string resposta = consultarLote(numero);
        ManagerAPI->validaException(resposta);
        const std::vector<std::string> linhas = linhasRetorno(resposta);
        // With no result line, retorno is left as it came and the note stays in processing.
        if (linhas.empty())
            return;
        // The lot holds a single note, so the first line is taken without the key lookup that
        // enviarLoteNFe needs.
        interpretarRetornoNFe(nota.id_nota, chave, retorno, false, formaEmissaoSelecionada().descricao,
                              linhas[0]);
        // The false ends the recursion: if the answer is again "P" with EPEC, the note is recorded
        // as in processing and not sent a second time.
        gravarSituacaoNFe(retorno, false);
        exibirLogRetorno(retorno, "NFe");
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Resolves the selected notes one by one. resolverNFe logs its own errors, so a note that fails
// there does not stop those after it; an error elsewhere in the loop ends it.
void AbaNFeServidor::resolverNFeFacade(db::TDataSet& Q_Notas) {
    RichProgresso->Lines->Clear();
    const int16_t codigo = formaEmissaoSelecionada().codigo;
    if (codigo != 1 && codigo != 3) {
        MessageDlg(TextosEdocJanela::kResolveNormal, mtWarning, {mbOK});
        return;
    }
    if (!verificaSelecaoEnvio("R"))
        return;
    try {
        TRetornoManager retorno;
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
            const double id = Q_Notas.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            const std::string chave = Q_Notas.FieldByName("CHAVE_ACESSO")->AsString();
            // Without an access key there is nothing to ask the server about, so the note just
            // returns to the typing status.
            if (!chave.empty()) {
                resolverNFe(id, chave, retorno);
            } else {
                exibirLog("Resolvendo NFe...", clBlack);
                setarSituacaoNFeDigitacao(id);
                exibirLog("NFe Resolvida!!", clBlack);
            }
            exibirLog("", clBlack);
        }
        restaurarSelecao(Q_Notas);
        depoisDeResolverNFe(Q_Notas);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecao(Q_Notas);
        exibirLog(e.what(), clRed);
    }
}

// Works on a local result and copies it to retorno at the very end, so after a failure the caller
// still holds its earlier value.
void AbaNFeServidor::resolverNFe(double id, const std::string& chave, TRetornoManager& retorno) {
    TRetornoManager consulta;
    try {
        exibirLog("Consultando NFe ...", clBlack);
        consultarNFePorChave(chave, consulta, id);
        const std::string& s = consulta.situacao;
        // These statuses, the empty one included, still need the resolve request. With another
        // one, such as "A" or "C", the answer of the consultation is recorded as it is.
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
            exibirLog("Setando parâmetros ...", clBlack);
            exibirLog("Resolvendo NFe...", clBlack);
            try {
                rtl::TStringList campos;
                campos.Add(linhaFormulario("chaveNota", chaveParaURL(chave)));
                const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/nfe/resolve", campos);
                ManagerAPI->validaException(resposta);
                interpretarRetornoNFe(id, chave, consulta, true, "", resposta);
            } catch (const std::exception& e) {
                const std::string erro = e.what();
                // A note the server does not know, or an expired certificate, skips the discard
                // and the reset of the emission form. The certificate text is compared in upper
                // case, so its casing does not matter; the exception name must match exactly.
                if (!Contains(erro, "EspdManNFeHandleNotFoundException") &&
                    !Contains(rtl::AnsiUpperCase(erro), "CERTIFICADO VENCIDO")) {
                    descartarNFe(chave);
                    setarFormaEmissaoNFe(static_cast<int32_t>(id), 1);
                }
                setarSituacaoNFeDigitacao(id);
                // Rethrown to the outer handler, which logs it; gravarSituacaoNFe is thereby
                // skipped and the typing status just set remains.
                throw;
            }
        }
        exibirLog("Processando retorno...", clBlack);
        gravarSituacaoNFe(consulta, true);
        exibirLogRetorno(consulta, "NFe");
        retorno = consulta;
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
}

void AbaNFeServidor::consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) {
    const std::string resposta = ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/consulta", std::string("?limite=1&Campos=") + TextosEdocServidor::kCamposChave +
                                           "&Filtro=chave=" + chaveParaURL(chave));
    preencherRetornoManager(resposta, retorno, id);
}

// Disabling the button doubles as a guard: while it is off, a further call returns at the first
// test. The FS-DA and EPEC forms return before the button is touched.
void AbaNFeServidor::consultarStatusServicoNFe() {
    if (ValorConfig("codigo_pais_empresa").AsInteger(0) == 5860 || !btnAtualizaStatus->Enabled())
        return;
    const std::string forma = formaEmissaoSelecionada().descricao;
    if (forma == "FS-DA" || forma == "EPEC")
        return;
    try {
        btnAtualizaStatus->Enabled = false;
        exibirLog("Consultando Status do Serviço...", clBlack);
        const std::string resposta = ManagerAPI->Get("/ManagerAPIWeb/nfe/status");
        if (!verificarCertificadoVencido(resposta)) {
            carregarModosNFe();
            // The timer is started after a checked answer that is not EPEC. For EPEC it is stopped
            // and the answer is not passed to validaException.
            if (validarStatus(resposta) != "EPEC") {
                ManagerAPI->validaException(resposta);
                TimerAtualizaStatus->Enabled = true;
            } else {
                TimerAtualizaStatus->Enabled = false;
            }
            RichProgresso->Lines->Clear();
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Turns the status letter into the matching change in the database; a letter not listed changes
// nothing. s refers into retorno, which reenviarNFe may overwrite, but the else-if chain tests it
// no further after that.
void AbaNFeServidor::gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) {
    const std::string& s = retorno.situacao;
    if (s == "A") {
        setarSituacaoNFeAutorizada(retorno.protocolo, retorno.dataAutorizacao, retorno.situacao,
                                   retorno.id_documento);
        // Comes after the status change, because fetching the XML can throw.
        gravarXMLNFe(retorno);
    } else if (s == "G") {
        setarSituacaoNFeDenegada(retorno.id_documento);
    } else if (s == "P") {
        setarSituacaoNFeProcessamento(retorno.id_documento);
        TX2->validarRegraTransportadora(static_cast<int32_t>(retorno.id_documento));
        if (retorno.EPEC && reenviar) {
            descartarNFe(retorno.chaveAcesso);
            reenviarNFe(rtl::IntToStr(static_cast<int64_t>(retorno.id_documento)), retorno.chaveAcesso,
                        retorno);
        }
    } else if (s == "D") {
        // If the discard throws, the two changes below do not run, so the note goes back to typing
        // once the server has dropped it.
        descartarNFe(retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(retorno.id_documento);
        setarFormaEmissaoNFe(static_cast<int32_t>(retorno.id_documento), 1);
    } else if (s == "C") {
        setarSituacaoNFeCancelada(retorno.id_documento, retorno.chaveAcesso, retorno.protocoloCancelamento,
                                  retorno.dataCancelamento);
    }
}

// An error gives an empty string, so a cancellation can be recorded even when its XML cannot be
// fetched.
std::string AbaNFeServidor::xmlCancelamentoDestinatarioNFe(const std::string& chave) {
    try {
        std::string xml = ManagerAPI->Get("/ManagerAPIWeb/nfe/consulta",
                                          "?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" +
                                              chaveParaURL(chave));
        ManagerAPI->validaException(xml);
        rtl::Delete(xml, 1, 9);
        // The closing tag has 14 characters, so its position plus 13 is its last character: found
        // at 101, it ends at 114, and whatever follows is cut.
        return rtl::Copy(xml, 1, rtl::Pos("</procCancNFe>", xml) + 13);
    } catch (const std::exception&) {
        return "";
    }
}

void AbaNFeServidor::setarSituacaoNFeCancelada(double id_nota, const std::string& chave,
                                               const std::string& protocolo,
                                               const std::string& dataCancelamento) {
    ::setarSituacaoNFeCancelada(id_nota, protocolo, dataCancelamento, xmlCancelamentoDestinatarioNFe(chave),
                                respostaCancelamento);
}

// Uses the XML that came with the result and asks the server when there is none. A failed request
// is wrapped twice, giving three lines: the kXML text, the kFalhaXML text and the cause.
void AbaNFeServidor::gravarXMLNFe(const TRetornoManager& retorno) {
    std::string xml = retorno.xmlDestinatario;
    try {
        if (xml.empty()) {
            try {
                xml = ManagerAPI->Get("/ManagerAPIWeb/nfe/xml",
                                      "?ChaveNota=" + chaveParaURL(retorno.chaveAcesso));
            } catch (const std::exception& e) {
                throw rtl::Exception(std::string(TextosGravacao::kFalhaXML) + "\r" + e.what());
            }
        }
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kXML) + "\r" + e.what());
    }
    // An answer that reports an exception is not a document: the stored XML stays.
    if (ManagerAPI->validaExceptionSemRetornarExcecao(xml)) {
        // Logged and not thrown, so the loop of enviarLoteNFe carries on with its other notes.
        exibirLog("NFe " + retorno.numero_documento + ": " + TextosGravacao::kFalhaXML + " " + rtl::Trim(xml),
                  clRed);
        return;
    }
    ::gravarXMLNFe(retorno.id_documento, xml);
}

// A failed request and an answer that reports an error both reach the caller as one exception, led
// by the kDescarte text.
void AbaNFeServidor::descartarNFe(const std::string& chave) {
    try {
        rtl::TStringList campos;
        campos.Add(linhaFormulario("chaveNota", chaveParaURL(chave)));
        ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/nfe/descarta", campos));
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosGravacao::kDescarte) + e.what());
    }
}
