/*
 * Runs a lookup dialog over the caller's query and sorts any grid's query when a title is clicked.
 * Open shows the form, FormShow binds the search word and opens the query, and each later search
 * binds the word again and reopens it. On OK the chosen row is copied into Results, which
 * GetResults can read afterwards. The caller must give Query its statement before Open.
 */
#include "frame/C_PesquisaGlobal.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_PesquisaGlobal.dfm";
} // namespace

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

constexpr const char* kErroFiltro = "Erro no filtro!";

} // namespace

// Works only when the grid's data set is a TSQLDataSet; with other data sets, or with no source,
// the click does nothing.
void CliqueTituloPesquisa(TDBGrid*& Grid, TColumn* Column) {
    if (!Grid || !Column || !Grid->DataSource() || !Grid->DataSource()->DataSet())
        return;
    auto* query = dynamic_cast<db::TSQLDataSet*>(Grid->DataSource()->DataSet());
    if (!query)
        return;
    TCursorGuard hourglass;
    // Text and parameters are copied before the query changes, since both the new statement and
    // the way back need them.
    const SqlRewrite::Lines anterior = query->SQL().ToVector();
    const db::TParams parametros = query->Params();
    const std::string campo = Column->Field() ? Column->Field()->FieldName() : Column->FieldName;
    try {
        query->Close();
        BaseForms::SetLines(query, SqlRewrite::SortPesquisa(anterior, campo));
        query->Params().AssignValues(parametros);
        query->Open();
    } catch (const rtl::EAbort&) {
        // A silent abort passes straight on, without the message or the restore below.
        throw;
    } catch (const rtl::Exception&) {
        MessageDlg(kErroFiltro, mtError, {mbOK});
        // Puts the former statement and values back and reopens, so the grid shows its old rows;
        // the abort then stops the caller without a second message.
        query->Close();
        BaseForms::SetLines(query, anterior);
        query->Params().AssignValues(parametros);
        query->Open();
        throw rtl::EAbort();
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource, TF_PesquisaGlobal_Components::Fields());
    BindLookupHandlers();
    BindHandlers(*this, {
                            {"B_Pesquisa", &TButton::OnClick, &TF_PesquisaGlobal::B_PesquisaClick},
                            {"Pesquisa1", &TMenuItem::OnClick, &TF_PesquisaGlobal::B_PesquisaClick},
                            {&TF_PesquisaGlobal::OnShow, &TF_PesquisaGlobal::FormShow},
                            {&TF_PesquisaGlobal::OnKeyDown, &TF_PesquisaGlobal::FormKeyDown},
                        });
    DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTituloPesquisa(DBGrid1, c); };
}

// The radio buttons choose where the wildcards go: "ana" becomes "%ANA%", "ANA%" or "%ANA", and
// plain "ANA" when none of the three is checked. A statement without a WordSearch parameter is
// left as it is.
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
    // Emptied before DefineParametro, so the first run uses an empty word; with the first radio
    // button that gives "%%".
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
        // The focus moves to the grid, so the next Enter accepts the current row instead of
        // searching again.
        DBGrid1->SetFocus();
    }
}

rtl::Variant TF_PesquisaGlobal::Open() {
    return FechandoQuery([this] {
        rtl::Variant result;
        if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty()) {
            // Results change only when a row is chosen; after a cancel they still hold the earlier
            // choice.
            Results.clear();
            for (db::TField* f : Query->Fields())
                Results.push_back(f->Value());
            // ResultField counts from 1: with three columns, 2 reads Fields()[1], while 0 or 4
            // leaves the result empty.
            if (ResultField >= 1 && ResultField <= Query->FieldCount())
                result = Query->Fields()[ResultField - 1]->Value();
        }
        return result;
    });
}

// The index counts from 1 as well; anything outside the stored row answers Null.
rtl::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        return rtl::Null;
    return Results[static_cast<size_t>(index - 1)];
}
