/*
 * Drives data-bound controls over a real table in a temporary database file and checks what they
 * show, what they write and how far they read. SetUp fills the table NOTA with three rows, opens a
 * query with cached updates and shows a form bound to it; TearDown takes this apart from the form
 * down to the file. Tests act through simulated input or through the dataset and look for the
 * result on the other side. The controls share one query, so a move of its current record reaches
 * those bound to it.
 */
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DBTables.h"
#include "platform/db/Driver.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/cxGrid.h"
#include "tests/platform/vcl/VclFixture.h"
#include "tests/support/RawEngine.h"

using namespace vcl;

namespace {

// A window over the rows of NOTA: edits for the current row, a grid view with a selection column and a
// footer, and a data-aware grid.
class TF_Notas : public TForm {
public:
    // The query comes from outside and stays the caller's. The form creates its data source and
    // controls with itself as owner and only points the data source at the query, so the query has
    // to outlive the form.
    TF_Notas(TComponent* owner, db::TQuery* query) : TForm(owner) {
        SetName("F_Notas");
        Caption = "Notas";
        SetBounds(0, 0, 600, 400);
        DS = NewComponent<db::TDataSource>(this, "DS_Nota");
        DS->SetDataSet(query);
        // The first argument is the owner and the last the parent. Here both are the form; in the
        // control grid test the parent is the grid instead.
        E_Nome = NewControl<TDBEdit>(this, "E_Nome", this);
        E_Nome->DataSource = DS;
        E_Nome->DataField = "NOME";
        E_Valor = NewControl<TDBEdit>(this, "E_Valor", this);
        E_Valor->DataSource = DS;
        E_Valor->DataField = "VALOR";
        // Bound to no field. It is there to take the focus away from a data edit, since leaving
        // the edit is what writes the field.
        E_Outro = NewControl<TEdit>(this, "E_Outro", this);
        Ck_Conferida = NewControl<TDBCheckBox>(this, "Ck_Conferida", this);
        Ck_Conferida->Caption = "Conferida";
        Ck_Conferida->DataSource = DS;
        Ck_Conferida->DataField = "CONFERIDA";
        // The column holds a letter, not a boolean: "S" shows as checked and "N" as unchecked, and
        // a click writes the same letters back.
        Ck_Conferida->ValueChecked = "S";
        Ck_Conferida->ValueUnchecked = "N";

        cxGrid1 = NewControl<TcxGrid>(this, "cxGrid1", this);
        cxGrid1->Align = alBottom;
        cxDBTNotas = NewComponent<TcxGridDBTableView>(this, "cxDBTNotas");
        // The view is a component of its own and reaches the screen through a level of the grid.
        cxGrid1->AddLevel("cxGrid1Level1", cxDBTNotas);
        // The columns are created in the order Selecao, Nome, Valor, so their indexes are 0, 1 and
        // 2. Tests that read the view's values go by these indexes, not by those of the dataset's
        // fields.
        Selecao = cxDBTNotas->CreateColumn("Selecao");
        Selecao->SetFieldName("SELECAO");
        Selecao->Properties->Kind = pkCheckBox;
        Nome = cxDBTNotas->CreateColumn("cxNome");
        Nome->SetFieldName("NOME");
        Nome->Caption = "Razão Social";
        Valor = cxDBTNotas->CreateColumn("cxValor");
        Valor->SetFieldName("VALOR");
        Valor->Caption = "Valor Total";
        cxDBTNotas->OptionsView->Footer = true;
        // The summaries are read back by the order in which they are added: 0 is the count of rows
        // and 1 the sum of VALOR.
        cxDBTNotas->DataController->AddFooterSummary(Nome, skCount, "0");
        cxDBTNotas->DataController->AddFooterSummary(Valor, skSum, ",0.00");
        cxDBTNotas->DataController->SetDataSource(DS);
    }
    std::string ClassName() const override { return "TF_Notas"; }

    db::TDataSource* DS;
    TDBEdit* E_Nome;
    TDBEdit* E_Valor;
    TEdit* E_Outro;
    TDBCheckBox* Ck_Conferida;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxDBTNotas;
    TcxGridDBColumn* Selecao;
    TcxGridDBColumn* Nome;
    TcxGridDBColumn* Valor;
};

class DataAwareTest : public VclTest {
protected:
    void SetUp() override {
        // The process id parts test programs running side by side, and the counter parts the tests
        // of one process, so no two of them open the same file.
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("notas_vcl_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".db"))
                    .string();
        // A file left by an earlier run that was cut short would make CREATE TABLE fail.
        std::filesystem::remove(path_);
        conn_ = db::driver::Open(path_, {true, "NOTAS"});
        conn_->ExecuteScript("CREATE TABLE NOTA (ID NUMBER(9), NOME VARCHAR2(30), VALOR NUMBER(12,2), "
                             "CONFERIDA VARCHAR2(1), SELECAO NUMBER(1));"
                             "INSERT INTO NOTA VALUES (1, 'Ana', 1000.5, 'S', 0);"
                             "INSERT INTO NOTA VALUES (2, 'Bruno', 200, 'N', 0);"
                             "INSERT INTO NOTA VALUES (3, 'Carla', 34, 'N', 0);");
        owner_ = std::make_unique<rtl::TComponent>(nullptr);
        database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
        database_->SetName("Database1");
        database_->SetDatabaseName("Data_Base");
        database_->LoginPrompt = false;
        // The database component is given the connection that is already open, so what a test runs
        // on conn_ and what the query reads go through the same one.
        database_->SetHandle(conn_->Handle());
        query_ = rtl::NewOwned<db::TQuery>(owner_.get());
        query_->SetName("Q_Nota");
        // The query is tied to the database component by this shared name, not by a pointer.
        query_->SetDatabaseName("Data_Base");
        query_->SQL().SetText("SELECT ID, NOME, VALOR, CONFERIDA, SELECAO FROM NOTA ORDER BY ID");
        update_ = rtl::NewOwned<db::TUpdateSQL>(owner_.get());
        // OLD_ID is the ID as it was read, so the row is found by its old key. SELECAO is not in
        // the statement: a tick lives in the dataset's row and is not sent to the table by
        // applying updates.
        update_->ModifySQL().SetText(
            "UPDATE NOTA SET NOME = :NOME, VALOR = :VALOR, CONFERIDA = :CONFERIDA WHERE ID = :OLD_ID");
        query_->SetUpdateObject(update_);
        // With cached updates Post changes only the dataset's own rows. The table changes when
        // ApplyUpdates runs the statement above, which is why some tests can throw their posts
        // away.
        query_->SetCachedUpdates(true);
        query_->Open();
        CreateForm(Application, form_, query_);
        form_->Show();
    }
    // The order follows who refers to whom: the forms hold data sources on the query, the query
    // and the database use the connection, and the connection holds the file.
    void TearDown() override {
        Application->DestroyForms();
        owner_.reset();
        conn_.reset();
        std::filesystem::remove(path_);
    }

    std::string path_;
    std::unique_ptr<db::driver::Connection> conn_;
    std::unique_ptr<rtl::TComponent> owner_;
    // These three are owned by owner_ and go with it, so they must not be deleted here.
    db::TDatabase* database_ = nullptr;
    db::TQuery* query_ = nullptr;
    db::TUpdateSQL* update_ = nullptr;
    // Owned by the application: DestroyForms deletes it, after which this pointer must not be
    // used.
    TF_Notas* form_ = nullptr;
};

TEST_F(DataAwareTest, AnEditWritesItsFieldWhenItLosesTheFocus) {
    TF_Notas& f = *form_;
    EXPECT_EQ(f.E_Nome->Text(), "Ana");
    Input::Type(*f.E_Nome, "Maria");
    EXPECT_EQ(query_->State(), db::dsEdit); // typing asked for edit state
    // Typed text stays in the edit until it is left, so the field still holds the old name
    // although the dataset is already in edit state.
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Ana");
    Input::Focus(*f.E_Outro);
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Maria");
    // Three separate steps: Post puts the change into the cached row, ApplyUpdates sends it to the
    // table, and CommitUpdates clears the list of pending changes.
    query_->Post();
    query_->ApplyUpdates();
    query_->CommitUpdates();
    // Read with a statement of its own, past the dataset, so it shows the table and not the cached
    // row.
    std::unique_ptr<db::driver::Statement> st = conn_->Prepare("SELECT NOME FROM NOTA WHERE ID = 1");
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Value(0).AsString(), "Maria");
}

TEST_F(DataAwareTest, ATimeEditKeepsATimeOfDayColumn) {
    TF_Notas& f = *form_;
    // The query is closed before its table gets a new column and opened again with a statement
    // that selects it.
    query_->Close();
    conn_->ExecuteScript("ALTER TABLE NOTA ADD (HORA DATE);");
    query_->SQL().SetText("SELECT ID, NOME, VALOR, CONFERIDA, SELECAO, HORA FROM NOTA ORDER BY ID");
    // Replaces the statement from SetUp, as that one does not write the new column.
    update_->ModifySQL().SetText("UPDATE NOTA SET HORA = :HORA WHERE ID = :OLD_ID");
    query_->Open();
    auto* hora = NewControl<TDBTimeEdit>(&f, "E_Hora", &f);
    hora->DataSource = f.DS;
    hora->DataField = "HORA";
    EXPECT_TRUE(hora->IsNull());
    Input::Type(*hora, "08:30");
    Input::Focus(*f.E_Outro);
    // A time of day is a fraction of a day: 08:30 is 8.5 hours of 24, about 0.354.
    EXPECT_DOUBLE_EQ(query_->FieldByName("HORA")->AsDateTime(), 8.5 / 24);
    query_->Post();
    query_->ApplyUpdates();
    query_->CommitUpdates();
    query_->Close();
    // Opened again, the query reads the row from the table, so the text below has been through the
    // database and is not left over from typing.
    query_->Open();
    EXPECT_EQ(hora->Text(), "08:30");
    // Not a time: refused at exit, the focus stays.
    ui.ExpectMessage("'25:99' is not a valid time", mrOk);
    Input::Type(*hora, "25:99");
    Input::Focus(*f.E_Outro);
    // The refused text keeps the control focused, so the script can correct it in place.
    EXPECT_TRUE(hora->Focused());
    Input::Type(*hora, "\b"); // select all, backspace
    Input::Focus(*f.E_Outro);
    // Clearing the edit writes Null, not midnight, which would be the number 0.
    EXPECT_TRUE(query_->FieldByName("HORA")->IsNull());
}

TEST_F(DataAwareTest, AFieldValidationErrorKeepsTheFocusAndTheTypedText) {
    TF_Notas& f = *form_;
    // The handler throws as the edit hands its value to the field, which happens when the focus is
    // about to leave.
    query_->FieldByName("VALOR")->OnValidate = [](db::TField* field) {
        if (field->AsFloat() < 0)
            throw db::EDatabaseError("Valor negativo não é permitido");
    };
    // The expected message is set before the action that raises it, and a part of the text is
    // enough. One that did not appear would fail the test at its end, when the fixture asks
    // whether the script is done.
    ui.ExpectMessage("Valor negativo", mrOk);
    Input::Type(*f.E_Valor, "-5");
    Input::Focus(*f.E_Outro);
    EXPECT_EQ(f.ActiveControl(), f.E_Valor);
    EXPECT_EQ(f.E_Valor->Text(), "-5");
    // The refused value did not reach the field. The edit and the field differ at this point,
    // until Esc below.
    EXPECT_DOUBLE_EQ(query_->FieldByName("VALOR")->AsFloat(), 1000.5);
    // Esc gives the field's value back; then the focus may leave.
    Input::Key(f, VK_ESCAPE);
    Input::Focus(*f.E_Outro);
    EXPECT_EQ(f.ActiveControl(), f.E_Outro);
    EXPECT_DOUBLE_EQ(query_->FieldByName("VALOR")->AsFloat(), 1000.5);
}

TEST_F(DataAwareTest, EditsFollowTheRecordAndShowTheDisplayFormatWhenNotFocused) {
    TF_Notas& f = *form_;
    // The field list returns the general field type, and the display format belongs to numeric
    // fields, hence the cast. In the format ',' marks thousands and '.' decimals, while the result
    // uses the Brazilian signs: 1000.5 shows as 1.000,50.
    dynamic_cast<db::TNumericField*>(query_->FieldByName("VALOR"))->SetDisplayFormat("###,###,##0.00");
    query_->FieldByName("ID")->SetEditMask("99-9;0;_");
    struct Case {
        int recNo;
        std::string nome, valor;
        bool conferida;
    };
    for (const Case& c : std::vector<Case>{
             {1, "Ana", "1.000,50", true}, {2, "Bruno", "200,00", false}, {3, "Carla", "34,00", false}}) {
        // Moving the record is the only action here; the three controls have to follow on their
        // own.
        query_->SetRecNo(c.recNo);
        EXPECT_EQ(f.E_Nome->Text(), c.nome);
        EXPECT_EQ(f.E_Valor->DisplayText(), c.valor);
        EXPECT_EQ(f.Ck_Conferida->Checked(), c.conferida) << c.nome;
    }
    Input::Focus(*f.E_Valor);
    // With the focus the edit shows the plain number for typing, 34 and not the formatted 34,00.
    EXPECT_EQ(f.E_Valor->Text(), "34");
}

TEST_F(DataAwareTest, ACheckBoxWritesItsValuesAndARefusedEditLeavesItAlone) {
    TF_Notas& f = *form_;
    // Record 2 holds "N", so the first click must write "S" and the second "N" again.
    query_->SetRecNo(2);
    Input::Click(*f.Ck_Conferida);
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "S");
    Input::Click(*f.Ck_Conferida);
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "N");
    // Back to browse state; a dataset still in edit state would accept the next click without
    // AutoEdit.
    query_->Cancel();
    f.DS->AutoEdit = false; // the dataset does not enter edit state on its own
    ui.ExpectMessage("cannot change its field", mrOk);
    Input::Click(*f.Ck_Conferida);
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "N");
    // Typing into the edit is refused without a message, and none is scripted for it; the old text
    // stays. The click on the check box above does raise one.
    Input::Type(*f.E_Nome, "Zé");
    EXPECT_EQ(f.E_Nome->Text(), "Bruno");
}

TEST_F(DataAwareTest, ACheckBoxClicksOnEveryChangeOfStateButNotWhenARecordIsShown) {
    TF_Notas& f = *form_;
    std::vector<bool> cliques;
    // Notes the state as the handler sees it, so the list also shows that the box has already
    // changed when the event comes.
    f.Ck_Conferida->OnClick = [&](rtl::TObject*) { cliques.push_back(f.Ck_Conferida->Checked()); };
    query_->SetRecNo(2); // scrolling shows the record quietly
    query_->SetRecNo(1);
    EXPECT_TRUE(cliques.empty());
    query_->Edit();
    // A write in code while editing counts as a change of state: the box goes from "S" to "N" and
    // clicks once.
    query_->FieldByName("CONFERIDA")->SetAsString("N"); // written in code
    EXPECT_EQ(cliques, std::vector<bool>{false});
    query_->FieldByName("CONFERIDA")->SetAsString("N"); // no change of state
    EXPECT_EQ(cliques.size(), 1u);
    Input::Click(*f.Ck_Conferida); // by hand: once
    EXPECT_EQ(cliques, (std::vector<bool>{false, true}));
    query_->Cancel(); // the record shown again
    query_->SetRecNo(3);
    // Cancel gave back "S", which was shown already, and record 3 then changed the box to
    // unchecked. Showing a record is no click, so the count stays.
    EXPECT_EQ(cliques.size(), 2u);
    EXPECT_FALSE(f.Ck_Conferida->Checked());
}

// An item chosen in code is the field's value while the record is being edited, as a click's is; showing a
// record or a browsing dataset writes nothing.
TEST_F(DataAwareTest, ARadioGroupsItemChosenInCodeWritesItsFieldOnlyWhileEditing) {
    TF_Notas& f = *form_;
    auto* grupo = NewControl<TDBRadioGroup>(&f, "rgConferida", &f);
    grupo->Items->Add("Sim");
    grupo->Items->Add("Não");
    // Values runs beside Items by index: item 0 shows "Sim" and stands for "S", item 1 shows "Não"
    // and stands for "N".
    grupo->Values->Add("S");
    grupo->Values->Add("N");
    grupo->DataSource = f.DS;
    grupo->DataField = "CONFERIDA";
    EXPECT_EQ(grupo->ItemIndex(), 0); // Ana's "S"
    // The dataset is only browsing, so the choice neither opens an edit nor touches the field.
    grupo->ItemIndex = 1;
    EXPECT_EQ(query_->State(), db::dsBrowse);
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "S");
    query_->SetRecNo(2); // Bruno's "N", shown without a write
    query_->Edit();
    grupo->ItemIndex = 0;
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "S");
    grupo->ItemIndex = -1; // no item: the field keeps its value
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "S");
    // Cancel brings back the "N" of record 2, and the group follows it to item 1.
    query_->Cancel();
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "N");
    EXPECT_EQ(grupo->ItemIndex(), 1);
}

TEST_F(DataAwareTest, TheGridViewTicksRowsSumsTheFooterAndDrawsByRow) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    ASSERT_EQ(v.DataController->RecordCount(), 3);
    // Row 1 is ticked once and row 2 twice, so the second click has to undo the first and only row
    // 1 stays ticked. Rows count from 0 here, while RecNo counts from 1.
    Input::ClickCell(v, 1, *f.Selecao);
    Input::ClickCell(v, 2, *f.Selecao);
    Input::ClickCell(v, 2, *f.Selecao);
    // The focus lies on the grid's inner site, not on the grid control; tests that send keys to
    // the view go through that site.
    EXPECT_EQ(f.ActiveControl()->ClassName(), "TcxGridSite");
    std::vector<int> ticks;
    for (int r = 0; r < v.DataController->RecordCount(); ++r)
        ticks.push_back(static_cast<int>(v.DataController->Values(r, f.Selecao->Index()).AsInteger()));
    EXPECT_EQ(ticks, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(query_->State(), db::dsBrowse); // each tick was posted
    EXPECT_EQ(v.DataController->FooterSummaryText(0), "3");
    // 1000.5 + 200 + 34 = 1234.5, shown with the Brazilian signs and two decimals.
    EXPECT_EQ(v.DataController->FooterSummaryText(1), "1.234,50");

    // The colour for the selected row is set last, so it wins over the red of a ticked row. A cell
    // the hook does not change keeps the default colours.
    v.OnCustomDrawCell = [&](TcxGridTableView*, TcxCanvas* ACanvas, TcxGridTableDataCellViewInfo* AViewInfo,
                             bool&) {
        if (AViewInfo->GridRecord->Values(f.Selecao->Index()).AsInteger() == 1)
            ACanvas->Font->Color = clRed;
        if (AViewInfo->Selected) {
            ACanvas->Font->Color = clWhite;
            ACanvas->Brush->Color = static_cast<TColor>(0x6A240A);
        }
    };
    // Selects row 0, so the three cases below are a selected row, a ticked one and a plain one.
    query_->SetRecNo(1);
    struct Case {
        int row;
        TColor font, brush;
    };
    for (const Case& c :
         std::vector<Case>{{0, clWhite, 0x6A240A}, {1, clRed, clWindow}, {2, clWindowText, clWindow}}) {
        TCellStyle s = v.CellStyle(c.row, *f.Nome);
        EXPECT_EQ(s.FontColor, c.font) << c.row;
        EXPECT_EQ(s.BrushColor, c.brush) << c.row;
    }
    // Grid mode reads a buffer of rows at a time, yet the view and its footer cover the whole result.
    v.DataController->SetGridModeBufferCount(2);
    v.DataController->SetGridMode(true);
    EXPECT_EQ(v.Data().WindowCount(), 2);
    EXPECT_EQ(v.DataController->RecordCount(), 3);
    EXPECT_EQ(v.DataController->FooterSummaryText(0), "3");
    EXPECT_EQ(v.DataController->FooterSummaryText(1), "1.234,50");
    v.DataController->SetGridMode(false);
    EXPECT_EQ(v.DataController->RecordCount(), 3);
}

TEST_F(DataAwareTest, TheFormDumpMatchesItsExpectedFile) {
    TF_Notas& f = *form_;
    // The tick and the move to record 2 are part of the state the expected file describes. A
    // change to the form, the table rows or these two steps calls for a new expected file.
    Input::ClickCell(*f.cxDBTNotas, 0, *f.Selecao);
    query_->SetRecNo(2);
    const std::string expected = std::string(NOTAS_SOURCE_DIR) + "/tests/platform/vcl/expected/F_Notas.txt";
    TDumpMatch m = MatchDump(DumpForm(f), expected);
    EXPECT_TRUE(m.Ok) << m.Message;
}

TEST_F(DataAwareTest, ADataGridMovesItsSelectedColumnAndDrawsOnTheRow) {
    TF_Notas& f = *form_;
    auto* grid = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    grid->DataSource = f.DS;
    // No columns were defined, so the grid makes one for each field of the query, in the order of
    // the SELECT.
    ASSERT_EQ(grid->ColumnCount(), 5);
    ASSERT_EQ(grid->RowCount(), 3);
    std::vector<std::string> log;
    // The handler still sees the old index, as it runs before the selection moves. The click from
    // column 0 to 4 logs "exit 0" and the step back to 0 logs "exit 4".
    grid->OnColExit = [&](TObject*) { log.push_back("exit " + std::to_string(grid->SelectedIndex())); };
    // Enter on the last column selects the first, as the base forms do.
    Input::ClickCell(*grid, 0, 4);
    // From column 4 the next would be 5, which is not below the count of 5, so it wraps to 0.
    grid->SelectedIndex = grid->SelectedIndex() + 1 < grid->ColumnCount() ? grid->SelectedIndex() + 1 : 0;
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"exit 0", "exit 4"}));
    // The field is read through the column's dataset, so while a cell is drawn the dataset has to
    // give the values of that cell's row, not those of the current record.
    grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn* Column, TGridDrawState State) {
        if (!State.Contains(gdSelected) &&
            Column->Grid()->DataSource()->DataSet()->FieldByName("CONFERIDA")->AsString() == "S")
            grid->Canvas->Font->Color = clGreen;
    };
    EXPECT_EQ(grid->CellStyle(0, 1).FontColor, clHighlightText); // the selected row keeps its colours
    EXPECT_EQ(grid->CellStyle(1, 1).FontColor, clWindowText);
    query_->SetRecNo(2);
    // Row 0 holds "S" but was the selected row before. Now that record 2 is current, the hook's
    // colour applies to it.
    EXPECT_EQ(grid->CellStyle(0, 1).FontColor, clGreen);
    EXPECT_EQ(query_->RecNo(), 2); // drawing leaves the dataset where it was
    std::vector<std::string> titles;
    grid->OnTitleClick = [&](TColumn* c) { titles.push_back(c->FieldName); };
    Input::TitleClick(*grid, 2);
    EXPECT_EQ(titles, (std::vector<std::string>{"VALOR"}));
}

// A hook draws a picture in a cell: the cell's style keeps where and which, for the back end to paint;
// each cell starts with nothing drawn.
TEST_F(DataAwareTest, AGridCellKeepsThePicturesItsHookDrew) {
    TF_Notas& f = *form_;
    auto* grid = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    grid->DataSource = f.DS;
    // The drawn pictures are kept as pointers to these bitmaps, so they have to live as long as
    // the styles compared below.
    const TBitmap sim(16, 16), nao(16, 16);
    grid->OnDrawColumnCell = [&](TObject*, const TRect& Rect, int, TColumn* Column, TGridDrawState) {
        if (Column->FieldName() == "CONFERIDA")
            grid->Canvas->Draw(Rect.Left + 14, Rect.Top + 2, Column->Field()->AsString() == "S" ? sim : nao);
    };
    // Column 3 is CONFERIDA. The offsets 14 and 2 come back unchanged, so the cell's rectangle
    // starts at 0,0 here. Ana's "S" picks one picture and Bruno's "N" the other.
    const std::vector<TDrawnPicture> ana = grid->CellStyle(0, 3).Pictures;
    EXPECT_EQ(ana, (std::vector<TDrawnPicture>{{14, 2, &sim}}));
    EXPECT_EQ(grid->CellStyle(1, 3).Pictures, (std::vector<TDrawnPicture>{{14, 2, &nao}}));
    EXPECT_TRUE(grid->CellStyle(1, 1).Pictures.empty());
    EXPECT_EQ(grid->CellStyle(0, 3).Text, "S"); // the text stays the cell's
}

// The grid view's draw hook gets the cell's rectangle and draws pictures in it; the cell's style keeps them.
TEST_F(DataAwareTest, AGridViewCellKeepsThePicturesItsHookDrew) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    // Fixes the width for the sum below: 120 - 16 for the picture - 2 for the margin = 102.
    f.Nome->Width = 120;
    const TBitmap marca(16, 16);
    std::vector<TRect> retangulos;
    v.OnCustomDrawCell = [&](TcxGridTableView*, TcxCanvas* ACanvas, TcxGridTableDataCellViewInfo* AViewInfo,
                             bool& ADone) {
        retangulos.push_back(AViewInfo->Bounds);
        // Only the column Nome in row 1 gets a picture. Setting ADone tells the view that the hook
        // has drawn the cell itself.
        if (AViewInfo->Item == f.Nome && AViewInfo->GridRecord->Index == 1) {
            ACanvas->Draw(AViewInfo->Bounds.Right - marca.Width() - 2, AViewInfo->Bounds.Top + 2, marca);
            ADone = true;
        }
    };
    EXPECT_EQ(v.CellStyle(1, *f.Nome).Pictures, (std::vector<TDrawnPicture>{{102, 2, &marca}}));
    EXPECT_TRUE(v.CellStyle(0, *f.Nome).Pictures.empty());
    // One call of the hook for each of the two styles asked for above, so reading a style draws
    // that cell alone.
    ASSERT_EQ(retangulos.size(), 2u);
    EXPECT_EQ(retangulos[0].Left, 0);
    EXPECT_EQ(retangulos[0].Right, 120);
}

TEST_F(DataAwareTest, AControlGridShowsAPanelPerRecordAndItsEditWritesThatRecord) {
    TF_Notas& f = *form_;
    auto* grid = NewControl<TDBCtrlGrid>(&f, "DBCtrlGrid1", &f);
    grid->DataSource = f.DS;
    // Placed with the grid as parent, this label and the edit below make up the panel that is
    // repeated for each record. Their order gives the index used with CellText: 0 is the label, 1
    // the edit.
    auto* rotulo = NewControl<TDBText>(&f, "DBText1", grid);
    rotulo->DataSource = f.DS;
    rotulo->DataField = "ID";
    auto* edit = NewControl<TDBEdit>(&f, "DBEdit1", grid);
    edit->DataSource = f.DS;
    edit->DataField = "NOME";
    std::vector<std::string> saidas;
    // By the time OnExit runs the edit has written its field, so the handler reads the new name. A
    // handler that relied on the old one would fail here.
    edit->OnExit = [&](TObject*) { saidas.push_back(query_->FieldByName("NOME")->AsString()); };
    ASSERT_EQ(grid->RecordCount(), 3);
    EXPECT_EQ(grid->CellText(1, 0), "2");
    // Panel 1 is the second record. Editing in it must first make that record current, or the name
    // would go to the record that was current before.
    Input::EditPanel(*grid, 1, *edit, "Nota dois");
    EXPECT_EQ(query_->RecNo(), 2);
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Nota dois");
    EXPECT_EQ(saidas, std::vector<std::string>{"Nota dois"});
    EXPECT_EQ(grid->CellText(1, 1), "Nota dois");
    // One line for each record.
    EXPECT_EQ(grid->DumpExtra().size(), 3u);
}

TEST_F(DataAwareTest, AMultiSelectGridKeepsTheSelectedRecords) {
    TF_Notas& f = *form_;
    auto* grid = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    grid->DataSource = f.DS;
    query_->SetRecNo(1);
    grid->SelectedRows.SetCurrentRowSelected(true); // not a multi-select grid: nothing is kept
    EXPECT_EQ(grid->SelectedRows.Count(), 0);
    grid->Options.Include(dgMultiSelect);
    // Record 3 is selected twice but kept once, so the count is 2.
    for (int r : {3, 1, 3}) {
        query_->SetRecNo(r);
        grid->SelectedRows.SetCurrentRowSelected(true);
    }
    ASSERT_EQ(grid->SelectedRows.Count(), 2);
    // The first kept bookmark is record 3: the list follows the order of selecting, not that of
    // the rows.
    query_->GotoBookmark(grid->SelectedRows.Items(0));
    EXPECT_EQ(query_->RecNo(), 3);
    EXPECT_TRUE(grid->SelectedRows.CurrentRowSelected());
    query_->SetRecNo(2);
    EXPECT_FALSE(grid->SelectedRows.CurrentRowSelected());
    query_->SetRecNo(3);
    grid->SelectedRows.SetCurrentRowSelected(false);
    EXPECT_EQ(grid->SelectedRows.Count(), 1);
    grid->SelectedRows.Clear();
    EXPECT_EQ(grid->SelectedRows.Count(), 0);
    // A click on a row makes it the only selected one.
    f.Show();
    for (int r : {0, 2})
        Input::ClickCell(*grid, r, 0);
    // The second click drops the row chosen by the first. Row 2 is record 3, which also becomes
    // the current one.
    EXPECT_EQ(grid->SelectedRows.Count(), 1);
    EXPECT_EQ(query_->RecNo(), 3);
    EXPECT_TRUE(grid->SelectedRows.CurrentRowSelected());
}

TEST_F(DataAwareTest, ReadingTheRowsOfAGridFiresNoScrollAndKeepsTheRecord) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    auto* grid = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    grid->DataSource = f.DS;
    std::string drawn;
    // Collects the name each drawn cell reads from the dataset, which shows both which rows were
    // drawn and that the field held the drawn row's value.
    grid->OnDrawColumnCell = [&](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
        drawn += query_->FieldByName("NOME")->AsString() + ";";
    };
    query_->SetRecNo(2);
    int scrolls = 0;
    // The counters are set after the move to record 2, so that this move is not counted.
    query_->BeforeScroll = [&](db::TDataSet*) { ++scrolls; };
    query_->AfterScroll = [&](db::TDataSet*) { ++scrolls; };
    // Each of these has to visit rows other than the current one. They run one after the other on
    // the same form, and after each the record must be where it was.
    const std::vector<std::pair<std::string, std::function<void()>>> reads{
        {"view refresh", [&] { v.Refresh(); }},
        {"grid mode on", [&] { v.DataController->SetGridMode(true); }},
        {"grid mode off", [&] { v.DataController->SetGridMode(false); }},
        {"grid draw",
         [&] {
             for (int r = 0; r < grid->RowCount(); ++r)
                 grid->CellStyle(r, 1);
         }},
        {"dump", [&] { DumpForm(f); }},
    };
    for (const auto& [name, read] : reads) {
        read();
        EXPECT_EQ(scrolls, 0) << name;
        EXPECT_EQ(query_->RecNo(), 2) << name;
        EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Bruno") << name;
    }
    // Each row was drawn once, by the loop over the cells. The dump ran afterwards and added
    // nothing, so it does not call the draw hook.
    EXPECT_EQ(drawn, "Ana;Bruno;Carla;");
    ASSERT_EQ(v.DataController->RecordCount(), 3);
    EXPECT_EQ(v.DataController->DisplayTexts(2, f.Nome->Index()), "Carla");
    EXPECT_EQ(v.DataController->FocusedRecordIndex(), 1);
    // An edit in progress is neither posted nor lost by a reload.
    query_->Edit();
    query_->FieldByName("NOME")->SetAsString("Beatriz");
    v.Refresh();
    EXPECT_EQ(query_->State(), db::dsEdit);
    // The view shows the text still being edited, as the reload takes the current record's values
    // from the edit and not from the row as last posted.
    EXPECT_EQ(v.DataController->DisplayTexts(1, f.Nome->Index()), "Beatriz");
    EXPECT_EQ(scrolls, 0);
}

TEST_F(DataAwareTest, ALookupComboStandsTheListOnTheChosenKey) {
    TF_Notas& f = *form_;
    auto* list = rtl::NewOwned<db::TQuery>(owner_.get());
    list->SetDatabaseName("Data_Base");
    // The aliases give the list field names that differ from the table's; the combo's key and list
    // fields refer to them.
    list->SQL().SetText("SELECT ID CODIGO_EMPRESA, NOME RAZAO_SOCIAL FROM NOTA ORDER BY ID");
    list->Open();
    auto* ds = NewComponent<db::TDataSource>(&f, "DS_Empresa");
    ds->SetDataSet(list);
    auto* combo = NewControl<TDBLookupComboBox>(&f, "Combo_Empresa", &f);
    combo->ListSource = ds;
    combo->KeyField = "CODIGO_EMPRESA";
    combo->ListField = "RAZAO_SOCIAL";
    combo->SetKeyValue(3);
    EXPECT_EQ(combo->Text(), "Carla");
    // Setting the key also moves the list's own dataset to that row, so other fields of the chosen
    // row can be read from it.
    EXPECT_EQ(list->FieldByName("CODIGO_EMPRESA")->AsInteger(), 3);
    EXPECT_EQ(combo->ListItems(), (std::vector<std::string>{"Ana", "Bruno", "Carla"}));
    // The argument is the place in the list, counted from 0, so 1 is Bruno with key 2.
    Input::Choose(*combo, 1);
    EXPECT_EQ(combo->KeyValue().AsInteger(), 2);
    EXPECT_EQ(list->FieldByName("RAZAO_SOCIAL")->AsString(), "Bruno");
}

// Lookups over one list each stand it on their own key once; they do not move it again for each other.
TEST_F(DataAwareTest, LookupsSharingAListMoveItOnceEach) {
    TF_Notas& f = *form_;
    auto* list = rtl::NewOwned<db::TQuery>(owner_.get());
    list->SetDatabaseName("Data_Base");
    list->SQL().SetText("SELECT ID CODIGO_EMPRESA, NOME RAZAO_SOCIAL FROM NOTA ORDER BY ID");
    list->Open();
    auto* ds = NewComponent<db::TDataSource>(&f, "DS_Empresa");
    ds->SetDataSet(list);
    std::vector<TDBLookupComboBox*> combos;
    for (int i = 0; i < 6; ++i) {
        auto* c = NewControl<TDBLookupComboBox>(&f, "Combo" + std::to_string(i), &f);
        c->ListSource = ds;
        c->KeyField = "CODIGO_EMPRESA";
        c->ListField = "RAZAO_SOCIAL";
        // Even combos want key 3 and odd ones key 1, on a list that has a single current row. If
        // each answered the others' moves by moving again, this would not settle.
        c->SetKeyValue(i % 2 ? 1 : 3);
        combos.push_back(c);
    }
    int moves = 0;
    // Set after the keys, so only the moves caused by opening the list again are counted.
    list->AfterScroll = [&moves](db::TDataSet*) { ++moves; };
    list->Close();
    list->Open();
    // With six combos the bound is 13: two moves for each and one for the open.
    EXPECT_LE(moves, 2 * static_cast<int>(combos.size()) + 1); // the open, then each lookup its own key
    for (size_t i = 0; i < combos.size(); ++i)
        EXPECT_EQ(combos[i]->Text(), i % 2 ? "Ana" : "Carla") << i;
}

} // namespace

// The buffered view over results of every size: the window holds at most its buffer, yet the count, the
// footer, the keys and the rows themselves reach the whole result.
TEST_F(DataAwareTest, ABufferedViewReachesEveryRowOfAnyResult) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    v.DataController->SetGridMode(true);
    // The sizes lie around the buffer of 100 rows: none, one, one below, exactly full, one above
    // and far above.
    for (int n : {0, 1, 99, 100, 101, 10000}) {
        SCOPED_TRACE(n);
        // Closed first, so the rows change while nothing is reading them.
        query_->Close();
        conn_->Execute("DELETE FROM NOTA");
        // The recursive part yields row 1 before its bound is tested, so even for n = 0 it gives
        // one row. The condition at the end, n > 0, leaves the table empty in that case.
        const std::string fill = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                                 std::to_string(n) +
                                 ") INSERT INTO NOTA SELECT x, 'Nota ' || x, x * 1.5, 'N', 0 FROM n WHERE " +
                                 std::to_string(n) + " > 0";
        ASSERT_EQ(sqlite3_exec(RawEngine(*conn_), fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        query_->Open();
        EXPECT_EQ(v.DataController->RecordCount(), n);
        EXPECT_EQ(v.Data().WindowCount(), std::min(n, 100));
        EXPECT_EQ(v.DataController->FooterSummaryText(0), std::to_string(n));
        // The values are x * 1.5, so the sum is 1.5 * n(n + 1) / 2, which is 7575 for n = 100.
        // Multiples of a half are exact in a double, so equality is fair here.
        EXPECT_EQ(v.DataController->FooterSummaryValues(1).AsFloat(), 1.5 * n * (n + 1) / 2);
        if (n == 0)
            continue;
        EXPECT_EQ(v.DataController->Values(n - 1, f.Nome->Index()).AsString(), "Nota " + std::to_string(n));
        Input::Focus(*f.cxGrid1->Site());
        // Ctrl+End goes to the last row of the result, not of the window; the keys are sent to the
        // inner site, which has the focus.
        Input::Key(*f.cxGrid1->Site(), VK_END, {ssCtrl});
        EXPECT_EQ(query_->RecNo(), n);
        EXPECT_EQ(v.DataController->FocusedRecordIndex(), n - 1);
        const auto dump = v.DumpExtra();
        EXPECT_EQ(dump.back().find("footer:"), 0u);
        // The last line of the dump is the footer, so the last row is the one before it.
        const std::string& last = dump[dump.size() - 2];
        EXPECT_NE(last.find("Nota " + std::to_string(n) + " |"), std::string::npos) << last;
        if (n > 100) {
            // After the jump the window holds the last 100 rows: for n = 101 the line reads "rows
            // 2-101 of 101".
            EXPECT_EQ(dump[1], "rows " + std::to_string(n - 99) + "-" + std::to_string(n) + " of " +
                                   std::to_string(n));
        }
        Input::Key(*f.cxGrid1->Site(), VK_PRIOR);
        // Page Up goes back by 100 rows and stops at the first: from 10000 to 9900, from 101 to 1,
        // and from 99 also to 1.
        EXPECT_EQ(query_->RecNo(), std::max(1, n - 100));
        Input::Key(*f.cxGrid1->Site(), VK_HOME, {ssCtrl});
        EXPECT_EQ(query_->RecNo(), 1);
        EXPECT_EQ(v.TopRowIndex(), 0);
    }
}

// A data grid reads from its dataset only as far as its window, a row asked for or the current record
// reaches; asking the count of every row reads the rest, and what it answers is the whole result's.
TEST_F(DataAwareTest, ADataGridReadsOnlyTheRowsItReaches) {
    TF_Notas& f = *form_;
    // The form's own view needs the whole result for its footer. Cut off, it cannot read rows that
    // would then look like the data grid's doing.
    f.cxDBTNotas->DataController->SetDataSource(nullptr);
    query_->Close();
    constexpr int n = 1000;
    // The new ids are 4 to 1003, following the three rows from SetUp, so the row at index r has
    // the id r + 1.
    const std::string fill = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                             std::to_string(n) +
                             ") INSERT INTO NOTA SELECT x + 3, 'Nota ' || (x + 3), x, 'N', 0 FROM n";
    ASSERT_EQ(sqlite3_exec(RawEngine(*conn_), fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    auto* grid = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    grid->DataSource = f.DS;
    for (bool filtered : {false, true}) {
        SCOPED_TRACE(filtered);
        query_->Close();
        // Keeps the even ids: 2, 4, up to 1002. The row at index r then has the id 2(r + 1), so
        // row 249 is 500 and row 400 is 802.
        query_->OnFilterRecord = [&](db::TDataSet* d, bool& accept) {
            accept = d->FieldByName("ID")->AsInteger() % 2 == 0;
        };
        query_->SetFiltered(filtered);
        query_->Open();
        // 1003 rows without the filter; with it 1003 / 2 in whole numbers, 501.
        const int total = filtered ? (n + 3) / 2 : n + 3;
        TGridData& d = grid->Data();
        // Opening reads one window and no more. The checks that count known rows have to come
        // before RowCount below, which reads all the rest.
        EXPECT_EQ(d.KnownRowCount(), TGridData::kDefaultWindow);
        EXPECT_EQ(grid->CellText(0, 1), filtered ? "Bruno" : "Ana");
        EXPECT_EQ(grid->CellText(249, 1), "Nota " + std::to_string(filtered ? 500 : 250));
        query_->SetRecNo(300);
        EXPECT_EQ(d.CurrentRow(), 299);
        Input::ClickCell(*grid, 400, 1);
        EXPECT_EQ(query_->RecNo(), 401);
        EXPECT_EQ(grid->CellText(400, 1), "Nota " + std::to_string(filtered ? 802 : 401));
        // Even after a jump to row 400 the end has not been reached in either pass; the shorter
        // result has 501 rows.
        EXPECT_LT(d.KnownRowCount(), total);
        EXPECT_FALSE(d.AllRowsKnown());
        EXPECT_EQ(grid->RowCount(), total);
        EXPECT_TRUE(d.AllRowsKnown());
        EXPECT_EQ(grid->CellText(total - 1, 1), filtered ? "Nota 1002" : "Nota 1003");
        // The index one past the last row is an error and does not give an empty text.
        EXPECT_THROW(grid->CellText(total, 1), rtl::EListError);
        // A header line comes on top of the rows.
        EXPECT_EQ(grid->DumpExtra().size(), static_cast<size_t>(total + 1));
    }
}

// A grid that has read only its window goes on with the rows it started with when, after another
// connection's commit, its own connection writes: the write goes through and no row is lost or doubled.
TEST_F(DataAwareTest, ADataGridKeepsItsRowsAcrossAnotherConnectionsCommitAndAWrite) {
    TF_Notas& f = *form_;
    f.cxDBTNotas->DataController->SetDataSource(nullptr);
    query_->Close();
    sqlite3* engine = RawEngine(*conn_);
    // With the write-ahead log another connection can commit while this one still has a read open,
    // which is the situation the test needs.
    ASSERT_EQ(sqlite3_exec(engine, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    const char* fill = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000) "
                       "INSERT INTO NOTA SELECT x + 3, 'Nota ' || (x + 3), x, 'N', 0 FROM n";
    ASSERT_EQ(sqlite3_exec(engine, fill, nullptr, nullptr, nullptr), SQLITE_OK);
    auto* grid = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    grid->DataSource = f.DS;
    query_->Open();
    TGridData& d = grid->Data();
    ASSERT_EQ(d.KnownRowCount(), TGridData::kDefaultWindow);
    std::unique_ptr<db::driver::Connection> other = conn_->OpenSibling();
    // The changes touch rows beyond the window the grid has read so far, so a grid that simply
    // read on from the table could lose, change or gain a row.
    other->Execute("DELETE FROM NOTA WHERE ID = 500");
    other->Execute("UPDATE NOTA SET NOME = 'mudou' WHERE ID = 700");
    other->Execute("INSERT INTO NOTA VALUES (2000, 'nova', 1, 'N', 0)");
    // SQLite refuses to write on a connection whose open read is older than another connection's
    // commit. The grid's unfinished read must therefore be out of the way before this update runs.
    conn_->StartTransaction();
    conn_->Execute("UPDATE NOTA SET CONFERIDA = 'S' WHERE ID = 2");
    conn_->Commit();
    // The row deleted by the other connection and, below, the one it renamed still show as they
    // were when the query was opened, and the count is still 3 + 1000.
    EXPECT_EQ(grid->CellText(499, 1), "Nota 500");
    EXPECT_EQ(grid->CellText(699, 1), "Nota 700");
    EXPECT_EQ(grid->RowCount(), 1003);
    EXPECT_EQ(grid->CellText(1002, 1), "Nota 1003");
    query_->Close();
    query_->Open(); // opened again, it reads what is there now
    // One row deleted and one added give the same count by chance; the next check tells the two
    // states apart. Without id 500 the later rows move up by one, so id 700 is now at index 698
    // and not 699.
    EXPECT_EQ(grid->RowCount(), 1003);
    EXPECT_EQ(grid->CellText(698, 1), "mudou");
}

// Out of grid mode the view sorts by its columns: rows, dump and focus follow the view's order; in grid
// mode the dataset's order stands.
TEST_F(DataAwareTest, AViewOutOfGridModeSortsByItsColumns) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    f.Valor->SortOrder = soAscending;
    v.DataController->SetGridMode(false);
    v.Refresh();
    // RowAt turns a row of the view into a row of the dataset. Ascending values are 34, 200 and
    // 1000.5, which are the dataset rows 2, 1 and 0.
    EXPECT_EQ((std::vector<int>{v.RowAt(0), v.RowAt(1), v.RowAt(2)}), (std::vector<int>{2, 1, 0}));
    const auto dump = v.DumpExtra();
    // The first line is the header, so the rows start at index 1.
    ASSERT_GE(dump.size(), 4u);
    EXPECT_NE(dump[1].find("Carla"), std::string::npos) << dump[1];
    EXPECT_NE(dump[3].find("Ana"), std::string::npos) << dump[3];
    // Row 0 is meant as the view shows it, so the click has to lead to Carla, the last record of
    // the dataset.
    Input::ClickCell(v, 0, *f.Nome);
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Carla");
    // The column keeps its sort order, but grid mode does not apply it.
    v.DataController->SetGridMode(true);
    EXPECT_EQ(v.RowAt(0), 0);
}

// The view's rows in display order follow its filter and its sort: what a person sees is what a walk over
// the view data reads, and the dump shows the same rows.
TEST_F(DataAwareTest, ViewDataWalksTheRowsAsFilteredAndSorted) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    v.DataController->SetGridMode(false);
    f.Nome->SortOrder = soDescending;
    v.Refresh();
    // Walks the view as a caller would: open any groups, then take the rows in display order.
    auto nomes = [&] {
        std::vector<std::string> r;
        v.ViewData->Expand(true);
        for (int i = 0; i < v.ViewData->RowCount(); ++i)
            r.push_back(v.ViewData->Rows(i).DisplayTexts(f.Nome->Index()));
        return r;
    };
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Carla", "Bruno", "Ana"}));
    v.DataController->Filter->AddItem(f.Valor, foLess, rtl::Variant(500));
    EXPECT_EQ(nomes().size(), 3u); // an inactive filter leaves every row
    v.DataController->Filter->SetActive(true);
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Carla", "Bruno"}));
    // The place in the view and the record behind it are two numbers: for Bruno both happen to be
    // 1, while Carla is view row 0 and record 2.
    EXPECT_EQ(v.ViewData->Rows(1).RecordIndex, 1);
    // Past the last shown row RowAt answers -1, whereas asking for the row itself throws.
    EXPECT_EQ(v.RowAt(2), -1);
    EXPECT_THROW(v.ViewData->Rows(2), rtl::EListError);
    const auto dump = v.DumpExtra();
    ASSERT_EQ(dump.size(), 4u); // header, two rows, footer
    EXPECT_NE(dump[2].find("Bruno"), std::string::npos) << dump[2];
    // New rows pass the same filter.
    query_->Append();
    // The new record's value of 10 is below 500, so it passes, and by descending name it comes
    // first although it was added last.
    query_->FieldByName("ID")->SetValue(4);
    query_->FieldByName("NOME")->SetValue("Davi");
    query_->FieldByName("VALOR")->SetValue(10);
    query_->Post();
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Davi", "Carla", "Bruno"}));
    v.DataController->Filter->Clear();
    EXPECT_EQ(nomes().size(), 4u);
}

// The view's arrangement over a few hundred rows with repeated, accented, differently cased and missing
// names and values is what a plain stable sort and filter of the same values gives, case after case: a sort
// changed, then a filter, on rows whose values the view keeps between cases. A page of rows read from the
// view shows the rows it names, though they lie anywhere in the result.
TEST_F(DataAwareTest, AViewArrangesItsRowsAsAPlainStableSortAndFilterWould) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    // Names repeat every 12 rows and two of the 12 are missing; values repeat every 11, with one
    // in nine missing. So there are many equal keys, where only a stable sort gives one definite
    // order, and names that differ in case or accent alone.
    const char* fill =
        "INSERT INTO NOTA SELECT x + 3, CASE x % 12 WHEN 0 THEN 'Álvaro' WHEN 1 THEN 'alvaro' WHEN 2 THEN "
        "'ALVARO'"
        " WHEN 3 THEN 'Ana' WHEN 4 THEN 'ana' WHEN 5 THEN 'Érica' WHEN 6 THEN 'erica' WHEN 7 THEN 'Zé'"
        " WHEN 8 THEN 'Ze' WHEN 9 THEN 'Bruno' ELSE NULL END, CASE WHEN x % 9 = 4 THEN NULL ELSE (x * 7) % 11"
        " END, 'N', x % 2 FROM (WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300)"
        " SELECT x FROM n);";
    ASSERT_EQ(sqlite3_exec(RawEngine(*conn_), fill, nullptr, nullptr, nullptr), SQLITE_OK);
    query_->Close();
    query_->Open();
    v.DataController->SetGridModeBufferCount(10); // a page is a small part of the rows
    v.DataController->SetGridMode(false);
    // The rows' values in the dataset's order, for the plain sort.
    std::vector<std::vector<rtl::Variant>> linhas;
    std::vector<std::string> textos;
    for (query_->First(); !query_->Eof(); query_->Next()) {
        linhas.push_back({query_->FieldByName("SELECAO")->Value(), query_->FieldByName("NOME")->Value(),
                          query_->FieldByName("VALOR")->Value()});
        textos.push_back(query_->FieldByName("NOME")->AsString());
    }
    ASSERT_EQ(linhas.size(), 303u);
    // The comparison the view is expected to use. A missing value comes before any other and
    // equals another missing one, numbers compare by value, and the rest as text by
    // AnsiCompareText.
    auto compara = [](const rtl::Variant& a, const rtl::Variant& b) {
        if (a.IsNull() || b.IsNull())
            return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
        if (a.IsNumeric() && b.IsNumeric())
            return a.AsFloat() < b.AsFloat() ? -1 : (a.AsFloat() > b.AsFloat() ? 1 : 0);
        return rtl::AnsiCompareText(a.AsString(), b.AsString());
    };
    TcxGridColumn* colunas[] = {f.Selecao, f.Nome, f.Valor};
    // coluna is an index into colunas and at the same time into each entry of linhas, so the two
    // have to keep the same order: tick, name, value.
    struct Chave {
        int coluna;
        TcxDataSortOrder ordem;
        bool grupo = false;
    };
    struct Filtro {
        int coluna;
        TcxFilterOperatorKind op;
        rtl::Variant valor;
    };
    struct Case {
        const char* nome;
        std::vector<Chave> chaves; // in the view's order: groups first, then columns left to right
        std::vector<Filtro> filtros;
    };
    const Case cases[] = {
        {"names ascending", {{1, soAscending}}, {}},
        {"names descending, values from 5", {{1, soDescending}}, {{2, foGreaterEqual, rtl::Variant(5)}}},
        {"values ascending, not Ana in any case", {{2, soAscending}}, {{1, foNotEqual, rtl::Variant("ANA")}}},
        {"grouped by the tick, names descending", {{0, soAscending, true}, {1, soDescending}}, {}},
        {"names, then values descending, between two values",
         {{1, soAscending}, {2, soDescending}},
         {{2, foGreater, rtl::Variant(2)}, {2, foLessEqual, rtl::Variant(8.5)}}},
        {"only a filter on names", {}, {{1, foLess, rtl::Variant("B")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a view without filter, sort or groups, since the same form serves
        // them all.
        v.DataController->Filter->SetActive(false);
        v.DataController->Filter->Clear();
        for (TcxGridColumn* col : colunas) {
            col->SortOrder = soNone;
            col->GroupIndex = -1;
        }
        for (const Chave& k : c.chaves) {
            colunas[k.coluna]->SortOrder = k.ordem;
            if (k.grupo)
                colunas[k.coluna]->GroupIndex = 0;
        }
        for (const Filtro& fi : c.filtros)
            v.DataController->Filter->AddItem(colunas[fi.coluna], fi.op, fi.valor);
        v.DataController->Filter->SetActive(true);
        // Turning on a filter with conditions arranges the view by itself; in a case without any,
        // Refresh makes the new sort take effect.
        if (c.filtros.empty())
            v.Refresh();

        std::vector<int> esperado;
        for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
            bool passa = true;
            for (const Filtro& fi : c.filtros) {
                const int x =
                    compara(linhas[static_cast<size_t>(r)][static_cast<size_t>(fi.coluna)], fi.valor);
                // The last branch stands for foLess, so a case with another operator needs a
                // branch of its own here.
                passa = passa && (fi.op == foGreaterEqual ? x >= 0
                                  : fi.op == foNotEqual   ? x != 0
                                  : fi.op == foGreater    ? x > 0
                                  : fi.op == foLessEqual  ? x <= 0
                                                          : x < 0);
            }
            if (passa)
                esperado.push_back(r);
        }
        // Sorts from the last key to the first. Each stable sort keeps the earlier order among
        // equals, so the first key ends up ruling: for names and then values it sorts by value
        // first and by name after that.
        for (auto k = c.chaves.rbegin(); k != c.chaves.rend(); ++k)
            std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
                const int x = compara(linhas[static_cast<size_t>(a)][static_cast<size_t>(k->coluna)],
                                      linhas[static_cast<size_t>(b)][static_cast<size_t>(k->coluna)]);
                // A grouping key sorts ascending whatever its order says.
                return !k->grupo && k->ordem == soDescending ? x > 0 : x < 0;
            });
        std::vector<int> visto;
        std::vector<std::string> nomesEsperados, nomesVistos;
        for (int i = 0; i < v.ViewData->RowCount(); ++i) {
            // The row numbers are compared as well as the names, because many rows share a name
            // and a swap among them would not show in the text.
            visto.push_back(v.RowAt(i));
            nomesVistos.push_back(v.ViewData->Rows(i).DisplayTexts(f.Nome->Index()));
        }
        for (int r : esperado)
            nomesEsperados.push_back(textos[static_cast<size_t>(r)]);
        EXPECT_EQ(visto, esperado);
        EXPECT_EQ(nomesVistos, nomesEsperados);
    }
    // A record edited on a page far from the rows read last shows its new text there, and its old one after
    // the edit is cancelled.
    const int linha = v.ViewRowCount() - 3;
    const std::string antes = v.ViewData->Rows(linha).DisplayTexts(f.Nome->Index());
    // GoToRow takes a row of the dataset, so the view's row is translated first.
    v.Data().GoToRow(v.RowAt(linha));
    query_->Edit();
    // "Aaa" still comes before "B", so the record stays in the filtered view at the same place.
    query_->FieldByName("NOME")->SetValue("Aaa");
    EXPECT_EQ(v.ViewData->Rows(linha).DisplayTexts(f.Nome->Index()), "Aaa");
    query_->Cancel();
    EXPECT_EQ(v.ViewData->Rows(linha).DisplayTexts(f.Nome->Index()), antes);
    // Read again, a row away from the current record shows what the database holds now.
    ASSERT_EQ(v.ViewData->Rows(2).DisplayTexts(f.Nome->Index()), textos[static_cast<size_t>(v.RowAt(2))]);
    const int id = v.RowAt(2) + 1; // the ids are the dataset's order, from 1
    // Written past the dataset, so only the Refresh below can bring it in. "Abc" passes the filter
    // too, which keeps the record at view row 2.
    conn_->ExecuteScript("UPDATE NOTA SET NOME = 'Abc' WHERE ID = " + std::to_string(id) + ";");
    query_->Refresh();
    EXPECT_EQ(v.ViewData->Rows(2).DisplayTexts(f.Nome->Index()), "Abc");
}

// What the view keeps of its rows' values gives way to every change of them, in its order and filter and in
// its footer: a post, an edit not yet posted and its cancel, writes while the controls were disabled, a
// delete, an append, undone updates and a query opened again after another write. Moving the current
// record changes nothing.
TEST_F(DataAwareTest, AnArrangedViewFollowsEveryChangeOfItsRows) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    v.DataController->SetGridMode(false);
    f.Valor->SortOrder = soAscending;
    // Leaves out Ana with 1000.5 from the start. The footer still sums every record, shown or not,
    // so the names and the sum are two separate checks.
    v.DataController->Filter->AddItem(f.Valor, foLess, rtl::Variant(900));
    v.DataController->Filter->SetActive(true);
    auto nomes = [&] {
        std::vector<std::string> r;
        for (int i = 0; i < v.ViewData->RowCount(); ++i)
            r.push_back(v.ViewData->Rows(i).DisplayTexts(f.Nome->Index()));
        return r;
    };
    // Finds the record by name and leaves it in edit state with the new value; posting is left to
    // the step, so a step can also look at an edit that is not posted yet.
    auto valor = [&](const char* nome, double x) {
        ASSERT_TRUE(query_->Locate("NOME", rtl::Variant(nome)));
        query_->Edit();
        query_->FieldByName("VALOR")->SetValue(x);
    };
    struct Step {
        const char* nome;
        std::function<void()> act;
        std::vector<std::string> esperado;
        std::string soma; // the footer's sum of every row's value
    };
    // The steps build on each other, so each expects the result of all before it. After Ana's post
    // the sum is 10 + 200 + 34 = 244, and with Carla's unposted 500 it is 710. Reordering or
    // removing a step changes the numbers of those after it.
    const Step steps[] = {
        {"as opened", [] {}, {"Carla", "Bruno"}, "1.234,50"},
        {"a post", [&] { valor("Ana", 10), query_->Post(); }, {"Ana", "Carla", "Bruno"}, "244,00"},
        {"moves",
         [&] { query_->First(), query_->Last(), query_->Locate("NOME", rtl::Variant("Bruno")); },
         {"Ana", "Carla", "Bruno"},
         "244,00"},
        {"an edit not posted", [&] { valor("Carla", 500); }, {"Ana", "Bruno", "Carla"}, "710,00"},
        {"its cancel", [&] { query_->Cancel(); }, {"Ana", "Carla", "Bruno"}, "244,00"},
        {"writes with the controls disabled",
         [&] {
             // Both posts happen while the view hears nothing, so it has to catch up when the
             // controls are enabled. Ana's 950 is then filtered out but still counts: 5 + 34 + 950
             // = 989.
             query_->DisableControls();
             valor("Bruno", 5);
             query_->Post();
             valor("Ana", 950);
             query_->Post();
             query_->EnableControls();
         },
         {"Bruno", "Carla"},
         "989,00"},
        {"a delete",
         [&] { query_->Locate("NOME", rtl::Variant("Carla")), query_->Delete(); },
         {"Bruno"},
         "955,00"},
        {"an append",
         [&] {
             query_->Append();
             query_->FieldByName("ID")->SetValue(9);
             query_->FieldByName("NOME")->SetValue("Davi");
             // With a value of 1 the new record is the smallest and comes first, and the sum grows
             // from 955 to 956.
             query_->FieldByName("VALOR")->SetValue(1);
             query_->Post();
         },
         {"Davi", "Bruno"},
         "956,00"},
        {"updates undone", [&] { query_->CancelUpdates(); }, {"Carla", "Bruno"}, "1.234,50"},
        {"opened again after another write",
         [&] {
             // The posts of the earlier steps were never applied, so the table still has its first
             // values. Only Carla changes, to 300, and the sum is 1000.5 + 200 + 300 = 1500.5.
             conn_->ExecuteScript("UPDATE NOTA SET VALOR = 300 WHERE ID = 3;");
             query_->Close();
             query_->Open();
         },
         {"Bruno", "Carla"},
         "1.500,50"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(nomes(), s.esperado) << s.nome;
        EXPECT_EQ(v.DataController->FooterSummaryText(1), s.soma) << s.nome;
    }
}

TEST_F(DataAwareTest, AMultiSelectViewKeepsTheRowsChosenWithCtrlAndTheFocusedOneOtherwise) {
    TF_Notas& f = *form_;
    TcxGridDBTableView& v = *f.cxDBTNotas;
    v.OptionsSelection->MultiSelect = true;
    auto escolhidas = [&] {
        std::vector<int> r;
        for (int i = 0; i < v.Controller->SelectedRecordCount(); ++i)
            r.push_back(v.Controller->SelectedRecordIndex(i));
        return r;
    };
    // A plain click gives row 1 the focus. The Ctrl clicks that follow add to it, so it comes
    // first in the list.
    Input::ClickCell(v, 1, *f.Nome);
    EXPECT_EQ(escolhidas(), std::vector<int>{1}); // nothing chosen: the focused row
    Input::ClickCell(v, 2, *f.Nome, {ssCtrl});
    Input::ClickCell(v, 0, *f.Nome, {ssCtrl});
    EXPECT_EQ(escolhidas(), (std::vector<int>{1, 2, 0})); // in the order chosen
    // Ctrl on a row already chosen takes it out and leaves the order of the others as it was.
    Input::ClickCell(v, 2, *f.Nome, {ssCtrl});
    EXPECT_EQ(escolhidas(), (std::vector<int>{1, 0}));
    EXPECT_TRUE(v.Controller->IsRecordSelected(0));
    EXPECT_FALSE(v.Controller->IsRecordSelected(2));
    Input::ClickCell(v, 2, *f.Nome); // a plain click chooses that row alone
    EXPECT_EQ(escolhidas(), std::vector<int>{2});
    v.Controller->SelectAll();
    EXPECT_EQ(escolhidas(), (std::vector<int>{0, 1, 2}));
    query_->Close(); // rows read anew: nothing chosen any more
    query_->Open();
    // With nothing chosen the focused row stands in, and after opening again that is the first.
    EXPECT_EQ(escolhidas(), std::vector<int>{0});
    v.OptionsSelection->MultiSelect = false;
    // With multiple selection off Ctrl has no effect: the clicked row is the focused one and the
    // only one reported.
    Input::ClickCell(v, 1, *f.Nome, {ssCtrl});
    EXPECT_EQ(escolhidas(), std::vector<int>{1});
}
