/*
 * Implements a lookup dialog with an optional search panel, shared as a template by two form
 * layouts. Abre sets the statement, keeps the caller's named values, opens the query and shows the
 * form. Searches and title clicks derive new lines from the query's current text and hand them to
 * Reabre, which binds the kept values again. Variante5 switches the order field and the handling
 * of Enter between the layouts.
 */
#include "frame/C_PesquisaGlobal2.h"

#include "forms/frame/C_PesquisaGlobal5.dfm.h"
#include "frame/C_BaseForms_Comum.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_PesquisaGlobal2.dfm";
} // namespace

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

template <class C> void TPesquisaGlobalFiltrada<C>::BindFilteredHandlers() {
    using F = TPesquisaGlobalFiltrada<C>;
    // The handlers find controls by name, so the derived constructor must have read its form
    // resource before calling this.
    this->BindLookupHandlers();
    BindHandlers(*this, {
                            {"DBGrid1", &TDBGrid::OnTitleClick, &F::DBGrid1TitleClick},
                            {&F::OnKeyDown, &F::FormKeyDown},
                        });
    this->Pesquisa1->OnClick = [this](TObject*) { Pesquisa(); };
}

template <class C>
std::string TPesquisaGlobalFiltrada<C>::Predicado(const std::string& operador,
                                                  const std::string& valor) const {
    return SqlRewrite::Predicado(operador, valor);
}

template <class C> void TPesquisaGlobalFiltrada<C>::DBGrid1TitleClick(TColumn* Column) {
    if (!Column)
        return;
    TCursorGuard hourglass;
    const std::string campo = Column->Field() ? Column->Field()->FieldName() : Column->FieldName;
    Reabre(SqlRewrite::LookupSort(this->Query->SQL().ToVector(), campo));
}

// Names the current statement doesn't have are skipped, so one set of values can serve statements
// that use only some of them.
template <class C> void TPesquisaGlobalFiltrada<C>::LigaValores() {
    for (const auto& [nome, valor] : valores_)
        if (db::TParam* p = this->Query->Params().FindParam(nome))
            p->SetValue(valor);
}

// The order matters: the text is replaced while the query is closed, and the values are bound
// after it, because they are looked up among the new statement's parameters.
template <class C> void TPesquisaGlobalFiltrada<C>::Reabre(const SqlRewrite::Lines& lines) {
    this->Query->Close();
    BaseForms::SetLines(this->Query, lines);
    LigaValores();
    this->Query->Open();
}

template <class C>
rtl::Variant TPesquisaGlobalFiltrada<C>::Abre(const std::string& SQL, int ResultField, int DefaultField,
                                              int DefaultOperator, pgStyle Style,
                                              const std::string& OrderField,
                                              const TValoresNomeados& Valores) {
    this->Query->Close();
    BaseForms::SetLines(this->Query, SqlRewrite::LookupStatement(SQL, Variante5 ? OrderField : ""));
    // Kept as a member, since every later sort or search has to bind the values again.
    valores_ = Valores;
    LigaValores();
    return this->FechandoQuery([&] {
        rtl::Variant result;
        // Opened before the combo box is filled, because the field names come from the open query.
        this->Query->Open();
        const bool busca = Style == pgWordSearch;
        if (BotaoPesquisa)
            BotaoPesquisa->Visible = busca;
        // Must be set before ShowModal: FormShow and Pesquisa both read the panel's visibility to
        // tell whether searching is on.
        this->Panel_Pesquisa->Visible = busca;
        this->Pesquisa1->Enabled = busca;
        Tag = 0;
        if (busca) {
            this->ComboBox1->Items->Clear();
            for (db::TField* f : this->Query->Fields())
                this->ComboBox1->Items->Add(f->FieldName());
            // Positions count from 1: with five fields, 3 selects index 2, while 0 or 6 selects
            // nothing, and then Pesquisa refuses to run until the user picks a field.
            this->ComboBox1->ItemIndex =
                DefaultField - 1 < this->ComboBox1->Items->Count() ? DefaultField - 1 : -1;
            this->ComboBox2->ItemIndex =
                DefaultOperator - 1 < this->ComboBox2->Items->Count() ? DefaultOperator - 1 : -1;
            Preparado();
        }
        // The result stays empty on cancel, on an empty query or when ResultField is outside 1 to
        // the field count.
        if (ShowModal() == mrOk && this->Query->Active() && !this->Query->IsEmpty() && ResultField >= 1 &&
            ResultField <= this->Query->FieldCount())
            result = this->Query->Fields()[ResultField - 1]->Value();
        return result;
    });
}

// Answers false and leaves the query alone when the panel is hidden or when no field or operator
// is selected; true means the query was reopened with the new search.
template <class C> bool TPesquisaGlobalFiltrada<C>::Pesquisa() {
    const int campo = this->ComboBox1->ItemIndex, operador = this->ComboBox2->ItemIndex;
    if (!this->Panel_Pesquisa->Visible || campo < 0 || campo >= this->ComboBox1->Items->Count() ||
        operador < 0)
        return false;
    TCursorGuard hourglass;
    // Upper case wins over lower case, and with neither button checked the text is compared as
    // typed.
    const SqlRewrite::TCaseMode modo = this->RadioMaiuscula->Checked   ? SqlRewrite::TCaseMode::Upper
                                       : this->RadioMinuscula->Checked ? SqlRewrite::TCaseMode::Lower
                                                                       : SqlRewrite::TCaseMode::Exact;
    const SqlRewrite::Lines lines =
        SqlRewrite::LookupSearch(this->Query->SQL().ToVector(), this->ComboBox1->Items->Get(campo),
                                 this->ComboBox2->Items->Get(operador), this->Word_Search->Text(), modo);
    Reabre(lines);
    DepoisDaPesquisa();
    return true;
}

template <class C> void TPesquisaGlobalFiltrada<C>::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    TWinControl* focused = ActiveControl();
    if (Key == VK_F3) {
        Key = 0;
        Pesquisa();
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        this->B_CancelaClick(this);
    } else if (Key == VK_RETURN) {
        // In the fifth variant only the search box itself starts a search; otherwise any control
        // inside the panel does.
        const bool naBusca = Variante5 ? focused == this->Word_Search
                                       : focused && this->Panel_Pesquisa->ContainsControl(focused);
        Key = 0;
        if (naBusca) {
            Pesquisa();
            // SetFocus raises an error on a control that can't take the focus, hence the check.
            if (this->DBGrid1->CanFocus())
                this->DBGrid1->SetFocus();
        } else if (Variante5 || focused == this->DBGrid1) {
            // The fifth variant accepts the row from anywhere outside the search box, the other
            // only from the grid. Elsewhere Enter is swallowed with no effect.
            this->B_OKClick(this);
        }
    }
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(rtl::TComponent* AOwner) : TPesquisaGlobalFiltrada(AOwner) {
    ReadFormResource(*this, kResource, TF_PesquisaGlobal2_Components::Fields());
    BindFilteredHandlers();
    BindHandlers(*this, {
                            {"B_Pesquisa", &TButton::OnClick, &TF_PesquisaGlobal2::B_PesquisaClick},
                            {&TF_PesquisaGlobal2::OnShow, &TF_PesquisaGlobal2::FormShow},
                        });
    // Lets Abre show or hide this layout's button along with the panel; the shared code copes with
    // a layout that sets none.
    BotaoPesquisa = B_Pesquisa;
}

rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style) {
    return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, "");
}

rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style, const TValoresNomeados& Valores) {
    return Abre(SQL, ResultField, DefaultField, DefaultOperator, Style, "", Valores);
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) {
    Pesquisa();
}

void TF_PesquisaGlobal2::FormShow(TObject*) {
    // A control in a hidden panel can't take the focus, so the search box gets it only when the
    // panel is shown.
    if (Panel_Pesquisa->Visible)
        ActiveControl = Word_Search;
}

// The lookups built on the frame.
template class TPesquisaGlobalFiltrada<TF_PesquisaGlobal2_Components>;
// The member bodies are in this source file, so each layout needs an explicit instantiation here
// for other units to link against it.
template class TPesquisaGlobalFiltrada<TF_PesquisaGlobal5_Components>;
