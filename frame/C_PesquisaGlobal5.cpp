/*
 * Adds the fifth lookup's own behaviour to the shared filtered frame. The constructor reads the
 * resource before it binds handlers, then sets Variante5 and BotaoPesquisa for the frame. Both
 * Open overloads hand the work to Abre, while Preparado and DepoisDaPesquisa fill the frame's two
 * hooks. Tag carries state from Preparado to FormShow, which picks the control that gets the
 * focus.
 */
#include "frame/C_PesquisaGlobal5.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(rtl::TComponent* AOwner) : TPesquisaGlobalFiltrada(AOwner) {
    ReadFormResource(*this, TF_PesquisaGlobal5_Components::kResourceName,
                     TF_PesquisaGlobal5_Components::Fields());
    BindFilteredHandlers();
    BindHandlers(*this, {
                            {"B_Localiza", &TSpeedButton::OnClick, &TF_PesquisaGlobal5::B_LocalizaClick},
                            {"Query", &db::TDataSet::AfterOpen, &TF_PesquisaGlobal5::QueryAfterOpen},
                            {&TF_PesquisaGlobal5::OnShow, &TF_PesquisaGlobal5::FormShow},
                        });
    Word_Search->OnChange = [this](TObject*) { B_Localiza->Enabled = !Word_Search->Text().empty(); };
    Variante5 = true;
    BotaoPesquisa = B_Localiza;
    // Callers create the lookup through its global when it is null: it must not point at a freed form.
    OnDestroy = [this](TObject*) {
        if (F_PesquisaGlobal5 == this)
            F_PesquisaGlobal5 = nullptr;
    };
}

rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style, const std::string& OrderField) {
    return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                      const TValoresNomeados& Valores) {
    return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField, Valores);
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject*) {
    Pesquisa();
}

// Deleting an entry shifts the ones after it, so the chosen field is kept by name and looked up
// again. With A, ROWID, B and B chosen at 2, B is found again at 1. If ROWID itself was chosen,
// nothing stays selected.
void TF_PesquisaGlobal5::Preparado() {
    // ROWID is never offered as a search field (the last one, when the query has several).
    for (int i = ComboBox1->Items->Count() - 1; i >= 0; --i)
        if (rtl::UpperCase(ComboBox1->Items->Get(i)) == "ROWID") {
            const std::string escolhido =
                ComboBox1->ItemIndex >= 0 ? ComboBox1->Items->Get(ComboBox1->ItemIndex) : "";
            const int antes = ComboBox1->ItemIndex;
            ComboBox1->Items->Delete(i);
            if (antes == i)
                ComboBox1->ItemIndex = -1;
            else if (!escolhido.empty())
                ComboBox1->ItemIndex = ComboBox1->Items->IndexOf(escolhido);
            break;
        }
    Tag = 1;
}

void TF_PesquisaGlobal5::FormShow(TObject*) {
    if (Tag == 1) {
        ActiveControl = Word_Search;
        Word_Search->SelectAll();
    } else if (DBGrid1->CanFocus()) {
        ActiveControl = DBGrid1;
    }
}

// The grid's columns carry their own visibility, so the fields and the columns are both gone
// through.
void TF_PesquisaGlobal5::QueryAfterOpen(db::TDataSet* DataSet) {
    for (db::TField* f : DataSet->Fields())
        if (rtl::UpperCase(f->FieldName()) == "ROWID")
            f->SetVisible(false);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (rtl::UpperCase(DBGrid1->Columns(i)->FieldName) == "ROWID")
            DBGrid1->Columns(i)->Visible = false;
}

// Tells one row from several without counting: after First and Next, Eof is reached only when
// there was a single row, which is then confirmed.
void TF_PesquisaGlobal5::DepoisDaPesquisa() {
    if (Query->IsEmpty())
        return;
    Query->First();
    Query->Next();
    if (Query->Eof()) {
        B_OKClick(this);
        return;
    }
    // Several rows matched: the first becomes current again, and the silent exception ends the
    // search without confirming anything.
    Query->First();
    throw rtl::EAbort();
}
