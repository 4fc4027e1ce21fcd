/*
 * Lets the user edit rows of criteria in a dialog and turns them into a new statement for a list's
 * query. Filtro saves the query's parameters and shows the rows; on OK, Aplica has SqlRewrite
 * build a test statement and a final one, opens the test on QryTeste, and only then replaces the
 * text of MTable. The parameters must be saved before the text changes, because both statements
 * get them back by position. OK stays false unless MTable was reopened.
 */
#include "frame/C_FiltroGlobal2.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/FiltroGlobal2SQL.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_FiltroGlobal2.dfm";
} // namespace

namespace {

constexpr const char* kErroCriterio = "Erro no Critério de Seleção!";
constexpr const char* kDataInvalida = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";

} // namespace

void PreparaCriterio(db::TQuery* query, db::TUpdateSQL* update) {
    query->SQL().SetText(FiltroGlobal2SQL::kCriterioFiltro);
    // The rows live in memory only: the update statements are comments.
    update->ModifySQL().SetText("/* rows kept in memory */");
    update->InsertSQL().SetText("/* rows kept in memory */");
    update->DeleteSQL().SetText("/* rows kept in memory */");
}

// A closed query gives an empty list. CheckBrowseMode first settles a row still being edited, so
// its last changes are read too; the cursor is left at the end.
std::vector<SqlRewrite::TCriterioRow> LeCriterios(db::TDataSet* query) {
    std::vector<SqlRewrite::TCriterioRow> rows;
    if (!query->Active())
        return rows;
    query->CheckBrowseMode();
    query->DisableControls();
    // The controls come back even when reading a field throws; otherwise the grid would stay
    // frozen.
    rtl::ScopeExit enable([query] { query->EnableControls(); });
    query->First();
    while (!query->Eof()) {
        rows.push_back({query->FieldByName("CONECTOR")->AsString(), query->FieldByName("CAMPO")->AsString(),
                        query->FieldByName("OPERADOR")->AsString(), query->FieldByName("VALOR1")->AsString(),
                        query->FieldByName("VALOR2")->AsString()});
        query->Next();
    }
    return rows;
}

void CopiaCriterios(db::TDataSet* from, db::TDataSet* to) {
    // The old rows exist only in memory, so closing and reopening drops them. With a closed
    // source, the target therefore ends up open and empty.
    to->Close();
    to->Open();
    if (!from->Active())
        return;
    from->CheckBrowseMode();
    from->First();
    while (!from->Eof()) {
        to->Append();
        // Fields are paired by position, not by name, and the shorter list sets the limit: both
        // queries need the same column order.
        for (int i = 0; i < from->FieldCount() && i < to->FieldCount(); ++i)
            to->Fields()[i]->SetValue(from->Fields()[i]->Value());
        to->Post();
        from->Next();
    }
    to->First();
}

TF_FiltroGlobal2::TF_FiltroGlobal2(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, kResource, TF_FiltroGlobal2_Components::Fields());
    PreparaCriterio(Q_Criterio, Upd_Criterio);

    vcl::BindHandlers(*this,
                      {
                          {"Q_Criterio", &db::TQuery::AfterInsert, &TF_FiltroGlobal2::Q_CriterioAfterInsert},
                      });
    // The operator's change handler is attached at every open, once the query has its fields.
    Q_Criterio->AfterOpen = [this](db::TDataSet* d) {
        d->FieldByName("OPERADOR")->OnChange = [this](db::TField* f) { OperadorChange(f); };
    };
    DBGrid1->OnColEnter = [this](TObject*) { AjustaValores(); };
    DBGrid1->OnCellClick = [this](TColumn*) { AjustaValores(); };
    B_OK->OnClick = [this](TObject*) {
        // Posting comes before the modal result: if it throws, the dialog stays open with the row
        // still in edit.
        Q_Criterio->CheckBrowseMode();
        ModalResult = mrOk;
    };
    B_Cancela->OnClick = [this](TObject*) { ModalResult = mrCancel; };
}

// Setting the operator here also fires OperadorChange, so a new row starts with VALOR2 empty and
// its column locked.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("CONECTOR")->SetAsString("E");
    DataSet->FieldByName("OPERADOR")->SetAsString("IGUAL");
    if (DataSet->FieldByName("CAMPO")->IsNull())
        DataSet->FieldByName("CAMPO")->SetAsString(CampoDefault);
}

// Drops the values the new operator can't use. A row with ENTRE, 1 and 9 keeps the 1 when changed
// to IGUAL and loses both when changed to NULO.
void TF_FiltroGlobal2::OperadorChange(db::TField* Sender) {
    db::TDataSet* d = Sender->DataSet();
    const std::string op = rtl::Trim(Sender->AsString());
    if (op == "NULO")
        d->FieldByName("VALOR1")->Clear();
    if (op != "ENTRE")
        d->FieldByName("VALOR2")->Clear();
    AjustaValores();
}

void TF_FiltroGlobal2::AjustaValores() {
    // Columns 3 and 4, counted from zero, hold the two values, so the grid needs at least five
    // columns.
    if (!Q_Criterio->Active() || DBGrid1->ColumnCount() < 5)
        return;
    const std::string op = rtl::Trim(Q_Criterio->FieldByName("OPERADOR")->AsString());
    DBGrid1->Columns(3)->ReadOnly = op == "NULO";
    DBGrid1->Columns(4)->ReadOnly = op != "ENTRE";
}

void TF_FiltroGlobal2::Filtro(db::TSQLDataSet* MTable) {
    CampoDefault = MTable->FieldCount() > 0 ? MTable->Fields()[0]->FieldName() : std::string();
    ParametersValues.clear();
    ParametersTypes.clear();
    for (const auto& p : MTable->Params()) {
        ParametersValues.push_back(p->Value());
        ParametersTypes.push_back(p->DataType());
    }
    // The criteria query stays open between calls, so rows entered earlier are shown again.
    if (!Q_Criterio->Active())
        Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ShowModal() == mrOk)
        Aplica(MTable);
    ParametersValues.clear();
    ParametersTypes.clear();
}

void TF_FiltroGlobal2::Aplica(db::TSQLDataSet* MTable) {
    SqlRewrite::TFilter2Statement st;
    try {
        st = SqlRewrite::BuildFilter2(MTable->SQL().ToVector(), LeCriterios(Q_Criterio),
                                      SqlRewrite::FieldsOf(*MTable));
    } catch (const SqlRewrite::EDataInvalida&) {
        // A bad date aborts the caller silently after the message, while an invalid criterion just
        // returns; in both cases MTable is still untouched.
        MessageDlg(kDataInvalida, mtError, {mbOK});
        throw rtl::EAbort();
    } catch (const SqlRewrite::ECriterioInvalido& e) {
        MessageDlg(std::string(kErroCriterio) + "\r" + e.Message, mtError, {mbOK});
        return;
    }
    auto setParams = [this](db::TSQLDataSet* q) {
        // Call this after the new text is set, so the values land on that statement's parameters.
        // Extra parameters or extra saved values are ignored.
        for (int i = 0; i < q->ParamCount() && i < static_cast<int>(ParametersValues.size()); ++i) {
            q->Params()[i].SetValue(ParametersValues[static_cast<size_t>(i)]);
            q->Params()[i].SetDataType(ParametersTypes[static_cast<size_t>(i)]);
        }
    };
    QryTeste->Close();
    BaseForms::SetLines(QryTeste, st.Test);
    setParams(QryTeste);
    try {
        QryTeste->Open();
    } catch (const rtl::Exception&) {
        // The test only asks whether the database takes the statement.
    }
    // A failed Open leaves the query inactive, which is how the swallowed exception is noticed.
    const bool passed = QryTeste->Active();
    QryTeste->Close();
    if (!passed) {
        MessageDlg(kErroCriterio, mtError, {mbOK});
        return;
    }
    MTable->Close();
    BaseForms::SetLines(MTable, st.Result());
    setParams(MTable);
    MTable->Open();
    OK = true;
}
