/*
 * Runs a modal search over the caller's select and returns the texts of the current row or of the
 * checked rows. The caller fills parametrosPesquisa and then calls Open, which opens the query,
 * lays its fields out on the grid's fixed columns and shows the dialog. Each search builds the
 * statement anew around the same Sql and reopens the one Query. Tag is the gate for searches:
 * Pesquisa does nothing unless it is 1. Open resets the parameters when it ends, so they must be
 * filled before every call.
 */
#include "frame/C_PesquisaGlobal5Report.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/SqlRewrite.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kInformeSituacao = "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";
constexpr const char* kCampoAtivoInvalido = "Nome do campo de situação inválido: ";
constexpr TColor kCorSelecionada = static_cast<TColor>(0x6A240A); // red 10, green 36, blue 106

// Goes backwards so that a deletion does not move the entries still to be compared. Case is
// ignored and every match is removed.
void RemoveItem(TComboBox* combo, const std::string& nome) {
    for (int i = combo->Items->Count() - 1; i >= 0; --i)
        if (rtl::UpperCase(combo->Items->Get(i)) == rtl::UpperCase(nome))
            combo->Items->Delete(i);
}
} // namespace

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(rtl::TComponent* AOwner) : vcl::TForm(AOwner) {
    ReadFormResource(*this, TF_PesquisaGlobal5Report_Components::kResourceName,
                     TF_PesquisaGlobal5Report_Components::Fields());

    // The two check boxes share the search button's handler, so changing either one repeats the
    // search at once.
    vcl::BindHandlers(
        *this,
        {
            {"B_OK", &vcl::TSpeedButton::OnClick, &TF_PesquisaGlobal5Report::B_OKClick},
            {"B_Cancela", &vcl::TSpeedButton::OnClick, &TF_PesquisaGlobal5Report::B_CancelaClick},
            {"B_Localiza", &vcl::TSpeedButton::OnClick, &TF_PesquisaGlobal5Report::B_LocalizaClick},
            {"chkAtivos", &vcl::TCheckBox::OnClick, &TF_PesquisaGlobal5Report::B_LocalizaClick},
            {"chkInativos", &vcl::TCheckBox::OnClick, &TF_PesquisaGlobal5Report::B_LocalizaClick},
            {"btnSelecionarTodos", &vcl::TButton::OnClick,
             &TF_PesquisaGlobal5Report::btnSelecionarTodosClick},
            {"btnDesmarcarTodos", &vcl::TButton::OnClick, &TF_PesquisaGlobal5Report::btnDesmarcarTodosClick},
            {"btnInverterSelecao", &vcl::TButton::OnClick,
             &TF_PesquisaGlobal5Report::btnInverterSelecaoClick},
            {"grdPesquisaView", &vcl::TcxGridDBTableView::OnDblClick,
             &TF_PesquisaGlobal5Report::grdPesquisaViewDblClick},
            {&TF_PesquisaGlobal5Report::OnShow, &TF_PesquisaGlobal5Report::FormShow},
            {&TF_PesquisaGlobal5Report::OnKeyDown, &TF_PesquisaGlobal5Report::FormKeyDown},
        });
    Word_Search->OnChange = [this](TObject*) { B_Localiza->Enabled = !Word_Search->Text().empty(); };
    grdPesquisaView->OnCustomDrawCell = [this](TcxGridTableView* v, TcxCanvas* c,
                                               TcxGridTableDataCellViewInfo* i,
                                               bool& done) { grdPesquisaViewCustomDrawCell(v, c, i, done); };
}

std::string TF_PesquisaGlobal5Report::Predicado(const std::string& operador, const std::string& valor) const {
    return SqlRewrite::Predicado(operador, valor);
}

// Opens the caller's select unfiltered. Pesquisa hands the same lines to LookupSearch, so the two
// must stay alike.
void TF_PesquisaGlobal5Report::ReabreConsulta() {
    BaseForms::ReabreCom(Query, {"SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ",
                                 SqlRewrite::kWhereComment, SqlRewrite::kOrderByComment});
}

// A failure is shown here through the application and does not reach the caller, who gets null. An
// empty list is a different answer: the dialog was confirmed but there was nothing to return.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Open() {
    std::unique_ptr<rtl::TStringList> resultado;
    try {
        const TParametrosPesquisa& p = parametrosPesquisa;
        const bool multi = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->Visible = multi;
        grdColunSelecionado->Visible = multi;

        campoAtivo = rtl::Trim(p.nomeCampoAtivo);
        // With no name given, the statement's text decides, since the query is not open yet and
        // its fields are unknown.
        if (campoAtivo.empty() && rtl::Pos("ATIVO", rtl::UpperCase(p.Sql)) > 0)
            campoAtivo = "ATIVO";
        // The name becomes part of the statement: only a plain column name is taken.
        if (!campoAtivo.empty() &&
            (!Identificadores::NomeValido(campoAtivo) || rtl::Pos(".", campoAtivo) > 0))
            throw rtl::Exception(kCampoAtivoInvalido + campoAtivo);
        pnlAtivo->Visible = !campoAtivo.empty();
        grdAtivo->SetFieldName(campoAtivo);
        chkAtivos->Visible = !p.EscondeCheckAtivoInativo;
        chkInativos->Visible = !p.EscondeCheckAtivoInativo;

        ReabreConsulta();
        ComboBox1->Items->Clear();
        posicaoSel = -1;
        const int campos = Query->FieldCount();
        // Column 0 is the check box, so without multiple selection the fields start at column 1
        // and one place is lost. Ten fields then give 10 + 1 = 11 and fit; eleven give 12 and are
        // refused, though they fit with multiple selection.
        if (campos + (multi ? 0 : 1) > kColunas)
            throw rtl::Exception("A pesquisa tem mais campos do que a grade mostra.");
        for (int i = 0; i < campos; ++i) {
            db::TField* f = Query->Fields()[i];
            ComboBox1->Items->Add(f->FieldName());
            TcxGridColumn* c = Coluna(multi ? i : i + 1);
            c->SetFieldName(f->FieldName());
            // The check-box and active-flag columns keep their own caption and visibility; only
            // the ordinary ones take them from the field.
            if (c != grdColunSelecionado && c != grdAtivo) {
                c->Caption = f->DisplayLabel();
                c->Visible = true;
            }
            if (multi && rtl::UpperCase(f->FieldName()) == "SEL")
                posicaoSel = i;
        }
        if (!campoAtivo.empty())
            RemoveItem(ComboBox1, campoAtivo);
        // Hides the columns left over from the end of the list up to 9. For example, a
        // single-selection query of four fields with the active flag last leaves three entries, so
        // columns 4 to 9 are hidden, the flag's among them.
        for (int c = ComboBox1->Items->Count() + (multi ? 0 : 1); c <= 9; ++c)
            Coluna(c)->Visible = false;
        if (multi)
            grdColunSelecionado->Caption = "";
        grdPesquisaView->OptionsView->ColumnAutoWidth = ComboBox1->Items->Count() <= 3;
        // SEL leaves the list only now: it takes up a grid column, so the hiding loop above had to
        // count it.
        RemoveItem(ComboBox1, "SEL");
        // The defaults count from 1 within the list as it stands after the removals: 2 becomes
        // index 1, the second entry. A position outside the list selects nothing, and Pesquisa
        // then returns without searching.
        const int campo = p.DefaultField.AsInteger(2) - 1, operador = p.DefaultOperator.AsInteger(3) - 1;
        ComboBox1->ItemIndex = campo >= 0 && campo < ComboBox1->Items->Count() ? campo : -1;
        ComboBox2->ItemIndex = operador >= 0 && operador < ComboBox2->Items->Count() ? operador : -1;
        Tag = 1;
        if (ShowModal() == mrOk)
            resultado = Resultado();
    } catch (...) {
        parametrosPesquisa = {};
        Query->Close();
        Application->HandleException(this);
        return nullptr;
    }
    // The result is already copied into its own list, so the query can be closed.
    parametrosPesquisa = {};
    Query->Close();
    return resultado;
}

// The shape of the list depends on the case. Single selection, or a query with just one row, gives
// the text of every field of the current row, even if that row is not checked. Multiple selection
// over several rows gives one text per checked row, taken from ResultField.
std::unique_ptr<rtl::TStringList> TF_PesquisaGlobal5Report::Resultado() {
    auto lista = std::make_unique<rtl::TStringList>();
    if (!Query->Active() || Query->IsEmpty())
        return lista;
    auto linha = [&] {
        for (db::TField* f : Query->Fields())
            lista->Add(f->AsString());
    };
    if (!parametrosPesquisa.utilizaMultiplasSelecao || Query->RecordCount() == 1) {
        linha();
        return lista;
    }
    // Unlike the default field and operator, this position is used as it comes and counts from 0,
    // so 1 is the second field.
    const int coluna = parametrosPesquisa.ResultField.AsInteger(1);
    if (coluna < 0 || coluna >= Query->FieldCount() || posicaoSel < 0)
        return lista;
    Query->DisableControls();
    for (Query->First(); !Query->Eof(); Query->Next())
        if (Query->Fields()[posicaoSel]->Value().AsInteger(0) == 1)
            lista->Add(Query->Fields()[coluna]->AsString());
    Query->EnableControls();
    return lista;
}

void TF_PesquisaGlobal5Report::B_OKClick(TObject*) {
    ModalResult = mrOk;
}

void TF_PesquisaGlobal5Report::B_CancelaClick(TObject*) {
    ModalResult = mrCancel;
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*) {
    Pesquisa();
}

// One match confirms the dialog, several leave through Abort with the first row current, and none
// simply leaves the empty grid on screen.
void TF_PesquisaGlobal5Report::Pesquisa() {
    if (Tag != 1)
        return; // the boxes' clicks while the dialog is being prepared
    if (pnlAtivo->Visible && !chkAtivos->Checked && !chkInativos->Checked) {
        MessageDlg(kInformeSituacao, mtInformation, {mbOK});
        return;
    }
    const int campo = ComboBox1->ItemIndex, operador = ComboBox2->ItemIndex;
    if (campo < 0 || campo >= ComboBox1->Items->Count() || operador < 0)
        return;
    TCursorGuard hourglass;
    const SqlRewrite::TCaseMode modo = RadioMaiuscula->Checked   ? SqlRewrite::TCaseMode::Upper
                                       : RadioMinuscula->Checked ? SqlRewrite::TCaseMode::Lower
                                                                 : SqlRewrite::TCaseMode::Exact;
    SqlRewrite::Lines linhas = SqlRewrite::LookupSearch(
        {"SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ", SqlRewrite::kWhereComment,
         SqlRewrite::kOrderByComment},
        ComboBox1->Items->Get(campo), ComboBox2->Items->Get(operador), Word_Search->Text(), modo);
    // With both boxes ticked the added line is empty and the flag is not tested. With only the
    // first ticked and a field named ATIVO it reads AND ATIVO = 1. The name is joined into the
    // text, which is why Open checks it first.
    if (pnlAtivo->Visible) {
        const bool ativos = chkAtivos->Checked, inativos = chkInativos->Checked;
        linhas.push_back(ativos && inativos ? "" : " AND " + campoAtivo + (ativos ? " = 1 " : " = 0 "));
    }
    BaseForms::ReabreCom(Query, linhas);
    const int n = Query->RecordCount();
    if (n == 1) {
        B_OKClick(this);
    } else if (n > 1) {
        Query->First();
        rtl::Abort();
    }
}

void TF_PesquisaGlobal5Report::FormShow(TObject*) {
    ActiveControl = Word_Search;
    Word_Search->SelectAll();
    const int tag = Tag;
    Tag = 0; // the boxes run no search while they are set
    chkInativos->Checked = false;
    chkAtivos->Checked = true;
    // The gate goes back to its earlier value before the search below, which would otherwise
    // return at once.
    Tag = tag;
    try {
        Pesquisa();
    } catch (const rtl::EAbort&) {
        // several rows: the dialog stays for the user
    }
}

void TF_PesquisaGlobal5Report::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3 || (Key == VK_RETURN && ActiveControl() == Word_Search)) {
        // The key is cleared before the search because Pesquisa may leave through Abort and never
        // come back here.
        Key = 0;
        Pesquisa();
    } else if (Key == VK_ESCAPE) {
        Key = 0;
        B_CancelaClick(this);
    }
}

// Writes the mark row by row through Edit and Post. When inverting, 1 becomes 0 and any other
// value becomes 1.
void TF_PesquisaGlobal5Report::Marca(int valor) {
    if (!Query->Active() || posicaoSel < 0)
        return;
    const db::TBookmark atual = Query->GetBookmark();
    Query->DisableControls();
    for (Query->First(); !Query->Eof(); Query->Next()) {
        db::TField* sel = Query->Fields()[posicaoSel];
        const int marcado = sel->Value().AsInteger(0);
        Query->Edit();
        sel->SetValue(valor < 0 ? (marcado == 1 ? 0 : 1) : valor);
        Query->Post();
    }
    // The user's row is restored while the controls are still disabled, so the grid does not
    // follow the walk.
    Query->GotoBookmark(atual);
    Query->EnableControls();
}

void TF_PesquisaGlobal5Report::btnSelecionarTodosClick(TObject*) {
    Marca(1);
}

void TF_PesquisaGlobal5Report::btnDesmarcarTodosClick(TObject*) {
    Marca(0);
}

void TF_PesquisaGlobal5Report::btnInverterSelecaoClick(TObject*) {
    Marca(-1);
}

void TF_PesquisaGlobal5Report::grdPesquisaViewDblClick(TObject*) {
    // With several rows Resultado collects only those whose SEL is 1, so the clicked row is marked
    // before confirming. Rows marked earlier are returned with it.
    if (parametrosPesquisa.utilizaMultiplasSelecao && posicaoSel >= 0 && Query->Active() &&
        !Query->IsEmpty()) {
        Query->Edit();
        Query->Fields()[posicaoSel]->SetValue(1);
        Query->Post();
    }
    B_OKClick(this);
}

void TF_PesquisaGlobal5Report::grdPesquisaViewCustomDrawCell(TcxGridTableView*, TcxCanvas* ACanvas,
                                                             TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    // Selection wins over the inactive colour. Otherwise a row is red whenever its flag shows
    // anything but 1, an empty text included. The last parameter is left alone; only the canvas
    // colours change.
    if (AViewInfo->Selected || AViewInfo->GridRecord->Selected) {
        ACanvas->Font->Color = clWhite;
        ACanvas->Brush->Color = kCorSelecionada;
    } else if (pnlAtivo->Visible && AViewInfo->GridRecord->DisplayTexts(grdAtivo->Index()) != "1") {
        ACanvas->Font->Color = clRed;
    } else {
        ACanvas->Font->Color = clBlack;
    }
}
