/*
 * Drives form controls the way a user would, through simulated typing, keys, clicks and focus
 * moves, and checks what their properties, events and drawing report afterwards. The mask test
 * calls a plain function; the tests on the UnitsTest fixture build their own form and put the
 * controls under test on it. Expected results mostly sit in local tables walked by one loop, with
 * the row's key streamed into the assertion so that a failure names its row. Several loops reuse
 * the same controls, so a row can start from the state an earlier row left, and reordering rows or
 * moving a check out of its place can change the result.
 */
#include <string>
#include <vector>

#include "platform/vcl/Layout.h"
#include "platform/vcl/Mask.h"
#include "platform/vcl/cxEdits.h"
#include "platform/vcl/siLang.h"
#include "tests/platform/vcl/VclFixture.h"

using namespace vcl;

namespace {

// Three parts split by semicolons: the pattern with 44 digit places, then 0 so that separators
// stay out of the stored text, then the character that stands for an open place. With 1 in the
// middle part the stored value carries its separators, as the date row below shows.
const char* const kAccessKeyMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

// Digits of the value fill the pattern from the left while the separators are put in between. A
// short value leaves the rest open: "3524" gives "35-24" and then a blank character for each of
// the 40 missing digits.
TEST(EditMask, FormatMaskTextShowsTheStoredValueThroughTheMask) {
    struct Case {
        const char* mask;
        const char* value;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {kAccessKeyMask, "35240612345678000190550010000012341000012345",
         "35-2406-12.345.678/0001-90-55-001-000001234-100001234-5"},
        {kAccessKeyMask, "3524", "35-24__-__.___.___/____-__-__-___-_________-_________-_"},
        {"99/99/9999;1;_", "01/02/2026", "01/02/2026"},
        {"(99) 9999-9999;0; ", "6132345678", "(61) 3234-5678"},
        {">LL-9999;0;_", "ab1234", "ab-1234"}, // the stored text is shown as it is; case applies to typing
        {"", "livre", "livre"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMaskText(c.mask, c.value), c.shown) << c.mask;
}

// Adds nothing to VclTest but a suite name. The later unnamed namespaces can use it because all
// unnamed namespaces of one source file are the same namespace.
class UnitsTest : public VclTest {};

TEST_F(UnitsTest, TypingIntoAMaskEditKeepsTheTextWithoutSeparators) {
    auto* f = NewForm<TForm>(Application);
    auto* e = NewControl<TMaskEdit>(f, "ChaveAcesso", f);
    e->EditMask = kAccessKeyMask;
    auto* other = NewControl<TEdit>(f, "Outro", f);
    f->Show();
    // Six of the eight keystrokes are digits, so the text becomes "352406" and the next typed
    // digit would land after the second dash.
    Input::Type(*e, "35-24x06"); // literals and letters are not digits: skipped
    EXPECT_EQ(e->Text(), "352406");
    EXPECT_EQ(e->EditText(), "35-2406-__.___.___/____-__-__-___-_________-_________-_");
    // Backspace takes the last digit, 6, and not a separator, which leaves the five digits
    // "35240".
    Input::Append(*e, "\b");
    EXPECT_EQ(e->Text(), "35240");
    auto* plate = NewControl<TMaskEdit>(f, "Placa", f);
    // The > turns typed letters to capitals, L demands a letter and 0 demands a digit. "abc12"
    // therefore reads "ABC12" with two demanded digits still open.
    plate->EditMask = ">LLL-0000;0;_";
    Input::Type(*plate, "abc12");
    EXPECT_EQ(plate->Text(), "ABC12");
    // The expected message and its answer are registered before the focus move, because it is the
    // attempt to leave the half-filled edit that brings the message up.
    ui.ExpectMessage("Invalid input value", mrOk); // required digits missing
    Input::Focus(*other);
    EXPECT_EQ(f->ActiveControl(), plate);
    // The edit kept the focus and its five characters, so "34" goes on from there and completes
    // the seven. The second attempt to leave then succeeds without a message.
    Input::Append(*plate, "34");
    Input::Focus(*other);
    EXPECT_EQ(f->ActiveControl(), other);
    EXPECT_EQ(plate->Text(), "ABC1234");
}

TEST_F(UnitsTest, LanguageEntriesAndCaptionsFollowTheDispatcher) {
    auto* dm = NewForm<TDataModule>(Application);
    auto* dispatcher = NewComponent<TsiLangDispatcher>(dm, "siLangDispatcher_Main");
    auto* f = NewForm<TForm>(Application);
    auto* lang = NewComponent<TsiLang>(f, "siLang_F_DetailGrid5");
    auto* b = NewControl<TButton>(f, "B_Sair", f);
    lang->LangDispatcher = dispatcher;
    // The position of a text in the list is its language number, counted from 1: language 2 picks
    // the Spanish text and language 3 the English one.
    lang->AddString("IDS_0",
                    {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    lang->AddTranslation(b, "Caption", {"&Sair", "&Salir", "&Exit"});
    struct Case {
        int language;
        int active;
        const char* ids0;
        const char* caption;
    };
    // 7 and 0 lie outside the three languages and fall back to 1. The 7 comes right after 3, so an
    // assignment that was merely ignored would leave 3 and fail the row.
    for (const auto& c : std::vector<Case>{{2, 2, "Desea borrar el registro?", "&Salir"},
                                           {3, 3, "Do you delete record?", "&Exit"},
                                           {7, 1, "Deseja excluir registro?", "&Sair"},
                                           {0, 1, "Deseja excluir registro?", "&Sair"}}) {
        dispatcher->ActiveLanguage = c.language;
        EXPECT_EQ(dispatcher->ActiveLanguage(), c.active) << c.language;
        EXPECT_EQ(lang->GetText("IDS_0"), c.ids0) << c.language;
        EXPECT_EQ(b->Caption(), c.caption) << c.language;
    }
    EXPECT_EQ(lang->GetTextOrDefault("IDS_9", "?"), "?");
}

TEST_F(UnitsTest, TheFieldLayoutPlacesLabelledFieldsInRowsAndColumns) {
    auto* f = NewForm<TForm>(Application);
    TFieldLayoutMetrics m;
    m.Columns = 2;
    TFieldLayout layout(f, m);
    auto* l1 = NewComponent<TLabel>(f, "L1");
    auto* e1 = NewComponent<TEdit>(f, "E1");
    auto* l2 = NewComponent<TLabel>(f, "L2");
    auto* e2 = NewComponent<TEdit>(f, "E2");
    auto* l3 = NewComponent<TLabel>(f, "L3");
    auto* e3 = NewComponent<TMemo>(f, "E3");
    layout.Add(l1, e1);
    layout.Add(l2, e2);
    // The last argument is the number of columns the field spans. The memo runs from 112, the left
    // edge of the first column's fields, to 532, the right edge of the second's.
    layout.Add(l3, e3, 2);
    struct Case {
        TControl* c;
        TRect r;
    };
    // The second column lies 270 to the right of the first (382 - 112) and the second row 24 below
    // the first (32 - 8). A label sits 3 lower than its field.
    for (const auto& c : std::vector<Case>{{l1, Rect(8, 11, 108, 24)},
                                           {e1, Rect(112, 8, 262, 29)},
                                           {e2, Rect(382, 8, 532, 29)},
                                           {e3, Rect(112, 32, 532, 54)}})
        EXPECT_EQ(c.c->BoundsRect(), c.r) << c.c->Name();
    EXPECT_EQ(l2->FocusControl(), e2);
    // The first row starts at 8 and two rows of 24 follow, which gives 56.
    EXPECT_EQ(layout.Bottom(), 56);
}

TEST_F(UnitsTest, DevExpressEditorsReportValueChangesAndFollowTheirReadOnlySwitch) {
    auto* f = NewForm<TForm>(Application);
    auto* box = NewControl<TcxCheckBox>(f, "cxDBCheckBox1", f);
    auto* text = NewControl<TcxTextEdit>(f, "cxTexto", f);
    f->Show();
    std::vector<std::string> log;
    // The handler reads the box instead of recording a bare call, so the log also proves that the
    // new state is in place when the event fires.
    box->Properties->OnEditValueChanged = [&](TObject*) { log.push_back(box->Checked() ? "on" : "off"); };
    Input::Click(*box);
    // A change made by code must fire the same event as the click before it.
    box->SetEditValue(false);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
    text->Properties->ReadOnly = true;
    EXPECT_TRUE(text->ReadOnly());
    Input::Type(*text, "x");
    EXPECT_EQ(text->EditValue().AsString(), "");
    EXPECT_EQ(box->ClassName(), "TcxCheckBox");
}

} // namespace

namespace {

// Notes each notification as "component.property" in the order of arrival, which is the form the
// test builds for its lookup.
struct Recorder : TObserver {
    std::vector<std::string> changes;
    void PropertyChanged(TVclComponent& c, const char* name) override {
        changes.push_back(c.Name() + "." + name);
    }
};

TEST_F(UnitsTest, EveryPublishedPropertyIsObservedAndReadableByName) {
    auto* f = NewForm<TForm>(Application);
    auto* edit = NewControl<TEdit>(f, "Edit1", f);
    auto* box = NewControl<TCheckBox>(f, "CkbDenegadas", f);
    auto* combo = NewControl<TComboBox>(f, "ComboBox1", f);
    combo->Items->AddStrings({"A", "B"});
    auto* pages = NewControl<TPageControl>(f, "Pages", f);
    auto* sheet1 = NewComponent<TTabSheet>(f, "Tab1");
    sheet1->PageControl = pages;
    auto* sheet2 = NewComponent<TTabSheet>(f, "Tab2");
    sheet2->PageControl = pages;
    Recorder rec;
    AddObserver(&rec);
    struct Case {
        // The change is kept as a function so that it runs between the clearing of the record and
        // the check, not while the table is built.
        std::function<void()> change;
        TVclComponent* c;
        const char* prop;
        rtl::Variant value;
    };
    // The rows act on shared controls in this order. A property of a nested object is addressed by
    // a dotted name, and a property that holds a component reads back as that component's name,
    // "Tab2".
    const std::vector<Case> cases = {
        {[&] { edit->Enabled = false; }, edit, "Enabled", false},
        {[&] { edit->Text = "x"; }, edit, "Text", "x"},
        {[&] { edit->ReadOnly = true; }, edit, "ReadOnly", true},
        {[&] { edit->Font->Color = clRed; }, edit, "Font.Color", clRed},
        {[&] { edit->Color = static_cast<TColor>(0x00AEFFFF); }, edit, "Color", 0x00AEFFFF},
        {[&] { box->Caption = "Denegadas"; }, box, "Caption", "Denegadas"},
        {[&] { box->Checked = true; }, box, "Checked", true},
        {[&] { combo->ItemIndex = 1; }, combo, "ItemIndex", 1},
        {[&] { sheet2->TabVisible = false; }, sheet2, "TabVisible", false},
        {[&] { pages->ActivePage = sheet2; }, pages, "ActivePage", "Tab2"},
        {[&] { edit->Hint = "Fechar a tela"; }, edit, "Hint", "Fechar a tela"},
    };
    for (const auto& c : cases) {
        rec.changes.clear();
        c.change();
        const std::string expected = c.c->Name() + "." + c.prop;
        // A search, not an exact match: one assignment may notify further properties as long as
        // the expected one is among them.
        EXPECT_NE(std::find(rec.changes.begin(), rec.changes.end(), expected), rec.changes.end()) << expected;
        EXPECT_EQ(c.c->GetProp(c.prop), c.value) << expected;
    }
    // The table also writes: what a back end delivers lands in the same property.
    edit->SetProp("Text", "digitado");
    EXPECT_EQ(edit->Text(), "digitado");
    EXPECT_THROW(edit->SetProp("NoSuchProperty", 1), EPropertyError);
    // Relies on the colour that the table above left in the edit.
    EXPECT_EQ(ColorToString(edit->Color), "$00AEFFFF");
    EXPECT_EQ(StringToColor("clInactiveBorder"), clInactiveBorder);
    // The recorder lives on this function's stack, so it has to be taken off the observers before
    // the function returns.
    RemoveObserver(&rec);
}

} // namespace

namespace {

// Changing a combo's items under an index that stays (the operators of a search field) shows the new item
// at that index; an index past the new items leaves none chosen.
TEST_F(UnitsTest, AComboShowsTheItemAtItsIndexAfterItsItemsChange) {
    auto* f = NewForm<TForm>(Application);
    for (TComboBoxStyle style : {csDropDown, csDropDownList}) {
        auto* combo = NewControl<TComboBox>(f, style == csDropDown ? "Operadores" : "OperadoresLista", f);
        combo->Style = style;
        combo->Items->SetCommaText("Contendo,Iniciado,Finalizado,=");
        combo->ItemIndex = 0;
        ASSERT_EQ(combo->Text(), "Contendo");
        combo->Items->SetCommaText("=,<,<=");
        // The index is 0 before and after, so a setter that skips equal values would leave the old
        // text "Contendo" standing.
        combo->ItemIndex = 0;
        EXPECT_EQ(combo->Text(), "=");
        // Index 2 is valid for three items. Once the list shrinks to two, the highest index is 1
        // and the choice is dropped.
        combo->ItemIndex = 2;
        combo->Items->SetCommaText("Contendo,Iniciado");
        EXPECT_EQ(combo->ItemIndex(), -1);
    }
}

} // namespace

namespace {

// Typing at the end changes the text in place; what it leaves must be what typing the whole text anew
// would: the memo's lines read as its text splits, backspace takes whole characters, the limit and the
// case hold.
TEST_F(UnitsTest, TypingAtTheEndLeavesWhatTheWholeTextWouldRead) {
    auto* f = NewForm<TForm>(Application);
    auto* memo = NewControl<TMemo>(f, "Memo1", f);
    auto* edit = NewControl<TEdit>(f, "Edit1", f);
    f->Show();
    struct Case {
        std::vector<std::string> steps; // typed text; "\b" is one backspace
        std::string text;
    } cases[] = {
        {{"ab\ncd"}, "ab\ncd"},
        {{"ab\n", "\b"}, "ab"},
        {{"ab\n\n", "\b"}, "ab\n"},
        {{"\n", "\b", "x"}, "x"},
        {{"a\nb", "\b", "\b", "c"}, "ac"},
        {{"ção", "\b", "\b"}, "ç"},
        {{"x", "\b", "\b", "\n\n"}, "\n\n"},
    };
    for (const Case& c : cases) {
        // One memo serves all rows, so each row has to start from an empty one.
        memo->Clear();
        for (const std::string& step : c.steps) {
            if (step == "\b")
                Input::Key(*memo, VK_BACK);
            else
                Input::Append(*memo, step);
        }
        EXPECT_EQ(memo->Text(), c.text);
        // The reference splits the finished text in one go, while the memo built its lines step by
        // step. Both must agree, also after a backspace has joined two lines.
        rtl::TStringList whole;
        whole.SetText(memo->Text());
        EXPECT_EQ(memo->Lines->ToVector(), whole.ToVector()) << c.text;
    }
    // Text set from outside, then typed at: the lines follow both.
    memo->Text = "um\ndois";
    // The "!" still belongs to the second line, and the break after it opens the third.
    Input::Append(*memo, "!\ntrês");
    EXPECT_EQ(memo->Lines->ToVector(), (std::vector<std::string>{"um", "dois!", "três"}));

    // The limit counts characters, not bytes: "ação" takes six bytes in UTF-8 and still fits into
    // four, after which nothing of "xyz" gets in.
    edit->MaxLength = 4;
    edit->CharCase = ecUpperCase;
    Input::Type(*edit, "ação");
    Input::Append(*edit, "xyz");
    EXPECT_EQ(edit->Text(), "AÇÃO");
    Input::Key(*edit, VK_BACK);
    Input::Append(*edit, "s");
    EXPECT_EQ(edit->Text(), "AÇÃS");
    edit->CharCase = ecNormal;
    edit->Text = "ab";
    Input::Append(*edit, "cdef");
    EXPECT_EQ(edit->Text(), "abcd") << "the limit counts a text set from outside";
}

} // namespace

namespace {

// An owner-drawn combo shows each item as its draw hook fills and writes it; any other combo, or one
// without a hook, shows its plain text in its own colours.
TEST_F(UnitsTest, AnOwnerDrawnComboShowsWhatItsHookDraws) {
    auto* f = NewForm<TForm>(Application);
    auto* combo = NewControl<TComboBox>(f, "ComboBox1", f);
    combo->Items->AddStrings({"Normal", "FS-DA"});
    std::vector<std::pair<int, bool>> calls;
    // The hook paints like real drawing code, and ItemStyle has to derive text and colours from
    // these canvas calls. The first fill uses the brush the canvas was handed, which depends on
    // the selection.
    combo->OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        EXPECT_EQ(control, combo);
        EXPECT_EQ(rect.Width(), combo->Width());
        calls.emplace_back(index, state.Contains(odSelected));
        TCanvas& c = *combo->Canvas;
        c.FillRect(rect);
        if (index == 1) {
            c.Brush->Color = clYellow;
            c.FillRect(rect);
        }
        c.Font->Color = index == 1 ? clGray : clBlack;
        // From here on fills must leave the recorded background alone; otherwise the yellow of
        // item 1 would be lost.
        c.Brush->Style = bsClear;
        c.FillRect(rect); // a clear brush fills nothing
        c.TextOut(rect.Left + 2, rect.Top, "[" + combo->Items->Get(index) + "]");
    };

    TCellStyle plain = combo->ItemStyle(1, false);
    EXPECT_TRUE(calls.empty()); // not owner-drawn yet
    EXPECT_EQ(plain.Text, "FS-DA");
    EXPECT_EQ(plain.BrushColor, clWindow);
    EXPECT_EQ(plain.FontColor, clWindowText);
    EXPECT_EQ(combo->ItemStyle(0, true).BrushColor, clHighlight);

    combo->Style = csOwnerDrawFixed;
    // Item 0 keeps the background it was handed, so selection changes its colour. Item 1 fills
    // over it and is yellow either way.
    const struct {
        int index;
        bool selected;
        TColor brush, font;
    } cases[] = {{0, false, clWindow, clBlack},
                 {0, true, clHighlight, clBlack},
                 {1, false, clYellow, clGray},
                 {1, true, clYellow, clGray}};
    for (const auto& k : cases) {
        const TCellStyle s = combo->ItemStyle(k.index, k.selected);
        SCOPED_TRACE(std::to_string(k.index) + (k.selected ? " selected" : ""));
        EXPECT_EQ(s.Text, "[" + combo->Items->Get(k.index) + "]");
        EXPECT_EQ(s.BrushColor, k.brush);
        EXPECT_EQ(s.FontColor, k.font);
        // The hook writes at rect.Left + 2, so 2 means that the item's rectangle starts at 0.
        EXPECT_EQ(combo->Canvas->Drawing().TextX, 2);
        EXPECT_EQ(calls.back(), std::make_pair(k.index, k.selected));
    }

    // A hook that writes nothing leaves the item blank, as the platform would.
    combo->OnDrawItem = [](TWinControl*, int, TRect, TOwnerDrawState) {};
    EXPECT_EQ(combo->ItemStyle(0, false).Text, "");
    combo->OnDrawItem = nullptr;
    EXPECT_EQ(combo->ItemStyle(0, false).Text, "Normal");
}

} // namespace
