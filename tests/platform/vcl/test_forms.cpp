/*
 * Drives forms, menus, dialogs, page controls and layout without a screen, and checks the order of
 * events and the state they leave. Input plays the user, while the fixture's `ui` holds a script
 * of the dialogs to come and the answers to give. Expectations must be queued before the call that
 * opens the dialog, since that call returns only once the script has answered it. TF_Sample and
 * TF_Dialog record their events in string lists, which the tests compare. Many tables of cases run
 * on one form, so a row can depend on the state left by the row before.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Walk.h"
#include "tests/platform/vcl/VclFixture.h"

using namespace vcl;

namespace {

// A small edit window: two edits, a memo, a grid-less tool bar and the menu of the record-edit forms.
class TF_Sample : public TForm {
public:
    // The order of creation fixes the tab order the tests count on: Edit1, Edit2, Memo1, B_OK. The
    // tool bar and its speed button take no part in it.
    explicit TF_Sample(TComponent* owner) : TForm(owner) {
        SetName("F_Sample");
        Caption = "Amostra";
        // Lets the form's OnKeyPress see a key before the focused control does; FormKeyPress
        // depends on it.
        KeyPreview = true;
        Panel_ToolBar = NewControl<TPanel>(this, "Panel_ToolBar", this);
        Panel_ToolBar->Align = alTop;
        Panel_ToolBar->Height = 37;
        B_Grava = NewControl<TSpeedButton>(this, "B_Grava", Panel_ToolBar);
        B_Grava->Caption = "&Grava";
        Edit1 = NewControl<TEdit>(this, "Edit1", this);
        Edit2 = NewControl<TEdit>(this, "Edit2", this);
        Memo1 = NewControl<TMemo>(this, "Memo1", this);
        B_OK = NewControl<TButton>(this, "B_OK", this);
        B_OK->Caption = "&OK";
        B_OK->ModalResult = mrOk;

        PopupMenu1 = NewComponent<TPopupMenu>(this, "PopupMenu1");
        Novo1 = NewItem(this, PopupMenu1->Items, "Novo1", "&Novo", TextToShortCut("Ins"));
        Grava1 = NewItem(this, PopupMenu1->Items, "Grava1", "&Grava", TextToShortCut("Ctrl+S"));
        // The separator stays out of the loop below, as it is never clicked.
        NewLine(this, PopupMenu1->Items, "N1");
        Sair1 = NewItem(this, PopupMenu1->Items, "Sair1", "&Sair", TextToShortCut("Esc"));
        PopupMenu = PopupMenu1;
        // One handler serves three items and tells them apart by the sender. The static_cast holds
        // because it is attached to menu items alone.
        for (TMenuItem* i : {Novo1, Grava1, Sair1})
            i->OnClick = [this](TObject* s) { Log.push_back("click " + static_cast<TMenuItem*>(s)->Name()); };

        // The list type is spelled out because the elements are pointers to different classes,
        // from which no common element type can be deduced.
        for (TWinControl* c : std::initializer_list<TWinControl*>{Edit1, Edit2, Memo1, B_OK}) {
            c->OnEnter = [this](TObject* s) {
                Log.push_back("enter " + static_cast<TComponent*>(s)->Name());
            };
            c->OnExit = [this](TObject* s) { Log.push_back("exit " + static_cast<TComponent*>(s)->Name()); };
        }
        // bind_front fixes just the object and passes the remaining arguments on, so Key still
        // arrives as a reference and the handler can change it.
        OnKeyPress = std::bind_front(&TF_Sample::FormKeyPress, this);
    }
    std::string ClassName() const override { return "TF_Sample"; }

    // Enter moves to the next control except in a memo, as the record-edit forms do.
    void FormKeyPress(TObject*, char32_t& Key) {
        if (Key == U'\r' && !dynamic_cast<TCustomMemo*>(ActiveControl())) {
            // Clearing the key consumes it; otherwise the focused control would go on to handle
            // the Enter.
            Key = 0;
            // The two flags ask for the next control going forward and for tab stops only. The
            // search wraps, so B_OK leads back to Edit1.
            SelectNext(ActiveControl(), true, true);
        }
    }

    // The form owns these components, having been passed as owner at their creation, so the class
    // deletes none of them.
    TPanel* Panel_ToolBar;
    TSpeedButton* B_Grava;
    TEdit* Edit1;
    TEdit* Edit2;
    TMemo* Memo1;
    TButton* B_OK;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Grava1;
    TMenuItem* Sair1;
    // The handlers append here in the order in which they run. Tests clear it before each action
    // they want to look at alone.
    std::vector<std::string> Log;
};

class FormsTest : public VclTest {
protected:
    // CreateForm fills the pointer and makes Application the owner, so callers use the form
    // without freeing it. Show gives the first focus, to Edit1.
    TF_Sample* Open() {
        TF_Sample* f = nullptr;
        CreateForm(Application, f);
        f->Show();
        return f;
    }
};

TEST_F(FormsTest, FirstFocusAndTabOrderRunExitBeforeEnter) {
    TF_Sample* f = Open();
    EXPECT_EQ(f->ActiveControl(), f->Edit1);
    struct Step {
        std::function<void()> act;
        TWinControl* focused;
        std::vector<std::string> log;
    };
    // Each step starts from the focus the step before has left. The last one disables Edit2, so
    // Tab from Edit1 has to pass over it to Memo1.
    const std::vector<Step> steps = {
        {[&] { Input::Key(*f, VK_TAB); }, f->Edit2, {"exit Edit1", "enter Edit2"}},
        {[&] { Input::Key(*f, VK_TAB, {ssShift}); }, f->Edit1, {"exit Edit2", "enter Edit1"}},
        {[&] { Input::Focus(*f->B_OK); }, f->B_OK, {"exit Edit1", "enter B_OK"}},
        {[&] { Input::Key(*f, VK_TAB); }, f->Edit1, {"exit B_OK", "enter Edit1"}}, // wraps
        {[&] {
             f->Edit2->Enabled = false;
             Input::Key(*f, VK_TAB);
         },
         f->Memo1,
         {"exit Edit1", "enter Memo1"}},
    };
    // Drops what opening the form logged, so that the first step is compared with its own events
    // alone.
    f->Log.clear();
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(f->ActiveControl(), steps[i].focused) << "step " << i;
        EXPECT_EQ(f->Log, steps[i].log) << "step " << i;
        f->Log.clear();
    }
}

TEST_F(FormsTest, AnExitCheckThatRaisesKeepsTheFocusAndReachesTheApplication) {
    TF_Sample* f = Open();
    // Replaces the logging handler of Edit1 with a check that fails.
    f->Edit1->OnExit = [](TObject*) { throw rtl::Exception("Código inválido"); };
    ui.ExpectMessage("Código inválido", mrOk);
    // Returns normally although the handler throws: the exception ends at the application, which
    // shows it as an error message. That is the dialog queued on the line above.
    Input::Focus(*f->Edit2);
    EXPECT_EQ(f->ActiveControl(), f->Edit1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].Kind, mtError);
    // Focus that cannot be given is refused plainly.
    f->Edit2->Visible = false;
    EXPECT_THROW(f->Edit2->SetFocus(), EInvalidOperation);
}

TEST_F(FormsTest, ShortcutsReachMenuItemsAndActions) {
    TF_Sample* f = Open();
    auto* list = NewComponent<TActionList>(f, "ActionList1");
    auto* exec = NewComponent<TAction>(f, "Executa");
    exec->ActionList = list;
    exec->ShortCut = TextToShortCut("F9");
    exec->OnExecute = [f](TObject*) { f->Log.push_back("execute"); };
    auto* modifica = NewItem(f, f->PopupMenu1->Items, "Modifica1", "&Modifica", TextToShortCut("Alt+Enter"));
    modifica->OnClick = [f](TObject*) { f->Log.push_back("click Modifica1"); };
    // The caption is left empty and no shortcut is given, because both come from the action
    // assigned next.
    auto* executa1 = NewItem(f, f->PopupMenu1->Items, "Executa1", "");
    executa1->Action = exec; // follows the action: its caption, shortcut, enabled state; runs it when clicked

    struct Case {
        WORD key;
        TShiftState shift;
        std::vector<std::string> log;
    };
    // The last row sends S without Ctrl. It must match no shortcut and go on to the focused Edit1
    // as a typed character.
    const std::vector<Case> cases = {
        {VK_ESCAPE, {}, {"click Sair1"}},          {VK_INSERT, {}, {"click Novo1"}},
        {'S', {ssCtrl}, {"click Grava1"}},         {VK_F9, {}, {"execute"}},
        {VK_RETURN, {ssAlt}, {"click Modifica1"}}, {'S', {}, {}}, // a plain letter is typed, not a shortcut
    };
    for (const auto& c : cases) {
        f->Log.clear();
        Input::Key(*f, c.key, c.shift);
        EXPECT_EQ(f->Log, c.log) << ShortCutToText(ShortCut(c.key, c.shift));
    }
    // A single "s" shows two things: the plain key was typed in lower case, and Ctrl+S was used up
    // by the menu and typed nothing.
    EXPECT_EQ(f->Edit1->Text(), "s");
    // A disabled item does not take its key.
    f->Grava1->Enabled = false;
    f->Log.clear();
    Input::Key(*f, 'S', {ssCtrl});
    EXPECT_TRUE(f->Log.empty());
    // The action's state shows on the item that follows it.
    EXPECT_EQ(executa1->ShortCut(), TextToShortCut("F9"));
    // The item follows the action after the link is made too, so a later change of state must show
    // on it at once.
    exec->Enabled = false;
    EXPECT_FALSE(executa1->Enabled());
}

TEST(ShortCutText, RoundTripsThePlatformNames) {
    // The round trip works only for names in the spelling that ShortCutToText writes, for instance
    // with Shift before Ctrl.
    for (const char* text : {"Ins", "Esc", "Enter", "Ctrl+S", "Ctrl+Enter", "Alt+Enter", "Ctrl+Del", "F3",
                             "F9", "Alt+F4", "Ctrl+E", "Shift+Ctrl+P"})
        EXPECT_EQ(ShortCutToText(TextToShortCut(text)), text);
    // A shortcut is one number, the virtual key combined with modifier bits. Text that cannot be
    // read gives scNone instead of an exception.
    EXPECT_EQ(TextToShortCut("Ctrl+Del"), scCtrl | VK_DELETE);
    EXPECT_EQ(TextToShortCut("Nonsense"), scNone);
}

TEST_F(FormsTest, EnterMovesToTheNextControlButAMemoTakesIt) {
    TF_Sample* f = Open();
    struct Case {
        TWinControl* from;
        TWinControl* to;
    };
    // The memo is its own target because FormKeyPress leaves its Enter alone.
    const std::vector<Case> cases = {
        {f->Edit1, f->Edit2}, {f->Edit2, f->Memo1}, {f->Memo1, f->Memo1}, {f->B_OK, f->Edit1}};
    for (const auto& c : cases) {
        Input::Focus(*c.from);
        Input::Key(*f, VK_RETURN);
        EXPECT_EQ(f->ActiveControl(), c.to) << c.from->Name();
    }
    // The Enter from the loop left a lone line break in the memo, which counts as one empty line.
    // The second line exists only once text follows the break.
    EXPECT_EQ(f->Memo1->Lines->Count(), 1);
    Input::Append(*f->Memo1, "linha 2");
    EXPECT_EQ(f->Memo1->Text(), "\nlinha 2");
    EXPECT_EQ(f->Memo1->Lines->Count(), 2);
}

TEST_F(FormsTest, TypingReplacesTheTextAndRunsOnChange) {
    TF_Sample* f = Open();
    int changes = 0;
    f->Edit2->OnChange = [&](TObject*) { ++changes; };
    f->Edit2->Text = "antigo";
    Input::Type(*f->Edit2, "ação");
    EXPECT_EQ(f->Edit2->Text(), "ação");
    // One for "antigo" and four for "ação". Characters count, not bytes, and replacing the old
    // text causes no extra event.
    EXPECT_EQ(changes, 5); // the assignment, then one per character
    f->Edit2->MaxLength = 3;
    f->Edit2->CharCase = ecUpperCase;
    // Typing replaces the old text. The limit of 3 drops d, e and f, and the case rule turns the
    // rest into ABC.
    Input::Type(*f->Edit2, "abcdef");
    EXPECT_EQ(f->Edit2->Text(), "ABC");
    f->Edit2->ReadOnly = true;
    // A read-only edit ignores the key without raising an error.
    Input::Type(*f->Edit2, "x");
    EXPECT_EQ(f->Edit2->Text(), "ABC");
}

// ---- modal sessions

class TF_Dialog : public TForm {
public:
    // The constructor wires every event either to the list or to a public field, so a test steers
    // closing by setting AllowClose and Action_ before it calls ShowModal.
    explicit TF_Dialog(TComponent* owner) : TForm(owner) {
        SetName("F_Dialog");
        Caption = "Diálogo";
        B_OK = NewControl<TButton>(this, "B_OK", this);
        B_OK->ModalResult = mrOk;
        B_Cancela = NewControl<TButton>(this, "B_Cancela", this);
        B_Cancela->OnClick = [this](TObject*) { Close(); };
        // Asked before the form closes; false keeps it open.
        OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = AllowClose; };
        OnClose = [this](TObject*, TCloseAction& Action) { Action = Action_; };
        OnShow = [this](TObject*) { Events.push_back("show"); };
        OnActivate = [this](TObject*) { Events.push_back("activate"); };
        OnHide = [this](TObject*) { Events.push_back("hide"); };
        OnDestroy = [this](TObject*) {
            Events.push_back("destroy");
            // Events dies with the form, so destruction is also reported through a flag outside
            // it. That flag must live until the form is gone.
            if (Destroyed)
                *Destroyed = true;
        };
    }
    std::string ClassName() const override { return "TF_Dialog"; }
    TButton* B_OK;
    TButton* B_Cancela;
    bool AllowClose = true;
    // With caHide the form outlives its closing, which lets a test read Events and Visible
    // afterwards.
    TCloseAction Action_ = caHide;
    bool* Destroyed = nullptr;
    std::vector<std::string> Events;
};

TEST_F(FormsTest, ShowModalAnswersTheResultTheSessionEndedWith) {
    struct Case {
        std::string name;
        std::function<void(TF_Dialog&)> work;
        TModalResult result;
    };
    // Close without a result set gives mrCancel, but it does not replace one set earlier, such as
    // mrYes. In the Esc case the key has to click B_Cancela, whose handler calls Close.
    const std::vector<Case> cases = {
        {"button with a result", [](TF_Dialog& d) { Input::Click(*d.B_OK); }, mrOk},
        {"Close", [](TF_Dialog& d) { Input::Click(*d.B_Cancela); }, mrCancel},
        {"result set before Close stays",
         [](TF_Dialog& d) {
             d.ModalResult = mrYes;
             d.Close();
         },
         mrYes},
        {"Esc on a cancel button",
         [](TF_Dialog& d) {
             d.B_Cancela->Cancel = true;
             Input::Key(d, VK_ESCAPE);
         },
         mrCancel},
    };
    for (const auto& c : cases) {
        TF_Dialog* d = nullptr;
        CreateForm(Application, d);
        // The function is only stored here. It runs inside ShowModal below, once the form is open,
        // and has to end the session before it returns.
        ui.ExpectModal("F_Dialog", [&](TCustomForm& f) { c.work(static_cast<TF_Dialog&>(f)); });
        EXPECT_EQ(d->ShowModal(), c.result) << c.name;
        EXPECT_FALSE(d->Visible()) << c.name;
        // Closing hides the form and does not destroy it, so no "destroy" appears and the form is
        // freed by hand below.
        EXPECT_EQ(d->Events, (std::vector<std::string>{"show", "activate", "hide"})) << c.name;
        d->Free();
    }
}

TEST_F(FormsTest, ARefusedCloseKeepsTheSessionOpenAndCaFreeReleasesTheForm) {
    TF_Dialog* d = nullptr;
    CreateForm(Application, d);
    d->AllowClose = false;
    // The script failure provoked here is the expected outcome, so the callback is removed and the
    // test works with the exception alone.
    ui.OnFailure = nullptr;
    // The click sets mrOk, but OnCloseQuery refuses to close. The script then returns with the
    // form still open, and that is what the failure reports.
    ui.ExpectModal("F_Dialog", [](TCustomForm& f) { Input::Click(*static_cast<TF_Dialog&>(f).B_OK); });
    try {
        d->ShowModal();
        ADD_FAILURE() << "the script should have failed";
    } catch (const EScriptFailure& e) {
        EXPECT_NE(std::string(e.what()).find("left the modal form F_Dialog: TF_Dialog \"Diálogo\" open"),
                  std::string::npos)
            << e.what();
    }
    // The refusal has put the result back to mrNone. The failed session also leaves the form
    // hidden, so the same object can be shown again below.
    EXPECT_EQ(d->ModalResult(), mrNone);
    EXPECT_FALSE(d->Visible());

    bool destroyed = false;
    d->AllowClose = true;
    d->Action_ = caFree;
    d->Destroyed = &destroyed;
    // A modal form can be expected by its class name as well as by its component name, and a
    // result can stand in place of a function.
    ui.ExpectModal("TF_Dialog", mrOk);
    // With caFree the form is destroyed by the time Run returns, so the flag is checked outside
    // and `d` must not be used any more.
    Input::Run(Application, [&] { EXPECT_EQ(d->ShowModal(), mrOk); });
    EXPECT_TRUE(destroyed);
}

TEST_F(FormsTest, NestedModalFormsTakeTheScriptInOrder) {
    TF_Dialog* outer = nullptr;
    TF_Dialog* inner = nullptr;
    CreateForm(Application, outer);
    CreateForm(outer, inner);
    // Both constructors give the name F_Dialog, and the script tells the forms apart by name.
    inner->SetName("F_Inner");
    // Without a result of its own the button just runs its handler, which decides whether the
    // outer session ends.
    outer->B_OK->ModalResult = mrNone;
    outer->B_OK->OnClick = [&](TObject*) {
        // The question is asked only if the inner form ended with mrOk, so the third expectation
        // is used only after the second.
        if (inner->ShowModal() == mrOk && MessageDlg("Gravar?", mtConfirmation, mbYesNo) == mrYes)
            outer->ModalResult = mrOk;
    };
    // Expectations are taken in the order in which the dialogs open. The click on the outer button
    // opens the inner form, its mrOk leads to the question, and mrYes ends the outer session, all
    // before this function returns.
    ui.ExpectModal("F_Dialog",
                   [&](TCustomForm&) {
                       // While the outer form is the top modal one, the inner form cannot be reached.
                       EXPECT_THROW(Input::Click(*inner->B_OK), EInvalidOperation);
                       Input::Click(*outer->B_OK);
                   })
        .ExpectModal("F_Inner", mrOk)
        .ExpectMessage("Gravar?", mrYes);
    EXPECT_EQ(outer->ShowModal(), mrOk);
}

// ---- the scripted back end

TEST_F(FormsTest, TheScriptFailsOnAnUnexpectedDialogNamingIt) {
    struct Case {
        std::function<void(THeadless&)> script;
        std::function<void()> act;
        std::string failure;
    };
    // Each failure text is a fragment to be found in the message. The cases cover a script with
    // nothing left, the wrong kind of dialog in both directions, an answer the dialog has no
    // button for, and a message text that does not match.
    const std::vector<Case> cases = {
        {[](THeadless&) {}, [] { ShowMessage("Registro gravado"); },
         "unexpected message dialog \"Registro gravado\" (mtCustom [mbOK], title \"Notas Entrada\"); the "
         "script "
         "expected nothing more"},
        {[](THeadless& s) { s.ExpectModal("F_Other", mrOk); },
         [] { MessageDlg("Excluir?", mtConfirmation, mbYesNo); },
         "unexpected message dialog \"Excluir?\" (mtConfirmation [mbYes,mbNo], title \"Confirm\"); the "
         "script "
         "expected a modal form F_Other"},
        {[](THeadless& s) { s.ExpectMessage("Excluir?", mrOk); },
         [] { MessageDlg("Excluir?", mtConfirmation, mbYesNo); }, "which none of its buttons gives"},
        {[](THeadless& s) { s.ExpectMessage("Gravar", mrYes); },
         [] { MessageDlg("Excluir?", mtConfirmation, mbYesNo); },
         "the script expected a message dialog containing \"Gravar\""},
        {[](THeadless& s) { s.ExpectMessage("", mrOk); },
         [] {
             TF_Dialog* d = nullptr;
             CreateForm(Application, d);
             d->ShowModal();
         },
         "unexpected modal form F_Dialog: TF_Dialog \"Diálogo\"; the script expected a message dialog"},
    };
    for (const auto& c : cases) {
        THeadless script; // installed for this case only
        c.script(script);
        try {
            c.act();
            ADD_FAILURE() << "no failure for " << c.failure;
        } catch (const EScriptFailure& e) {
            EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
        }
        // The failure must be thrown at the caller and also be recorded, exactly once.
        EXPECT_EQ(script.Failures().size(), 1u);
    }
}

TEST_F(FormsTest, MessagesAreRecordedWithTextKindButtonsAndTitle) {
    // A message expectation matches part of the text: "Atenção" is enough for the longer message
    // below. The input without a value stands for a cancelled box, for which InputBox returns its
    // default "1".
    ui.ExpectMessage("Atenção", mrOk).ExpectMessage("", mrNo).ExpectInput("42").ExpectInput(std::nullopt);
    Application->MessageBox("Atenção! somente NF-e própria.", "Atenção", MB_OK | MB_ICONWARNING);
    EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel), mrNo);
    EXPECT_EQ(InputBox("Quantidade", "Informe", "1"), "42");
    EXPECT_EQ(InputBox("Quantidade", "Informe", "1"), "1");
    // Two, not four: input boxes are not recorded among the messages.
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].Title, "Atenção");
    // The icon flag of MessageBox decides the kind and its button flag the set of buttons, so both
    // ways of asking end in the same record.
    EXPECT_EQ(ui.Messages()[0].Kind, mtWarning);
    EXPECT_EQ(ui.Messages()[0].Buttons, (TMsgDlgButtons{mbOK}));
    EXPECT_EQ(ui.Messages()[1].Buttons, mbYesNoCancel);
    EXPECT_EQ(ui.Messages()[1].Answer, mrNo);
}

TEST_F(FormsTest, ExceptionsReachOnExceptionExceptTheSilentAbort) {
    TF_Sample* f = Open();
    std::vector<std::string> seen;
    // With this handler set, the exception is passed to it and no message dialog appears, so the
    // script needs no expectation.
    Application->OnException = [&](TObject*, const rtl::Exception& E) { seen.push_back(E.Message); };
    f->B_OK->OnClick = [](TObject*) { throw rtl::Exception("ORA-20001: falhou"); };
    f->B_OK->ModalResult = mrNone;
    Input::Click(*f->B_OK);
    // Abort raises the silent exception, which must not reach the handler. The list therefore
    // still holds one entry after the second click.
    f->B_OK->OnClick = [](TObject*) { rtl::Abort(); };
    Input::Click(*f->B_OK);
    EXPECT_EQ(seen, (std::vector<std::string>{"ORA-20001: falhou"}));
}

TEST_F(FormsTest, TheHourglassIsRestoredAlsoOnError) {
    try {
        // The guard sets the cursor when constructed and restores it when destroyed. Unwinding
        // destroys it before the catch block is entered.
        TCursorGuard busy;
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        throw rtl::Exception("x");
    } catch (const rtl::Exception&) {
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(ui.CursorHistory(), (std::vector<TCursor>{crHourGlass, crDefault}));
}

// ---- pages

TEST_F(FormsTest, HiddenTabsMoveTheActivePageAndUserChangesRunOnChange) {
    TF_Sample* f = Open();
    auto* pages = NewControl<TPageControl>(f, "PageControl1", f);
    std::vector<TTabSheet*> sheets;
    for (const char* n : {"TabItens", "TabDescritos", "TabEspecies"}) {
        auto* s = NewComponent<TTabSheet>(f, n);
        // Assigning the page control adds the sheet to it, and the first sheet added becomes the
        // active page.
        s->PageControl = pages;
        sheets.push_back(s);
    }
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(pages->ActivePage(), sheets[0]);

    struct Case {
        std::function<void()> act;
        TTabSheet* active;
        std::vector<bool> visible;
        int changes;
    };
    // The rows build on each other and `changes` is a running total. Hiding the active sheet or
    // setting ActivePage in code leaves it alone; a tab picked by the user adds one. With no
    // visible tab left, the active page is null.
    const std::vector<Case> cases = {
        {[&] { sheets[0]->TabVisible = false; }, sheets[1], {false, true, false}, 0},
        {[&] { pages->ActivePage = sheets[2]; }, sheets[2], {false, false, true}, 0},
        {[&] { Input::SelectTab(*pages, *sheets[1]); }, sheets[1], {false, true, false}, 1},
        {[&] {
             sheets[0]->TabVisible = true;
             Input::SelectTab(*pages, *sheets[0]);
         },
         sheets[0],
         {true, false, false},
         2},
        {[&] {
             for (auto* s : sheets)
                 s->TabVisible = false;
         },
         nullptr,
         {false, false, false},
         2},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].act();
        EXPECT_EQ(pages->ActivePage(), cases[i].active) << "case " << i;
        for (size_t k = 0; k < sheets.size(); ++k)
            EXPECT_EQ(sheets[k]->Visible(), cases[i].visible[k]) << "case " << i << " sheet " << k;
        EXPECT_EQ(changes, cases[i].changes) << "case " << i;
    }
    // A user cannot pick a tab that is hidden.
    EXPECT_THROW(Input::SelectTab(*pages, *sheets[1]), EInvalidOperation);
    sheets[1]->TabVisible = true;
    // OnChanging can veto the user's choice. Making the sheet visible did not activate it either,
    // so the active page stays null.
    pages->OnChanging = [](TObject*, bool& allow) { allow = false; };
    Input::SelectTab(*pages, *sheets[1]);
    EXPECT_EQ(pages->ActivePage(), nullptr);
    pages->OnChanging = nullptr;

    // OnShow runs when a sheet becomes the shown page, by code or by hand.
    std::vector<std::string> shown;
    for (auto* s : sheets)
        s->OnShow = [&shown](TObject* o) { shown.push_back(static_cast<TTabSheet*>(o)->Name()); };
    sheets[0]->TabVisible = true;
    sheets[2]->TabVisible = true;
    pages->ActivePage = sheets[0];
    Input::SelectTab(*pages, *sheets[2]);
    // The sheet is already the active page, so its OnShow must not run a second time.
    pages->ActivePage = sheets[2];
    EXPECT_EQ(shown, (std::vector<std::string>{"TabItens", "TabEspecies"}));
}

// ---- geometry

TEST_F(FormsTest, AlignmentLaysOutTopBottomLeftRightAndClient) {
    auto* f = NewForm<TForm>(Application);
    f->SetBounds(0, 0, 800, 600);
    auto* top = NewControl<TPanel>(f, "Top", f);
    top->Height = 37;
    top->Align = alTop;
    // Gets no Align or Height here: the status bar places itself at the bottom, 19 high.
    auto* status = NewControl<TStatusBar>(f, "Status", f);
    auto* left = NewControl<TPanel>(f, "Left", f);
    left->Width = 120;
    left->Align = alLeft;
    auto* group = NewControl<TGroupBox>(f, "Group", f);
    group->Height = 166;
    group->Align = alBottom;
    auto* client = NewControl<TPanel>(f, "Client", f);
    client->Align = alClient;
    auto* fixed = NewControl<TButton>(f, "Fixed", f);
    fixed->SetBounds(700, 560, 75, 25);
    fixed->Anchors = TAnchors{akRight, akBottom};

    struct Case {
        TControl* c;
        TRect r;
    };
    auto check = [](const std::vector<Case>& cases) {
        for (const auto& c : cases)
            EXPECT_EQ(c.c->BoundsRect(), c.r) << c.c->Name();
    };
    // Top and bottom are served first: the bar starts at 600 - 19 = 581 and the group at 581 - 166
    // = 415. Left then takes 120 of the width between 37 and 415, and the client gets the rest.
    check({{top, Rect(0, 0, 800, 37)},
           {status, Rect(0, 581, 800, 600)},
           {group, Rect(0, 415, 800, 581)},
           {left, Rect(0, 37, 120, 415)},
           {client, Rect(120, 37, 800, 415)},
           {fixed, Rect(700, 560, 775, 585)}});
    // The button is anchored right and bottom, so it moves by the growth and keeps its size: 700 +
    // 200 = 900 and 560 + 100 = 660.
    f->Width = 1000;
    f->Height = 700;
    check({{top, Rect(0, 0, 1000, 37)},
           {group, Rect(0, 515, 1000, 681)},
           {client, Rect(120, 37, 1000, 515)},
           {fixed, Rect(900, 660, 975, 685)}});
    top->Visible = false;
    // A hidden control gives up its space, so the left panel now starts at 0. It ends at 700 - 19
    // - 166 = 515.
    check({{left, Rect(0, 0, 120, 515)}});
    f->Free();
}

// ---- check boxes, radio buttons, combos

TEST_F(FormsTest, CheckedRunsOnClickInCodeAndByHandAsThePlatformDoes) {
    TF_Sample* f = Open();
    auto* box = NewControl<TCheckBox>(f, "CkbFechadas", f);
    auto* r1 = NewControl<TRadioButton>(f, "RadioButton1", f);
    auto* r2 = NewControl<TRadioButton>(f, "RadioButton2", f);
    auto* combo = NewControl<TComboBox>(f, "ComboBox2", f);
    int clicks = 0, changes = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    combo->OnChange = [&](TObject*) { ++changes; };
    box->Checked = true;
    Input::Click(*box);
    EXPECT_FALSE(box->Checked());
    // The assignment in code counts as a click and the click by hand is the second one, which also
    // clears the box again.
    EXPECT_EQ(clicks, 2);
    r1->Checked = true;
    Input::Click(*r2);
    // The two radio buttons share a parent, so choosing one clears the other.
    EXPECT_FALSE(r1->Checked());
    EXPECT_TRUE(r2->Checked());
    combo->Items->AddStrings({"Contendo", "Iniciado", "Finalizado", "="});
    combo->ItemIndex = 1; // in code: no handler
    EXPECT_EQ(combo->Text(), "Iniciado");
    EXPECT_EQ(changes, 0);
    Input::Choose(*combo, "=");
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(changes, 1);
    // An index past the last of the four items selects nothing and raises no error.
    combo->ItemIndex = 9;
    EXPECT_EQ(combo->ItemIndex(), -1);
}

} // namespace

TEST_F(FormsTest, AFormReferenceFreesItsFormWhenTheScopeEnds) {
    int destroyed = 0;
    {
        TFormRef<TForm> f = MakeForm<TForm>(Application);
        f->OnDestroy = [&](TObject*) { ++destroyed; };
    }
    EXPECT_EQ(destroyed, 1);
    TForm* global = nullptr;
    try {
        // The guard takes a reference to the pointer while it is still null, so it sees the form
        // assigned afterwards. At the end of the scope it frees that form and sets the pointer
        // back to null, also during an exception.
        TGlobalFormRef libera(global);
        global = NewForm<TForm>(Application);
        global->OnDestroy = [&](TObject*) { ++destroyed; };
        throw rtl::Exception("falha");
    } catch (const rtl::Exception&) {
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(global, nullptr);
}

TEST_F(FormsTest, ControlsNobodyPlacedGetADialogLayoutWhenTheFormShows) {
    auto* f = NewForm<TForm>(Application);
    f->SetBounds(0, 0, 300, 200);
    auto* label = NewControl<TLabel>(f, "Label1", f);
    label->Caption = "Nome";
    auto* edit = NewControl<TEdit>(f, "Edit1", f);
    label->FocusControl = edit;
    auto* ok = NewControl<TButton>(f, "B_OK", f);
    ok->Caption = "&OK";
    f->Show();
    // The right edge lies 8 short of the form's width of 300, and the bottom edge 7 short of its
    // height of 200.
    EXPECT_EQ(ok->BoundsRect(), Rect(212, 168, 292, 193)); // at the foot, right-aligned
    EXPECT_EQ(label->Left(), 8);
    EXPECT_EQ(edit->Left(), 8 + 24 + 8); // beside its label
    EXPECT_EQ(edit->Top(), label->Top());
    auto* placed = NewForm<TForm>(Application);
    placed->SetBounds(0, 0, 300, 200);
    auto* a = NewControl<TButton>(placed, "A", placed);
    auto* b = NewControl<TButton>(placed, "B", placed);
    // One control with bounds of its own is enough to switch the automatic layout off for the
    // whole form, so A stays at 0.
    b->SetBounds(40, 40, 75, 25);
    placed->Show();
    EXPECT_EQ(a->Left(), 0); // someone placed the controls: left alone
    EXPECT_EQ(b->Left(), 40);
}

TEST(FormsDestroy, AFormFreeingASiblingInItsOnDestroyIsSafe) {
    // A window that frees the child window it created, both owned by the application.
    auto* filho = NewForm<TForm>(Application);
    auto* pai = NewForm<TForm>(Application);
    int destruidos = 0;
    filho->OnDestroy = [&](TObject*) { ++destruidos; };
    pai->OnDestroy = [&](TObject*) {
        ++destruidos;
        // Removes a form from the application's list while DestroyForms is working through it. The
        // handler uses a plain pointer, so `pai` has to be destroyed before `filho`; the count of
        // 2 shows that neither is destroyed twice.
        filho->Free();
    };
    Application->DestroyForms();
    EXPECT_EQ(destruidos, 2);
    EXPECT_TRUE(Application->Components().empty());
}

TEST_F(FormsTest, RadioGroupItemsAreEnabledOneByOne) {
    auto* form = NewForm<TForm>(Application);
    auto* group = NewControl<TRadioGroup>(form, "RG_Origem", form);
    // The items become M, T, A and D with indexes 0 to 3, so index 1 below is T.
    group->Items->SetCommaText("M,T,A,D");
    form->Show();
    group->SetItemEnabled(1, false);
    EXPECT_FALSE(group->ItemEnabled(1));
    EXPECT_TRUE(group->ItemEnabled(2));
    // Choosing as a user is refused for a disabled item and leaves the index at -1.
    EXPECT_THROW(group->Choose(1), EInvalidOperation);
    EXPECT_EQ(group->ItemIndex(), -1);
    Input::Choose(*group, 3);
    EXPECT_EQ(group->ItemIndex(), 3);
    // Code may still select a disabled item, as the platform's ItemIndex does.
    group->ItemIndex = 1;
    EXPECT_EQ(group->ItemIndex(), 1);
    // The dump lists only the disabled items.
    EXPECT_EQ(group->DumpExtra(), std::vector<std::string>{"item T Enabled=False"});
    // New items start enabled.
    group->Items->SetCommaText("M,T");
    EXPECT_TRUE(group->ItemEnabled(1));
    EXPECT_THROW(group->SetItemEnabled(5, false), EInvalidOperation);
    form->Free();
}

// A walk reaches a control that a component of the form owns (a panel's row made at run time) as well as
// the form's own; a name neither has lists the nested names too.
TEST_F(FormsTest, AWalkReachesTheControlsAPanelOwns) {
    TF_Sample* f = Open();
    // The panel is owner and parent here, so the edit is not among the form's own components and
    // the walk has to search deeper.
    auto* linha = NewControl<TEdit>(f->Panel_ToolBar, "NUMERO", f->Panel_ToolBar);
    TWalk("set NUMERO=1009\nset Edit1=abc").Drive(*f);
    EXPECT_EQ(linha->Text(), "1009");
    EXPECT_EQ(f->Edit1->Text(), "abc");
    try {
        TWalk("set OUTRO=1").Drive(*f);
        ADD_FAILURE() << "an unknown name ran";
    } catch (const std::exception& e) {
        // The error for an unknown name lists the names that could be used, those of nested owners
        // included.
        EXPECT_NE(std::string(e.what()).find("NUMERO"), std::string::npos) << e.what();
    }
}

// A time picker takes hours and minutes and keeps the day it holds; a date picker takes a date. Each refuses
// the other's text.
TEST_F(FormsTest, AWalkSetsAPickerByItsKind) {
    auto* form = NewForm<TForm>(Application);
    auto* hora = NewControl<TDateTimePicker>(form, "edHora", form);
    hora->Kind = dtkTime;
    hora->Format = "HH:mm";
    auto* data = NewControl<TDateTimePicker>(form, "edData", form);
    const rtl::TDateTime dia = rtl::EncodeDate(2026, 3, 9);
    // Gives the time picker a day to keep; the walk below sets only its hours and minutes.
    hora->DateTime = dia;
    form->Show();
    TWalk("set edHora=10:30\nset edData=15/04/2026").Drive(*form);
    // In FormatDateTime minutes are written nn, because mm means the month. The picker's own
    // Format above uses mm for minutes.
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn", hora->DateTime()), "09/03/2026 10:30");
    EXPECT_EQ(hora->DisplayText(), "10:30");
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", data->Date()), "15/04/2026");
    for (const char* walk : {"set edHora=15/04/2026", "set edData=10:30"})
        EXPECT_ANY_THROW(TWalk(walk).Drive(*form)) << walk;
    form->Free();
}
