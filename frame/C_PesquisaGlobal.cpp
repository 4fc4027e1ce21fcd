#include "frame/C_PesquisaGlobal.h"

#include "frame/SqlRewrite.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

constexpr const char* kErroFiltro = "Erro no filtro!";

void SetLines(db::TSQLDataSet* q, const SqlRewrite::Lines& lines) {
    q->SQL().BeginUpdate();
    q->SQL().Clear();
    for (const auto& l : lines)
        q->SQL().Add(l);
    q->SQL().EndUpdate();
}

} // namespace

void CliqueTituloPesquisa(TDBGrid*& Grid, TColumn* Column) {
    if (!Grid || !Column || !Grid->DataSource() || !Grid->DataSource()->DataSet())
        return;
    auto* query = dynamic_cast<db::TSQLDataSet*>(Grid->DataSource()->DataSet());
    if (!query)
        return;
    TCursorGuard hourglass;
    const SqlRewrite::Lines anterior = query->SQL().ToVector();
    const db::TParams parametros = query->Params();
    const std::string campo = Column->Field() ? Column->Field()->FieldName() : Column->FieldName;
    try {
        query->Close();
        SetLines(query, SqlRewrite::SortPesquisa(anterior, campo));
        query->Params().AssignValues(parametros);
        query->Open();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception&) {
        MessageDlg(kErroFiltro, mtError, {mbOK});
        query->Close();
        SetLines(query, anterior);
        query->Params().AssignValues(parametros);
        query->Open();
        throw rtl::EAbort();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(rtl::TComponent* AOwner) : TForm(AOwner) {
    SetName("F_PesquisaGlobal");
    Caption = "Pesquisa ";
    Position = poScreenCenter;
    KeyPreview = true;
    SetBounds(0, 0, 600, 420);

    Panel_ToolBar = NewControl<TPanel>(this, "Panel_ToolBar", this);
    Panel_ToolBar->Align = alTop;
    Panel_ToolBar->Height = 37;
    Panel_ToolBar->Color = clWhite;
    Panel_ToolBar->Caption = "";
    B_OK = NewControl<TSpeedButton>(this, "B_OK", Panel_ToolBar);
    B_OK->Caption = "&OK";
    B_OK->SetBounds(0, 2, 60, 33);
    B_Cancela = NewControl<TSpeedButton>(this, "B_Cancela", Panel_ToolBar);
    B_Cancela->Caption = "&Cancela";
    B_Cancela->SetBounds(60, 2, 60, 33);
    B_Tabela = NewControl<TSpeedButton>(this, "B_Tabela", Panel_ToolBar);
    B_Tabela->Caption = "&Tabela";
    B_Tabela->SetBounds(120, 2, 60, 33);
    B_Tabela->Visible = false;

    Panel_Pesquisa = NewControl<TPanel>(this, "Panel_Pesquisa", this);
    Panel_Pesquisa->Align = alTop;
    Panel_Pesquisa->Height = 60;
    Panel_Pesquisa->Caption = "";
    Label1 = NewControl<TLabel>(this, "Label1", Panel_Pesquisa);
    Label1->Caption = "Modo de Pesquisa:";
    Label1->SetBounds(8, 6, 110, 16);
    RadioButton1 = NewControl<TRadioButton>(this, "RadioButton1", Panel_Pesquisa);
    RadioButton1->Caption = "Conteúdo";
    RadioButton1->SetBounds(120, 4, 90, 20);
    RadioButton2 = NewControl<TRadioButton>(this, "RadioButton2", Panel_Pesquisa);
    RadioButton2->Caption = "Iniciado por";
    RadioButton2->SetBounds(214, 4, 100, 20);
    RadioButton3 = NewControl<TRadioButton>(this, "RadioButton3", Panel_Pesquisa);
    RadioButton3->Caption = "Finalizado por";
    RadioButton3->SetBounds(318, 4, 110, 20);
    RadioButton1->Checked = true;
    Word_Search = NewControl<TEdit>(this, "Word_Search", Panel_Pesquisa);
    Word_Search->SetBounds(8, 30, 420, 22);
    B_Pesquisa = NewControl<TButton>(this, "B_Pesquisa", Panel_Pesquisa);
    B_Pesquisa->Caption = "&Pesquisar";
    B_Pesquisa->SetBounds(436, 28, 90, 25);

    Query = NewComponent<db::TQuery>(this, "Query");
    Query->SetDatabaseName("Data_Base");
    DataSource1 = NewComponent<db::TDataSource>(this, "DataSource1");
    DataSource1->SetDataSet(Query);
    DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->Align = alClient;
    DBGrid1->ReadOnly = true;
    DBGrid1->Font->Style = TFontStyles{fsBold};
    DBGrid1->DataSource = DataSource1;

    PopupMenu1 = NewComponent<TPopupMenu>(this, "PopupMenu1");
    Pesquisa1 = NewItem(this, PopupMenu1->Items, "Pesquisa1", "&Pesquisar");
    Cancela1 = NewItem(this, PopupMenu1->Items, "Cancela1", "&Cancela", ShortCut(VK_ESCAPE, {}));
    PopupMenu = PopupMenu1;

    B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    Cancela1->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    Pesquisa1->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { B_OKClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTituloPesquisa(DBGrid1, c); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

void TF_PesquisaGlobal::DefineParametro() {
    const std::string texto = rtl::AnsiUpperCase(rtl::Trim(Word_Search->Text()));
    std::string valor = texto;
    if (RadioButton1->Checked)
        valor = "%" + texto + "%";
    else if (RadioButton2->Checked)
        valor = texto + "%";
    else if (RadioButton3->Checked)
        valor = "%" + texto;
    if (db::TParam* p = Query->Params().FindParam("WordSearch"))
        p->SetAsString(valor);
}

void TF_PesquisaGlobal::FormShow(TObject*) {
    Pesquisa1->Enabled = WordSearch;
    Word_Search->Text = "";
    Panel_Pesquisa->Visible = WordSearch;
    if (WordSearch) {
        ActiveControl = Word_Search;
        DefineParametro();
    } else {
        ActiveControl = DBGrid1;
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
    TCursorGuard hourglass;
    DefineParametro();
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    TWinControl* focused = ActiveControl();
    const bool noGrid = focused == DBGrid1;
    const bool noPainel = focused && Panel_Pesquisa->ContainsControl(focused);
    if (Key == VK_F3 && noGrid && WordSearch) {
        Key = 0;
        B_PesquisaClick(this);
    } else if (Key == VK_RETURN && noGrid) {
        Key = 0;
        B_OKClick(this);
    } else if (Key == VK_RETURN && noPainel) {
        Key = 0;
        B_PesquisaClick(this);
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal::B_OKClick(TObject*) {
    ModalResult = mrOk;
}

void TF_PesquisaGlobal::B_CancelaClick(TObject*) {
    ModalResult = mrCancel;
}

rtl::Variant TF_PesquisaGlobal::Open() {
    rtl::Variant result;
    try {
        if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty()) {
            Results.clear();
            for (db::TField* f : Query->Fields())
                Results.push_back(f->Value());
            if (ResultField >= 1 && ResultField <= Query->FieldCount())
                result = Query->Fields()[ResultField - 1]->Value();
        }
    } catch (...) {
        Query->Close();
        throw;
    }
    Query->Close();
    return result;
}

rtl::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        return rtl::Null;
    return Results[static_cast<size_t>(index - 1)];
}
