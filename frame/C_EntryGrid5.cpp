/*
 * Runs a list window whose buttons follow both the user's rights and the rows in MainTable. The
 * open, post and delete events of that query lead to Ativa_Desativa_Botoes, which works out the
 * button states and copies them to the menu. Filter criteria live as rows in Q_Criterio_Filtro2,
 * opened when the window is shown, closed with it, and copied to and from the filter dialog. The
 * title clicks rewrite the query's SQL through SqlRewrite::SortEntry5.
 */
#include "frame/C_EntryGrid5.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_EntryGrid5.dfm";
} // namespace

TF_EntryGrid5::TF_EntryGrid5(rtl::TComponent* AOwner) : TForm(AOwner) {
    // The resource must be read first: the lines below use its components and bind handlers to
    // them by name.
    ReadFormResource(*this, kResource, TF_EntryGrid5_Components::Fields());
    PreparaCriterio(Q_Criterio_Filtro2, Upd_Criterio);
    BaseForms::SegueIdioma(siLang_F_EntryGrid5);

    vcl::BindHandlers(*this,
                      {
                          {"MainTable", &db::TQuery::AfterOpen, &TF_EntryGrid5::MainTableAfterOpen},
                          {"MainTable", &db::TQuery::AfterPost, &TF_EntryGrid5::MainTableAfterPost},
                          {"MainTable", &db::TQuery::AfterDelete, &TF_EntryGrid5::MainTableAfterDelete},
                          {"B_Localiza", &vcl::TSpeedButton::OnClick, &TF_EntryGrid5::B_LocalizaClick},
                          {&TF_EntryGrid5::OnClose, &TF_EntryGrid5::FormClose},
                      });
    BaseForms::BindListHandlers(*this);
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::FormShow(TObject*) {
    // Open does nothing on a dataset that is already open, so closing it first makes each showing
    // start afresh.
    Q_Criterio_Filtro2->Close();
    Q_Criterio_Filtro2->Open();
    if (Application)
        Application->ProcessMessages();
    // The rights must be loaded before MainTable opens, because its AfterOpen event already reads
    // them to set the buttons.
    CarregaDireitos(NO_Insert, NO_Update, NO_Delete);
    MainTable->Open();
    // If MainTable was open beforehand, Open fires no event, so the buttons are set here as well.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(TObject*) {
    MainTable->Close();
}

void TF_EntryGrid5::FormClose(TObject*, TCloseAction&) {
    Q_Criterio_Filtro2->Close();
}

// With three rows and NO_Delete true, B_Altera and B_Print go on if visible and B_Exclui goes off.
// With no rows, or a closed query, the visible ones of the three go off, while B_Novo depends on
// NO_Insert alone. NO_Update plays no part here.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->Enabled = !NO_Insert;
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        if (B_Altera->Visible)
            B_Altera->Enabled = true;
        if (B_Print->Visible)
            B_Print->Enabled = true;
        if (B_Exclui->Visible && !NO_Delete)
            B_Exclui->Enabled = true;
        if (NO_Delete)
            B_Exclui->Enabled = false;
    } else {
        for (TSpeedButton* b : {B_Altera, B_Exclui, B_Print})
            if (b->Visible)
                b->Enabled = false;
    }
    // The menu copies the final button states, so this block must stay last.
    Novo1->Enabled = B_Novo->Enabled;
    Altera1->Enabled = B_Altera->Enabled;
    Exclui1->Enabled = B_Exclui->Enabled;
    Imprime1->Enabled = B_Print->Enabled;
}

void TF_EntryGrid5::MainTableAfterOpen(db::TDataSet*) {
    Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterPost(db::TDataSet*) {
    Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterDelete(db::TDataSet*) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormKeyPress(TObject*, char32_t& Key) {
    TeclaEnter(*this, Key, true, false);
}

void TF_EntryGrid5::B_FiltroClick(TObject*) {
    TGlobalFormRef release(F_FiltroGlobal2);
    F_FiltroGlobal2 = NewForm<TF_FiltroGlobal2>(this);
    // The dialog works on a copy of the criteria. They are copied back only after OK, so
    // cancelling leaves the kept rows as they were.
    CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK)
        CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(TObject*) {
    ImprimeListagemDoForm(siLang_F_EntryGrid5->GetText("IDS_0") + Caption(), true);
}

void TF_EntryGrid5::B_LocalizaClick(TObject*) {
    // Dropping the focus makes the field being typed in run its exit checks before a descendant's
    // search goes on.
    ActiveControl = nullptr;
}

void TF_EntryGrid5::B_AlteraClick(TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(TObject*) {}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) {
    db::TSQLDataSet* query = BaseForms::QueryDaColuna(Column);
    if (!query)
        return;
    TCursorGuard hourglass;
    // A column without an attached field still has its configured field name, which is used
    // instead.
    const std::string campo = Column->Field() ? Column->Field()->FieldName() : Column->FieldName;
    BaseForms::ReabreCom(query, SqlRewrite::SortEntry5(query->SQL().ToVector(), campo));
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxGridColumn* Column) {
    if (!pGrid)
        return;
    // The column the controller recorded as clicked wins over the argument, which serves only when
    // there is none.
    TcxGridColumn* clicada = pGrid->Controller->ClickedColumn ? pGrid->Controller->ClickedColumn : Column;
    if (!clicada)
        return;
    // A view of the same name on this form is preferred; if there is none, or the component is of
    // another type, the view passed in is used.
    auto* view = dynamic_cast<TcxGridTableView*>(FindComponent(pGrid->Name()));
    if (!view)
        view = pGrid;
    db::TDataSource* ds = view->DataController->DataSource();
    auto* query = ds ? dynamic_cast<db::TSQLDataSet*>(ds->DataSet()) : nullptr;
    if (!query)
        return;
    TCursorGuard hourglass;
    // Only a column now sorted ascending turns to DESC; an unsorted or descending one gets ASC.
    const std::string direcao = clicada->SortOrder == soAscending ? "DESC" : "ASC";
    BaseForms::ReabreCom(
        query, SqlRewrite::SortEntry5(query->SQL().ToVector(), clicada->DataBinding->FieldName, direcao));
}
