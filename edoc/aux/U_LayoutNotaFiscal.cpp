/*
 * Maintains the list of invoice print layouts and opens a designer on the template of one. The
 * list form creates a single edit form and hands it its own dataset, so both work on the same
 * current row. Opening the designer first stores a pending row, then rebuilds the report with its
 * data sources and passes on the stored template text. Each save loads that text into a throw-away
 * report as a test, then writes it to the layout's row in a transaction of its own.
 */
#include "edoc/aux/U_LayoutNotaFiscal.h"

#include "edoc/aux/ComprovanteRetencaoIva.h"
#include "edoc/aux/LayoutNotaFiscalSQL.h"
#include "edoc/aux/U_DesignerRelatorio.h"
#include "edoc/print/ImpressaoFormularioSQL.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/TransactionGuard.h"
#include "platform/print/Printing.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
namespace LNS = LayoutNotaFiscalSQL;
namespace TLN = TextosLayoutNotaFiscal;

TF_LayoutNotaFiscal* F_LayoutNotaFiscal = nullptr;

namespace {

// The note's two pipelines as templates see them, over the manager's own statements of the note, and the
// VAT-withholding receipt's.
void LayoutPipelines(report::TQuickRep& relatorio) {
    // Templates refer to these names, and DestroiFonteDados deletes by them too. Renaming one
    // means changing it there and in the stored templates.
    const std::pair<const char*, const char*> pipelines[] = {
        {"RBpp_NotaFiscal", ImpressaoFormularioSQL::Q_NotaFiscal},
        {"RBpp_ItemNota", ImpressaoFormularioSQL::Q_ItemNota},
    };
    for (const auto& [nome, sql] : pipelines) {
        // The report owns each query, so deleting the report frees them. Here they only get their
        // statement and are not opened.
        auto* q = rtl::NewOwned<db::TQuery>(&relatorio);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
    }
    PipelineComprovanteRetencao(relatorio);
}

} // namespace

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(rtl::TComponent* AOwner) : TF_EntryGrid5(AOwner) {
    ReadFormResource(*this, TF_LayoutNotaFiscal_Components::kResourceName,
                     TF_LayoutNotaFiscal_Components::Fields());
    // The list is read by one statement, while edits are written through the three statements of
    // the update object. A column added to the list has to be added to those as well if it is to
    // be saved.
    MainTable->SQL().SetText(LNS::Lista);
    UPD_MainTable->ModifySQL().SetText(LNS::Atualiza);
    UPD_MainTable->InsertSQL().SetText(LNS::Insere);
    UPD_MainTable->DeleteSQL().SetText(LNS::Exclui);
    Grid = DBGrid1;
    using F = TF_LayoutNotaFiscal;
    BindHandlers(*this, {
                            {&F::OnCreate, &F::FormCreate},
                            {&F::OnShow, &F::FormShow},
                            {&F::OnDestroy, &F::FormDestroy},
                            {"B_Novo", &TSpeedButton::OnClick, &F::B_NovoClick},
                            {"B_Altera", &TSpeedButton::OnClick, &F::B_AlteraClick},
                            {"B_Exclui", &TSpeedButton::OnClick, &F::B_ExcluiClick},
                            {"MainTable", &db::TQuery::AfterInsert, &F::MainTableAfterInsert},
                        });
    // A double click goes through the button, so it runs the same handler as a click on it.
    DBGrid1->OnDblClick = [this](rtl::TObject*) { B_Altera->Click(); };
}

// One edit form is created here and reused by the new, edit and delete buttons. Its data source
// points at the list's dataset, so its controls follow the list's current row.
void TF_LayoutNotaFiscal::FormCreate(rtl::TObject*) {
    F_LayoutNotaFiscalDetalhe = NewForm<TF_LayoutNotaFiscalDetalhe>(this);
    F_LayoutNotaFiscalDetalhe->DS_Layout->SetDataSet(MainTable);
}

void TF_LayoutNotaFiscal::FormShow(rtl::TObject* Sender) {
    // Closing first makes the base's show start from a closed query, not from rows left by an
    // earlier showing.
    MainTable->Close();
    TF_EntryGrid5::FormShow(Sender);
}

// The base cleanup runs while the edit form still exists. FreeAndNil then clears the pointer so
// that it does not dangle.
void TF_LayoutNotaFiscal::FormDestroy(rtl::TObject* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    FreeAndNil(F_LayoutNotaFiscalDetalhe);
}

// The id is set as soon as the row is inserted, because salvarLayout later finds the row by it.
void TF_LayoutNotaFiscal::MainTableAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_LAYOUT_NOTA_FISCAL")
        ->SetValue(ProximoSequencial("DURNA_FIS.SQ_LAYOUT_NOTA_FISCAL"));
}

void TF_LayoutNotaFiscal::B_NovoClick(rtl::TObject*) {
    F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable);
}

// The base handler runs first, so an exception or abort there keeps the edit form from opening.
// Deleting follows the same order.
void TF_LayoutNotaFiscal::B_AlteraClick(rtl::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(rtl::TObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_LayoutNotaFiscal::SetCustomForm(const std::string& FormName, int ax, int ay) {
    print::SetCustomForm(FormName, ax, ay);
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const std::string& FormName) {
    print::SetDefaultForm(FormName);
}

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(rtl::TComponent* AOwner) : TF_DetailGrid5(AOwner) {
    ReadFormResource(*this, TF_LayoutNotaFiscalDetalhe_Components::kResourceName,
                     TF_LayoutNotaFiscalDetalhe_Components::Fields());
    BindHandlers(*this,
                 {
                     {"B_AbrirArquivo", &TButton::OnClick, &TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick},
                 });
    // The statement is fixed, and LoadReport binds the layout's name each time it opens the query.
    ppQ_Reports->SQL().SetText(LNS::Layout);
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(rtl::TObject*) {
    DesignReport();
}

// Stores the row if needed, loads its template and runs the designer modally. The current row must
// stay put meanwhile, because salvarLayout reads the name and id from it.
void TF_LayoutNotaFiscalDetalhe::DesignReport() {
    // Checked first: a layout without its name cannot be saved, and the template is stored under it.
    if (rtl::Trim(MainTable->FieldByName("DESCRICAO")->AsString()).empty()) {
        MessageDlg(TLN::kDescricao, mtError, {mbOK});
        // Abort raises a silent exception, so the caller stops as well and no second message
        // appears.
        rtl::Abort();
    }
    // A template is written by an update on the layout's id, so a new layout needs its row stored
    // first. Edit then puts the row back in the state the edit form had. A row that is merely
    // being browsed is already stored and skips this.
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit) {
        Grava();
        MainTable->Edit();
    }
    // Must follow Grava, since the template is looked up by the description just stored.
    LoadReport();
    TFormRef<TF_DesignerRelatorio> designer = MakeForm<TF_DesignerRelatorio>(this);
    RB_Designer = designer.get();
    // Declared after designer, so it is destroyed first: RB_Designer is cleared before the object
    // it points to goes away, also when an exception leaves the method.
    rtl::ScopeExit fechado([this] { RB_Designer = nullptr; });
    designer->Edita(ppQ_Reports->IsEmpty() ? std::string() : ppQ_Reports->FieldByName("LAYOUT")->AsString());
    designer->OnSalvar = [this](TF_DesignerRelatorio& d) { salvarLayout(d); };
    designer->OnCloseQuery = [this](rtl::TObject* s, bool& pode) { DesignerClose(s, pode); };
    // The designer runs outside any transaction: each save commits on its own.
    designer->ShowModal();
}

// The order matters: the data sources have to be in the new report before the template that refers
// to them is loaded. A layout with no row or a null template leaves an empty report that still has
// its title and sources.
void TF_LayoutNotaFiscalDetalhe::LoadReport() {
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    ppQ_Reports->Close();
    ppQ_Reports->ParamByName("NOME").SetValue(MainTable->FieldByName("DESCRICAO")->Value());
    ppQ_Reports->Open();
    CurrentReport->ReportTitle = MainTable->FieldByName("DESCRICAO")->AsString();
    if (!ppQ_Reports->IsEmpty() && !ppQ_Reports->FieldByName("LAYOUT")->IsNull())
        CarregarModeloNota(*CurrentReport, ppQ_Reports->FieldByName("LAYOUT")->AsString(),
                           MainTable->FieldByName("DESCRICAO")->AsString());
}

void TF_LayoutNotaFiscalDetalhe::NewReport() {
    // Deleting null is harmless on the first load. Later it frees the previous report together
    // with the queries it owns.
    delete CurrentReport;
    CurrentReport = rtl::NewOwned<report::TQuickRep>(this);
    CurrentReport->PrinterName = TLN::kImpressora;
}

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() {
    // FindComponent gives null for a name that is absent, and deleting null does nothing, so this
    // also works on the fresh report. Where the sources do exist, removing them avoids duplicate
    // component names when they are created again.
    for (const char* nome : {"RBpp_NotaFiscal", "RBpp_ItemNota", kPipelineComprovanteRetencao})
        delete CurrentReport->FindComponent(nome);
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
    LayoutPipelines(*CurrentReport);
}

// An unmodified template closes without a question. No closes and drops the changes. Cancel, or
// any other way out of the dialog, keeps the designer open.
void TF_LayoutNotaFiscalDetalhe::DesignerClose(rtl::TObject*, bool& CanClose) {
    if (!RB_Designer || !RB_Designer->Modificado())
        return;
    switch (MessageDlg(TLN::kSalvar, mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes:
        salvarLayout(*RB_Designer);
        break;
    case mrNo:
        break;
    default:
        CanClose = false;
    }
}

void TF_LayoutNotaFiscalDetalhe::salvarLayout(TF_DesignerRelatorio& designer) {
    const std::string nome = MainTable->FieldByName("DESCRICAO")->AsString();
    const std::string texto = designer.Texto();
    // Only a template the report layer reads (no code, no foreign component) is stored.
    {
        // The trial report needs the same sources as the real one, or a valid template would fail
        // to load. No result is tested, so a rejected text has to raise, which leaves before the
        // update and keeps the stored template as it was.
        report::TQuickRep prova(nullptr);
        LayoutPipelines(prova);
        CarregarModeloNota(prova, texto, nome);
    }
    db::TQuery grava(nullptr);
    grava.SetDatabaseName("Data_Base");
    grava.SQL().SetText(LNS::GravaLayout);
    grava.ParamByName("LAYOUT").SetAsString(texto);
    grava.ParamByName("ID_LAYOUT_NOTA_FISCAL")
        .SetValue(MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL")->Value());
    // Validation is finished by now, so the transaction stays open only for the update itself.
    db::TransactionGuard tx(*grava.Database());
    grava.ExecSQL();
    tx.Commit();
    // Comes after the commit, so a failed save is not reported to the designer as saved.
    designer.Salvo();
}
