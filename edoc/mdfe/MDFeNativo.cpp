// The MDF-e tab of the in-process manager over the MDF-e component: the list and its selection, the lot
// send (TX2, XML, signature, synchronous send, one manifest at a time), resolve by consult, the service
// status and modes, e-mail, XML export, the DAMDFE print and preview and the coupling to load lists and
// trips.
#include "edoc/mdfe/AbaMDFeNativo.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/mdfe/U_GravacaoMDFe.h"
#include "edoc/mdfe/U_RetornoMDFe.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/tx2/U_TX2MDFe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TM = TextosMDFe;

namespace {

// Carries a manifest from the list to the authority and back through the in-process component.
// Sending turns the selected rows into signed XML one by one, interprets each answer, records the
// situation and then mails those authorised; resolving repeats only the consult and the recording.
// The XML has one source for mail, export, print and preview: the stored text, or else the
// component's file, which is stored when first read. The component is shared with the window, so
// its mode, environment and e-mail settings persist between calls. The tab has to be prepared
// before use, because that loads the company's parameters, the modes and the list.
std::string LeArquivoMDFe(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Overwrites an existing file. The stream is tested once after the write, which also catches a
// file that could not be opened.
void EscreveArquivoMDFe(const std::string& arquivo, const std::string& texto) {
    std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
    out << texto;
    if (!out)
        throw rtl::Exception(TM::kArquivoNaoGravado + arquivo);
}

// The separator goes in only once the result has text, so "15" and "18" with a comma give "15,18"
// and an empty list gives an empty text.
std::string Junta(const std::vector<std::string>& itens, const std::string& separador) {
    std::string r;
    for (const std::string& i : itens)
        r += (r.empty() ? "" : separador) + i;
    return r;
}

} // namespace

// The component and the printer name are held as references into the window's context, so a later
// change there is seen here; the context must outlive the tab.
AbaMDFeNativo::AbaMDFeNativo(IContextoEdoc& contexto, IContextoNativoEdoc& nativo, TTX2MDFe& tx2)
    : AbaMDFe(contexto, tx2), AbaNativoEdoc(nativo), spdMDFe(nativo.ComponenteMDFe()),
      FNomeImpressora(nativo.NomeImpressora()), btnGerarBoleto(nativo.BotaoGerarBoleto()) {}

// Hands this manager's routines to the common tab code. The lambdas capture this, so they may be
// called only while the tab exists. The false flags mark a resend asked for by the user, with its
// checks and progress messages.
void AbaMDFeNativo::registrarRotinasMDFe() {
    RotinasMDFe r;
    r.envia = [this](db::TDataSet& q) { enviarMDFeSelecionados(q); };
    r.resolve = [this](db::TDataSet& q) { resolverMDFeSelecionados(q); };
    r.status = [this] { consultarStatusServicoMDFe(); };
    r.alteraModo = [this](const std::string& descricao) { alterarModoEmissaoMDFe(descricao); };
    r.verificaReenvioEmail = [this](db::TDataSet& q) { verificaSelecaoReenviarEmailMDFe(q, false); };
    r.reenviaEmail = [this](db::TDataSet& q) { gerenciaReenvioEmailsMDFe(q, false); };
    r.desabilitaAntesDaPasta = true;
    r.exportaXml = [this](db::TDataSet& q, const std::string& pasta) {
        exportarXmlMDFe(q.FieldByName("CHAVE_ACESSO")->AsString(), pasta, xmlMDFe(q));
    };
    registrarRotinasComunsMDFe(r);
}

bool AbaMDFeNativo::prepararServidorCondutorMDFe() {
    if (Q_MDFeSelecionado->IsEmpty())
        return true; // the walk below finds nothing to send
    // The issuer is taken from the row the query stands on, and its CNPJ selects the parameters
    // loaded into the client.
    ManagerAPI->carregarParametros(Q_MDFeSelecionado->FieldByName("EMITENTE_CNPJ")->Value());
    if (ManagerAPI->Configurado())
        return true;
    exibirLog(TextosManager::kNaoConfigurado, clRed);
    return false;
}

void AbaMDFeNativo::gerenciarMDFe() {
    if (prepararMDFe())
        ShowModal();
}

void AbaMDFeNativo::mostrarAbaMDFe() {
    Panel4->Visible = true;
    // A further driver goes through the company's document-manager server: offered here too.
    for (TButton* b : {btnEncerra, btnPreview, btnExporta, btnInserirCondutor})
        b->Visible = true;
    // A manifest has no slips: its closing takes the pending-slip button's place.
    for (TButton* b :
         {btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso, BtnCertificados, btnGerarBoleto})
        b->Visible = false;
    ajustarLinhaImpressao("DAMDFE", 350);
    carregarModosMDFe();
    comboModo->ItemIndex = 0;
    // The contingency reason is shown according to the component's mode, not the combo's text,
    // because the component's mode governs the sending.
    GroupBoxMotivoContingencia->Visible = spdMDFe->ModoOperacao != fiscal::moNormal;
}

// Returns false, after a warning, when the list is empty, and gerenciarMDFe then does not open the
// window. The company code is taken from the first row, so the query must be open and not empty
// before the parameters are loaded.
bool AbaMDFeNativo::prepararMDFe() {
    mostrarSomenteAba(TabSheetMDFe);
    mostrarAbaMDFe();
    Q_MDFe->SQL().SetText(MDFeSQL::MDFe);
    Q_MDFe->Close();
    Q_MDFe->Open();
    if (Q_MDFe->IsEmpty()) {
        MessageDlg(TextosEdocJanela::kSemDocumentoProprio, mtWarning, {mbOK});
        return false;
    }
    ManagerAPI->codigoEmpresa = Q_MDFe->FieldByName("CODIGO_EMPRESA")->AsFloat();
    // The components need the company's parameters, not the document-manager server's client.
    ManagerAPI->carregarParametros();
    VerificaVencimentoCertificado("mdfe");
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    // The modes are loaded again now that the company's parameters are in place, and the first
    // entry is selected once more.
    carregarModosMDFe();
    comboModo->ItemIndex = 0;
    statusServicoMDFe();
    // Evaluated again after the status call, so that the panel agrees with the component as it now
    // stands.
    GroupBoxMotivoContingencia->Visible = spdMDFe->ModoOperacao != fiscal::moNormal;
    lblAmbiente->Caption = spdMDFe->Ambiente == fiscal::akProducao ? "Produção" : "Homologação";
    return true;
}

// The pending check and the selection check run outside the try, so what they throw goes straight
// to the caller. Once sending starts, the selection is restored on success and on error, but not
// on an abort.
void AbaMDFeNativo::enviarMDFeSelecionados(db::TDataSet& query) {
    verificaNotasPendentesMDFe(query);
    if (!verificaSelecaoEnvioMDFe("E"))
        return;
    try {
        RichProgresso->Lines->Clear();
        TRetornoManager retorno;
        enviarLoteMDFe(query, retorno);
        exibirLog("", clBlack);
        restaurarSelecaoMDFe(query);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoMDFe(query);
        exibirLog(e.what(), clRed);
    }
}

// Sends the manifests one after another under a single lot number. An exception at one ends the
// loop: the earlier ones are already recorded, the later ones are not sent, and the mailing at the
// end is skipped. On return, retorno holds the result of the last manifest sent.
void AbaMDFeNativo::enviarLoteMDFe(db::TDataSet& query, TRetornoManager& retorno) {
    exibirLog("Montando lote de envio MDFe...", clBlack);
    const double lote = ProximoSequencial("DURNA_FIS.SQ_MDFE_NUMERO_LOTE");
    // Groups are expanded first so that the rows inside them are counted in the view.
    cxGridDBTMDFe->ViewData->Expand(true);
    const int coluna = cxGridDBTMDFe->GetColumnByFieldName("NUMERO_MDFE")->Index();
    // The numbers are copied in the order shown before anything is sent, so the loop below does
    // not depend on the grid while situations change.
    std::vector<rtl::Variant> numeros;
    for (int i = 0; i < cxGridDBTMDFe->ViewData->RowCount(); ++i)
        numeros.push_back(cxGridDBTMDFe->ViewData->Rows(i).Values(coluna));
    const TFormaEmissao forma = formaEmissaoSelecionadaMDFe();
    for (const rtl::Variant& numero : numeros) {
        // A number shown in the grid but absent from the selection is passed over.
        if (!query.Locate("NUMERO_MDFE", numero))
            continue;
        const std::string nMDFe = query.FieldByName("NUMERO_MDFE")->AsString();
        // Key and number are copied now, because the answer, the file name and the log need them
        // after the generation and the send.
        const std::string chaveLinha = query.FieldByName("CHAVE_ACESSO")->AsString();
        const double id = query.FieldByName("ID_MDFE")->AsFloat();
        rtl::TStringList tx2;
        tx2.Add("Formato=tx2");
        TMDFe mdfe;
        mdfe.id_mdfe = static_cast<int32_t>(id);
        mdfe.chave_acesso = chaveLinha;
        mdfe.descricaoFormaEmissao = forma.descricao;
        setarFormaEmissaoMDFe(mdfe, forma.codigo, motivoContingenciaSelecionado());
        // Marked before the conversion and the send, so a manifest whose answer never arrives is
        // not left looking unsent and can be resolved by consult.
        setarSituacaoMDFeProcessamento(id);
        // The generator has its own environment setting, which must match the component's;
        // otherwise the text would be built for one environment and sent to the other.
        TX2MDFe->ambiente = spdMDFe->Ambiente == fiscal::akProducao ? "P" : "H";
        TX2MDFe->gerarTX2MDFe(mdfe, lote);
        // The generator returns a raw list, and this pointer takes it over so that it is freed
        // even if the send throws. A null list adds nothing to the text.
        std::unique_ptr<rtl::TStringList> linhas(mdfe.MDFe);
        if (linhas)
            tx2.AddStrings(*linhas);
        exibirLog("MDFe " + nMDFe + " adicionado ao lote.", clBlack);
        exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
        const std::string xml = spdMDFe->ConverterTx2ParaXml(tx2.Text());
        const std::string assinado = spdMDFe->AssinarMDFe(xml);
        const std::string resposta = spdMDFe->EnviarMDFeSincrono(assinado);
        // Checked before parsing: an error text must not be read as an answer and recorded as a
        // situation.
        ManagerAPI->validaException(resposta);
        TRetornoManager envio = lerRetornoEnvio(resposta);
        // An answer without a key falls back to the row's key, so that the result can still be
        // tied to its manifest.
        if (envio.chaveAcesso.empty())
            envio.chaveAcesso = chaveLinha;
        const std::string arquivo =
            (std::filesystem::path(spdMDFe->DiretorioXmlDestinatario) / (chaveLinha + "-mdfe.xml")).string();
        // The component's file is looked up by key. The empty test matters because the name would
        // otherwise be just "-mdfe.xml", which belongs to no manifest.
        if (!chaveLinha.empty() && rtl::FileExists(arquivo)) {
            auto autorizado = std::make_shared<rtl::TStringList>();
            autorizado->SetText(LeArquivoMDFe(arquivo));
            gravarXMLMDFe(id, autorizado->Text());
            envio.XML = autorizado;
        }
        // The manifest's own form of issue decides how a contingency answer reads.
        TRetornoManager resultado;
        interpretarRetornoNFe(id, envio, resultado, true, forma.descricao);
        resultado.descricaoFormaEmissao = forma.descricao;
        gravarSituacaoMDFe(resultado, false);
        exibirResultadoMDFe(resultado);
        retorno = resultado;
    }
    // Only the manifests now authorised are mailed, without messages.
    verificaSelecaoReenviarEmailMDFe(*selecionarMDFe(), true);
    // The true flag makes the check above return at once and the mailing skip rows not in
    // situation "A". With false, one refused manifest would abort the mailing of the authorised
    // ones.
    gerenciaReenvioEmailsMDFe(*selecionarMDFe(), true);
}

// Works only with the form of issue whose code is 1; any other is refused with a warning before
// the selection is checked.
void AbaMDFeNativo::resolverMDFeSelecionados(db::TDataSet& query) {
    try {
        RichProgresso->Lines->Clear();
        if (formaEmissaoSelecionadaMDFe().codigo != 1) {
            MessageDlg(TextosEdocJanela::kResolveNormal, mtWarning, {mbOK});
            return;
        }
        if (verificaSelecaoEnvioMDFe("R"))
            for (query.First(); !query.Eof(); query.Next()) {
                TRetornoManager retorno;
                // resolverMDFe handles its own exceptions, so one failed consult is logged and the
                // walk goes on to the next manifest.
                resolverMDFe(static_cast<int32_t>(query.FieldByName("ID_MDFE")->AsInteger()),
                             query.FieldByName("CHAVE_ACESSO")->AsString(), retorno);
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

// Consults the manifest and records what the authority holds. On failure the text goes to the log,
// nothing is thrown, and retorno keeps what it had.
void AbaMDFeNativo::resolverMDFe(int32_t id_mdfe, const std::string& chave, TRetornoManager& retorno) {
    try {
        exibirLog("Consultando MDFe ...", clBlack);
        TRetornoManager consulta;
        consultarMDFePorChave(chave, consulta, id_mdfe);
        const std::string& s = consulta.situacao;
        // These situations are not final, or are still in the long form, so they pass through the
        // interpreter first; any other is recorded as the consult gave it. s refers to consulta's
        // own field, so after the assignment below it would read the new value.
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
            exibirLog("Setando parâmetros ...", clBlack);
            exibirLog("Resolvendo MDFe...", clBlack);
            TRetornoManager interpretado;
            interpretarRetornoNFe(id_mdfe, consulta, interpretado, false, "");
            consulta = interpretado;
        }
        exibirLog("Processando retorno...", clBlack);
        gravarSituacaoMDFe(consulta, true);
        exibirResultadoMDFe(consulta);
        retorno = consulta;
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
}

void AbaMDFeNativo::consultarMDFePorChave(const std::string& chave, TRetornoManager& retorno,
                                          double id_mdfe) {
    const TRetornoManager consulta = lerConsultaMDFe(spdMDFe->ConsultarMDFe(chave), chave);
    // The reader's fallback already gives a situation letter; a status code still goes through the filler.
    const std::string& s = consulta.situacao;
    // The first character decides: "A" is taken as it is, while "100" or an empty situation goes
    // to the filler below.
    if (!s.empty() && !(s[0] >= '0' && s[0] <= '9')) {
        retorno = consulta;
        retorno.id_documento = id_mdfe;
        // Positions 26 to 34 of the 44-digit access key hold the document number, with its leading
        // zeros: number 123 reads "000000123".
        retorno.numero_documento = rtl::Copy(consulta.chaveAcesso, 26, 9);
        retorno.descricaoRetorno = consulta.descricaoSituacao;
        return;
    }
    preencherRetornoManager(consulta, retorno, id_mdfe);
}

// The disabled button doubles as the guard: a call made while it is off returns without
// consulting.
void AbaMDFeNativo::consultarStatusServicoMDFe() {
    if (!btnAtualizaStatus->Enabled())
        return;
    btnAtualizaStatus->Enabled = false;
    exibirLog("Consultando Status do Serviço...", clBlack);
    statusServicoMDFe();
    // The timer starts only while the server's time has not passed the certificate's expiry; a
    // time equal to it still counts as valid.
    if (DataHoraServidor() <= spdMDFe->VencimentoCertificado)
        TimerAtualizaStatus->Enabled = true;
}

// The comparison ignores case but needs the unaccented word. A description that matches neither
// leaves the mode as it was, and the panel and message then follow the component's actual mode.
void AbaMDFeNativo::alterarModoEmissaoMDFe(const std::string& descricao) {
    try {
        const std::string modo = rtl::UpperCase(descricao);
        if (modo == "NORMAL") {
            spdMDFe->ModoOperacao = fiscal::moNormal;
            // Going back to normal clears the chosen reason, so an old one is not carried into a
            // later contingency.
            ComboBoxMotivoContingencia->ItemIndex = -1;
        } else if (modo == "CONTINGENCIA") {
            spdMDFe->ModoOperacao = fiscal::moContingencia;
        }
        const bool contingencia = spdMDFe->ModoOperacao != fiscal::moNormal;
        GroupBoxMotivoContingencia->Visible = contingencia;
        if (contingencia)
            MessageDlg(std::string(TextosEdocJanela::kModoAlteradoContingencia) + descricao + "\r" +
                           TextosEdocJanela::kInformeMotivoModo,
                       mtInformation, {mbOK});
        else
            MessageDlg(std::string(TextosEdocJanela::kModoAlterado) + "Normal", mtInformation, {mbOK});
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
    }
}

// Stops a resend by raising an abort if a selected manifest is not in situation "A" or nothing is
// selected. With 12 in "A" and 15 and 18 in others, the warning names "15,18" and 12 is not mailed
// either.
void AbaMDFeNativo::verificaSelecaoReenviarEmailMDFe(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    if (pEnviandoAposAutorizacao)
        return;
    std::vector<std::string> foraDeAutorizada;
    int linhas = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        if (query.FieldByName("SITUACAO_MDFE")->AsString() != "A")
            foraDeAutorizada.push_back(query.FieldByName("NUMERO_MDFE")->AsString());
    }
    // Back to the first row, since the check has walked the query to its end.
    query.First();
    if (!foraDeAutorizada.empty()) {
        MessageDlg(TM::kEmailInicio + Junta(foraDeAutorizada, ",") + TM::kEmailSituacao, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (linhas == 0) {
        MessageDlg(TM::kSelecioneUmaMDFe, mtWarning, {mbOK});
        rtl::Abort();
    }
}

// After a send, rows not in situation "A" are skipped. In a resend asked for by the user the check
// has already refused them, so no test is made here. The progress messages are the inverse of the
// same flag.
void AbaMDFeNativo::gerenciaReenvioEmailsMDFe(db::TDataSet& query, bool pEnviandoAposAutorizacao) {
    for (query.First(); !query.Eof(); query.Next()) {
        if (pEnviandoAposAutorizacao && query.FieldByName("SITUACAO_MDFE")->AsString() != "A")
            continue;
        enviarEmailMDFe(
            query.FieldByName("CHAVE_ACESSO")->AsString(), query.FieldByName("ID_MDFE")->AsFloat(),
            query.FieldByName("CODIGO_EMPRESA")->AsFloat(), query.FieldByName("NUMERO_MDFE")->AsString(),
            xmlMDFe(query), !pEnviandoAposAutorizacao);
    }
}

// Writes the XML and the PDF once and sends them to each address the query returns. Errors in
// writing the files reach the caller; errors from the query or the mailing end here, so a walk
// over several manifests continues.
void AbaMDFeNativo::enviarEmailMDFe(const std::string& chave, double id_mdfe, double codigo_empresa,
                                    const std::string& numero, const std::string& xml, bool progresso) {
    const std::string pasta = rtl::PrivateTempFolder();
    const std::string arquivoXml = CaminhoDentroDaPasta(pasta, chave + ".xml");
    const std::string arquivoPdf = CaminhoDentroDaPasta(pasta, chave + ".pdf");
    EscreveArquivoMDFe(arquivoXml, xml);
    spdMDFe->ExportarMDFe(xml, arquivoPdf);
    try {
        if (progresso) {
            exibirLog("Configurando envio de email...", clBlack);
            exibirLog("Carregando parâmetros...", clBlack);
        }
        auto q = NewQuery({MDFeSQL::MDFeEmail});
        q->ParamByName("codigo_empresa").SetAsFloat(codigo_empresa);
        q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            const std::string email = q->FieldByName("EMAIL")->AsString();
            if (progresso)
                exibirLog("Enviando email...", clBlack);
            // A reference to the component's own settings, not a copy: the assignments below are
            // what the send uses.
            fiscal::TEmailSettings& s = spdMDFe->EmailSettings;
            s.ServidorSmtp = q->FieldByName("SERVIDOR_SMTP")->AsString();
            // The port already in the settings is passed as the fallback for a row without one.
            s.Porta = static_cast<int>(q->FieldByName("PORTA_SMTP")->Value().AsInteger(s.Porta));
            s.EmailRemetente = q->FieldByName("EMAIL_REMETENTE")->AsString();
            s.Usuario = q->FieldByName("USUARIO_AUT_SMTP")->AsString();
            s.Senha = q->FieldByName("SENHA_EMAIL")->AsString();
            s.EmailDestinatario = email;
            // The settings outlive the call, so copies left from an earlier message would
            // otherwise receive this one.
            s.CC.clear();
            s.CCo.clear();
            s.Assunto = TM::kEmailAssunto;
            s.Mensagem = TM::kEmailMensagem;
            spdMDFe->EnviaEmailXMLMDFe(arquivoXml, arquivoPdf, email);
            if (progresso)
                exibirLog("Recuperando retorno...", clBlack);
            exibirLog("! MDFe: " + numero + " ! Destinatário :" + email, clGreen);
        }
    } catch (const std::exception& e) {
        // The buttons are enabled again even without progress messages; only the log line depends
        // on the flag.
        habilitaBotoes(true, false);
        if (progresso)
            exibirLog(e.what(), clRed);
    }
}

// Returns an empty text when there is neither stored XML nor a file, so callers must expect that.
// Reading the file also writes to the database, which means that a print or a preview can store
// the XML.
std::string AbaMDFeNativo::xmlMDFe(db::TDataSet& mdfe) {
    const std::string guardado = mdfe.FieldByName("ARQUIVO_MDFE")->AsString();
    if (!guardado.empty())
        return guardado;
    const std::string chave = mdfe.FieldByName("CHAVE_ACESSO")->AsString();
    const std::string arquivo =
        (std::filesystem::path(spdMDFe->DiretorioXmlDestinatario) / (chave + "-mdfe.xml")).string();
    // An empty key is refused before the file is looked for, as the path would not name a
    // manifest.
    if (chave.empty() || !rtl::FileExists(arquivo))
        return "";
    const std::string texto = LeArquivoMDFe(arquivo);
    gravarXMLMDFe(mdfe.FieldByName("ID_MDFE")->AsFloat(), texto);
    return texto;
}

void AbaMDFeNativo::exportarXmlMDFe(const std::string& chave, const std::string& pasta,
                                    const std::string& xml) {
    try {
        exibirLog("Recuperando XML", clBlack);
        // The text goes through the same check as an answer, before the file is created, so a
        // rejected text leaves no file behind.
        ManagerAPI->validaException(xml);
        EscreveArquivoMDFe(CaminhoDentroDaPasta(pasta, chave + ".xml"), xml);
    } catch (const std::exception& e) {
        const std::string texto = e.what();
        MessageDlg(std::string(TextosEdocJanela::kExportarXmlErro) + "\r" + texto, mtError, {mbOK});
        habilitaBotoes(true, false);
        // Thrown again after the dialog and the buttons, so that the caller's loop also learns of
        // the failure and does not count the file as exported.
        throw rtl::Exception(texto);
    }
}

// The XML comes from xmlMDFe, and the printer name is read at the moment of the call, so a printer
// changed in the window is used at once.
void AbaMDFeNativo::imprimirDAMDFE(db::TDataSet& mdfe) {
    spdMDFe->ImprimirMDFe(xmlMDFe(mdfe), "", FNomeImpressora);
}

// Returns the path of a PDF named after the key in a private temporary folder. The file is left in
// place, because the caller still has to open it.
std::string AbaMDFeNativo::pdfDAMDFE(db::TDataSet& mdfe) {
    const std::string pdf =
        CaminhoDentroDaPasta(rtl::PrivateTempFolder(), mdfe.FieldByName("CHAVE_ACESSO")->AsString() + ".pdf");
    spdMDFe->ExportarMDFe(xmlMDFe(mdfe), pdf);
    return pdf;
}

void gerenciarMDFeEmpresa(int32_t empresa) {
    // Emptied first, since the list under this key outlives the call and would otherwise mix in
    // manifests from an earlier one.
    LimpaClausulaIn(MDFeSQL::kChaveCaller);
    auto q = NewQuery({MDFeSQL::MDFeEmpresa});
    q->ParamByName("empresa").SetAsInteger(empresa);
    q->Open();
    for (; !q->Eof(); q->Next())
        InsereClausulaIn(MDFeSQL::kChaveCaller, q->Fields()[0]->Value());
    // The manager is opened only after the list is complete, as its tab runs its query while being
    // prepared.
    criarGerenciadorEdoc(empresa, 0)->gerenciarMDFe();
}
