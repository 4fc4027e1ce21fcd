// The CT-e and trip tabs as both managers lay them out: the ticked CT-e of each grid, select all, none or
// invert, the ticks again from a selection, the coupling of a load list to the CT-e of its notes, the checks
// and form of issue of a CT-e send, the action row by the kind of the ticked CT-e, and the undo of a trip
// CT-e's invoicing.
#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/cte/AbaCTe.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// The TX2 generator is kept as a pointer to the caller's object, so whoever builds the tab must
// keep it alive for as long as the tab can send.
AbaCTe::AbaCTe(IContextoCTeEdoc& contexto, TTX2CTe& tx2)
    : AbaCTeEdoc(contexto), TX2CTe(&tx2), vPermiteContigenciaFSDA(contexto.Estado().vPermiteContigenciaFSDA),
      FSemControle(contexto.Estado().FSemControle) {}

// Rebuilds the ticked CT-e in three steps: id list 1 is emptied, the grid of the active tab writes
// its ticks into it, and the selection query is reopened on that list. The dataset returned is the
// one shared member, so a later call changes the rows seen through a pointer kept from an earlier
// one. Any page other than the CT-e tab counts as the trip tab.
db::TDataSet* AbaCTe::selecionarCTe() {
    LimpaClausulaIn(1);
    if (PageControl1->ActivePage() == TabSheetCTe)
        gravarSelecaoCTe();
    else
        gravarSelecaoViagem();
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

// With the list closed nothing is written, and after the caller's clearing of list 1 that leaves
// an empty selection instead of the previous one.
void AbaCTe::gravarSelecaoCTe() {
    if (Q_Cte->Active())
        gravarSelecaoGrid(*cxGridDBTCTeAvulso, "ID_CTE", nullptr);
}

void AbaCTe::gravarSelecaoViagem() {
    if (Q_Viagem->Active())
        gravarSelecaoGrid(*cxGridDBTViagem, "ID_CTE", nullptr);
}

// The value 1 ticks the whole list and any other number unticks it, so 0 and 2 act alike.
void AbaCTe::marcarCTe(int valor) {
    marcarLista(*Q_Cte, *cxGridDBTCTeAvulso, "ID_CTE", valor == 1 ? Marcacao::Todos : Marcacao::Nenhum);
}

void AbaCTe::marcarViagem(int valor) {
    marcarLista(*Q_Viagem, *cxGridDBTViagem, "ID_CTE", valor == 1 ? Marcacao::Todos : Marcacao::Nenhum);
}

void AbaCTe::inverterCTe() {
    marcarLista(*Q_Cte, *cxGridDBTCTeAvulso, "ID_CTE", Marcacao::Inverter);
}

void AbaCTe::inverterViagem() {
    marcarLista(*Q_Viagem, *cxGridDBTViagem, "ID_CTE", Marcacao::Inverter);
}

// The checks do not stop at the first failure: each one shows its own warning and turns the result
// to false, so one click can raise several messages. The operation "E" is the send and "R" the
// resolve; the load-list and contingency checks can refuse just the send.
bool AbaCTe::verificaSelecaoEnvioCTe(const std::string& operacao) {
    bool Result = true;
    if (Q_CTeSelecionado->IsEmpty()) {
        MessageDlg(TextosEnvioCTe::kSelecioneCTe, mtWarning, {mbOK});
        Result = false;
    }
    // This query looks for ticked CT-e whose situation does not suit the operation, so a single
    // row found is enough to refuse it.
    auto q = NewQuery({CTeSQL::SituacaoSelecionadaCTe});
    q->ParamByName("operacao").SetAsString(operacao);
    q->Open();
    if (!q->IsEmpty()) {
        MessageDlg(operacao == "E" ? TextosEnvioCTe::kEnvioCTeSituacao : TextosEnvioCTe::kResolverCTeSituacao,
                   mtWarning, {mbOK});
        Result = false;
    }
    // This applies when a load list is coupled to the tab, which shows as an open, non-empty
    // coupling query. The empty selection is tested again because the warning above does not leave
    // the method and the row is read below.
    if (Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty() &&
        !Q_CTeSelecionado->IsEmpty()) {
        Q_CTeSelecionado->First();
        auto nota = NewQuery({CTeSQL::BuscaNotaPorCte});
        nota->ParamByName("id_cte").SetValue(Q_CTeSelecionado->FieldByName("ID_CTE")->Value());
        nota->Open();
        // A CT-e with no note found counts as not authorised, the same as a note in a situation
        // other than "A"; the message then ends after "NFe " with no number.
        const bool autorizada = !nota->IsEmpty() && nota->FieldByName("SITUACAO")->AsString() == "A";
        if (!autorizada && operacao == "E") {
            MessageDlg(
                std::string(TextosEnvioCTe::kCTeNFeNaoAutorizada) + "CTe " +
                    Q_CTeSelecionado->FieldByName("NUMERO_DOCUMENTO")->AsString() + " - NFe " +
                    (nota->IsEmpty() ? std::string() : nota->FieldByName("NUMERO_DOCUMENTO")->AsString()),
                mtWarning, {mbOK});
            Result = false;
        }
    }
    // Form of issue 5 needs a written reason. The text is trimmed first, so a reason made of
    // blanks is refused like an empty one.
    if (operacao == "E" && formaEmissaoSelecionadaCTe().codigo == 5 &&
        rtl::Trim(motivoContingenciaSelecionado()).empty()) {
        MessageDlg(TextosEdocJanela::kInformeMotivo, mtWarning, {mbOK});
        Result = false;
    }
    return Result;
}

// Stores the chosen form of issue and the reason on the CT-e's row, then registers the form with
// the TX2 generator. It has to run before the TX2 text of that CT-e is generated, as the native
// send does.
void AbaCTe::setarFormaEmissaoCTe(TCTe& cte) {
    const TFormaEmissao forma = formaEmissaoSelecionadaCTe();
    cte.descricaoFormaEmissao = forma.descricao;
    try {
        auto q = NewQuery({CTeSQL::FormaEmissaoCTe});
        q->ParamByName("forma_emissao").SetAsInteger(forma.codigo);
        q->ParamByName("justificativa").SetAsString(motivoContingenciaSelecionado());
        q->ParamByName("id_cte").SetAsInteger(cte.id_cte);
        q->ExecSQL();
    } catch (const std::exception& e) {
        // The database error is thrown again with a text that tells which step failed. The
        // registration below is then not reached, so the generator gets no form of issue that the
        // row does not hold.
        throw rtl::Exception(std::string(TextosEnvioCTe::kFormaEmissaoCTe) + e.what());
    }
    TX2CTe->registrarFormaEmissaoTX2(cte.id_cte);
}

// Asks the document-manager server for its CT-e mode. A reply without FSDA returns "NORMAL" at
// once and leaves the screen alone; a reply with it also sets the environment label, the mode box
// and the visibility of the reason group before returning "CONTINGENCIA".
std::string AbaCTe::retornaModoCTe() {
    // The in-process manager reaches the server only here: its client is set up on first use.
    if (!ManagerAPI->Configurado()) {
        // The client is set up with the CNPJ of the current row of the active list. A closed or
        // empty list has no row to read, so a null variant is passed instead.
        db::TQuery* lista = queryCTeAtiva();
        ManagerAPI->carregarParametros(
            lista->Active() && !lista->IsEmpty() ? lista->FieldByName("CNPJ")->Value() : rtl::Variant());
    }
    const std::string resposta = ManagerAPI->Get("/ManagerAPIWeb/cte/modo", "?getconfig");
    ManagerAPI->validaException(resposta);
    // The search runs on an upper-case copy so that the case of the server's keys does not matter;
    // positions found there are used on the original reply.
    const std::string maiusculas = rtl::UpperCase(resposta);
    if (rtl::Pos("MODOOPERACAO=FSDA", maiusculas) == 0)
        return "NORMAL";
    // The position counts from 1 and "AMBIENTE=" has 9 characters, so the value starts at p + 9:
    // with the key at position 20, the character at 29 is read. A missing key gives an empty text,
    // which the label below shows as "Produção", like any value other than "2".
    const int p = rtl::Pos("AMBIENTE=", maiusculas);
    const std::string ambiente = p > 0 ? rtl::Copy(resposta, p + 9, 1) : std::string();
    lblAmbiente->Caption = ambiente == "2" ? "Homologação" : "Produção";
    comboModo->ItemIndex = 1;
    GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() == 1;
    return "CONTINGENCIA";
}

// The same page test as in selecionarCTe, so the list refreshed here is the one whose ticks were
// read, provided the page did not change in between.
db::TQuery* AbaCTe::queryCTeAtiva() {
    return PageControl1->ActivePage() == TabSheetCTe ? Q_Cte : Q_Viagem;
}

// Reopening the list reads the current situations but loses the ticks, which are then put back
// from the given rows by ID_CTE. The query passed must therefore be a dataset other than the list
// itself. An error is logged and goes no further, so callers may use this inside their own error
// handling.
void AbaCTe::restaurarSelecaoCTe(db::TDataSet& query) {
    try {
        db::TQuery* lista = queryCTeAtiva();
        lista->Close();
        lista->Open();
        for (query.First(); !query.Eof(); query.Next()) {
            // A CT-e that is no longer in the reopened list is passed over and stays without a
            // tick.
            if (!lista->Locate("ID_CTE", query.FieldByName("ID_CTE")->Value()))
                continue;
            lista->Edit();
            lista->FieldByName("SEL")->SetValue(1);
            lista->Post();
        }
    } catch (const std::exception& e) {
        exibirLog(e.what(), clBlack);
    }
}

// Couples a load list to the trip tab. When the load list has no CT-e the method stops with the
// query open but empty, which is how the other methods recognise that there is no coupling.
void AbaCTe::verificarCTeViagemRomaneio(int32_t sequencial_romaneio) {
    Q_VerificaFat_NFe_CTe->Close();
    Q_VerificaFat_NFe_CTe->ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
    Q_VerificaFat_NFe_CTe->Open();
    if (Q_VerificaFat_NFe_CTe->IsEmpty())
        return;
    // Taken from the first row found, together with the load list's number, before the trip list
    // is opened on it.
    v_id_viagem_romaneio =
        static_cast<int32_t>(Q_VerificaFat_NFe_CTe->FieldByName("ID_CTE_VIAGEM")->AsInteger());
    v_sequencial_romaneio_viagem = sequencial_romaneio;
    habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

// Replaces the SQL of the trip list before closing and reopening it, so later reopenings, such as
// the one in restaurarSelecaoCTe, keep listing the load list's CT-e. The tab is made visible when
// there are rows and is not hidden here when there are none.
void AbaCTe::habilitaEdoc_Nfe_Cte(int32_t sequencial_romaneio) {
    // From the first coupling on, the trip tab lists the load list's CT-e.
    Q_Viagem->SQL().SetText(CTeSQL::ViagemCteNfe);
    Q_Viagem->Close();
    Q_Viagem->ParamByName("sequencial_romaneio").SetAsInteger(sequencial_romaneio);
    Q_Viagem->Open();
    if (!Q_Viagem->IsEmpty())
        TabSheetViagem->TabVisible = true;
}

// The trip list can run on different SQL texts, so a field may be absent or not numeric; the cast
// then gives null and the field is skipped.
void AbaCTe::Q_ViagemAfterOpen(db::TDataSet* DataSet) {
    for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
        if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField(campo)))
            f->SetDisplayFormat("#,0.00");
}

void AbaCTe::Q_CteAfterOpen(db::TDataSet* DataSet) {
    for (const char* campo :
         {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField(campo)))
            f->SetDisplayFormat("#,0.00");
}

// Undoes the invoicing of the ticked trip CT-e after the permission check, the selection check and
// the user's confirmation. The loop walks the trip list itself and reads its SEL column, because
// it needs the trip's id beside the CT-e's.
void AbaCTe::btnDesfazerFaturamentoCTeClick(rtl::TObject*) {
    VerificaPermissaoCTe();
    verificaSelecaoFaturamento(*selecionarCTe());
    if (MessageDlg(TextosEnvioCTe::kDesfazerFaturamentoCTe, mtConfirmation, mbYesNo) != mrYes)
        return;
    // The buttons stay disabled while the loop runs, so both the error path and the normal end
    // have to enable them again.
    habilitaBotoes(false, false);
    for (Q_Viagem->First(); !Q_Viagem->Eof(); Q_Viagem->Next()) {
        // A null tick reads as 0, so that row is passed over.
        if (Q_Viagem->FieldByName("SEL")->Value().AsInteger(0) != 1)
            continue;
        try {
            desfaturarCTe(static_cast<int32_t>(Q_Viagem->FieldByName("ID_CTE_VIAGEM")->Value().AsInteger(0)),
                          static_cast<int32_t>(Q_Viagem->FieldByName("ID_CTE")->AsInteger()));
        } catch (...) {
            // The list is reloaded and the ticks put back before the error goes on, so the user
            // sees which rows remain after a stop halfway.
            habilitaBotoes(true, false);
            restaurarSelecaoCTe(*selecionarCTe());
            throw;
        }
    }
    MessageDlg(TextosEdocJanela::kProcessamentoConcluido, mtInformation, {mbOK});
    restaurarSelecao(*selecionarNFe());
    habilitaBotoes(true, false);
}

// The coupled load list chooses the statement. Its version takes just the CT-e's id, which is why
// the trip parameter is set for the other one alone.
void AbaCTe::desfaturarCTe(int32_t id_viagem, int32_t id_cte) {
    const bool romaneio = Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty();
    auto q = NewQuery({romaneio ? CTeSQL::DesfaturarCTeRomaneio : CTeSQL::DesfaturarCTe});
    if (!romaneio)
        q->ParamByName("p_id_viagem").SetAsInteger(id_viagem);
    q->ParamByName("p_id_cte").SetAsInteger(id_cte);
    q->ExecSQL();
}

// A tick changed in the grid rebuilds id list 1 from scratch, so an unticked CT-e leaves it too;
// the buttons are then set from the new selection.
void AbaCTe::cxGridDBTViagemSelPropertiesEditValueChanged(rtl::TObject*) {
    LimpaClausulaIn(1);
    gravarSelecaoViagem();
    habilitarBotoesSelecaoCTe();
}

void AbaCTe::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(rtl::TObject*) {
    LimpaClausulaIn(1);
    gravarSelecaoCTe();
    habilitarBotoesSelecaoCTe();
}

// Chooses the action row from the ESPECIE of the last ticked row. With a "CTe" and a "CT" ticked
// together, the one that the selection query returns last decides for both. An empty selection
// falls into the final branch, which disables the buttons.
void AbaCTe::habilitarBotoesSelecaoCTe() {
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    Q_CTeSelecionado->Last();
    const std::string especie =
        Q_CTeSelecionado->IsEmpty() ? std::string() : Q_CTeSelecionado->FieldByName("ESPECIE")->AsString();
    if (especie == "CTe") {
        habilitaBotoes(true, true);
    } else if (especie == "CT") {
        // A CT-e typed by hand never reaches the tax authority: it is only printed.
        btnImprime->Enabled = true;
        btnPreview->Enabled = true;
        for (TButton* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza,
                           btnDocumentos, BtnCertificados})
            b->Enabled = false;
        btnTermoCompromisso->Visible = false;
    } else {
        habilitaBotoes(false, false);
    }
    // Runs after the branches because it overrides them: a last CT-e marked as issued outside the
    // system can be cancelled even where the branch above disabled that button.
    if (!Q_CTeSelecionado->IsEmpty() &&
        Q_CTeSelecionado->FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA")->Value().AsInteger(0) == 1)
        btnCancela->Enabled = true;
}
