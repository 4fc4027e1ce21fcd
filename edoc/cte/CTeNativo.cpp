// The CT-e road of the manager over the in-process CT-e component: the CT-e and trip entry operations,
// the send (one CT-e at a time: TX2, XML, signature, synchronous send), the resolve by consult, a trip
// CT-e's observations, the DACTE of the component and the CT-e mode of the document-manager server.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/cte/AbaCTeNativo.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/U_GravacaoCTe.h"
#include "edoc/cte/U_ModosCTe.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "edoc/tx2/U_ValidacaoCTe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Fiscal.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The tags of a consult reply the reader did not understand; the status stays a code for the filler.
TRetornoManager CTePorTags(const std::string& xml) {
    // Only these three fields are filled. The access key stays empty, so consultarCTePorChave puts
    // in the key it asked for.
    TRetornoManager r;
    r.situacao = textoEntre(xml, "<cStat", "</cStat");
    r.protocolo = textoEntre(xml, "<nProt", "</nProt");
    r.descricaoSituacao = textoEntre(xml, "<xMotivo", "</xMotivo");
    return r;
}

// Read in binary so that the bytes of the signed XML are not translated on the way. A file that
// cannot be opened gives an empty text instead of an error.
std::string LeArquivoCTe(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

AbaCTeNativo::AbaCTeNativo(IContextoCTeEdoc& contexto, IContextoNativoEdoc& nativo, TTX2CTe& tx2)
    : AbaCTe(contexto, tx2), AbaNativoEdoc(nativo), spdCTe(nativo.ComponenteCTe()),
      FNomeImpressora(nativo.NomeImpressora()) {}

// Ties each operation of the action row to its CT-e routine. The ticked CT-e are read inside the
// lambdas, when the operation runs, and not at registration. The lambdas hold this object, which
// must outlive the registered routines.
void AbaCTeNativo::registrarRotinasCTe() {
    using O = OperacaoEdoc;
    const TipoDocumentoEdoc cte = TipoDocumentoEdoc::CTe;
    registrarRotina(O::Envia, cte, [this] { enviarCTeSelecionados(*selecionarCTe()); });
    registrarRotina(O::Resolve, cte, [this] { resolverCTeSelecionados(*selecionarCTe()); });
    registrarRotina(O::AtualizaStatus, cte, [this] { consultarStatusServicoCTe(); });
    registrarRotina(O::AlteraModo, cte,
                    [this] { alterarModoEmissaoCTe(formaEmissaoSelecionadaCTe().descricao); });
    registrarRotina(O::Cancela, cte, [this] { cancelarCTeSelecionados(); });
    registrarRotina(O::ExportaXml, cte, [this] { exportarXmlCTeSelecionados(); });
    registrarRotina(O::ReenviaEmail, cte, [this] { reenviarEmailCTeSelecionados(); });
    registrarRotina(O::Imprime, cte, [this] { imprimirCTeSelecionados(); });
    registrarRotina(O::Preview, cte, [this] { previewCTe(); });
}

// Prepares the screen and the component for a CT-e or trip list. It returns false, after a
// message, when the list has no rows; the company code used by the later steps comes from the
// first row, so none of them can run without one.
bool AbaCTeNativo::prepararListaCTe(db::TQuery& lista, const char* semDocumento) {
    btnExportaRomaneioExcel->Visible = false;
    BtnCertificados->Visible = false;
    btnTermoCompromisso->Visible = false;
    btnComprovantes->Visible = false;
    Panel4->Visible = true;
    btnDocumentos->Visible = true;
    LblDanfeDacte->Caption = "DACTE";
    lista.Close();
    lista.Open();
    if (lista.IsEmpty()) {
        MessageDlg(semDocumento, mtWarning, {mbOK});
        return false;
    }
    // The company has to be set before the parameters are loaded, because this call passes no
    // company or CNPJ of its own.
    ManagerAPI->codigoEmpresa = lista.FieldByName("CODIGO_EMPRESA")->AsFloat();
    ManagerAPI->carregarParametros();
    VerificaVencimentoCertificado("cte");
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(lista.FieldByName("CODIGO_EMPRESA")->AsFloat());
    // The modes are loaded before an index is chosen in the mode box, so that index 0 has an item
    // to point to.
    carregarModosCTe();
    // The trip list chooses its first mode before the status query, the CT-e list after it.
    if (&lista == Q_Viagem)
        comboModo->ItemIndex = 0;
    statusServicoCTe();
    comboModo->ItemIndex = 0;
    // The reason group follows the component's mode of operation and not the box, which has just
    // been put on its first item.
    GroupBoxMotivoContingencia->Visible = spdCTe->ModoOperacao != fiscal::moNormal;
    lblAmbiente->Caption = spdCTe->Ambiente == fiscal::akProducao ? "Produção" : "Homologação";
    return true;
}

// Checks the selection, sends, reloads the list with the ticks kept, and at the end declares the
// CT-e to the insurer. An abort goes on to the caller; other errors are logged after the ticks are
// put back.
void AbaCTeNativo::enviarCTeSelecionados(db::TDataSet& query) {
    try {
        if (!verificaSelecaoEnvioCTe("E"))
            return;
        RichProgresso->Lines->Clear();
        TRetornoManager retorno;
        enviarCTe(query, retorno);
        exibirLog("", clBlack);
        restaurarSelecaoCTe(query);
        averbarCTeEnviados(query, false);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoCTe(query);
        exibirLog(e.what(), clRed);
    }
}

// Each CT-e goes alone through validation, TX2 text, XML, signature and synchronous send, and its
// answer is recorded before the next one starts. A common error is logged and the loop goes on
// with the following CT-e; an abort ends the whole send. The e-mails come after the loop, on a
// fresh selection.
void AbaCTeNativo::enviarCTe(db::TDataSet& query, TRetornoManager& retorno) {
    TcxGridTableView& grade = PageControl1->ActivePage() == TabSheetViagem
                                  ? *static_cast<TcxGridTableView*>(cxGridDBTViagem)
                                  : *static_cast<TcxGridTableView*>(cxGridDBTCTeAvulso);
    // The numbers are copied beforehand in the order the grid shows, and each row is then located
    // in the query, so the CT-e go out in the user's order even if the query sorts them otherwise.
    const std::vector<rtl::Variant> numeros = valoresNaOrdemDaGrade(grade, "NUMERO_DOCUMENTO");
    const TFormaEmissao forma = formaEmissaoSelecionadaCTe();
    // A named local, so that it lasts through the loop and the mailing below and is released on
    // every way out, exceptions included.
    const TLoteAbertoTX2CTe loteTX2(*TX2CTe, query);
    for (const rtl::Variant& numero : numeros) {
        // A number from the grid that is not in the selection query is passed over.
        if (!query.Locate("NUMERO_DOCUMENTO", numero))
            continue;
        const std::string nCTe = query.FieldByName("NUMERO_DOCUMENTO")->AsString();
        const std::string chaveLinha = query.FieldByName("CHAVE_ACESSO")->AsString();
        const double id = query.FieldByName("ID_CTE")->AsFloat();
        try {
            rtl::TStringList tx2;
            // The header line has to come first: the generated document is appended below it, and
            // the component receives the two as one text.
            tx2.Add("Formato=tx2");
            TCTe cte;
            cte.id_cte = static_cast<int32_t>(id);
            cte.chave_acesso = chaveLinha;
            // The validation writes its messages through this callback, so they appear in the same
            // progress log as the send.
            const bool valido = TX2CTe->validarCamposCTe(
                chaveLinha, id, [this](const std::string& t, TColor c) { exibirLog(t, c); });
            if (valido) {
                // The form of issue is stored and registered before the TX2 text is generated, and
                // the CT-e is put in processing before it leaves, so a send cut short does not
                // look as if it had not begun.
                setarFormaEmissaoCTe(cte);
                setarSituacaoCTeProcessamento(id);
                TX2CTe->gerarTX2CTe(cte);
                // Takes ownership of the list that gerarTX2CTe left in the structure, so it is
                // freed at the end of this block even if a later step throws.
                std::unique_ptr<rtl::TStringList> lista(cte.CTe);
                tx2.AddStrings(*lista);
                exibirLog("CTe " + nCTe + " enviado a SEFAZ.", clBlack);
            }
            exibirLog("CTe " + nCTe + " aguardando retorno da SEFAZ", clBlack);
            // A CT-e that failed its checks holds no document for the component: nothing goes out.
            if (!valido)
                continue;
            // The order is fixed: the signature covers the finished XML, so any change to the text
            // after signing would invalidate it.
            std::string xml = spdCTe->GerarXMLporTX2(tx2.Text());
            spdCTe->AssinarCT(xml);
            const std::string resposta = spdCTe->EnviarCTSincrono(xml);
            ManagerAPI->validaException(resposta);
            TRetornoManager envio = lerRetornoEnvio(resposta);
            // An answer without a key is taken as belonging to the row just sent, which lets the
            // file below be found by the row's key.
            if (envio.chaveAcesso.empty())
                envio.chaveAcesso = chaveLinha;
            // The component's file is looked for in its folder under the access key followed by
            // "-cte.xml".
            const std::string arquivo =
                (std::filesystem::path(spdCTe->DiretorioXmlTomadorServico) / (envio.chaveAcesso + "-cte.xml"))
                    .string();
            // The file is stored when the answer is for this very row, the key is valid and the
            // file exists. Without the first test the XML of another CT-e could be recorded under
            // this id.
            if (envio.chaveAcesso == chaveLinha && ChaveAcessoValida(chaveLinha) &&
                rtl::FileExists(arquivo)) {
                auto autorizado = std::make_shared<rtl::TStringList>();
                autorizado->SetText(LeArquivoCTe(arquivo));
                gravarXMLCTe(*autorizado, id);
                envio.XML = autorizado;
            }
            // Translates the component's answer into the manager's own form, which the next two
            // calls record and log; the form of issue goes along for the interpretation.
            interpretarRetornoNFe(id, envio, retorno, true, forma.descricao);
            setarSituacaoCTe(retorno, false);
            exibirLogRetornoCTe(retorno);
            exibirLog("", clBlack);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(e.what(), clRed);
        }
    }
    // Only the CT-e now authorised are mailed, without messages.
    verificaSelecaoReenviarEmailCTe(*selecionarCTe(), true);
    // The selection is reopened for this call as well, so the mailing works on the rows as they
    // stand after the check above.
    gerenciaReenvioEmailsCte(*selecionarCTe(), true);
}

// Consults the ticked CT-e one by one and then passes them to the insurance step, which also
// reloads the list and restores the ticks; that is why the normal path has no restore of its own.
void AbaCTeNativo::resolverCTeSelecionados(db::TDataSet& query) {
    try {
        RichProgresso->Lines->Clear();
        // Resolving requires form of issue 1; with another one chosen the user is warned and
        // nothing is consulted.
        if (formaEmissaoSelecionadaCTe().codigo != 1) {
            MessageDlg(TextosEdocJanela::kResolveNormal, mtWarning, {mbOK});
            return;
        }
        if (!verificaSelecaoEnvioCTe("R"))
            return;
        for (query.First(); !query.Eof(); query.Next()) {
            // An ordinary error of one CT-e is logged inside this call, so the remaining ones are
            // still consulted.
            resolverCTe(query.FieldByName("ID_CTE")->AsFloat(),
                        query.FieldByName("CHAVE_ACESSO")->AsString());
            exibirLog("", clBlack);
        }
        averbarCTeEnviados(query, false);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoCTe(query);
        exibirLog(e.what(), clRed);
    }
}

// Consults the CT-e by its key, interprets an answer that is still open, and records and logs the
// result. After an error it returns whatever had been filled in by then, possibly an empty
// structure.
TRetornoManager AbaCTeNativo::resolverCTe(double id_cte, const std::string& chave) {
    TRetornoManager retorno;
    try {
        exibirLog("Consultando CTe ...", clBlack);
        consultarCTePorChave(chave, retorno, id_cte);
        // A reference into the return structure: it follows the replacement made further down, so
        // the status is tested before that.
        const std::string& s = retorno.situacao;
        // These statuses, the empty one included, are not yet final for the manager and go through
        // the interpretation used by the send. A status outside the list is kept as consulted and
        // receives the standard "resolved" text if it has no description: "REJEITADA" is
        // interpreted again, for example, while an unlisted one goes straight to the recording.
        if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
            exibirLog("Setando parâmetros ...", clBlack);
            exibirLog("Resolvendo CTe...", clBlack);
            // A separate target, because the interpretation reads the consulted answer while it
            // fills in the result.
            TRetornoManager interpretado;
            interpretarRetornoNFe(id_cte, retorno, interpretado, false, "");
            retorno = interpretado;
        } else if (retorno.descricaoRetorno.empty()) {
            retorno.descricaoRetorno = TextosEnvioCTe::kCTeResolvido;
        }
        exibirLog("Processando retorno...", clBlack);
        // The flag is true here and false in the send, which tells the recording that the answer
        // comes from a resolve.
        setarSituacaoCTe(retorno, true);
        exibirLogRetornoCTe(retorno);
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
    return retorno;
}

// Consults the component and brings the reply into the manager's structure. A reply that the
// reader rejects is read by its tags, provided it contains a cStat; otherwise the reader's own
// error goes on to the caller.
void AbaCTeNativo::consultarCTePorChave(const std::string& chave, TRetornoManager& retorno, double id_cte) {
    const std::string xml = spdCTe->ConsultarCT(chave);
    TRetornoManager consulta;
    try {
        consulta = lerRetornoConsulta(xml);
    } catch (const std::exception&) {
        if (!Contains(xml, "cStat"))
            throw;
        consulta = CTePorTags(xml);
    }
    // The reply may lack the key, in the fallback by tags above all, so the key consulted is put
    // in before the conversion.
    if (consulta.chaveAcesso.empty())
        consulta.chaveAcesso = chave;
    preencherRetornoManager(consulta, retorno, id_cte);
}

void AbaCTeNativo::exibirLogRetornoCTe(const TRetornoManager& retorno) {
    const LinhaLog linha = linhaLogRetornoCTe(retorno);
    exibirLog(linha.texto, linha.cor);
}

// Prints from the file whose path is stored in ARQUIVO_CTE, on the printer that the context
// supplied when the tab was created.
void AbaCTeNativo::imprimirDACTE(db::TDataSet& cte) {
    spdCTe->ImprimirDACTE(cte.FieldByName("ARQUIVO_CTE")->AsString(), "", FNomeImpressora);
}

// Exports the DACTE to a PDF named after the access key in the private temporary folder and
// returns its path. The file is left on disk, since the caller still has to use it.
std::string AbaCTeNativo::pdfDACTE(db::TDataSet& cte) {
    const std::string arquivo =
        CaminhoDentroDaPasta(rtl::PrivateTempFolder(), cte.FieldByName("CHAVE_ACESSO")->AsString() + ".pdf");
    spdCTe->ExportarDACTEParaPDF(cte.FieldByName("ARQUIVO_CTE")->AsString(), "", arquivo, true);
    return arquivo;
}

// Opens the manager on the trips of one company. The window receives no ids: they travel in the
// trip id list, which is emptied first so that ids from an earlier opening do not mix in, and must
// be full before the window is created.
void gerenciarViagensEmpresa(int32_t empresa) {
    LimpaClausulaIn(CTeSQL::kChaveViagem);
    auto q = NewQuery({CTeSQL::ViagensEmpresa});
    q->ParamByName("empresa").SetAsInteger(empresa);
    q->Open();
    for (; !q->Eof(); q->Next())
        InsereClausulaIn(CTeSQL::kChaveViagem, q->Fields()[0]->Value());
    // The in-process window frees itself when it closes; the server one belongs to the application.
    criarGerenciadorEdoc(empresa, 0)->gerenciarViagem();
}

// The counterpart for the company's CT-e outside a trip, with its own id list, so filling one does
// not disturb the other. A company without such CT-e leaves the list empty and the window is still
// opened.
void gerenciarCTeEmpresa(int32_t empresa) {
    LimpaClausulaIn(CTeSQL::kChaveCTe);
    auto q = NewQuery({CTeSQL::CTeAvulsosEmpresa});
    q->ParamByName("empresa").SetAsInteger(empresa);
    q->Open();
    for (; !q->Eof(); q->Next())
        InsereClausulaIn(CTeSQL::kChaveCTe, q->Fields()[0]->Value());
    criarGerenciadorEdoc(empresa, 0)->gerenciarCTe();
}
