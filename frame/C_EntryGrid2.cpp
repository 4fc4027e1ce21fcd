#include "frame/C_EntryGrid2.h"

#include <memory>

#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kListagemIndisponivel = "A listagem não está disponível.";

TImprimeListagem& Impressora() {
    static TImprimeListagem imprime;
    return imprime;
}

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

void SetImprimeListagem(TImprimeListagem imprime) {
    Impressora() = std::move(imprime);
}

void ImprimeListagem(const std::string& Titulo, TDBGrid* Grid, TcxGridTableView* View, bool Versao5) {
    if (!Impressora()) {
        MessageDlg(kListagemIndisponivel, mtInformation, {mbOK});
        return;
    }
    Impressora()(Titulo, Grid, View, Versao5);
}

TF_EntryGrid2::TF_EntryGrid2(rtl::TComponent* AOwner) : TForm(AOwner) {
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
    N3 = NewLine(this, PopupMenu1->Items, "N3");
    Permisses1 = NewItem(this, PopupMenu1->Items, "Permisses1", "Permissões");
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
    B_Print = ToolButton(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência", 248);
    B_Print->Enabled = false;
    ToolButton2 = NewControl<TToolButton>(this, "ToolButton2", ToolBar1);
    ToolButton2->Style = tbsSeparator;
    ToolButton2->SetBounds(308, 0, 8, 33);
    B_Sair = ToolButton(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela", 316);

    B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](TObject* s) { B_FiltroClick(s); };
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
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::SetMaintableFiltro(db::TSQLDataSet* Query) {
    MainTableFiltro = Query;
}

void TF_EntryGrid2::FormCreate(TObject*) {
    HabilitaLogAuditoria();
}

void TF_EntryGrid2::FormShow(TObject*) {
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    if (Application)
        Application->ProcessMessages();
    const TDireitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->Enabled = !NO_Insert;
    B_Altera->Caption = NO_Update ? "&Visualiza" : "&Altera";
    B_Exclui->Enabled = !NO_Delete;
    Novo1->Enabled = B_Novo->Enabled;
    Altera1->Enabled = B_Altera->Enabled;
    Exclui1->Enabled = B_Exclui->Enabled;
    if (MainTable)
        MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject*) {
    if (MainTable)
        MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject*, char32_t& Key) {
    if (Key != U'\r')
        return;
    Key = 0;
    SelectNext(ActiveControl(), true, true);
}

std::string TF_EntryGrid2::Filtra(const std::string& condicaoExtra, bool oculto, std::string& extraLida) {
    auto* filtro = NewForm<TF_FiltroGlobal>(Application ? static_cast<TComponent*>(Application) : this);
    struct Free {
        TF_FiltroGlobal* f;
        ~Free() { f->Free(); }
    } free{filtro};
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->Text = ULTIMO_CRITERIO_Filtro;
    filtro->CONDICAO_EXTRA = condicaoExtra;
    filtro->ListFieldOrderSelect->Items->SetCommaText(ULTIMO_ORDER_BY_Filtro);
    const std::string anterior = MainTableFiltro->SQL().Text();
    const std::string novo = filtro->Filtro(MainTableFiltro, oculto);
    const std::string criterio = filtro->MemoWhere->Text();
    const std::string ordem = filtro->ListFieldOrderSelect->Items->CommaText();
    extraLida = filtro->CONDICAO_EXTRA;
    if (rtl::AnsiSameText(rtl::TrimRight(novo), rtl::TrimRight(anterior)))
        return "";
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    TCursorGuard hourglass;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().SetText(novo);
    for (const TParametroFiltro& p : filtro->ParametersValues) {
        db::TParam& param = MainTableFiltro->ParamByName(p.Name);
        param.SetDataType(p.DataType);
        param.SetValue(p.Value);
    }
    MainTableFiltro->Open();
    return novo;
}

void TF_EntryGrid2::B_FiltroClick(TObject*) {
    std::string extra;
    Filtra(ULTIMA_CONDICAO_EXTRA, false, extra);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) {
    std::string extra;
    if (!Filtra(Condicao, true, extra).empty())
        ULTIMA_CONDICAO_EXTRA = extra;
}

void TF_EntryGrid2::B_PrintClick(TObject*) {
    const std::string titulo = "Listagem " + Caption();
    if (Grid)
        ImprimeListagem(titulo, Grid, nullptr, false);
    else if (cxGridTV)
        ImprimeListagem(titulo, nullptr, cxGridTV, false);
    else if (cxGridBandTV)
        ImprimeListagem(titulo, nullptr, cxGridBandTV, false);
}

void TF_EntryGrid2::B_SairClick(TObject*) {
    Close();
}

void TF_EntryGrid2::B_AlteraClick(TObject*) {}

void TF_EntryGrid2::B_ExcluiClick(TObject*) {}

void TF_EntryGrid2::Novo1Click(TObject*) {
    B_Novo->Click();
}
void TF_EntryGrid2::Altera1Click(TObject*) {
    B_Altera->Click();
}
void TF_EntryGrid2::Exclui1Click(TObject*) {
    B_Exclui->Click();
}
void TF_EntryGrid2::Filtro1Click(TObject*) {
    B_Filtro->Click();
}
void TF_EntryGrid2::Imprime1Click(TObject*) {
    B_Print->Click();
}
void TF_EntryGrid2::Sair1Click(TObject*) {
    B_Sair->Click();
}

void TF_EntryGrid2::Ordena(TColumn* Column, bool alterna) {
    if (!Column || !Column->Field())
        return;
    auto* query = dynamic_cast<db::TSQLDataSet*>(Column->Field()->DataSet());
    if (!query)
        return;
    TCursorGuard hourglass;
    const std::string campo = Column->Field()->FieldName();
    const SqlRewrite::Lines lines = SqlRewrite::SortEntry2(query->SQL().ToVector(), campo, alterna);
    query->Close();
    SetLines(query, lines);
    query->Open();
    if (auto* lista = dynamic_cast<TF_EntryGrid2*>(query->Owner()); lista && lista->MainTableFiltro == query)
        lista->ULTIMO_ORDER_BY_Filtro = SqlRewrite::QuotedName(campo);
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) {
    Ordena(Column, true);
}

void TF_EntryGrid2::CliqueTituloGrid(TObject*, TColumn* Column) {
    Ordena(Column, false);
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    auto* update = MainTable ? dynamic_cast<db::TSQLUpdateObject*>(MainTable->UpdateObject()) : nullptr;
    if (!update || !MainTable->CachedUpdates())
        return;
    const std::string modifica = update->ModifySQL().Text();
    auto query = std::make_unique<db::TQuery>(nullptr);
    try {
        query->SetDatabaseName("Data_Base");
        SetLines(query.get(), SqlRewrite::RefreshStatement(SQL_INICIAL_Filtro, pChaveUnica));
        for (int i = 0; i < query->ParamCount(); ++i) {
            db::TParam& p = query->Params()[i];
            if (rtl::SameText(p.Name(), "pChaveUnica")) {
                const db::TField* chave = MainTable->FieldByName(pChaveUnica);
                p.SetDataType(chave->DataType());
                p.SetValue(chave->Value());
            } else if (i < MainTable->ParamCount()) {
                p.SetDataType(MainTable->Params()[i].DataType());
                p.SetValue(MainTable->Params()[i].Value());
            }
        }
        query->Open();
        if (!query->IsEmpty()) {
            update->ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
            MainTable->Edit();
            for (int i = 0; i < query->FieldCount() && i < MainTable->FieldCount(); ++i)
                MainTable->Fields()[i]->SetValue(query->Fields()[i]->Value());
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        }
    } catch (...) {
        update->ModifySQL().SetText(modifica);
        throw;
    }
    update->ModifySQL().SetText(modifica);
}
