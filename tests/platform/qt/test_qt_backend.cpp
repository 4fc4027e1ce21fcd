// The Qt back end on Qt's off-screen platform: forms drawn as widgets, what the person does reaching the
// model through the same events a headless test sends, modal sessions, grids and screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/db/DBTables.h"
#include "platform/db/Driver.h"
#include "platform/qt/QtBackend.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/cxGrid.h"
#include "tests/platform/qt/OffscreenApp.h"

using namespace vcl;

namespace {

// An edit window of the usual shape: a tool bar, labelled fields over the current note, a page control and
// a grid view of the notes with a selection column, a footer and a colour per row.
class TF_Notas : public TForm {
public:
    // The form owns the controls it creates but not the query, which the caller must keep alive
    // until the form is gone. Its handlers write to Log instead of doing work, so a test can
    // compare which ones ran and in what order.
    TF_Notas(TComponent* owner, db::TQuery* query) : TForm(owner) {
        SetName("F_Notas");
        Caption = "Notas de Entrada — Conferência";
        SetBounds(0, 0, 640, 420);
        // With KeyPreview the form's OnKeyDown sees a key before the focused control does, which
        // lets F3 work wherever the focus is.
        KeyPreview = true;
        DS = NewComponent<db::TDataSource>(this, "DS_Nota");
        DS->SetDataSet(query);
        Panel_ToolBar = NewControl<TPanel>(this, "Panel_ToolBar", this);
        Panel_ToolBar->Align = alTop;
        Panel_ToolBar->Height = 40;
        B_Grava = NewControl<TSpeedButton>(this, "B_Grava", Panel_ToolBar);
        B_Grava->Caption = "&Grava";
        B_Grava->SetBounds(4, 3, 64, 34);
        B_Grava->OnClick = [this](TObject*) { Log.push_back("grava"); };

        L_Nome = NewControl<TLabel>(this, "L_Nome", this);
        L_Nome->Caption = "Razão social";
        L_Nome->SetBounds(12, 54, 80, 13);
        E_Nome = NewControl<TDBEdit>(this, "E_Nome", this);
        E_Nome->SetBounds(110, 50, 220, 21);
        E_Nome->DataSource = DS;
        E_Nome->DataField = "NOME";
        L_Nome->FocusControl = E_Nome;
        E_Obs = NewControl<TEdit>(this, "E_Obs", this);
        E_Obs->SetBounds(110, 76, 220, 21);
        E_Obs->OnExit = [this](TObject*) { Log.push_back("exit E_Obs"); };
        E_Obs->OnEnter = [this](TObject*) { Log.push_back("enter E_Obs"); };
        M_Obs = NewControl<TMemo>(this, "M_Obs", this);
        M_Obs->SetBounds(350, 76, 180, 28);
        Ck_Conferida = NewControl<TDBCheckBox>(this, "Ck_Conferida", this);
        Ck_Conferida->Caption = "Conferida";
        Ck_Conferida->SetBounds(350, 52, 120, 17);
        Ck_Conferida->DataSource = DS;
        Ck_Conferida->DataField = "CONFERIDA";
        // The field holds text, so these two values translate it: S draws the box ticked, N draws
        // it clear, and a click writes the other one back.
        Ck_Conferida->ValueChecked = "S";
        Ck_Conferida->ValueUnchecked = "N";
        B_OK = NewControl<TButton>(this, "B_OK", this);
        B_OK->Caption = "&Confirma";
        B_OK->SetBounds(540, 50, 80, 25);
        B_OK->OnClick = [this](TObject*) { Log.push_back("confirma"); };

        Pages = NewControl<TPageControl>(this, "Pages", this);
        Pages->SetBounds(8, 108, 624, 300);
        Pages->Anchors = TAnchors{akLeft, akTop, akRight, akBottom};
        Tab_Notas = NewComponent<TTabSheet>(this, "Tab_Notas");
        Tab_Notas->Caption = "Notas";
        // A sheet joins the page control through this property, and the order of joining gives the
        // tab index: Notas is 0 and Outros is 1, as the tests rely on.
        Tab_Notas->PageControl = Pages;
        Tab_Outros = NewComponent<TTabSheet>(this, "Tab_Outros");
        Tab_Outros->Caption = "Outros";
        Tab_Outros->PageControl = Pages;

        cxGrid1 = NewControl<TcxGrid>(this, "cxGrid1", Tab_Notas);
        cxGrid1->Align = alClient;
        View = NewComponent<TcxGridDBTableView>(this, "cxDBTNotas");
        cxGrid1->AddLevel("cxGrid1Level1", View);
        Selecao = View->CreateColumn("Selecao");
        Selecao->SetFieldName("SELECAO");
        Selecao->Caption = "Sel.";
        Selecao->Width = 40;
        // This kind makes the column answer with a check state taken from the number in the field:
        // 1 is ticked, 0 is not.
        Selecao->Properties->Kind = pkCheckBox;
        Nome = View->CreateColumn("cxNome");
        Nome->SetFieldName("NOME");
        Nome->Caption = "Razão Social";
        Nome->Width = 300;
        Valor = View->CreateColumn("cxValor");
        Valor->SetFieldName("VALOR");
        Valor->Caption = "Valor Total";
        Valor->Width = 120;
        View->OptionsView->Footer = true;
        // For the fixture's three rows the sum is 1000.5 + 200 + 34 = 1234.5.
        View->DataController->AddFooterSummary(Valor, skSum, ",0.00");
        // Notes above 500 are drawn red.
        View->OnCustomDrawCell = [this](TcxGridTableView*, TcxCanvas* canvas,
                                        TcxGridTableDataCellViewInfo* info, bool&) {
            // The value comes from the record being drawn, not from the dataset's current row. Of
            // the fixture's rows only the first, with 1000.5, passes the limit; exactly 500 would
            // stay uncoloured.
            if (info->GridRecord->Values(Valor->Index()).AsFloat(0) > 500)
                canvas->Brush->Color = clRed;
        };
        View->DataController->SetDataSource(DS);

        DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", Tab_Outros);
        DBGrid1->Align = alClient;
        // No columns are declared for this grid, so it makes one for each field of the query:
        // five, against the three of the view above.
        DBGrid1->DataSource = DS;
        // Checked notes are written blue; the hook reads the dataset on the drawn row.
        DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect&, int, TColumn*, TGridDrawState) {
            if (DS->DataSet()->FieldByName("CONFERIDA")->AsString() == "S")
                DBGrid1->Canvas->Font->Color = clBlue;
        };
        OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
            if (key == VK_F3) {
                Log.push_back("F3");
                // Setting the key to zero marks it as handled, so the focused control does not act
                // on it as well.
                key = 0;
            }
        };
    }
    std::string ClassName() const override { return "TF_Notas"; }

    // These pointers do not own anything: the components belong to the form and are valid as long
    // as it lives.
    db::TDataSource* DS;
    TPanel* Panel_ToolBar;
    TSpeedButton* B_Grava;
    TLabel* L_Nome;
    TDBEdit* E_Nome;
    TEdit* E_Obs;
    TMemo* M_Obs;
    TDBCheckBox* Ck_Conferida;
    TButton* B_OK;
    TPageControl* Pages;
    TTabSheet* Tab_Notas;
    TTabSheet* Tab_Outros;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* View;
    TcxGridDBColumn* Selecao;
    TcxGridDBColumn* Nome;
    TcxGridDBColumn* Valor;
    TDBGrid* DBGrid1;
    // Names of the handlers that ran, in order. Tests clear it just before the action they
    // examine, so that earlier focus events do not count.
    std::vector<std::string> Log;
};

// A dialog with OK and Cancel, shown modally.
class TF_Pergunta : public TForm {
public:
    // Neither button has a click handler. A button with a ModalResult hands it to the form when
    // clicked, which ends the modal session and becomes the return value of ShowModal.
    explicit TF_Pergunta(TComponent* owner) : TForm(owner) {
        SetName("F_Pergunta");
        Caption = "Pergunta";
        SetBounds(0, 0, 260, 110);
        BorderStyle = bsDialog;
        Position = poScreenCenter;
        B_OK = NewControl<TButton>(this, "B_OK", this);
        B_OK->Caption = "OK";
        B_OK->ModalResult = mrOk;
        B_OK->SetBounds(90, 70, 75, 25);
        B_Cancela = NewControl<TButton>(this, "B_Cancela", this);
        B_Cancela->Caption = "Cancela";
        B_Cancela->ModalResult = mrCancel;
        B_Cancela->SetBounds(172, 70, 75, 25);
    }
    TButton* B_OK;
    TButton* B_Cancela;
};

// Gives each test its own database file with three notes, an open query over them and a Qt back
// end. Open builds and shows the form, Widget finds the Qt side of a control, and the tests then
// act on one side and check the other. The first note is current when the form appears, so
// expected texts start from Ana Conceição.
class QtBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::OffscreenApp();
        static std::atomic<int> counter{0};
        // The process id separates test programs running at the same time, and the counter
        // separates the tests within one process, so no two share a database file.
        dir_ = std::filesystem::temp_directory_path() /
               ("notas_qt_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        conn_ = db::driver::Open((dir_ / "t.db").string(), {true, "NOTAS"});
        conn_->ExecuteScript("CREATE TABLE NOTA (ID NUMBER(9), NOME VARCHAR2(40), VALOR NUMBER(12,2), "
                             "CONFERIDA VARCHAR2(1), SELECAO NUMBER(1));"
                             "INSERT INTO NOTA VALUES (1, 'Ana Conceição', 1000.5, 'S', 0);"
                             "INSERT INTO NOTA VALUES (2, 'Bruno Araújo', 200, 'N', 0);"
                             "INSERT INTO NOTA VALUES (3, 'Carla Ýñez', 34, 'N', 1);");
        // A root component without an owner; the database, the query and the update object hang
        // from it and are freed together when it is reset.
        owner_ = std::make_unique<rtl::TComponent>(nullptr);
        database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
        database_->SetDatabaseName("Data_Base");
        database_->LoginPrompt = false;
        // The database component borrows the connection opened above instead of logging in itself,
        // so conn_ has to outlive it.
        database_->SetHandle(conn_->Handle());
        query_ = rtl::NewOwned<db::TQuery>(owner_.get());
        query_->SetDatabaseName("Data_Base");
        query_->SQL().SetText("SELECT ID, NOME, VALOR, CONFERIDA, SELECAO FROM NOTA ORDER BY ID");
        update_ = rtl::NewOwned<db::TUpdateSQL>(owner_.get());
        // OLD_ID is the key as it was read, so the right row would be found even if the ID had
        // been edited. VALOR is left out, so a change to it would not be written.
        update_->ModifySQL().SetText(
            "UPDATE NOTA SET NOME = :NOME, CONFERIDA = :CONFERIDA, SELECAO = :SELECAO "
            "WHERE ID = :OLD_ID");
        query_->SetUpdateObject(update_);
        // With cached updates a posted change stays in the dataset until the updates are applied,
        // which is why the tests check fields of the query and not the table.
        query_->SetCachedUpdates(true);
        query_->Open();
        backend_ = std::make_unique<qtui::TQtBackend>();
    }
    void TearDown() override {
        // The steps run from user to used: forms go while the back end and the query they show
        // still exist, the components go before the connection they borrow, and the folder is
        // removed after the database in it is closed. Application is shared by the tests of the
        // process, so its exception handler must not carry over to the next one.
        Application->OnException = nullptr;
        Application->DestroyForms();
        backend_.reset();
        owner_.reset();
        conn_.reset();
        std::filesystem::remove_all(dir_);
    }
    TF_Notas& Open() {
        CreateForm(Application, form_, query_);
        form_->Show();
        // Lets Qt deliver the pending show and layout events, so that tests meet widgets already
        // in place.
        QApplication::processEvents();
        return *form_;
    }
    template <class W> W* Widget(const TVclComponent& c) {
        // Asks for the widget that takes the keyboard, since keys are sent to it; tests use
        // WidgetOf where they mean the control's own widget, as for a window or a speed button. A
        // widget of another class gives null and a recorded failure.
        auto* w = qobject_cast<W*>(backend_->FocusWidgetOf(c));
        EXPECT_NE(w, nullptr) << c.Name();
        return w;
    }
    // Answers the next modal widget Qt opens by clicking its button with this text.
    static void AnswerNext(const QString& buttonText) {
        // The timer fires once an event loop runs, and that is the loop the message itself starts.
        // This must therefore be called before the message opens, because the opening call does
        // not return until it is answered.
        QTimer::singleShot(0, [buttonText] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            // Button texts can hold an ampersand for the shortcut letter; it is removed from a
            // copy before comparing, so "&Sim" answers to "Sim".
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->text().remove(u'&') == buttonText) {
                    // The click can end the dialog, so the search stops here and does not touch
                    // the remaining buttons.
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "no button " << buttonText.toStdString();
        });
    }

    std::filesystem::path dir_;
    std::unique_ptr<db::driver::Connection> conn_;
    std::unique_ptr<rtl::TComponent> owner_;
    db::TDatabase* database_ = nullptr;
    db::TQuery* query_ = nullptr;
    db::TUpdateSQL* update_ = nullptr;
    TF_Notas* form_ = nullptr;
    std::unique_ptr<qtui::TQtBackend> backend_;
};

TEST_F(QtBackendTest, AFormShowsAsAWindowWithItsControlsInPlaceAndFollowsItsProperties) {
    TF_Notas& f = Open();
    QWidget* window = backend_->WidgetOf(f);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Notas de Entrada — Conferência");
    auto* nome = Widget<QLineEdit>(*f.E_Nome);
    EXPECT_EQ(nome->text().toStdString(), "Ana Conceição");
    // The widget sits exactly where SetBounds put the control, with no offset or scaling.
    EXPECT_EQ(nome->geometry(), QRect(110, 50, 220, 21));
    auto* tabs = Widget<QTabWidget>(*f.Pages);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Outros");

    // What code changes shows at once.
    f.E_Obs->Text = "conferir frete";
    EXPECT_EQ(Widget<QLineEdit>(*f.E_Obs)->text().toStdString(), "conferir frete");
    f.B_OK->Enabled = false;
    EXPECT_FALSE(Widget<QPushButton>(*f.B_OK)->isEnabled());
    f.Tab_Outros->TabVisible = false;
    // A hidden tab keeps its place in the tab widget, so index 1 still means Outros.
    EXPECT_FALSE(tabs->isTabVisible(1));
    f.Pages->ActivePage = f.Tab_Notas;
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Moving the record is enough to refresh the data-aware controls. Row 2 holds N, the unchecked
    // value.
    query_->SetRecNo(2);
    EXPECT_EQ(nome->text().toStdString(), "Bruno Araújo");
    EXPECT_EQ(Widget<QCheckBox>(*f.Ck_Conferida)->checkState(), Qt::Unchecked);
}

TEST_F(QtBackendTest, ATabClickAsksThePageControlWhichMayRefuse) {
    TF_Notas& f = Open();
    auto* tabs = Widget<QTabWidget>(*f.Pages);
    bool allow = false;
    int changes = 0;
    // The answer goes back through the reference parameter. Since allow is captured by reference,
    // the same handler refuses the first click and accepts the second.
    f.Pages->OnChanging = [&](TObject*, bool& AllowChange) { AllowChange = allow; };
    f.Pages->OnChange = [&](TObject*) { ++changes; };
    int shown = 0;
    f.Tab_Outros->OnShow = [&](TObject*) { ++shown; };
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(f.Pages->ActivePage(), f.Tab_Notas);
    EXPECT_EQ(tabs->currentIndex(), 0); // the refusal shows
    allow = true;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(f.Pages->ActivePage(), f.Tab_Outros);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // One change for two clicks: the refused click must not run OnChange.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown, 1); // the sheet a click brings forward runs its OnShow
    // The form lives until TearDown, longer than the counter this handler captures.
    f.Tab_Outros->OnShow = nullptr;
}

TEST_F(QtBackendTest, TypedTextReachesTheFieldWhenTheFocusLeaves) {
    TF_Notas& f = Open();
    auto* nome = Widget<QLineEdit>(*f.E_Nome);
    QTest::mouseClick(nome, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(f.ActiveControl(), f.E_Nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Maria");
    // The control's text follows each key, but the field below still has the old name: the value
    // is written when the control loses the focus.
    EXPECT_EQ(f.E_Nome->Text(), "Maria");
    EXPECT_EQ(query_->State(), db::dsEdit); // typing asked for edit state
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Ana Conceição");
    // Typing in the middle inserts at the cursor, as a person expects.
    nome->setCursorPosition(1);
    // The event is built by hand so that it carries the accented letter as its text. With the
    // cursor after the M, "Maria" becomes "Mãaria"; one backspace then removes the whole letter,
    // though it takes two bytes in UTF-8, and the cursor is back at 1.
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Atilde, Qt::NoModifier, QStringLiteral("ã"));
    QApplication::sendEvent(nome, &accent);
    EXPECT_EQ(f.E_Nome->Text(), "Mãaria");
    QTest::keyClick(nome, Qt::Key_Backspace);
    EXPECT_EQ(f.E_Nome->Text(), "Maria");
    EXPECT_EQ(nome->cursorPosition(), 1);

    QTest::keyClick(nome, Qt::Key_Tab); // the model's tab order: the next field
    EXPECT_EQ(f.ActiveControl(), f.E_Obs);
    EXPECT_EQ(query_->FieldByName("NOME")->AsString(), "Maria");
    // The model's active control and Qt's own focus have to agree; if they parted, keys would go
    // to a control the model does not consider active.
    EXPECT_EQ(QApplication::focusWidget(), backend_->FocusWidgetOf(*f.E_Obs));
}

// The caret the code places (in characters) is where the widget's cursor stands, in an edit and a memo;
// placed again where it was, it goes back there after the person moved it; past the end it is the end.
TEST_F(QtBackendTest, TheCaretTheCodePlacesIsTheWidgetsCursor) {
    TF_Notas& f = Open();
    auto* linha = Widget<QLineEdit>(*f.E_Obs);
    auto* memo = Widget<QPlainTextEdit>(*f.M_Obs);
    ASSERT_TRUE(linha && memo);
    // The two widget classes reach their cursor through different calls, so each row brings its
    // own way to read it and to send it back to the start.
    const struct {
        TCustomEdit* edit;
        std::function<int()> cursor;
        std::function<void()> inicio;
    } casos[] = {
        {f.E_Obs, [&] { return linha->cursorPosition(); }, [&] { linha->setCursorPosition(0); }},
        {f.M_Obs, [&] { return memo->textCursor().position(); },
         [&] {
             // textCursor returns a copy; moving it has no effect on the memo until it is set
             // back.
             QTextCursor c = memo->textCursor();
             c.setPosition(0);
             memo->setTextCursor(c);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.edit->Name());
        // This text has 12 characters but 14 bytes in UTF-8, because ç and ã take two each. A
        // caret counted in bytes would not land where the checks expect.
        c.edit->Text = "Conceição 12";
        c.edit->SelStart = 12;
        EXPECT_EQ(c.cursor(), 12);
        c.edit->SelStart = 3;
        EXPECT_EQ(c.cursor(), 3);
        c.inicio();
        c.edit->SelStart = 3;
        EXPECT_EQ(c.cursor(), 3);
        c.edit->SelStart = 99;
        EXPECT_EQ(c.cursor(), 12);
    }
}

TEST_F(QtBackendTest, ClicksAndKeysRunTheHandlersWithTheFocusEvents) {
    TF_Notas& f = Open();
    Input::Focus(*f.E_Obs);
    // Giving the edit the focus logs its own entry, which is dropped here so that the log starts
    // at the click.
    f.Log.clear();
    QTest::mouseClick(Widget<QPushButton>(*f.B_OK), Qt::LeftButton);
    // The click moved the focus first: the edit's exit, then the handler.
    EXPECT_EQ(f.Log, (std::vector<std::string>{"exit E_Obs", "confirma"}));
    EXPECT_EQ(f.ActiveControl(), f.B_OK);

    f.Log.clear();
    auto* grava = qobject_cast<QAbstractButton*>(backend_->WidgetOf(*f.B_Grava));
    ASSERT_NE(grava, nullptr);
    QTest::mouseClick(grava, Qt::LeftButton); // a speed button takes no focus
    // The key goes to the confirm button, and the form logs it through its key preview. The log
    // holds no exit or entry, as the speed button left the focus alone.
    QTest::keyClick(backend_->FocusWidgetOf(*f.B_OK), Qt::Key_F3);
    EXPECT_EQ(f.Log, (std::vector<std::string>{"grava", "F3"}));

    // A check box writes its field through the model.
    query_->SetRecNo(2);
    // Row 2 starts with N, so the click has a visible effect: the field becomes S.
    QTest::mouseClick(Widget<QCheckBox>(*f.Ck_Conferida), Qt::LeftButton);
    EXPECT_EQ(query_->FieldByName("CONFERIDA")->AsString(), "S");
    EXPECT_EQ(Widget<QCheckBox>(*f.Ck_Conferida)->checkState(), Qt::Checked);
}

TEST_F(QtBackendTest, AModalFormAndAMessageAreAnsweredThroughTheirButtons) {
    TF_Pergunta* dlg = NewForm<TF_Pergunta>(Application);
    // Queued before ShowModal, which blocks until the session ends; the function runs inside the
    // modal loop and its click is what lets ShowModal return.
    QTimer::singleShot(0, [&] {
        QWidget* w = backend_->WidgetOf(*dlg);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        QTest::mouseClick(qobject_cast<QPushButton*>(backend_->WidgetOf(*dlg->B_OK)), Qt::LeftButton);
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    // Ending the session hides the window without destroying it, so its widget can still be asked
    // for; the form itself is freed in TearDown.
    EXPECT_FALSE(backend_->WidgetOf(*dlg)->isVisible());

    // Esc is the cancel road of a message; Sim answers mrYes.
    AnswerNext("Sim");
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrYes);
    AnswerNext("Não");
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrNo);
}

TEST_F(QtBackendTest, TheGridViewShowsTheRowsTheFooterAndTheDrawHookColours) {
    TF_Notas& f = Open();
    // The table belongs to the grid's site, the part that shows the view, and not to the grid
    // control itself.
    auto* table = Widget<QTableView>(*f.cxGrid1->Site());
    QAbstractItemModel* m = table->model();
    ASSERT_EQ(m->rowCount(), 3);
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString().toStdString(), "Razão Social");
    EXPECT_EQ(m->index(1, 1).data().toString().toStdString(), "Bruno Araújo");
    // Row 2, column 0 is the check column of the third note, the one stored with SELECAO 1.
    EXPECT_EQ(m->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Row 0 is the current one (highlight); the others show the hook's colour by value.
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    // A click on a check cell ticks the row in the dataset.
    table->resize(600, 200);
    QApplication::processEvents();
    const QRect cell = table->visualRect(m->index(1, 0));
    // visualRect answers in the viewport's coordinates, so the click has to go to the viewport and
    // not to the table around it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    // The click does two things: it makes the clicked row current, moving the dataset from record
    // 1 to 2, and ticks it.
    EXPECT_EQ(query_->RecNo(), 2);
    EXPECT_EQ(query_->FieldByName("SELECAO")->AsInteger(), 1);
    EXPECT_EQ(table->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // Arrow keys move the dataset as in a headless test.
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(query_->RecNo(), 3);

    // The data-aware grid: one column per field, the hook's font colour by row.
    auto* grid = Widget<QTableView>(*f.DBGrid1);
    QAbstractItemModel* g = grid->model();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->columnCount(), 5);
    EXPECT_EQ(g->headerData(1, Qt::Horizontal).toString().toStdString(), "NOME");
    EXPECT_EQ(g->index(0, 1).data().toString().toStdString(), "Ana Conceição");
    // This grid is on the sheet that is not in front, yet its model already answers with texts and
    // colours. The first note is the one with CONFERIDA S.
    EXPECT_EQ(g->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_NE(g->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
}

// A data grid over a large result shows the rows read so far and reads more as the view scrolls down to
// them or the record moves past them.
TEST_F(QtBackendTest, ADataGridReadsMoreRowsAsTheViewReachesThem) {
    // The query is closed while the rows go in, so that opening it again reads the larger result.
    query_->Close();
    // One transaction around the thousand inserts spares a commit for each row.
    conn_->StartTransaction();
    // The numbers continue after the three existing notes up to 1003. Sorted by ID, the record
    // number equals the ID, so the row at index n shows "Nota n+1".
    for (int i = 4; i <= 1003; ++i)
        conn_->Execute("INSERT INTO NOTA VALUES (:I, :N, 1, 'N', 0)",
                       {{"I", i}, {"N", "Nota " + std::to_string(i)}});
    conn_->Commit();
    query_->Open();
    TF_Notas& f = Open();
    QAbstractItemModel* g = Widget<QTableView>(*f.DBGrid1)->model();
    const int first = g->rowCount();
    EXPECT_GE(first, TGridData::kDefaultWindow);
    EXPECT_LT(first, 1003);
    ASSERT_TRUE(g->canFetchMore({}));
    g->fetchMore({});
    // One fetch adds exactly one window of rows. The first new row has the old count as its index,
    // and therefore that count plus one as its ID.
    EXPECT_EQ(g->rowCount(), first + TGridData::kDefaultWindow);
    EXPECT_EQ(g->index(first, 1).data().toString().toStdString(), "Nota " + std::to_string(first + 1));
    query_->SetRecNo(650);
    QApplication::processEvents();
    // Moving the record beyond the rows read makes the grid read at least up to it, without a
    // scroll.
    EXPECT_GE(g->rowCount(), 650);
    query_->Last();
    QApplication::processEvents();
    g->fetchMore({});
    // Now the whole result is in: 3 + 1000 rows, with the last at index 1002.
    EXPECT_EQ(g->rowCount(), 1003);
    EXPECT_FALSE(g->canFetchMore({}));
    EXPECT_EQ(g->index(1002, 1).data().toString().toStdString(), "Nota 1003");
}

TEST_F(QtBackendTest, AScreenshotIsWrittenAsPngWithTheWindowDrawn) {
    TF_Notas& f = Open();
    const std::string png = (dir_ / "notas.png").string();
    backend_->SaveScreenshot(f, png);
    QImage img(QString::fromStdString(png));
    ASSERT_FALSE(img.isNull());
    EXPECT_GE(img.width(), 640);
    EXPECT_GE(img.height(), 420);
    // Something was drawn: the title bar, the fields and the grid differ from the background.
    std::set<QRgb> colours;
    // A sample every 7 pixels both ways is enough: a 640 by 420 image gives 92 x 60 = 5520 points.
    // A window left blank would yield very few distinct colours.
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 10u);
    // The picture in the test's folder disappears in TearDown; this variable, when set, gives a
    // path where a copy is kept.
    if (const char* keep = std::getenv("NOTAS_KEEP_SCREENSHOT"))
        img.save(QString::fromUtf8(keep));
    // The folder does not exist, and the failed write must be reported as an exception.
    EXPECT_THROW(backend_->SaveScreenshot(f, (dir_ / "missing" / "x.png").string()), rtl::Exception);
}

// Builds its own back end instead of using the fixture, because the capture file has to be given
// in the options at construction.
TEST(QtCaptureTest, OffScreenAModalFormIsCapturedAndItsSessionEndsCancelled) {
    qttest::OffscreenApp();
    const auto dir = std::filesystem::temp_directory_path() / ("notas_qtcap_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "modal.png").string();
    qtui::TQtOptions o;
    o.CapturePng = png;
    {
        qtui::TQtBackend backend(o);
        TF_Pergunta* dlg = NewForm<TF_Pergunta>(Application);
        // No click is queued here. The capture itself closes the session once the picture is
        // taken, and without an answer the result is cancel; otherwise this call would never
        // return.
        EXPECT_EQ(dlg->ShowModal(), mrCancel);
        EXPECT_TRUE(backend.CaptureDone());
        EXPECT_EQ(backend.CaptureStatus(), 0);
        // Off screen nobody answers: a message takes its default answer.
        EXPECT_EQ(MessageDlg("Confirma?", mtConfirmation, mbYesNo, 0, mbNo), mrNo);
        // The dialog is freed inside this block, before the back end's destructor runs at its end.
        Application->DestroyForms();
    }
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

TEST_F(QtBackendTest, ACallQueuedFromAnotherThreadRunsOnTheEventLoopsThread) {
    std::thread::id ran;
    std::thread other([&] { Application->QueueCall([&] { ran = std::this_thread::get_id(); }); });
    // After the join the call is certainly queued, and the other thread is gone, so the call can
    // run only when this thread processes events.
    other.join();
    // A default thread id means the call has not run yet. The wait is bounded, at most 200 rounds
    // of 10 ms, about two seconds, so a lost call fails the test instead of hanging it.
    for (int i = 0; i < 200 && ran == std::thread::id(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ran, std::this_thread::get_id());
}

// The list of an owner-drawn combo paints each item with the colours its draw hook chose.
// A picture a grid cell's hook drew is painted at its place in the cell, over the cell's text.
TEST_F(QtBackendTest, AGridCellPaintsThePictureItsHookDrew) {
    TF_Notas& f = Open();
    TBitmap verde(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            verde.SetPixel(x, y, clLime);
    f.DBGrid1->OnDrawColumnCell = [&](TObject*, const TRect& Rect, int, TColumn* Column, TGridDrawState) {
        if (Column->FieldName() == "CONFERIDA")
            f.DBGrid1->Canvas->Draw(Rect.Left + 14, Rect.Top + 2, verde);
    };
    // The grid's sheet has to be in front, or its viewport would not be laid out and painted for
    // the grab below.
    f.Pages->ActivePage = f.Tab_Outros;
    f.DBGrid1->DataSource = nullptr; // the hook changed: the rows are read again
    f.DBGrid1->DataSource = f.DS;
    QApplication::processEvents();
    auto* grid = Widget<QTableView>(*f.DBGrid1);
    grid->resize(600, 200);
    QApplication::processEvents();
    // Column 3 is CONFERIDA, the fourth field of the query.
    const QRect cell = grid->visualRect(grid->model()->index(1, 3));
    const QImage img = grid->viewport()->grab().toImage();
    // The picture covers 14 to 29 across and 2 to 17 down from the cell's corner. The first point,
    // 22 by 10, is inside it; the second, at 34, is past its right edge. clLime is pure green, the
    // same colour as Qt::green.
    EXPECT_EQ(img.pixelColor(cell.topLeft() + QPoint(14 + 8, 2 + 8)), QColor(Qt::green));
    EXPECT_NE(img.pixelColor(cell.topLeft() + QPoint(14 + 20, 2 + 8)), QColor(Qt::green));
    // Beside the picture the cell keeps its colours: the current row's highlight.
    const QRect atual = grid->visualRect(grid->model()->index(0, 3));
    // Four pixels in is left of where the picture starts, so the cell's own background must show
    // there.
    EXPECT_EQ(img.pixelColor(atual.topLeft() + QPoint(4, 8)),
              grid->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>());
}

TEST_F(QtBackendTest, AnOwnerDrawnComboPaintsItsItemsAsItsHookDraws) {
    TForm* f = nullptr;
    CreateForm(Application, f);
    f->SetBounds(0, 0, 300, 120);
    auto* combo = NewControl<TComboBox>(f, "comboModo", f);
    combo->SetBounds(10, 10, 140, 21);
    combo->Style = csOwnerDrawFixed;
    combo->OnDrawItem = [combo](TWinControl*, int index, TRect rect, TOwnerDrawState) {
        combo->Canvas->FillRect(rect);
        // The font colour left on the canvas is what the back end takes for the item: gray for
        // index 1, black for the other.
        combo->Canvas->Font->Color = index == 1 ? clGray : clBlack;
        combo->Canvas->TextOut(rect.Left, rect.Top, combo->Items->Get(index));
    };
    combo->Items->AddStrings({"Normal", "FS-DA"});
    f->Show();
    QApplication::processEvents();
    auto* w = qobject_cast<QComboBox*>(backend_->WidgetOf(*combo));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->count(), 2);
    EXPECT_EQ(w->itemText(1).toStdString(), "FS-DA");
    EXPECT_EQ(w->itemData(1, Qt::ForegroundRole).value<QBrush>().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(w->itemData(0, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
    // Back to a plain list, the items lose the hook's colours.
    combo->Style = csDropDownList;
    // The role must be empty, not black, so that the list draws with its ordinary text colour
    // again.
    EXPECT_FALSE(w->itemData(1, Qt::ForegroundRole).isValid());
}

} // namespace
