/*
 * Lets the user build a filter and a sort order, and returns the resulting SQL as text. The
 * buttons append pieces to the criterion in MemoWhere, and sort fields move between two lists. The
 * caller fills SQL_MAINTABLE, CONDICAO_EXTRA, MemoWhere and ListFieldOrderSelect before calling
 * Filtro, which loads the field lists and runs the dialog. B_OKClick parses the criterion and
 * tries it on Query1 before it stores ResultCommand. The caller's query is only read here;
 * applying the new text is left to the caller.
 */
#include "frame/C_FiltroGlobal.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

using SqlRewrite::TFieldKind;

namespace {

constexpr const char* kSelecioneCampo = "Selecione um campo disponível!";
constexpr const char* kNenhumCampo = "Nenhum campo foi selecionado !";
constexpr const char* kDataInvalida = "Data Inválida!\n\rEstilo válido : DD/MM/AAAA";
constexpr const char* kErroFiltro = "Erro no filtro!";
constexpr const char* kVerifique = "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.";

std::string WithoutDesc(const std::string& item) {
    const std::string suffix = " desc";
    // Undoes the suffix that B_AdicionaClick appends: "NOME desc" gives "NOME". The item must be
    // longer than the suffix, so a bare " desc" comes back whole.
    if (item.size() > suffix.size() && item.compare(item.size() - suffix.size(), suffix.size(), suffix) == 0)
        return item.substr(0, item.size() - suffix.size());
    return item;
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_FiltroGlobal_Components::kResourceName, TF_FiltroGlobal_Components::Fields());

    vcl::BindHandlers(*this, {
                                 {"B_OK", &vcl::TSpeedButton::OnClick, &TF_FiltroGlobal::B_OKClick},
                                 {"B_Cancela", &vcl::TSpeedButton::OnClick, &TF_FiltroGlobal::B_CancelaClick},
                                 {"B_Periodo", &vcl::TSpeedButton::OnClick, &TF_FiltroGlobal::B_PeriodoClick},
                             });
    B_Limpar->OnClick = [this](TObject*) { MemoWhere->Text = ""; };
    // StrWhere is the text Filtro found on entry, so this drops each edit made since then.
    B_Restaurar->OnClick = [this](TObject*) { MemoWhere->Text = StrWhere; };
    struct Op {
        TSpeedButton* button;
        const char* titulo;
        const char* operador;
    };
    for (const Op& op :
         {Op{B_Igual, "Valor igual a", "="}, Op{B_Diferente, "Diferente de", "<>"},
          Op{B_Menor, "Menor que", "<"}, Op{B_Maior, "Maior que", ">"},
          Op{B_MenorIgual, "Menor ou igual a", "<="}, Op{B_MaiorIgual, "Maior ou igual a", ">="}}) {
        const std::string titulo = op.titulo, operador = op.operador;
        // The strings are captured by value, because op and the list it comes from are gone by the
        // time a button is clicked.
        op.button->OnClick = [this, titulo, operador](TObject*) { Acrescenta(Expressao(titulo, operador)); };
    }
    B_Iniciado->OnClick = [this](TObject*) { Acrescenta(ExpressaoLike(1)); };
    B_Contendo->OnClick = [this](TObject*) { Acrescenta(ExpressaoLike(2)); };
    B_Finalizado->OnClick = [this](TObject*) { Acrescenta(ExpressaoLike(3)); };
    B_E->OnClick = [this](TObject*) { Acrescenta(" AND "); };
    B_OU->OnClick = [this](TObject*) { Acrescenta(" OR "); };
    B_AbreParenteses->OnClick = [this](TObject*) { Acrescenta(" ( "); };
    B_FechaParenteses->OnClick = [this](TObject*) { Acrescenta(" ) "); };
    vcl::BindHandlers(
        *this, {
                   {"B_Adiciona", &vcl::TButton::OnClick, &TF_FiltroGlobal::B_AdicionaClick},
                   {"ListFieldOrder", &vcl::TListBox::OnDblClick, &TF_FiltroGlobal::B_AdicionaClick},
                   {"B_Remove", &vcl::TButton::OnClick, &TF_FiltroGlobal::B_RemoveClick},
                   {"ListFieldOrderSelect", &vcl::TListBox::OnDblClick, &TF_FiltroGlobal::B_RemoveClick},
               });
}

// Returns an empty string when no field is selected; the callers test for that before they build a
// piece.
std::string TF_FiltroGlobal::CampoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex;
    return i >= 0 && i < ListFieldWhere->Items->Count() ? ListFieldWhere->Items->Get(i) : std::string();
}

// Turns a typed value into SQL text according to the type of the selected field.
std::string TF_FiltroGlobal::Formata(const std::string& value) {
    const std::string campo = CampoSelecionado();
    db::TField* f = MTable ? MTable->FindField(campo) : nullptr;
    const TFieldKind kind = f ? SqlRewrite::KindOfField(f->DataType()) : TFieldKind::Other;
    if (kind == TFieldKind::Other)
        return value; // checked with the whole criterion at OK
    try {
        return SqlRewrite::FormatValue(value, kind, campo);
    } catch (const SqlRewrite::EDataInvalida&) {
        MessageDlg(kDataInvalida, mtError, {mbOK});
        // EAbort is the VCL's silent exception: it ends the click without a second message, and
        // nothing is appended to the criterion.
        throw rtl::EAbort();
    }
}

void TF_FiltroGlobal::Acrescenta(const std::string& piece) {
    if (!piece.empty())
        MemoWhere->Text = MemoWhere->Text() + piece;
}

// Returns one comparison, or an empty string that Acrescenta ignores when the input was left blank
// or no field is selected.
std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador) {
    const std::string valor = InputBox(titulo, "", "");
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        ShowMessage(kSelecioneCampo);
        return "";
    }
    if (valor.empty())
        return "";
    // The leading space keeps the piece apart from whatever the criterion already holds.
    return " " + SqlRewrite::QuotedName(campo) + " " + rtl::Trim(operador) + " " + Formata(valor);
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const std::string campo = CampoSelecionado();
    if (campo.empty())
        throw rtl::Exception(kNenhumCampo);
    const char* titulo = opcao == 1 ? "Iniciado por" : opcao == 2 ? "Contendo" : "Finalizado por";
    const std::string valor = rtl::Trim(InputBox(titulo, "", ""));
    if (valor.empty())
        return "";
    // For the value SIL, options 1, 2 and 3 give SIL%, %SIL% and %SIL.
    const std::string padrao = opcao == 1 ? valor + "%" : opcao == 2 ? "%" + valor + "%" : "%" + valor;
    return " " + SqlRewrite::QuotedName(campo) + " like " + SqlRewrite::TextLiteral(padrao);
}

void TF_FiltroGlobal::B_PeriodoClick(TObject*) {
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        MessageDlg(kSelecioneCampo, mtError, {mbOK});
        return;
    }
    // Both limits are formatted before anything is appended, so an invalid date in either leaves
    // the criterion untouched.
    const std::string inicial = Formata(InputBox("Valor Inicial", "Valor Inicial", ""));
    const std::string final_ = Formata(InputBox("Valor Final", "Valor Final", ""));
    Acrescenta(" " + SqlRewrite::QuotedName(campo) + " BETWEEN " + inicial + " AND " + final_);
}

void TF_FiltroGlobal::B_AdicionaClick(TObject*) {
    const int i = ListFieldOrder->ItemIndex;
    if (i < 0 || i >= ListFieldOrder->Items->Count())
        return;
    const std::string campo = ListFieldOrder->Items->Get(i);
    // The item text itself carries the direction, and B_OKClick passes these texts to SortText.
    // Removing the name from the available list keeps a field from being chosen twice.
    ListFieldOrderSelect->Items->Add(ckDesc->Checked ? campo + " desc" : campo);
    ListFieldOrder->Items->Delete(i);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
    const int i = ListFieldOrderSelect->ItemIndex;
    if (i < 0 || i >= ListFieldOrderSelect->Items->Count())
        return;
    // The field goes back to the end of the available list under its plain name, so its direction
    // is forgotten.
    ListFieldOrder->Items->Add(WithoutDesc(ListFieldOrderSelect->Items->Get(i)));
    ListFieldOrderSelect->Items->Delete(i);
}

// Returns the new command after OK, and the query's current SQL after a cancel, so a caller can
// tell that nothing changed by comparing the texts.
std::string TF_FiltroGlobal::Filtro(db::TSQLDataSet* MainTable, bool Oculto) {
    MTable = MainTable;
    ParametersValues.clear();
    // The copy serves the trial run on Query1, and the caller uses it to fill the parameters again
    // after replacing the SQL.
    for (const auto& p : MTable->Params())
        ParametersValues.push_back({p->Value(), p->Name(), p->DataType()});
    ParametersCount = static_cast<int>(ParametersValues.size());

    ListFieldWhere->Items->Clear();
    ListFieldOrder->Items->Clear();
    for (db::TField* f : MTable->Fields()) {
        const std::string name = f->FieldName();
        ListFieldWhere->Items->Add(name);
        // The caller may have preloaded the chosen order, so both spellings are looked up: a
        // preloaded "NOME desc" keeps NOME out of the available list.
        if (ListFieldOrderSelect->Items->IndexOf(name) < 0 &&
            ListFieldOrderSelect->Items->IndexOf(name + " desc") < 0)
            ListFieldOrder->Items->Add(name);
    }
    StrWhere = MemoWhere->Text();
    if (Oculto) {
        // A hidden run goes straight through the OK step. A bad criterion throws out of Filtro
        // here, so an earlier ResultCommand is not returned by mistake.
        B_OKClick(this);
        return ResultCommand;
    }
    if (ShowModal() == mrOk)
        return ResultCommand;
    return MTable->SQL().Text();
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
    std::string criterio;
    try {
        criterio = SqlRewrite::ParseCriterion(MemoWhere->Text(), SqlRewrite::FieldsOf(*MTable));
    } catch (const SqlRewrite::ECriterioInvalido& e) {
        MessageDlg(std::string(kErroFiltro) + "\r" + e.Message, mtError, {mbOK});
        throw rtl::EAbort();
    }
    const std::string condicao = SqlRewrite::FilterCondition(criterio, CONDICAO_EXTRA);
    const std::string ordem = SqlRewrite::SortText(ListFieldOrderSelect->Items->ToVector());
    // The two commands share the condition and the order and differ in the last argument. The
    // first is only tried on Query1; the second is the one handed back.
    const std::string teste = SqlRewrite::FilterCommand(SQL_MAINTABLE, condicao, ordem, true);
    const std::string resultado = SqlRewrite::FilterCommand(SQL_MAINTABLE, condicao, ordem, false);

    Query1->Close();
    Query1->SQL().SetText(teste);
    for (const TParametroFiltro& p : ParametersValues)
        if (db::TParam* q = Query1->Params().FindParam(p.Name)) {
            q->SetValue(p.Value);
            q->SetDataType(p.DataType);
        }
    try {
        // Opening the query makes the database itself check the criterion. On failure the
        // exception leaves before ResultCommand and ModalResult are set, so a visible dialog stays
        // open for correction.
        Query1->Open();
        Query1->Close();
    } catch (const rtl::Exception& e) {
        Query1->Close();
        MessageDlg(std::string(kErroFiltro) + "\r" + kVerifique + "\r" + e.Message, mtError, {mbOK});
        throw rtl::EAbort();
    }
    ResultCommand = resultado;
    // Only a dialog shown modally has a loop to end, so a hidden run leaves ModalResult alone.
    if (Modal())
        ModalResult = mrOk;
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) {
    // ResultCommand needs no reset, because Filtro reads it only after mrOk or a hidden run.
    ModalResult = mrCancel;
}
