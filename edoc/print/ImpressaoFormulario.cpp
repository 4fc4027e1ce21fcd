// Notes of companies without NF-e printed on the pre-printed form: each selected note in typing through its
// order category's template on the 18 × 18 cm "Custom" paper, then marked as printed; and the cancellation
// of a printed note, which only the database knows of.
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/JanelasAuxiliares.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/cancel/CancelamentoNFe.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/print/ImpressaoFormularioSQL.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/print/Printing.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace IFS = ImpressaoFormularioSQL;

namespace {

// The limit is inclusive: at 50 rows the test 50 > 50 is false and the batch goes on, while a 51st
// row refuses it. The text kMaximo spells out the same number, so the two change together.
constexpr int kMaximoImpressao = 50;

// The returned query is already open and belongs to `dono`, so callers must not delete it. The
// name is a lookup key, not a label: imprimirNotaFormulario finds the header again through
// FindComponent. The statement must carry the parameter :id_nota_fiscal.
db::TQuery* NovaPipeline(rtl::TComponent* dono, const char* nome, const char* sql, double id_nota_fiscal) {
    auto* q = rtl::NewOwned<db::TQuery>(dono);
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    q->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    q->Open();
    return q;
}

} // namespace

void ImpressaoFormulario::btnImprimeNotaClick(rtl::TObject*) {
    try {
        imprimirNotaFormulario(*selecionarNFe());
    } catch (const std::exception&) {
        // The server manager ends a failed print quietly, the ticks already back.
        if (Nativo)
            throw;
    }
}

// One pass counts the rows and checks their situation, and the user gets a single message: too
// many first, then none, then a wrong situation. So 51 rows with one outside 'D' get the limit
// message. On true the cursor is back on the first row, which the caller reads next.
bool ImpressaoFormulario::verificaSelecaoImpressao(db::TDataSet& query) {
    int linhas = 0;
    bool foraDeDigitacao = false;
    for (query.First(); !query.Eof(); query.Next()) {
        if (++linhas > kMaximoImpressao) {
            MessageDlg(TextosFormulario::kMaximo, mtWarning, {mbOK});
            return false;
        }
        // The flag stays set once a row is not 'D', so a single such note refuses the whole
        // selection before any paper is used.
        foraDeDigitacao = foraDeDigitacao || query.FieldByName("SITUACAO")->AsString() != "D";
    }
    // The loop leaves the cursor at the end; the number confirmation reads NUMERO_DOCUMENTO from
    // the current row and needs the first one.
    query.First();
    if (linhas == 0) {
        MessageDlg(TextosFormulario::kSelecione, mtWarning, {mbOK});
        return false;
    }
    if (foraDeDigitacao) {
        MessageDlg(TextosFormulario::kSomenteDigitacao, mtWarning, {mbOK});
        return false;
    }
    return true;
}

void ImpressaoFormulario::AtribuiPropriedadesImpressora() {
    print::SetCustomForm(TextosFormulario::kFormulario, 18, 18);
}

void ImpressaoFormulario::CriaNovoReport() {
    // Deleting null does nothing, so the first note needs no test. Any dataset pointer taken from
    // the previous report is dead after this line.
    delete CurrentReport; // with the pipelines of the previous note
    CurrentReport = rtl::NewOwned<report::TQuickRep>(&contexto_.Janela());
    // The user's preferred printer when set; else the template's own.
    if (Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty())
        CurrentReport->PrinterName = rtl::Trim(Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->AsString());
}

// Q_NotaFiscalAfterScroll has no body of its own: each note gets new pipelines, its items opened with it.
void ImpressaoFormulario::criarPipelinesNota(double id_nota_fiscal) {
    // CriaNovoReport must have run for this note: both queries are owned by CurrentReport and go
    // away with it.
    NovaPipeline(CurrentReport, "RBpp_NotaFiscal", IFS::Q_NotaFiscal, id_nota_fiscal);
    NovaPipeline(CurrentReport, "RBpp_ItemNota", IFS::Q_ItemNota, id_nota_fiscal);
}

// Each note goes through its own cycle of new report, pipelines, template, print and mark. A
// failure on the third of five notes therefore leaves two printed and marked and the others as
// they were.
void ImpressaoFormulario::imprimirNotaFormulario(db::TDataSet& query) {
    // Declared before the first check, so the selection is restored on a refusal, a declined
    // confirmation and an exception as well as at the normal end.
    rtl::ScopeExit restaura([&] { restaurarSelecao(query); });
    if (!verificaSelecaoImpressao(query))
        rtl::Abort();
    AtribuiPropriedadesImpressora();
    const auto& confirma = registrada(JanelasAuxiliaresEdoc().ConfirmaNumeroNota);
    // Asked once per batch, with the number of the first note; declining leaves before anything is
    // printed.
    if (!confirma(contexto_.Janela(), query.FieldByName("NUMERO_DOCUMENTO")->AsFloat()))
        return;
    for (query.First(); !query.Eof(); query.Next()) {
        const double id = query.FieldByName("ID_NOTA_FISCAL")->Value().AsFloat(0);
        CriaNovoReport();
        criarPipelinesNota(id);
        // The cast is used without a test because criarPipelinesNota has just created a query
        // under this name. The pointer holds until the next CriaNovoReport.
        auto* nota = dynamic_cast<db::TDataSet*>(CurrentReport->FindComponent("RBpp_NotaFiscal"));
        auto modelo = NewQuery({IFS::Reports});
        modelo->ParamByName("id_layout").SetValue(nota->FieldByName("ID_LAYOUT_NOTA_FISCAL")->Value());
        modelo->Open();
        // A template id that names no template is as unregistered as none.
        if (nota->FieldByName("ID_LAYOUT_NOTA_FISCAL")->Value().AsFloat(0) <= 0 || modelo->IsEmpty()) {
            // A null template id reads as 0 and lands here too. The abort ends the batch, not just
            // this note, and the notes before it stay printed and marked.
            MessageDlg(TextosFormulario::layoutNaoCadastrado(nota->FieldByName("DESC_CATEGORIA")->AsString()),
                       mtError, {mbOK});
            rtl::Abort();
        }
        // Must come before the print job is built: without a preferred printer, PrinterName is the
        // one the template brings.
        CarregarModeloNota(*CurrentReport, modelo->FieldByName("LAYOUT")->AsString(),
                           modelo->FieldByName("DESCRICAO")->AsString());
        const print::TPrintResult impresso = print::PrintReport(
            CurrentReport->Prepare(), {.Printer = CurrentReport->PrinterName,
                                       .Form = TextosFormulario::kFormulario,
                                       .Title = "Nota" + nota->FieldByName("NUMERO_DOCUMENTO")->AsString()});
        // A filled PdfFile means the output went to a file, so its path is logged for the user to
        // find.
        if (!impresso.PdfFile.empty())
            exibirLog(TextosImpressao::kImpressoEmArquivo + impresso.PdfFile, clBlack);
        // Runs only once PrintReport has returned; if that throws, the note is not marked and
        // keeps its situation.
        setarSituacaoNotaImpressa(id);
    }
}

// The paper is already out when this fails, so the error gets a text of its own ahead of the
// database's message.
void ImpressaoFormulario::setarSituacaoNotaImpressa(double id_nota_fiscal) {
    try {
        auto q = NewQuery({IFS::NotaImpressa});
        q->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
        q->ExecSQL();
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosFormulario::kProblemaSituacao) + "\r" + e.what());
    }
}

void ImpressaoFormulario::cancelarNotaImpressa(double id_nota_fiscal) {
    auto nota = abrirNotaCancelamento(id_nota_fiscal, false);
    // A note that is not found is refused with the same message as one in another situation.
    if (nota->IsEmpty() || nota->FieldByName("SITUACAO")->AsString() != "A") {
        MessageDlg(TextosFormulario::kSomenteImpressa, mtWarning, {mbOK});
        return;
    }
    if (!respostaCancelamento.cancelamento_nota)
        return;
    db::TDatabase& banco = *nota->Database();
    // Read before StartTransaction, since afterwards InTransaction() would be true in both cases.
    // When the caller already has a transaction open, this method neither commits nor rolls back
    // and leaves that to the caller.
    const bool abriu = !banco.InTransaction();
    if (abriu)
        banco.StartTransaction();
    try {
        cancelarNFeBanco(static_cast<int32_t>(id_nota_fiscal),
                         nota->FieldByName("DATA_CANCELAMENTO_NFE")->Value(), respostaCancelamento);
        // Only the transaction this cancellation opened is its own to end.
        if (abriu)
            banco.Commit();
    } catch (const std::exception& e) {
        // Only the dialog depends on the country code; the rollback and the exception follow
        // either way. A missing setting counts as 0 and shows the dialog.
        if (ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(0) != 5860)
            MessageDlg(TextosFormulario::kErroCancelamento, mtError, {mbOK});
        // The failure may come from Commit itself, so the transaction is asked for again before it
        // is rolled back.
        if (abriu && banco.InTransaction())
            banco.Rollback();
        throw rtl::Exception(e.what());
    }
}

std::string TextosFormulario::layoutNaoCadastrado(const std::string& categoria) {
    return "Layout não cadastrado na Categoria " + categoria + "! Por favor, verifique!";
}

// With (false, true) the cancel buttons go off while the two Py buttons stay usable.
// BtnCancelaFormulario also needs the load-list tab to be the active page.
void ImpressaoFormulario::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    BtnCancelaIntegral->Enabled = habilitar;
    BtnCancelaFormulario->Enabled = habilitar && PageControl1->ActivePage() == TabSheetRomaneio;
    btnDocumentosPy->Enabled = habilitar || habilitarCasoException;
    btnComprovantePy->Enabled = habilitar || habilitarCasoException;
}

void ImpressaoFormulario::cancelarImpressao(int32_t pImprime) {
    // Set up before the buttons go off, so an exception in the cancellation cannot leave the panel
    // disabled.
    rtl::ScopeExit habilita([this] { habilitaControlesImpressao(true, false); });
    habilitaControlesImpressao(false, false);
    cancelamento_.cancelarNFeSelecionadas(pImprime, TextosFormulario::kConfirmaCancelamento);
    if (respostaCancelamento.cancelamento_nota && TabSheetNFe->TabVisible()) {
        GroupCancelamento->Visible = true;
        GroupCancelamento->Height = 50;
        PnlProtocolo->Visible = false;
    }
}

void ImpressaoFormulario::BtnCancelaIntegralClick(rtl::TObject*) {
    cancelarImpressao(0);
}

void ImpressaoFormulario::BtnCancelaFormularioClick(rtl::TObject*) {
    cancelarImpressao(1);
}
