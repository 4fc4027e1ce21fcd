// The NF-e tab operations of both managers: the selection checks, the XML export and e-mail loops with each
// manager's writer and sender, the certificates per note and the undoing of a load list's invoicing.
#include <memory>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/nfe/AbaNFeServidor.h"
#include "edoc/nfe/U_ArquivosExportacao.h"
#include "edoc/nfe/U_ControleIcmsSt.h"
#include "edoc/nfe/U_ExportacaoNFSe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/db/DBTables.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The document numbers of the rows from the current one to the last that `fora` refuses, joined by ",";
// `linhas` counts the rows walked.
template <class F> std::string NumerosRecusados(db::TDataSet& query, int& linhas, F&& fora) {
    // With rows 10, 11 and 12 of which 10 and 12 are refused, the result is "10,12" and linhas is
    // 3. The count lets callers tell an empty selection from one where nothing was refused, as
    // both give an empty list.
    std::string lista;
    linhas = 0;
    for (; !query.Eof(); query.Next()) {
        ++linhas;
        if (fora(query))
            lista += (lista.empty() ? "" : ",") + query.FieldByName("NUMERO_DOCUMENTO")->AsString();
    }
    // Rewinds, so that the loops that follow a check find the selection at its first row.
    query.First();
    return lista;
}

// Only the first letter counts, so a longer status that begins with A or C passes as well. An
// empty status is refused.
bool AutorizadaOuCancelada(db::TDataSet& q) {
    const std::string inicial = rtl::Copy(q.FieldByName("SITUACAO")->AsString(), 1, 1);
    return inicial == "A" || inicial == "C";
}

// Refuses a selection with a note neither authorised nor cancelled (listed by number) or with no note.
void SomenteAutorizadasOuCanceladas(db::TDataSet& query, const std::string& antes,
                                    const std::string& depois) {
    // A non-empty list implies at least one row, so the two refusals below exclude each other.
    int linhas = 0;
    const std::string lista =
        NumerosRecusados(query, linhas, [](db::TDataSet& q) { return !AutorizadaOuCancelada(q); });
    if (!lista.empty())
        Refuse(antes + lista + depois, mtWarning);
    if (linhas == 0)
        Refuse(TextosEdocJanela::kSelecioneNota, mtWarning);
}

// The "FA" addresses of a recipient entity; the in-process window's copy adds the company's sending account.
std::unique_ptr<db::TQuery> AbreEmails(double id_entidade, const double* codigo_empresa) {
    std::string sql = "/*PRG# 6773*/ SELECT E.ID_ENTIDADE, E.EMAIL, E.TIPO";
    // The company columns appear here and again in the GROUP BY, and the two lists must stay
    // equal: the database rejects a selected column that is not grouped. The grouping also folds
    // repeated addresses into one row, so that an address is not mailed twice.
    if (codigo_empresa)
        sql += ", P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP, P.SENHA_EMAIL";
    sql += " FROM DURNA_VEN.ENTIDADE_EMAIL E";
    // A left join, so the addresses still come back when the company has no PARAMETROS row; its
    // mail columns are then null.
    if (codigo_empresa)
        sql += " LEFT JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = :codigo_empresa";
    sql += " WHERE E.TIPO = 'FA' AND E.ID_ENTIDADE = :id_entidade GROUP BY E.ID_ENTIDADE, E.EMAIL, E.TIPO";
    if (codigo_empresa)
        sql += ", P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP, P.SENHA_EMAIL";
    auto q = NewQuery({sql});
    q->ParamByName("id_entidade").SetAsFloat(id_entidade);
    // The parameter exists just when the join was added above, so it is bound under the same
    // condition.
    if (codigo_empresa)
        q->ParamByName("codigo_empresa").SetAsFloat(*codigo_empresa);
    q->Open();
    return q;
}

constexpr const char* kTextoEmail = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";

} // namespace

void AbaNFe::verificaSelecaoExportaXml(db::TDataSet& query) {
    SomenteAutorizadasOuCanceladas(query, "A(s) nota(s) ", TextosEdocJanela::kExportarSituacao);
}

// The in-process manager skips this check after an authorisation because its enviarEmailLinha
// passes over the notes that are not authorised. A refusal here would stop the whole selection for
// one of them.
void AbaNFe::verificaSelecaoReenviarEmail(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    if (Nativo && pEnviandoAposAutorizacao)
        return;
    SomenteAutorizadasOuCanceladas(query, "Para a(s) nota(s) ", TextosEdocJanela::kEmailSituacao);
}

// Accepts "A", and also "D" or "P" when the emission form is other than 1. A "P" note with form 3
// passes; with form 1, or with no form stored, it is listed as refused. The whole status is
// compared here, not just its first letter.
void AbaNFe::verificaSelecaoAutorizada(db::TDataSet& query) {
    int linhas = 0;
    const std::string lista = NumerosRecusados(query, linhas, [](db::TDataSet& q) {
        const std::string s = q.FieldByName("SITUACAO")->AsString();
        return s != "A" &&
               ((s != "D" && s != "P") || q.FieldByName("FORMA_EMISSAO")->Value().AsInteger(1) == 1);
    });
    if (!lista.empty())
        Refuse("Não é permitido a impressão dos Documentos da(s) nota(s) " + lista +
                   TextosEdocJanela::kImpressaoSituacao,
               mtWarning);
    if (linhas == 0)
        Refuse(TextosEdocJanela::kSelecioneNota, mtWarning);
}

// Hands over the selection, the check and the writing loop as callables, so that
// exportarXmlSelecao can run them around the choice of the folder.
void AbaNFe::exportarXmlNFeSelecionadas() {
    exportarXmlSelecao(
        [this] { return selecionarNFe(); }, [this](db::TDataSet& query) { verificaSelecaoExportaXml(query); },
        [this](db::TDataSet& query, const std::string& pasta) { gerenciaExportacao(query, pasta); });
}

// Writes one file per row into caminho. A CT-e row carries its XML in the query itself, while for
// the others the manager's own exportarXmlNFe fetches it. An exception from a row ends the loop,
// and the files already written stay.
void AbaNFe::gerenciaExportacao(db::TDataSet& query, const std::string& caminho) {
    for (query.First(); !query.Eof(); query.Next()) {
        if (abaCTeAtiva()) {
            exportarXmlCTe(query.FieldByName("CHAVE_ACESSO")->AsString(), caminho,
                           query.FieldByName("ARQUIVO_CTE")->AsString());
            continue;
        }
        exportarXmlNFe(query.FieldByName("CHAVE_ACESSO")->AsString(), caminho,
                       query.FieldByName("ID_NOTA_FISCAL")->AsFloat());
    }
}

// The row sender of the manager in use does the work. Both log an ordinary sending error instead
// of throwing it on, so the next row still gets its turn.
void AbaNFe::gerenciaReenvioemails(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    for (query.First(); !query.Eof(); query.Next())
        enviarEmailLinha(query, pEnviandoAposAutorizacao);
}

// Opens the registered certificate window once per selected note. The check comes first and leaves
// the query at its first row.
void AbaNFe::BtnCertificadosClick(rtl::TObject*) {
    db::TDataSet& query = *selecionarNFe();
    verificaSelecaoAutorizada(query);
    const auto& abre = registrada(JanelasAuxiliaresEdoc().Certificado);
    for (query.First(); !query.Eof(); query.Next())
        abre(contexto_.Janela(),
             {query.FieldByName("ID_NOTA_FISCAL")->AsFloat(), query.FieldByName("CODIGO_EMPRESA")->AsFloat(),
              query.FieldByName("CIDADE_EMPRESA")->AsString(),
              query.FieldByName("NOME_EMPRESA")->AsString()});
}

// Decides whether the invoicing of the selected rows may be undone. situacao starts as "D" and
// changes when a row blocks; if several do, the last one's status remains, which is enough because
// the test at the end asks only whether it is still "D".
void AbaNFe::verificaSelecaoFaturamento(db::TDataSet& query) {
    std::string situacao = "D";
    int linhas = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        bool faturado = false;
        // A CT-e row carries no outgoing note of its own.
        if (query.FindField("ID_NOTA_FISCAL")) {
            try {
                db::TQuery q(nullptr);
                q.SetDatabaseName("Data_Base");
                q.SQL().SetText("/*PRG# 6773*/ SELECT SEQUENCIAL_PEDIDO_FATURADO FROM DURNA_MAT.NOTA_SAIDA"
                                " WHERE ID_NOTA_FISCAL = :id_nota_fiscal");
                q.ParamByName("id_nota_fiscal").SetValue(query.FieldByName("ID_NOTA_FISCAL")->Value());
                q.Open();
                // A null order number reads as 0 and counts as not invoiced.
                faturado = !q.IsEmpty() && q.Fields()[0]->Value().AsInteger(0) > 0;
            } catch (const db::EDatabaseError&) {
                // If the lookup fails, the row gets no exemption from it and its status decides,
                // which is the stricter outcome.
                faturado = false;
            }
        }
        // FindField gives null for a column the query lacks, where FieldByName would raise. That
        // lets the same loop walk lists with different columns; each pointer is tested before use.
        db::TField* importado = query.FindField("CTE_IMPORTADO_TERCEIRO");
        db::TField* reentrega = query.FindField("REENTREGA");
        const bool terceiro = importado && importado->Value().AsInteger(0) == 1;
        const bool reentregue = reentrega && reentrega->AsString() == "Sim";
        // A row blocks when its status is not "D" and none of the three exemptions holds. Status
        // "A" with invoiced order 120 passes; status "A" with order 0 and neither flag sets
        // situacao to "A", and the undo is refused.
        if (query.FieldByName("SITUACAO")->AsString() != "D" && !faturado && !terceiro && !reentregue)
            situacao = query.FieldByName("SITUACAO")->AsString();
    }
    query.First();
    // Tested first because an empty selection leaves situacao at "D" and would pass the next test.
    if (linhas == 0)
        Refuse(abaMDFeAtiva()  ? TextosEdocJanela::kSelecioneMDFe
               : abaCTeAtiva() ? TextosEdocJanela::kSelecioneCTe
                               : TextosEdocJanela::kObservacaoSemNota,
               mtWarning);
    if (situacao != "D")
        Refuse(abaMDFeAtiva()  ? TextosEdocJanela::kDesfazerMDFe
               : abaCTeAtiva() ? TextosEdocJanela::kDesfazerCTe
                               : TextosEdocJanela::kDesfazerNFe,
               mtWarning);
}

// Runs on each opening of the control query and binds the outgoing note of the current load-list
// row. Active is tested before IsEmpty, and a closed or empty list binds null.
void AbaNFe::Q_VerificaControleBeforeOpen(db::TDataSet*) {
    Q_VerificaControle->ParamByName("P_NOTA_SAIDA")
        .SetValue(Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                      ? Q_Romaneio->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()
                      : rtl::Variant());
}

// Undoes the invoicing of the ticked rows after the check and the confirmations. Each row gets a
// transaction of its own unless one is already open, so when a row fails, the rows committed
// before it stay undone.
void AbaNFe::btnDesfazerClick(rtl::TObject*) {
    verificaSelecaoFaturamento(*selecionarNFe());
    if (MessageDlg(TextosEdocJanela::kDesfazerPergunta, mtConfirmation, mbYesNo) != mrYes)
        rtl::Abort();
    const int64_t reentregas =
        Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName("QTDE_REENTREGA")->Value().AsInteger(0);
    // The second question appears when there are redeliveries and their number differs from
    // vQuantidadeReentrega: 3 against 3 asks nothing, 3 against 1 asks.
    if (reentregas > 0 && reentregas != vQuantidadeReentrega &&
        MessageDlg(TextosEdocJanela::kDesfazerReentrega, mtConfirmation, mbYesNo) != mrYes)
        rtl::Abort();
    // Has to come before the buttons are switched off, since this return does not switch them on
    // again.
    db::TQuery* lista = queryAtiva();
    if (!lista)
        return;
    habilitaBotoes(false, false);
    // The control rows are those of each ticked row's own outgoing note (the query follows the current row).
    for (lista->First(); !lista->Eof(); lista->Next()) {
        if (lista->FieldByName("SEL")->Value().AsInteger(0) != 1)
            continue;
        db::TDatabase& banco = *lista->Database();
        // Remembers who opened the transaction. If the caller did, its commit or rollback is left
        // to the caller.
        const bool abriu = !banco.InTransaction();
        if (abriu)
            banco.StartTransaction();
        try {
            // Nativo stands first so that the other manager's query is not asked for these
            // columns. The row is refused when the buyer's key is required, the shipment has a
            // closing date and a referenced shipment note exists. The Abort goes through the
            // handler below, which rolls back and ends the loop.
            if (Nativo && lista->FieldByName("EXIGIR_CHAVE_ADIQUIRENTE_ROMAN")->Value().AsInteger(0) == 1 &&
                !lista->FieldByName("DATA_FECHAMENTO_REMESSA")->IsNull() &&
                lista->FieldByName("NOTA_REMESSA_REFERENCIADA")->Value().AsInteger(0) > 0) {
                MessageDlg(TextosEdocJanela::kDesfazerRemessa, mtWarning, {mbOK});
                rtl::Abort();
            }
            enviarReclassificacaoWebhook(lista->FieldByName("SEQUENCIAL_ROMANEIO")->AsString(), "D");
            db::TQuery q(nullptr);
            q.SetDatabaseName("Data_Base");
            q.SQL().SetText(
                "BEGIN DURNA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio => :seq_romaneio,"
                " sequencial_pedido => :sequencial_pedido); END;");
            q.ParamByName("seq_romaneio").SetValue(lista->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
            q.ParamByName("sequencial_pedido").SetValue(lista->FieldByName("SEQUENCIAL_PEDIDO")->Value());
            q.ExecSQL();
            // Redelivered rows leave the tax control alone. The Close matters: Open on a query
            // that is already open does nothing, so BeforeOpen would not bind the current note.
            if (lista->FieldByName("REENTREGA")->AsString() == "Não") {
                Q_VerificaControle->Close();
                Q_VerificaControle->Open();
                // The give-back recomputes every control row of the note each time, so once is enough.
                if (!Q_VerificaControle->IsEmpty()) {
                    // The order is fixed: the give-back works from the note's control rows, which
                    // the next call deletes.
                    estornarControleIcmsStRetido(lista->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString());
                    excluirControleIcmsStRetido(lista->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
                }
            }
            if (abriu)
                banco.Commit();
        } catch (...) {
            // Rolls back only a transaction opened here, and only while it is still active, since
            // a failed commit may already have ended it.
            if (abriu && banco.InTransaction())
                banco.Rollback();
            habilitaBotoes(true, true);
            restaurarSelecao(*selecionarNFe());
            // A bare throw keeps the original exception type, so an Abort stays silent for whoever
            // handles it above.
            throw;
        }
    }
    MessageDlg(TextosEdocJanela::kProcessamentoConcluido, mtInformation, {mbOK});
    restaurarSelecao(*selecionarNFe());
    habilitaBotoes(true, false);
}

// On the NFS-e tab the note is found by id_nota; otherwise the access key is used for both the
// request and the file name.
void AbaNFeServidor::exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) {
    try {
        exibirLog("Recuperando XML", clBlack);
        if (abaNFSeAtiva()) {
            exportarXmlNFSe(*ManagerAPI, id_nota, caminho);
            return;
        }
        const std::string xml =
            ManagerAPI->Get("/ManagerAPIWeb/nfe/xml", "?ChaveNota=" + chaveParaURL(chave));
        // Checked before the file is written, so that an error report is not saved as if it were
        // the note.
        ManagerAPI->validaException(xml);
        GravaArquivo(ArquivoNaPasta(caminho, chave + ".xml"), xml);
    } catch (const EFuncaoIndisponivel&) {
        // Passed on as it is: the handler below would show a message box and replace its type.
        throw;
    } catch (const std::exception& e) {
        const std::string texto = std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what();
        MessageDlg(texto, mtError, {mbOK});
        habilitaBotoes(true, true);
        // Shown first and then thrown with the same text, which also stops gerenciaExportacao from
        // going on to the remaining rows.
        throw rtl::Exception(texto);
    }
}

// Reads the stored XML from the database and not from the server. The key parameter is unnamed
// because the key comes from the same row as the XML, found by id_nota.
void AbaNFeNativo::exportarXmlNFe(const std::string&, const std::string& caminho, double id_nota) {
    try {
        exibirLog("Recuperando XML", clBlack);
        // The NFS-e of both managers go through the document-manager server.
        if (abaNFSeAtiva()) {
            exportarXmlNFSe(*ManagerAPI, id_nota, caminho);
            return;
        }
        // Only the note asked for: the loop over the selection calls once per note.
        auto q = NewQuery({"/*PRG# 6773*/ SELECT CHAVE_ACESSO, ARQUIVO_NFE FROM DURNA_NFE.NOTA_FISCAL"
                           " WHERE ID_NOTA_FISCAL = :id_nota_fiscal"});
        q->ParamByName("id_nota_fiscal").SetAsFloat(id_nota);
        q->Open();
        // No such note means no file and no message; the export goes on with the next row.
        if (q->IsEmpty())
            return;
        const std::string xml = q->FieldByName("ARQUIVO_NFE")->AsString();
        ManagerAPI->validaException(xml);
        GravaArquivo(
            ArquivoNaPasta(caminho, chaveParaURL(q->FieldByName("CHAVE_ACESSO")->AsString()) + ".xml"), xml);
    } catch (const EFuncaoIndisponivel&) {
        throw;
    } catch (const std::exception& e) {
        const std::string texto = std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + e.what();
        MessageDlg(texto, mtError, {mbOK});
        habilitaBotoes(true, true);
        throw rtl::Exception(texto);
    }
}

// The flag is unnamed because this manager treats both cases alike; verificaSelecaoReenviarEmail
// is what checks the status of the selection here.
void AbaNFeServidor::enviarEmailLinha(db::TDataSet& query, bool) {
    enviarEmailNFe(query.FieldByName("CHAVE_ACESSO")->AsString(), query.FieldByName("NOME_DEST")->AsString(),
                   query.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                   query.FieldByName("ID_ENTIDADE_DEST")->AsFloat());
}

// Posts one request per address and lets the server attach the documents, found by the note's key.
// An error is logged and ends this note's remaining addresses, but it does not reach the caller's
// loop.
void AbaNFeServidor::enviarEmailNFe(const std::string& chave, const std::string& nome_dest,
                                    const std::string& numero, double id_entidade_dest) {
    try {
        const std::string assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
        exibirLog("Configurando envio de email...", clBlack);
        exibirLog("Carregando parâmetros...", clBlack);
        auto emails = AbreEmails(id_entidade_dest, nullptr);
        // Just a log line: with no rows the loop below does not run.
        if (emails->IsEmpty())
            exibirLog("Não  existe email cadastrado para destinatário: " + nome_dest + ", nota :" + numero,
                      clRed);
        for (; !emails->Eof(); emails->Next()) {
            rtl::TStringList campos;
            campos.Add("EmailDestinatario=" + emails->FieldByName("EMAIL")->AsString());
            campos.Add("ChaveNota=" + chave);
            campos.Add("EmailCCo=");
            campos.Add("EmailCC=");
            campos.Add("Assunto=" + assunto);
            campos.Add(std::string("Texto=") + kTextoEmail);
            campos.Add("AnexaPDF=1");
            exibirLog("Enviando email...", clBlack);
            // Encodes the finished form in one go, which is why the fields above are added raw. A
            // field added after this call would be sent unencoded.
            codificarFormularioInteiro(campos);
            const std::string retorno = ManagerAPI->Post("/ManagerAPIWeb/nfe/email", campos);
            exibirLog("Recuperando retorno...", clBlack);
            ManagerAPI->validaException(retorno);
            // Takes the "OK," marker out of the answer: "OK,abc" for note 15 is logged as "abc!
            // Nota: 15", followed by the recipient.
            exibirLog(rtl::StringReplace(retorno, "OK,", "", {rtl::rfReplaceAll}) + "! Nota: " + numero +
                          " ! Destinatário :" + nome_dest,
                      clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, true);
        exibirLog(e.what(), clRed);
    }
}

// After an authorisation, rows whose status is not "A" are passed over. The flag is handed on
// inverted as mostrarProgresso, so those mails go out without progress lines, while a resend asked
// for by the user shows them.
void AbaNFeNativo::enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    if (pEnviandoAposAutorizacao && query.FieldByName("SITUACAO")->AsString() != "A")
        return;
    rtl::TStringList xml;
    xml.SetText(query.FieldByName("ARQUIVO_NFE")->AsString());
    enviarEmailNFe(query.FieldByName("CHAVE_ACESSO")->AsString(), !pEnviandoAposAutorizacao, xml,
                   query.FieldByName("CODIGO_EMPRESA")->AsFloat(), query.FieldByName("NOME_DEST")->AsString(),
                   query.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                   query.FieldByName("ID_ENTIDADE_DEST")->AsFloat());
}

// Writes the XML and the PDF once, before the addresses are read, and attaches the same two files
// to each mail. A note without addresses therefore still leaves both files in the private folder.
void AbaNFeNativo::enviarEmailNFe(const std::string& chave, bool mostrarProgresso, const rtl::TStrings& xml,
                                  double codigo_empresa, const std::string& nome_dest,
                                  const std::string& numero, double id_entidade_dest) {
    try {
        // The attachments go to the module's private folder, named by the note's key.
        const std::string nomeBase = chaveParaURL(chave);
        const std::string arquivoXml = GravaNaPastaPrivada(nomeBase + ".xml", xml.Text());
        const std::string arquivoPdf = PastaPrivadaTemporaria() + nomeBase + ".pdf";
        // The default is stored in the member, so later notes reuse it, and a template chosen
        // earlier is kept. The folder is joined without a separator, so DiretorioTemplates has to
        // end with one.
        if (vArquivoRTM.empty())
            vArquivoRTM = spdNFe->DiretorioTemplates + "Danfe/retrato.rtm";
        spdNFe->ExportarDanfe("1", xml.Text(), vArquivoRTM, "PDF", arquivoPdf, "");
        const std::string assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
        if (mostrarProgresso) {
            exibirLog("Configurando envio de email...", clBlack);
            exibirLog("Carregando parâmetros...", clBlack);
        }
        auto emails = AbreEmails(id_entidade_dest, &codigo_empresa);
        if (emails->IsEmpty() && mostrarProgresso)
            exibirLog("Não  existe email cadastrado para destinatário: " + nome_dest + ", nota :" + numero,
                      clRed);
        for (; !emails->Eof(); emails->Next()) {
            if (mostrarProgresso)
                exibirLog("Enviando email...", clBlack);
            // A reference to the component's own settings, which outlive this loop. The copy lists
            // are cleared on each pass so that no recipient of an earlier mail remains.
            fiscal::TEmailSettings& e = spdNFe->EmailSettings;
            e.ServidorSmtp = emails->FieldByName("SERVIDOR_SMTP")->AsString();
            // Port 587 is used when the company has none stored, which includes the case where the
            // left join found no PARAMETROS row.
            e.Porta = static_cast<int>(emails->FieldByName("PORTA_SMTP")->Value().AsInteger(587));
            e.EmailRemetente = emails->FieldByName("EMAIL_REMETENTE")->AsString();
            e.Usuario = emails->FieldByName("USUARIO_AUT_SMTP")->AsString();
            e.Senha = emails->FieldByName("SENHA_EMAIL")->AsString();
            e.EmailDestinatario = emails->FieldByName("EMAIL")->AsString();
            e.CC.clear();
            e.CCo.clear();
            e.Assunto = assunto;
            e.Mensagem = kTextoEmail;
            spdNFe->EnviarNotaDestinatarioAnexos(arquivoPdf, arquivoXml);
            if (mostrarProgresso) {
                exibirLog("Recuperando retorno...", clBlack);
                exibirLog("! Nota: " + numero + " ! Destinatário :" + nome_dest, clGreen);
            }
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, true);
        if (mostrarProgresso)
            exibirLog(e.what(), clRed);
    }
}
