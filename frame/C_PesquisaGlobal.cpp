#include "frame/C_PesquisaGlobal.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

constexpr const char* kErroFiltro = "Erro no filtro!";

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
        BaseForms::SetLines(query, SqlRewrite::SortPesquisa(anterior, campo));
        query->Params().AssignValues(parametros);
        query->Open();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception&) {
        MessageDlg(kErroFiltro, mtError, {mbOK});
        query->Close();
        BaseForms::SetLines(query, anterior);
        query->Params().AssignValues(parametros);
        query->Open();
        throw rtl::EAbort();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(rtl::TComponent* AOwner) : TForm(AOwner) {
    BaseForms::PreparaDialogo(*this, "F_PesquisaGlobal", "Pesquisa ", 600, 420, false);
    BaseForms::CriaBarraOK(*this);
    BaseForms::CriaBotaoTabela(*this, 120);

    Panel_Pesquisa = NewControl<TPanel>(this, "Panel_Pesquisa", this);
    Panel_Pesquisa->Align = alTop;
    Panel_Pesquisa->Height = 60;
    Panel_Pesquisa->Caption = "";
    Label1 =
        BaseForms::CriaControle<TLabel>(this, "Label1", Panel_Pesquisa, "Modo de Pesquisa:", 8, 6, 110, 16);
    RadioButton1 = BaseForms::CriaControle<TRadioButton>(this, "RadioButton1", Panel_Pesquisa, "Conteúdo",
                                                         120, 4, 90, 20);
    RadioButton2 = BaseForms::CriaControle<TRadioButton>(this, "RadioButton2", Panel_Pesquisa, "Iniciado por",
                                                         214, 4, 100, 20);
    RadioButton3 = BaseForms::CriaControle<TRadioButton>(this, "RadioButton3", Panel_Pesquisa,
                                                         "Finalizado por", 318, 4, 110, 20);
    RadioButton1->Checked = true;
    Word_Search = NewControl<TEdit>(this, "Word_Search", Panel_Pesquisa);
    Word_Search->SetBounds(8, 30, 420, 22);
    B_Pesquisa =
        BaseForms::CriaControle<TButton>(this, "B_Pesquisa", Panel_Pesquisa, "&Pesquisar", 436, 28, 90, 25);

    BaseForms::CriaGradePesquisa(*this, ShortCut(VK_ESCAPE, {}));
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    Pesquisa1->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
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

rtl::Variant TF_PesquisaGlobal::Open() {
    return FechandoQuery([this] {
        rtl::Variant result;
        if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty()) {
            Results.clear();
            for (db::TField* f : Query->Fields())
                Results.push_back(f->Value());
            if (ResultField >= 1 && ResultField <= Query->FieldCount())
                result = Query->Fields()[ResultField - 1]->Value();
        }
        return result;
    });
}

rtl::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        return rtl::Null;
    return Results[static_cast<size_t>(index - 1)];
}
