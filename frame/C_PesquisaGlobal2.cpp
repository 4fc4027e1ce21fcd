#include "frame/C_PesquisaGlobal2.h"

#include "frame/C_BaseForms_Comum.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_PesquisaGlobal2.dfm";
} // namespace

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

void TPesquisaGlobalFiltrada::LigaFiltrada(const std::string& resource) {
    BindResourceFields(*this, resource,
                       {{"ComboBox1", ComboBox1},
                        {"ComboBox2", ComboBox2},
                        {"RadioMaiuscula", RadioMaiuscula},
                        {"RadioMinuscula", RadioMinuscula},
                        {"RadioIdentico", RadioIdentico}});
    LigaComponentes(resource);
    BaseForms::LigaEventosPesquisa(*this);
    Pesquisa1->OnClick = [this](TObject*) { Pesquisa(); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

std::string TPesquisaGlobalFiltrada::Predicado(const std::string& operador, const std::string& valor) const {
    return SqlRewrite::Predicado(operador, valor);
}

void TPesquisaGlobalFiltrada::DBGrid1TitleClick(TColumn* Column) {
    if (!Column)
        return;
    TCursorGuard hourglass;
    const std::string campo = Column->Field() ? Column->Field()->FieldName() : Column->FieldName;
    Reabre(SqlRewrite::LookupSort(Query->SQL().ToVector(), campo));
}

void TPesquisaGlobalFiltrada::LigaValores() {
    for (const auto& [nome, valor] : valores_)
        if (db::TParam* p = Query->Params().FindParam(nome))
            p->SetValue(valor);
}

void TPesquisaGlobalFiltrada::Reabre(const SqlRewrite::Lines& lines) {
    Query->Close();
    BaseForms::SetLines(Query, lines);
    LigaValores();
    Query->Open();
}

rtl::Variant TPesquisaGlobalFiltrada::Abre(const std::string& SQL, int ResultField, int DefaultField,
                                           int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                           const TValoresNomeados& Valores) {
    Query->Close();
    BaseForms::SetLines(Query, SqlRewrite::LookupStatement(SQL, Variante5 ? OrderField : ""));
    valores_ = Valores;
    LigaValores();
    return FechandoQuery([&] {
        rtl::Variant result;
        Query->Open();
        const bool busca = Style == pgWordSearch;
        if (BotaoPesquisa)
            BotaoPesquisa->Visible = busca;
        Panel_Pesquisa->Visible = busca;
        Pesquisa1->Enabled = busca;
        Tag = 0;
        if (busca) {
            ComboBox1->Items->Clear();
            for (db::TField* f : Query->Fields())
                ComboBox1->Items->Add(f->FieldName());
            ComboBox1->ItemIndex = DefaultField - 1 < ComboBox1->Items->Count() ? DefaultField - 1 : -1;
            ComboBox2->ItemIndex = DefaultOperator - 1 < ComboBox2->Items->Count() ? DefaultOperator - 1 : -1;
            Preparado();
        }
        if (ShowModal() == mrOk && Query->Active() && !Query->IsEmpty() && ResultField >= 1 &&
            ResultField <= Query->FieldCount())
            result = Query->Fields()[ResultField - 1]->Value();
        return result;
    });
}

bool TPesquisaGlobalFiltrada::Pesquisa() {
    const int campo = ComboBox1->ItemIndex, operador = ComboBox2->ItemIndex;
    if (!Panel_Pesquisa->Visible || campo < 0 || campo >= ComboBox1->Items->Count() || operador < 0)
        return false;
    TCursorGuard hourglass;
    const SqlRewrite::TCaseMode modo = RadioMaiuscula->Checked   ? SqlRewrite::TCaseMode::Upper
                                       : RadioMinuscula->Checked ? SqlRewrite::TCaseMode::Lower
                                                                 : SqlRewrite::TCaseMode::Exact;
    const SqlRewrite::Lines lines =
        SqlRewrite::LookupSearch(Query->SQL().ToVector(), ComboBox1->Items->Get(campo),
                                 ComboBox2->Items->Get(operador), Word_Search->Text(), modo);
    Reabre(lines);
    DepoisDaPesquisa();
    return true;
}

void TPesquisaGlobalFiltrada::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    TWinControl* focused = ActiveControl();
    if (Key == VK_F3) {
        Key = 0;
        Pesquisa();
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        B_CancelaClick(this);
    } else if (Key == VK_RETURN) {
        const bool naBusca =
            Variante5 ? focused == Word_Search : focused && Panel_Pesquisa->ContainsControl(focused);
        Key = 0;
        if (naBusca) {
            Pesquisa();
            if (DBGrid1->CanFocus())
                DBGrid1->SetFocus();
        } else if (Variante5 || focused == DBGrid1) {
            B_OKClick(this);
        }
    }
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(rtl::TComponent* AOwner) : TPesquisaGlobalFiltrada(AOwner) {
    ReadFormResource(*this, kResource, {{"B_Pesquisa", B_Pesquisa}});
    LigaFiltrada(kResource);
    BotaoPesquisa = B_Pesquisa;
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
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
    if (Panel_Pesquisa->Visible)
        ActiveControl = Word_Search;
}
