// The MDF-e tab as both managers share it: the routines each button runs, the list and its ticks, the
// modes, the send and resolve checks, the result line, the coupling to load lists and trips, the export
// check, the DAMDFE print and preview, and the cancellation and closing loops around each manager's own
// event.
#include "edoc/mdfe/AbaMDFe.h"

#include <algorithm>
#include <string_view>

#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TM = TextosMDFe;

namespace {

// Gives "12,15" for the items 12 and 15, and an empty text for an empty list.
std::string JuntaNumerosMDFe(const std::vector<std::string>& itens, const char* separador = ",") {
    std::string r;
    for (const std::string& i : itens)
        r += (r.empty() ? "" : separador) + i;
    return r;
}

// The selection check of an operation allowed only in the situations `aceitas`: the numbers of the
// manifests outside them are named between `inicio` and `fim`, an empty selection asks for one; both abort.
void VerificaSituacoesSelecaoMDFe(db::TDataSet& query, std::initializer_list<std::string_view> aceitas,
                                  const char* inicio, const char* fim) {
    std::vector<std::string> recusados;
    int linhas = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        const std::string s = query.FieldByName("SITUACAO_MDFE")->AsString();
        if (std::find(aceitas.begin(), aceitas.end(), s) == aceitas.end())
            recusados.push_back(query.FieldByName("NUMERO_MDFE")->AsString());
    }
    // Returns the cursor to the first row, since the walk above left the query at its end.
    query.First();
    // Refused rows are reported first; with no rows the list is empty too, so just one of the two
    // messages can appear.
    if (!recusados.empty()) {
        MessageDlg(inicio + JuntaNumerosMDFe(recusados) + fim, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (linhas == 0) {
        MessageDlg(TM::kSelecioneUmaMDFe, mtWarning, {mbOK});
        rtl::Abort();
    }
}

} // namespace

AbaMDFe::AbaMDFe(IContextoEdoc& contexto, TTX2MDFe& tx2) : AbaEdocBase(contexto), TX2MDFe(&tx2) {}

void AbaMDFe::registrarRotinasComunsMDFe(const RotinasMDFe& r) {
    using O = OperacaoEdoc;
    const TipoDocumentoEdoc mdfe = TipoDocumentoEdoc::MDFe;
    // The selection is read when the button runs, not at registration, so the routine sees the
    // ticks of that moment. The step is captured by copy because the structure passed in may be
    // gone by then.
    registrarRotina(O::Envia, mdfe, [this, envia = r.envia] { envia(*selecionarMDFe()); });
    registrarRotina(O::Resolve, mdfe, [this, resolve = r.resolve] { resolve(*selecionarMDFe()); });
    registrarRotina(O::AtualizaStatus, mdfe, r.status);
    registrarRotina(O::AlteraModo, mdfe,
                    [this, modo = r.alteraModo] { modo(formaEmissaoSelecionadaMDFe().descricao); });
    registrarRotina(O::Cancela, mdfe, [this] { cancelarMDFeSelecionados(); });
    registrarRotina(O::Preview, mdfe, [this] { previewMDFe(); });
    registrarRotina(O::Imprime, mdfe, [this] { imprimirMDFeSelecionados(); });
    registrarRotina(O::ReenviaEmail, mdfe, [this, r] {
        r.verificaReenvioEmail(*selecionarMDFe());
        if (MessageDlg(TM::kReenviarEmail, mtConfirmation, mbYesNo) != mrYes)
            return;
        RichProgresso->Lines->Clear();
        habilitaBotoes(false, false);
        // Selects again after the question, so the sending step gets a freshly opened query rather
        // than one the check may have moved.
        r.reenviaEmail(*selecionarMDFe());
    });
    registrarRotina(O::ExportaXml, mdfe, [this, r] {
        // Aborts unless every ticked manifest is in situation "A" or "C", before the user is asked
        // anything.
        verificaSelecaoExportaXMLMDFe(*selecionarMDFe());
        if (MessageDlg(TextosEdocJanela::kExportarXml, mtConfirmation, mbYesNo) != mrYes)
            return;
        if (r.desabilitaAntesDaPasta)
            habilitaBotoes(false, false);
        std::string pasta;
        // A cancelled dialog and an empty path both end the export before any manifest is written.
        if (!SelectDirectory("Selecione a pasta", "", pasta) || pasta.empty())
            return;
        RichProgresso->Lines->Clear();
        db::TDataSet& q = *selecionarMDFe();
        for (q.First(); !q.Eof(); q.Next())
            r.exportaXml(q, pasta);
        exibirLog("", clGreen);
        exibirLog(TextosEdocJanela::kXmlGerado + pasta, clGreen);
    });
}

void AbaMDFe::Q_MDFeAfterOpen(db::TDataSet* DataSet) {
    // The cast yields null both for a missing field and for one that is not numeric, so a list
    // query without these totals opens normally.
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("TOTAL_VALOR_MERCADORIA_TRANSP")))
        f->SetDisplayFormat("#,0.00");
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("TOTAL_QUANTIDADE_DOC")))
        f->SetDisplayFormat("#,0");
}

// Carries the grid's ticks to the database side: the stored keys are cleared, the ticked ID_MDFE
// values are written, and the selection query is reopened over them. The dataset is shared, so
// each call closes and reopens what an earlier call returned; rows must not be held across calls.
db::TDataSet* AbaMDFe::selecionarMDFe() {
    LimpaClausulaIn(1);
    // With the list closed there are no ticks to write, and the query opens over the cleared keys.
    if (Q_MDFe->Active())
        gravarSelecaoGrid(*cxGridDBTMDFe, "ID_MDFE", nullptr);
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    return Q_MDFeSelecionado;
}

// Reopens the list to show the new situations, then sets SEL again on each row found in `query`.
// The walk leaves `query` at its end.
void AbaMDFe::restaurarSelecaoMDFe(db::TDataSet& query) {
    try {
        Q_MDFe->Close();
        Q_MDFe->Open();
        for (query.First(); !query.Eof(); query.Next()) {
            // A manifest that has dropped out of the reopened list is passed over, and the others
            // keep their ticks.
            if (!Q_MDFe->Locate("ID_MDFE", query.FieldByName("ID_MDFE")->Value()))
                continue;
            Q_MDFe->Edit();
            Q_MDFe->FieldByName("SEL")->SetValue(1);
            Q_MDFe->Post();
        }
    } catch (const std::exception& e) {
        // A failure here is only logged, so it does not replace the result or error the caller is
        // reporting.
        exibirLog(e.what(), clBlack);
    }
}

TFormaEmissao AbaMDFe::formaEmissaoSelecionadaMDFe() const {
    // Index 1 is the second entry added by carregarModosMDFe. Any other index, including -1 for no
    // choice, counts as normal issue.
    if (comboModo->ItemIndex() == 1)
        return {2, "CONTINGENCIA", ""};
    return {1, "NORMAL", ""};
}

void AbaMDFe::carregarModosMDFe() {
    // The order of these entries is what formaEmissaoSelecionadaMDFe relies on; a new mode in
    // front would shift the contingency index.
    comboModo->Items->Clear();
    comboModo->Items->Add("Normal");
    comboModo->Items->Add("Contingência");
}

// Runs every check even after one fails, so the user may see several messages in a row; a single
// failure is enough for false.
bool AbaMDFe::verificaSelecaoEnvioMDFe(const std::string& operacao) {
    bool Result = true;
    if (Q_MDFeSelecionado->IsEmpty()) {
        MessageDlg(TM::kSelecioneMDFe, mtWarning, {mbOK});
        Result = false;
    }
    auto q = NewQuery({MDFeSQL::SituacaoSelecionadaMDFe});
    q->ParamByName("operacao").SetAsString(operacao);
    q->Open();
    // The query returns what stands in the way of the operation, so an empty result is the good
    // case.
    if (!q->IsEmpty()) {
        MessageDlg(operacao == "E" ? TM::kEnvioSituacao : TM::kResolveSituacao, mtWarning, {mbOK});
        Result = false;
    }
    // The reason is demanded only when sending in contingency, and one made of blanks counts as
    // missing.
    if (operacao == "E" && formaEmissaoSelecionadaMDFe().codigo == 2 &&
        rtl::Trim(motivoContingenciaSelecionado()).empty()) {
        MessageDlg(TextosEdocJanela::kInformeMotivo, mtWarning, {mbOK});
        Result = false;
    }
    return Result;
}

void AbaMDFe::verificaNotasPendentesMDFe(db::TDataSet& query) {
    // The manifest at the selection's current row; the server manager looks at its load list's notes only.
    if (query.IsEmpty())
        return;
    auto nota = NewQuery({Nativo ? MDFeSQL::NotaPendenteMDFe : MDFeSQL::NotaPendenteRomaneioMDFe});
    nota->ParamByName("sequencial_romaneio").SetAsFloat(query.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    // This parameter is bound only for the in-process manager's text, which is chosen by the same
    // flag above; the two choices must stay paired.
    if (Nativo)
        nota->ParamByName("id_mdfe").SetAsFloat(query.FieldByName("ID_MDFE")->AsFloat());
    nota->Open();
    if (!nota->IsEmpty()) {
        MessageDlg(TM::kNotaPendente + query.FieldByName("NUMERO_MDFE")->AsString() + "\r" +
                       TM::kNotaPendenteSituacao,
                   mtWarning, {mbOK});
        rtl::Abort();
    }
}

void AbaMDFe::exibirResultadoMDFe(const TRetornoManager& retorno) {
    const std::string& s = retorno.situacao;
    const std::string inicio = "MDFe: " + retorno.numero_documento + " : Resultado: ";
    // "P" has two meanings here: with "CONTINGENCIA" it is a success, shown green and without the
    // return code; with any other form it falls through and is shown red with the code.
    if (s == "C" || (s == "P" && retorno.descricaoFormaEmissao == "CONTINGENCIA")) {
        exibirLog(inicio + retorno.descricaoRetorno, clGreen);
        return;
    }
    const TColor cor = s == "P" || s == "D" || s == "G" ? clRed : s == "A" || s == "E" ? clGreen : clBlack;
    exibirLog(inicio + rtl::Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno, cor);
}

void AbaMDFe::verificaSelecaoExportaXMLMDFe(db::TDataSet& query) {
    VerificaSituacoesSelecaoMDFe(query, {"A", "C"}, TM::kExportarInicio, TM::kExportarSituacao);
}

void AbaMDFe::previewMDFe() {
    habilitaBotoes(false, false);
    // Runs on every way out, including the Abort below and an error while rendering, so the
    // buttons come back in each case.
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    db::TDataSet& q = *selecionarMDFe();
    if (q.IsEmpty()) {
        MessageDlg(TM::kNenhumSelecionado, mtWarning, {mbOK});
        rtl::Abort();
    }
    std::vector<std::string> pdfs, pulados;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string s = q.FieldByName("SITUACAO_MDFE")->AsString();
        // Either the situation or the form of issue is enough. A manifest in "P" with form 2 is
        // rendered; one in "P" with a null form reads as 1 and is skipped.
        const bool imprimivel =
            s == "E" || s == "A" || s == "C" || q.FieldByName("FORMA_EMISSAO")->Value().AsInteger(1) != 1;
        if (!imprimivel) {
            pulados.push_back(q.FieldByName("NUMERO_MDFE")->AsString());
            continue;
        }
        pdfs.push_back(pdfDAMDFE(q));
    }
    const std::string aviso = TM::kPreviewInicio + JuntaNumerosMDFe(pulados, ", ") + TM::kPreviewSituacao;
    // The selection is known to hold rows here, so an empty list means every manifest was skipped
    // and the notice names them all.
    if (pdfs.empty()) {
        MessageDlg(aviso, mtWarning, {mbOK});
        return;
    }
    if (!pulados.empty()) {
        MessageDlg(aviso + "\r" + TM::kPreviewOutros, mtWarning, {mbOK});
        // The in-process manager leaves a partial preview in the temporary folder; the server's opens it.
        if (Nativo)
            return;
    }
    // In this format "nn" stands for minutes, "mm" being the month. The time in the name keeps
    // previews made in different seconds apart.
    AbreArquivo(JuntaPDFs(pdfs, "MDFe" + rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf"));
}

void AbaMDFe::imprimirMDFeSelecionados() {
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    // A manifest without a form of issue counts as issued normally, as in the preview.
    imprimirDocumentosUmAUm(*selecionarMDFe(), TipoDocumentoEdoc::MDFe, {"SITUACAO_MDFE", "NUMERO_MDFE", 1},
                            [this](db::TDataSet& mdfe) { imprimirDAMDFE(mdfe); });
}

void AbaMDFe::verificarMDFeViagemRomaneio(int32_t sequencial_romaneio, int32_t id_cte_viagem) {
    // Looks first with a query of its own, so the list on screen is replaced only when the load
    // list or trip has a manifest.
    auto q = NewQuery({MDFeSQL::VerificaFatViaMDFe});
    q->ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
    q->ParamByName("id_cte_viagem").SetAsInteger(id_cte_viagem);
    q->Open();
    if (!q->IsEmpty())
        habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

// Replaces the text of Q_MDFe itself, so a later reopening, such as the one in
// restaurarSelecaoMDFe, runs this query again with the same two values. The tab is shown when rows
// exist but never hidden here.
void AbaMDFe::habilitaEdocViagem(int32_t sequencial_romaneio, int32_t id_cte_viagem) {
    Q_MDFe->Close();
    Q_MDFe->SQL().SetText(MDFeSQL::MDFeRomaneioViagem);
    Q_MDFe->ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
    Q_MDFe->ParamByName("id_cte_viagem").SetAsInteger(id_cte_viagem);
    Q_MDFe->Open();
    if (!Q_MDFe->IsEmpty())
        TabSheetMDFe->TabVisible = true;
}

void AbaMDFe::Q_ViagemAfterScroll(db::TDataSet* DataSet) {
    // While the load-list tab is visible, moving through trips leaves the manifest list alone.
    if (TabSheetRomaneio->TabVisible() || DataSet->IsEmpty())
        return;
    const auto viagem = static_cast<int32_t>(DataSet->FieldByName("ID_CTE_VIAGEM")->Value().AsInteger(0));
    // Scrolling events may repeat for the same trip; this spares a requery. A null trip reads as
    // 0, which equals the starting value, so it is ignored until some trip has been seen.
    if (viagem == v_id_cte_viagem_mdfe)
        return;
    v_id_cte_viagem_mdfe = viagem;
    verificarMDFeViagemRomaneio(0, viagem);
}

void AbaMDFe::verificaSelecaoCancelamentoMDFe(db::TDataSet& query) {
    VerificaSituacoesSelecaoMDFe(query, {"A", "E"}, TM::kCancelamentoInicio, TM::kCancelamentoSituacao);
}

// Checks and confirms first, then prepares the data the dialog needs, and only then opens it
// through gerenciaCancelamentoMDFe. An ordinary error puts the ticks back and is shown in red in
// the log.
void AbaMDFe::cancelarMDFeSelecionados() {
    try {
        verificaSelecaoCancelamentoMDFe(*selecionarMDFe());
        if (MessageDlg(TM::kConfirmaCancelamento, mtConfirmation, mbYesNo) != mrYes)
            return;
        // The parameters are those of the company on the list's current row, not of each ticked
        // manifest.
        Q_ParametrosVendas->Close();
        Q_ParametrosVendas->ParamByName("codigo_empresa")
            .SetAsFloat(Q_MDFe->FieldByName("CODIGO_EMPRESA")->AsFloat());
        Q_ParametrosVendas->Open();
        // The dialog's reception and destination questions are those of notes: none for a manifest.
        Q_NFeSelecionada->Close();
        TF_eDocCancelamento* dialogo = criarDialogoCancelamento();
        dialogoCancelamento = dialogo;
        // The shared pointer is cleared before the dialog is freed, so nothing can reach it
        // afterwards; this holds for errors and aborts too.
        rtl::ScopeExit libera([this, dialogo] {
            dialogoCancelamento = nullptr;
            dialogo->Free();
        });
        RichProgresso->Lines->Clear();
        // The answer outlives the dialog. Without this reset, a confirmation left from an earlier
        // cancellation would let the next one go ahead even if its dialog were simply closed.
        respostaCancelamento.justificativa.clear();
        respostaCancelamento.cancelamento_nota = false;
        habilitaBotoes(false, false);
        gerenciaCancelamentoMDFe(*selecionarMDFe());
    } catch (const rtl::EAbort&) {
        // An abort passes on untouched because its message has already been shown; this clause
        // must stay before the general one, which would log it as an error.
        throw;
    } catch (const std::exception& e) {
        restaurarSelecaoMDFe(*selecionarMDFe());
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
    }
}

void AbaMDFe::gerenciaCancelamentoMDFe(db::TDataSet& query) {
    dialogoCancelamento->MemoJustificativaCancelamento->Lines->Clear();
    dialogoCancelamento->ShowModal();
    // The decision is read from respostaCancelamento, not from what ShowModal returns.
    if (!respostaCancelamento.cancelamento_nota)
        return;
    // Runs once for the whole selection, before the first event, not once per manifest.
    antesEventosMDFe();
    // An exception from one manifest ends the loop: later ones are not tried, and the caller's
    // handler restores the ticks.
    for (query.First(); !query.Eof(); query.Next())
        cancelarMDFe(query.FieldByName("ID_MDFE")->AsFloat());
    restaurarSelecaoMDFe(query);
}

void AbaMDFe::btnEncerraClick(rtl::TObject*) {
    encerrarFacade();
}

void AbaMDFe::encerrarFacade() {
    if (!abaMDFeAtiva())
        return;
    if (MessageDlg(TM::kConfirmaEncerramento, mtConfirmation, mbYesNo) != mrYes)
        return;
    // Declared after the question, so a refusal leaves the buttons as they were; from here on each
    // exit, errors and aborts included, enables them again.
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    try {
        RichProgresso->Lines->Clear();
        habilitaBotoes(false, false);
        gerenciaEncerramentoMDFe(*selecionarMDFe());
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The ticks are read from the grid again before the list is reopened, as reopening alone
        // would lose them.
        restaurarSelecaoMDFe(*selecionarMDFe());
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
    }
}

// Follows the cancellation loop without a dialog: one preparatory step, one closing event per
// manifest, then the list reopened with its ticks so the new situations show.
void AbaMDFe::gerenciaEncerramentoMDFe(db::TDataSet& query) {
    antesEventosMDFe();
    for (query.First(); !query.Eof(); query.Next())
        encerrarMDFe(query.FieldByName("ID_MDFE")->AsFloat());
    restaurarSelecaoMDFe(query);
}
