// CT-e cancellation: the selection's checks and the dialog of both managers, and the in-process one's
// cancellation through the CT-e component's event; the export of authorised XML into a folder and the
// e-mail of the XML and the DACTE to the party that takes the service (the choice of that party shared, the
// sending each manager's own).
#include <filesystem>

#include "edoc/TextosEdocJanela.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/cancel/VinculoMDFe.h"
#include "edoc/cte/AbaCTeNativo.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/TextosCancelamentoCTe.h"
#include "edoc/cte/U_GravacaoCTe.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace TCC = TextosCancelamentoCTe;

namespace {

// The numbers of the rows whose situation is not among `aceitas`, separated by ",".
std::string NumerosForaDe(db::TDataSet& query, std::initializer_list<const char*> aceitas, int& linhas) {
    // Builds the refusal list and the row count in one walk. An empty result has two meanings, no
    // rows or only accepted rows, so `linhas` counts accepted and refused rows alike and lets the
    // caller tell them apart. With `aceitas` {"A"} and rows 10 "A", 11 "C" and 12 "D", the result
    // is "11,12" and `linhas` is 3.
    std::string numeros;
    linhas = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        const std::string s = query.FieldByName("SITUACAO")->AsString();
        bool aceita = false;
        for (const char* a : aceitas)
            aceita = aceita || s == a;
        if (!aceita)
            numeros += (numeros.empty() ? "" : ",") + query.FieldByName("NUMERO_DOCUMENTO")->AsString();
    }
    // Puts the cursor back on the first row, since the walk ended at Eof and a caller reading the
    // current row would find none.
    query.First();
    return numeros;
}

// Shows the reason and then raises the silent abort, so control does not come back to the check
// that called it. The handlers for rtl::EAbort pass it on without logging, which keeps the user
// from seeing the same refusal twice.
[[noreturn]] void RecusaCTe(const std::string& texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    rtl::Abort();
}

} // namespace

// Returns normally when the whole selection may be cancelled; otherwise it leaves through
// RecusaCTe. The wrong situations are named first, then the empty selection, then the form of
// issue, so the user gets one message at a time.
void AbaCTe::verificaSelecaoCancelamentoCTe(db::TDataSet& query) {
    // The server manager's check starts clean of a reprint an earlier note cancellation asked for.
    if (!Nativo)
        respostaCancelamento.reimprime = 0;
    int linhas = 0;
    const std::string numeros = NumerosForaDe(query, {"A"}, linhas);
    int scan = 0;
    // Counts the rows of form of issue 3. A null form reads as 0 and is not counted.
    for (query.First(); !query.Eof(); query.Next())
        scan += query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0) == 3;
    query.First();
    if (!numeros.empty())
        RecusaCTe("Não é permitido o cancelamento da(s) CTe(s) " + numeros + TCC::kSomenteAutorizadas);
    if (linhas == 0)
        RecusaCTe(TCC::kSelecione);
    // Rows of form 3 pass if the manager itself stands in form 3. With form 1 chosen and one row
    // of form 3 among five, `scan` is 1 and the whole selection is refused.
    if (formaEmissaoSelecionada().codigo != 3 && scan > 0)
        RecusaCTe(TCC::kModoSCAN);
}

// Checks the selection, asks for confirmation, shows the dialog and lets gerenciaCancelamentoCTe
// run the batch. Refusals and unavailable functions leave to the caller, while other errors end
// here in the log.
void AbaCTe::cancelarCTeSelecionados() {
    try {
        verificaSelecaoCancelamentoCTe(*selecionarCTe());
        if (MessageDlg(TCC::kConfirma, mtConfirmation, mbYesNo) != mrYes)
            return;
        // Closed before the parameter changes and opened again, so the dialog finds the sales
        // parameters of the active company and not those of an earlier one.
        Q_ParametrosVendas->Close();
        Q_ParametrosVendas->ParamByName("codigo_empresa").SetAsFloat(empresaAtiva());
        Q_ParametrosVendas->Open();
        // The dialog's reception and destination questions are those of notes: none for CT-e.
        Q_NFeSelecionada->Close();
        // The pointer is kept in the member as well because gerenciaCancelamentoCTe reaches the
        // dialog through it. The local copy is what the guard frees.
        TF_eDocCancelamento* dialogo = criarDialogoCancelamento();
        dialogoCancelamento = dialogo;
        // Runs on each way out from here: cancelled, declined or failed. The member is cleared
        // before the dialog is freed, so it does not point at a destroyed form while
        // averbarCTeEnviados runs. On an error this happens before the handlers below, so that
        // call comes ahead of the selection's restoring.
        rtl::ScopeExit libera([this, dialogo] {
            dialogoCancelamento = nullptr;
            dialogo->Free();
            // Runs while an exception may be leaving: nothing of it may escape.
            try {
                averbarCTeEnviados(*selecionarCTe(), !Nativo);
            } catch (...) {
            }
        });
        RichProgresso->Lines->Clear();
        // Wipes the answer of an earlier cancellation. Without this, closing the dialog unanswered
        // could leave `cancelamento_nota` true from the last time and cancel the new selection
        // with the old justification.
        respostaCancelamento.justificativa.clear();
        respostaCancelamento.cancelamento_nota = false;
        habilitaBotoes(false, false);
        gerenciaCancelamentoCTe(*selecionarCTe());
    } catch (const rtl::EAbort&) {
        // The refusal has shown its own message by now, so it goes on unlogged.
        throw;
    } catch (const EFuncaoIndisponivel&) {
        throw;
    } catch (const std::exception& e) {
        // An error thrown while one CT-e is cancelled lands here and ends the batch: the rows
        // after it are not tried. The selection is restored here because the restoring at the end
        // of gerenciaCancelamentoCTe was skipped.
        restaurarSelecaoCTe(*selecionarCTe());
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
    }
}

// Needs `dialogoCancelamento` set and the answer reset, both done by cancelarCTeSelecionados just
// before.
void AbaCTe::gerenciaCancelamentoCTe(db::TDataSet& query) {
    dialogoCancelamento->MemoJustificativaCancelamento->Lines->Clear();
    dialogoCancelamento->ShowModal();
    // The decision is read from the shared answer and not from the result of ShowModal, so a
    // dialog closed without confirming cancels nothing.
    if (!respostaCancelamento.cancelamento_nota)
        return;
    // A CT-e refused by its own checks or rejected by the tax authority returns normally and the
    // loop goes on; an exception leaves the loop.
    for (query.First(); !query.Eof(); query.Next())
        cancelarCTe(query.FieldByName("ID_CTE")->AsFloat());
    restaurarSelecaoCTe(query);
}

// The CT-e of a cancellation once it may go: authorised, no title of it received, the user's answer yes;
// marked in processing and its justification defaulted. Null when it stops here.
std::unique_ptr<db::TQuery> AbaCTe::abrirCancelamentoCTe(double id_cte) {
    // Reads the CT-e again by its id, so the checks rest on the database as it is now and not on
    // the selection, which may be older. The open query goes back to the caller, who takes the
    // key, protocol and dates from it.
    auto cte = NewQuery({CTeSQL::Q_cancelamentoCTe});
    cte->ParamByName("id_cte").SetAsFloat(id_cte);
    cte->Open();
    // A CT-e that is no longer found is refused like one in another situation. The message is
    // shown and null returned instead of an abort, so the rest of the batch goes on.
    if (cte->IsEmpty() || cte->FieldByName("SITUACAO")->AsString() != "A") {
        MessageDlg(TCC::kSituacaoAutorizada, mtWarning, {mbOK});
        return nullptr;
    }
    if (recusaPorMDFeAtivo(id_cte, 0, TCC::kMDFeAtivo))
        return nullptr;
    if (possuiTituloRecebidoCTe(id_cte)) {
        MessageDlg(TCC::kTituloRecebido, mtWarning, {mbOK});
        return nullptr;
    }
    // Comes after the refusals above, so a refused CT-e keeps the situation it had.
    setarSituacaoCTeProcessamento(id_cte);
    if (!respostaCancelamento.cancelamento_nota)
        return nullptr;
    exibirLog("Configurando Cancelamento...", clBlack);
    // A justification of blanks counts as none. It is written into the shared answer because
    // cancelarCTe sends it from there. With "   " typed and a null column, the fixed text is used;
    // with a filled column, the stored one.
    if (rtl::Trim(respostaCancelamento.justificativa).empty())
        respostaCancelamento.justificativa = cte->FieldByName("JUSTIFICATIVA_CANCELAMENTO")->IsNull()
                                                 ? "Erro na Digitação da Nota Fiscal"
                                                 : cte->FieldByName("JUSTIFICATIVA_CANCELAMENTO")->AsString();
    return cte;
}

// Cancels in the database first, then sends the event, and commits when the answer is a success. A
// failure before or during the event therefore undoes the database part.
void AbaCTeNativo::cancelarCTe(double id_cte) {
    auto cte = abrirCancelamentoCTe(id_cte);
    if (!cte)
        return;
    // Joins a transaction that is open already. In that case neither the commits nor the rollback
    // here act, and the outcome is left to whoever opened it.
    db::TDatabase& banco = *cte->Database();
    const bool abriu = !banco.InTransaction();
    if (abriu)
        banco.StartTransaction();
    // Asks for InTransaction again because an error may come after the commit, for example while
    // the cancelled situation is recorded. Then there is nothing left to roll back.
    auto desfaz = [&] {
        if (abriu && banco.InTransaction())
            banco.Rollback();
    };
    // Declared outside the try so that the handler can still show the authority's description when
    // a later step throws.
    TRetornoManager evento;
    try {
        // Goes before the event: if the database refuses the cancellation, nothing has been sent
        // yet. The id has to fit in 32 bits.
        cancelarCTeBanco(static_cast<int32_t>(id_cte), cte->FieldByName("DATA_CANCELAMENTO_CTE")->AsString());
        if (documentoEmitidoForaSistema(id_cte) != 0) {
            // Nothing goes to the tax authority: the database cancellation is the whole of it.
            if (abriu)
                banco.Commit();
            return;
        }
        exibirLog("Carregando dados Cancelamento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        // The moment of the event comes from the server's clock, not the workstation's, and is
        // written with the CT-e's own time zone field.
        const std::string dataHora = dataHoraXml(cte->FieldByName("FUSO")->AsString(), DataHoraServidor());
        // The answer is parsed into `evento` at once; the tests below read its codes and not the
        // raw text.
        evento = lerRetornoEventoCancelamento(spdCTe->CancelarCTEvento(
            cte->FieldByName("CHAVE_ACESSO")->AsString(), cte->FieldByName("PROTOCOLO")->AsString(),
            respostaCancelamento.justificativa, dataHora, 1));
        // An answer whose root holds the event itself carries its status as the situation: the success test
        // reads the same code.
        if (evento.codigoRetorno.empty()) {
            // With an empty return code and a situation of "135", the code becomes "135" and the
            // success test below passes.
            evento.codigoRetorno = evento.situacao;
            evento.descricaoRetorno = evento.descricaoSituacao;
        }
        // Situation "219" skips the validation of the return, and the log further down then shows
        // the situation's description in place of the return's.
        if (evento.situacao != "219")
            validaRetornoCancelamentoCTe(evento.protocoloCancelamento, evento.codigoRetorno,
                                         evento.dataCancelamento, id_cte, respostaCancelamento.justificativa,
                                         evento.descricaoRetorno);
        // Codes "101" and "135" are the two successes. With another code the database cancellation
        // is rolled back, if the transaction is ours, and the method returns normally, so the
        // batch goes on with the next CT-e.
        if (evento.codigoRetorno != "101" && evento.codigoRetorno != "135") {
            desfaz();
            exibirLog("", clRed);
            exibirLog(evento.situacao != "219" ? evento.descricaoRetorno : evento.descricaoSituacao, clRed);
            return;
        }
        // Committed before the situation is recorded: the authority has accepted the event by now,
        // so an error in the next step must not take back the database cancellation. `evento`
        // still owns the XML, whose plain pointer is handed over.
        if (abriu)
            banco.Commit();
        setarSituacaoCTeCancelado(evento.chaveAcesso, "N", evento.dataCancelamento, evento.XML.get(), id_cte);
        exibirLog("", clGreen);
        exibirLog(evento.descricaoRetorno, clGreen);
    } catch (const rtl::EAbort&) {
        // A silent abort undoes the database part too, but shows and logs nothing of its own.
        desfaz();
        throw;
    } catch (const std::exception& e) {
        MessageDlg(TCC::kErro, mtError, {mbOK});
        desfaz();
        // The authority's description is preferred when an answer had been read before the error,
        // since it tells more than the exception's text.
        exibirLog(evento.descricaoRetorno.empty() ? std::string(e.what()) : evento.descricaoRetorno, clRed);
        // Thrown on with the same text so that cancelarCTeSelecionados stops the batch and
        // restores the selection.
        throw rtl::Exception(e.what());
    }
}

// Cancelled CT-e may be exported as well as authorised ones. A selection of "A", "C" and "D" is
// refused naming the third alone.
void AbaCTe::verificaSelecaoExportaXMLCTe(db::TDataSet& query) {
    int linhas = 0;
    const std::string numeros = NumerosForaDe(query, {"A", "C"}, linhas);
    if (!numeros.empty())
        RecusaCTe("A(s) CTe(s) " + numeros + TCC::kExportar);
    if (linhas == 0)
        RecusaCTe(TCC::kSelecione);
}

void AbaCTe::exportarXmlCTeSelecionados() {
    // The common export takes its three steps from here: where the rows come from, the check that
    // may abort, and the writing into the chosen folder.
    exportarXmlSelecao(
        [this] { return selecionarCTe(); },
        [this](db::TDataSet& query) { verificaSelecaoExportaXMLCTe(query); },
        [this](db::TDataSet& query, const std::string& pasta) { gerenciaExportacao(query, pasta); });
}

// Writes one CT-e as its key plus ".xml" in the folder. A failure is shown, the buttons come back,
// and the same text is thrown on to the caller.
void AbaCTeNativo::exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string& xml) {
    exibirLog("Recuperando XML", clBlack);
    try {
        abrirParametros();
        // The key names the file: nothing else may reach the path.
        if (!ChaveAcessoValida(nome))
            throw rtl::Exception("Chave de acesso inválida: " + nome);
        // The text goes through validaException before the file is written, so a text that it
        // rejects by throwing leaves no file in the folder.
        rtl::TStringList lista;
        lista.SetText(xml);
        ManagerAPI->validaException(lista.Text());
        lista.SaveToFile((std::filesystem::path(pasta) / (nome + ".xml")).string());
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what(), mtError, {mbOK});
        // The exception leaves the method right after this, so the buttons are given back first.
        habilitaBotoes(true, false);
        throw rtl::Exception(std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what());
    }
}

// After an authorisation nothing is refused here: gerenciaReenvioEmailsCte passes over the rows
// that are not "A" by itself, and an abort would stop the mails of the good ones.
void AbaCTe::verificaSelecaoReenviarEmailCTe(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    if (pEnviandoAposAutorizacao)
        return;
    int linhas = 0;
    const std::string numeros = NumerosForaDe(query, {"A", "C"}, linhas);
    if (!numeros.empty())
        RecusaCTe("Para a(s) cte(s) " + numeros + TCC::kEmail);
    if (linhas == 0)
        RecusaCTe(TCC::kSelecione);
}

void AbaCTe::reenviarEmailCTeSelecionados() {
    // Checked before the question, so the user is not asked to confirm a selection that would be
    // refused.
    verificaSelecaoReenviarEmailCTe(*selecionarCTe(), false);
    if (MessageDlg(TCC::kReenviar, mtConfirmation, mbYesNo) != mrYes)
        return;
    RichProgresso->Lines->Clear();
    habilitaBotoes(false, false);
    RichProgresso->Lines->Clear();
    gerenciaReenvioEmailsCte(*selecionarCTe(), false);
}

void AbaCTe::gerenciaReenvioEmailsCte(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    // The position is the value of TOMADOR_PAPEL, and the word is the prefix of the columns read
    // below. Role 3 gives DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL. A new role needs
    // its word in the right place and a higher limit in the test.
    static const char* const kPapeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    for (query.First(); !query.Eof(); query.Next()) {
        // Applies to the sending that follows an authorisation. A resend the user asked for also
        // covers the cancelled CT-e that its check let through.
        if (pEnviandoAposAutorizacao && query.FieldByName("SITUACAO")->AsString() != "A")
            continue;
        // The party that takes the service; any other role reaches no one (entity 0).
        const int64_t papel = query.FieldByName("TOMADOR_PAPEL")->Value().AsInteger(-1);
        double entidade = 0;
        std::string nome;
        if (papel >= 0 && papel <= 4) {
            const std::string prefixo = kPapeis[papel];
            entidade = query.FieldByName(prefixo + "_ID_ENTIDADE")->AsFloat();
            nome = query.FieldByName(prefixo + "_RAZAO_SOCIAL")->AsString();
        }
        // Sending after an authorisation runs quietly, so `reportar` is the opposite of that flag.
        // A row without a valid role is handed on too, with entity 0 and an empty name.
        enviarEmailCTeDaLinha(query, nome, entidade, !pEnviandoAposAutorizacao);
    }
}

void AbaCTeNativo::enviarEmailCTeDaLinha(db::TDataSet& cte, const std::string& nome_dest,
                                         double id_entidade_dest, bool reportar) {
    // This manager takes the XML from the row itself, so the selection has to carry ARQUIVO_CTE.
    rtl::TStringList xml;
    xml.SetText(cte.FieldByName("ARQUIVO_CTE")->AsString());
    enviarEmailCTe(cte.FieldByName("CHAVE_ACESSO")->AsString(), reportar, xml,
                   cte.FieldByName("CODIGO_EMPRESA")->AsFloat(), nome_dest,
                   cte.FieldByName("NUMERO_DOCUMENTO")->AsString(), id_entidade_dest);
}

void AbaCTeNativo::enviarEmailCTe(const std::string& chave, bool reportar, const rtl::TStrings& xml,
                                  double codigo_empresa, const std::string& nome_dest,
                                  const std::string& numero, double id_entidade_dest) {
    // Errors stop here and are not thrown on, so one CT-e that fails does not keep the following
    // ones from being sent.
    try {
        // The key names the files: nothing else may reach the paths.
        if (!ChaveAcessoValida(chave))
            throw rtl::Exception("Chave de acesso inválida: " + chave);
        const std::string pastaTemp = diretorioTemporario();
        // The names are joined without a separator, so the temporary folder has to end in one.
        const std::string arquivoXml = pastaTemp + chave + ".xml";
        const std::string arquivoPdf = pastaTemp + chave + ".pdf";
        // Both files are made once, before the addresses are read, and serve each message of the
        // loop.
        xml.SaveToFile(arquivoXml);
        spdCTe->ExportarDACTEParaPDF(xml.Text(), "", arquivoPdf, true);
        if (reportar) {
            exibirLog("Configurando envio de email...", clBlack);
            exibirLog("Carregando parâmetros...", clBlack);
        }
        auto q = NewQuery({CTeSQL::Email});
        q->ParamByName("id_entidade").SetAsFloat(id_entidade_dest);
        q->ParamByName("codigo_empresa").SetAsFloat(codigo_empresa);
        q->Open();
        // Having no address is not an error: the loop below has nothing to do, and the log tells
        // the user when reporting is on.
        if (q->IsEmpty() && reportar)
            exibirLog("Não existe email cadastrado para destinatário: " + nome_dest + ", cte :" + numero,
                      clRed);
        // One message per row of the query, each with the mail server and account that its row
        // brings.
        for (; !q->Eof(); q->Next()) {
            if (reportar)
                exibirLog("Enviando email...", clBlack);
            // A reference to the component's own settings, not a copy: what is set here stays for
            // the next message. That is why the copy lists are emptied on each turn.
            fiscal::TEmailSettings& e = spdCTe->EmailSettings;
            e.ServidorSmtp = q->FieldByName("SERVIDOR_SMTP")->AsString();
            // A null port falls back to 587.
            e.Porta = static_cast<int>(q->FieldByName("PORTA_SMTP")->Value().AsInteger(587));
            e.EmailRemetente = q->FieldByName("EMAIL_REMETENTE")->AsString();
            e.Usuario = q->FieldByName("USUARIO_AUT_SMTP")->AsString();
            e.Senha = q->FieldByName("SENHA_EMAIL")->AsString();
            e.EmailDestinatario = q->FieldByName("EMAIL")->AsString();
            e.CC.clear();
            e.CCo.clear();
            e.Assunto = TCC::kAssunto + numero;
            e.Mensagem = TCC::kCorpo;
            spdCTe->EnviarConhecimentoTomadorAnexos(arquivoXml, arquivoPdf, "");
            if (reportar) {
                exibirLog("Recuperando retorno...", clBlack);
                exibirLog("! CTe: " + numero + " ! Destinatário :" + nome_dest, clGreen);
            } else {
                exibirLog("", clBlack);
            }
        }
    } catch (const std::exception& e) {
        // The buttons come back in the quiet case too, although the reason is then not logged.
        // Addresses of this CT-e after the failed one are not tried.
        habilitaBotoes(true, false);
        if (reportar)
            exibirLog(e.what(), clRed);
    }
}
