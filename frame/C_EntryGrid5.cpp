#include "frame/C_EntryGrid5.h"

#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

void SetLines(db::TSQLDataSet* q, const SqlRewrite::Lines& lines) {
    q->SQL().BeginUpdate();
    q->SQL().Clear();
    for (const auto& l : lines)
        q->SQL().Add(l);
    q->SQL().EndUpdate();
}

TSpeedButton* ToolButton(TComponent* owner, TWinControl* parent, const std::string& name,
                         const std::string& caption, const std::string& hint, int left) {
    auto* b = NewControl<TSpeedButton>(owner, name, parent);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = true;
    b->Flat = true;
    b->SetBounds(left, 0, 60, 33);
    return b;
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(rtl::TComponent* AOwner) : TForm(AOwner) {
    Caption = "<Inserir um Título>";
    Position = poScreenCenter;
    KeyPreview = true;

    PopupMenu1 = NewComponent<TPopupMenu>(this, "PopupMenu1");
    Novo1 = NewItem(this, PopupMenu1->Items, "Novo1", "&Novo", ShortCut(VK_INSERT, {}));
    Altera1 = NewItem(this, PopupMenu1->Items, "Altera1", "&Altera", ShortCut(VK_RETURN, {ssAlt}));
    Exclui1 = NewItem(this, PopupMenu1->Items, "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));
    N1 = NewLine(this, PopupMenu1->Items, "N1");
    Filtro1 = NewItem(this, PopupMenu1->Items, "Filtro1", "&Filtro", ShortCut('F', {ssCtrl}));
    Imprime1 = NewItem(this, PopupMenu1->Items, "Imprime1", "&Imprime", ShortCut('P', {ssCtrl}));
    N2 = NewLine(this, PopupMenu1->Items, "N2");
    Sair1 = NewItem(this, PopupMenu1->Items, "Sair1", "&Sair", ShortCut(VK_F4, {ssAlt}));
    PopupMenu = PopupMenu1;

    Panel_ToolBar = NewControl<TPanel>(this, "Panel_ToolBar", this);
    Panel_ToolBar->Align = alTop;
    Panel_ToolBar->Height = 37;
    Panel_ToolBar->Color = clWhite;
    Panel_ToolBar->BevelOuter = bvNone;
    Panel_ToolBar->Caption = "";
    Bevel_Panel = NewControl<TBevel>(this, "Bevel_Panel", Panel_ToolBar);
    Bevel_Panel->Align = alBottom;
    Bevel_Panel->Height = 2;
    Bevel_Panel->Shape = bsBottomLine;
    Panel_TopToolBar = NewControl<TPanel>(this, "Panel_TopToolBar", Panel_ToolBar);
    Panel_TopToolBar->Align = alClient;
    Panel_TopToolBar->BevelOuter = bvNone;
    Panel_TopToolBar->Color = clWhite;
    Panel_TopToolBar->Caption = "";
    ToolBar1 = NewControl<TToolBar>(this, "ToolBar1", Panel_TopToolBar);
    ToolBar1->Align = alClient;
    ToolBar1->ShowCaptions = true;
    ToolBar1->Flat = true;
    B_Novo = ToolButton(this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro", 0);
    B_Altera = ToolButton(this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente", 60);
    B_Exclui = ToolButton(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente", 120);
    ToolButton1 = NewControl<TToolButton>(this, "ToolButton1", ToolBar1);
    ToolButton1->Style = tbsSeparator;
    ToolButton1->SetBounds(180, 0, 8, 33);
    B_Filtro = ToolButton(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados", 188);
    B_Localiza = ToolButton(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro", 248);
    B_Pesquisa_Principal = ToolButton(this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa", "", 308);
    B_Pesquisa_Principal->Visible = false;
    B_Print = ToolButton(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência", 308);
    B_Print->Enabled = false;
    ToolButton2 = NewControl<TToolButton>(this, "ToolButton2", ToolBar1);
    ToolButton2->Style = tbsSeparator;
    ToolButton2->SetBounds(368, 0, 8, 33);
    B_Sair = ToolButton(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", 376);
    Template_Panel1 = NewControl<TPanel>(this, "Template_Panel1", this);
    Template_Panel1->Align = alClient;
    Template_Panel1->BevelOuter = bvNone;
    Template_Panel1->Caption = "";

    MainTable = NewComponent<db::TQuery>(this, "MainTable");
    MainTable->SetDatabaseName("Data_Base");
    MainTable->SetCachedUpdates(true);
    UPD_MainTable = NewComponent<db::TUpdateSQL>(this, "UPD_MainTable");
    MainTable->SetUpdateObject(UPD_MainTable);
    DS_MainTable = NewComponent<db::TDataSource>(this, "DS_MainTable");
    DS_MainTable->SetDataSet(MainTable);
    Q_Criterio_Filtro2 = NewComponent<db::TQuery>(this, "Q_Criterio_Filtro2");
    Q_Criterio_Filtro2->SetDatabaseName("Data_base");
    Upd_Criterio = NewComponent<db::TUpdateSQL>(this, "Upd_Criterio");
    PreparaCriterio(Q_Criterio_Filtro2, Upd_Criterio);
    siLang_F_EntryGrid5 = NewComponent<TsiLang>(this, "siLang_F_EntryGrid5");
    siLang_F_EntryGrid5->AddString("IDS_0", {"Listagem ", "Listado", "Report"});

    MainTable->AfterOpen = [this](db::TDataSet* d) { MainTableAfterOpen(d); };
    MainTable->AfterPost = [this](db::TDataSet* d) { MainTableAfterPost(d); };
    MainTable->AfterDelete = [this](db::TDataSet* d) { MainTableAfterDelete(d); };
    B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](TObject* s) { B_FiltroClick(s); };
    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](TObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](TObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](TObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::FormCreate(TObject*) {
    HabilitaLogAuditoria();
}

void TF_EntryGrid5::FormShow(TObject*) {
    Q_Criterio_Filtro2->Close();
    Q_Criterio_Filtro2->Open();
    if (Application)
        Application->ProcessMessages();
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(TObject*) {
    MainTable->Close();
}

void TF_EntryGrid5::FormClose(TObject*, TCloseAction&) {
    Q_Criterio_Filtro2->Close();
}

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
    if (Key != U'\r')
        return;
    TWinControl* focused = ActiveControl();
    if (IsDataGrid(focused)) {
        GridNextColumn(focused);
        return;
    }
    Key = 0;
    SelectNext(focused, true, true);
}

void TF_EntryGrid5::B_FiltroClick(TObject*) {
    F_FiltroGlobal2 = NewForm<TF_FiltroGlobal2>(this);
    struct Release {
        TF_FiltroGlobal2*& f;
        ~Release() {
            TF_FiltroGlobal2* g = f;
            f = nullptr;
            g->Free();
        }
    } release{F_FiltroGlobal2};
    CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK)
        CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(TObject*) {
    const std::string titulo = siLang_F_EntryGrid5->GetText("IDS_0") + Caption();
    if (Grid)
        ImprimeListagem(titulo, Grid, nullptr, true);
    else if (cxGridTV)
        ImprimeListagem(titulo, nullptr, cxGridTV, true);
    else if (cxGridBandTV)
        ImprimeListagem(titulo, nullptr, cxGridBandTV, true);
}

void TF_EntryGrid5::B_SairClick(TObject*) {
    Close();
}

void TF_EntryGrid5::B_LocalizaClick(TObject*) {
    ActiveControl = nullptr;
}

void TF_EntryGrid5::B_AlteraClick(TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(TObject*) {}

void TF_EntryGrid5::Novo1Click(TObject*) {
    B_Novo->Click();
}
void TF_EntryGrid5::Altera1Click(TObject*) {
    B_Altera->Click();
}
void TF_EntryGrid5::Exclui1Click(TObject*) {
    B_Exclui->Click();
}
void TF_EntryGrid5::Filtro1Click(TObject*) {
    B_Filtro->Click();
}
void TF_EntryGrid5::Imprime1Click(TObject*) {
    B_Print->Click();
}
void TF_EntryGrid5::Sair1Click(TObject*) {
    B_Sair->Click();
}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) {
    if (!Column || !Column->Grid() || !Column->Grid()->DataSource() ||
        !Column->Grid()->DataSource()->DataSet())
        return;
    auto* query = dynamic_cast<db::TSQLDataSet*>(Column->Grid()->DataSource()->DataSet());
    if (!query)
        return;
    TCursorGuard hourglass;
    const std::string campo = Column->Field() ? Column->Field()->FieldName() : Column->FieldName;
    const SqlRewrite::Lines lines = SqlRewrite::SortEntry5(query->SQL().ToVector(), campo);
    query->Close();
    SetLines(query, lines);
    query->Open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxGridColumn* Column) {
    if (!pGrid)
        return;
    TcxGridColumn* clicada = pGrid->Controller->ClickedColumn ? pGrid->Controller->ClickedColumn : Column;
    if (!clicada)
        return;
    auto* view = dynamic_cast<TcxGridTableView*>(FindComponent(pGrid->Name()));
    if (!view)
        view = pGrid;
    db::TDataSource* ds = view->DataController->DataSource();
    auto* query = ds ? dynamic_cast<db::TSQLDataSet*>(ds->DataSet()) : nullptr;
    if (!query)
        return;
    TCursorGuard hourglass;
    const std::string direcao = clicada->SortOrder == soAscending ? "DESC" : "ASC";
    const SqlRewrite::Lines lines =
        SqlRewrite::SortEntry5(query->SQL().ToVector(), clicada->DataBinding->FieldName, direcao);
    query->Close();
    SetLines(query, lines);
    query->Open();
}
