#include "platform/vcl/StdCtrls.h"

#include <algorithm>

#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
constexpr std::string_view kCharCaseNames[] = {"ecNormal", "ecUpperCase", "ecLowerCase"};
constexpr std::string_view kCheckStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
constexpr std::string_view kComboStyleNames[] = {"csDropDown", "csSimple", "csDropDownList",
                                                 "csOwnerDrawFixed", "csOwnerDrawVariable"};
// The height of an owner-drawn item, as the platform's default.
constexpr int kOwnerDrawItemHeight = 16;
constexpr std::string_view kScrollNames[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

TPropInfo LinesProp(const char* name, std::function<const rtl::TStrings&(const rtl::TComponent&)> get,
                    std::function<rtl::TStrings&(rtl::TComponent&)> getMutable) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Lines;
    p.Default = rtl::Variant("");
    p.Get = [get](const rtl::TComponent& c) { return rtl::Variant(get(c).Text()); };
    p.Set = [getMutable](rtl::TComponent& c, const rtl::Variant& v) { getMutable(c).SetText(v.AsString()); };
    return p;
}
} // namespace

std::unique_ptr<rtl::TStringList> NewObservedList(TPropertyHost* host, const char* name) {
    auto list = std::make_unique<rtl::TStringList>();
    list->OnChange = [host, name](TObject*) { host->PropertyChanged(name); };
    return list;
}

// ---- TLabel

TLabel::TLabel(TComponent* AOwner)
    : TGraphicControl(AOwner), Alignment(this, "Alignment", taLeftJustify),
      Transparent(this, "Transparent", false), WordWrap(this, "WordWrap", false),
      FocusControl(this, "FocusControl", nullptr) {
    Height = 13;
    AutoSize = true;
}

const TPropTable& TLabel::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TGraphicControl::StaticProperties());
        t.Add("Alignment", &TLabel::Alignment, TPropKind::Enum, 0, kAlignmentNames)
            .Add("Transparent", &TLabel::Transparent, TPropKind::Boolean, false)
            .Add("WordWrap", &TLabel::WordWrap, TPropKind::Boolean, false)
            .Add("AutoSize", &TLabel::AutoSize, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

void TLabel::AdjustSize() {
    // A fixed average glyph width keeps layouts the same on every machine.
    std::string shown = Caption();
    std::erase(shown, '&');
    const int glyph = std::max(1, 6 * Font->Size() / 8);
    const int line = 13 * Font->Size() / 8;
    if (!WordWrap()) {
        Width = rtl::Length(shown) * glyph;
        Height = line;
        return;
    }
    // A wrapping label keeps its width and grows down to the lines its text takes there.
    const int perLine = std::max(1, Width() / glyph);
    int lines = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = shown.find('\n', start);
        const int length = rtl::Length(shown.substr(start, end == std::string::npos ? end : end - start));
        lines += std::max(1, (length + perLine - 1) / perLine);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    Height = lines * line;
}

// ---- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* AOwner)
    : TWinControl(AOwner), Text(this, "Text", ""), ReadOnly(this, "ReadOnly", false),
      MaxLength(this, "MaxLength", 0), CharCase(this, "CharCase", ecNormal),
      PasswordChar(this, "PasswordChar", ""), AutoSelect(this, "AutoSelect", true),
      SelStart(this, "SelStart", -1) {
    // Placed again at the same position, the caret still goes there: the person may have moved it.
    SelStart.SetSetter([this](const int& pos) {
        selectedAll_ = false;
        if (SelStart() == pos)
            PropertyChanged("SelStart");
        else
            SelStart.Store(pos);
    });
    Width = 121;
    Height = 21;
    TabStop = true;
    Color = clWindow;
}

const TPropTable& TCustomEdit::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add("Text", &TCustomEdit::Text, TPropKind::Text, "")
            .Add("ReadOnly", &TCustomEdit::ReadOnly, TPropKind::Boolean, false)
            .Add("MaxLength", &TCustomEdit::MaxLength, TPropKind::Integer, 0)
            .Add("CharCase", &TCustomEdit::CharCase, TPropKind::Enum, 0, kCharCaseNames)
            .Add("PasswordChar", &TCustomEdit::PasswordChar, TPropKind::Text, "")
            .Add("AutoSelect", &TCustomEdit::AutoSelect, TPropKind::Boolean, true)
            .Add("TabStop", &TCustomEdit::TabStop, TPropKind::Boolean, true)
            .Add("Color", &TCustomEdit::Color, TPropKind::Color, clWindow);
        return t;
    }();
    return table;
}

std::string TCustomEdit::DisplayText() const {
    // A password never reaches the dump or the screen in clear.
    if (!PasswordChar().empty())
        return rtl::StringOfChar(PasswordChar(), rtl::Length(Text()));
    return Text();
}

void TCustomEdit::Changed(const char* name) {
    TWinControl::Changed(name);
    if (std::string_view(name) == "Text") {
        if (!typing_)
            length_ = -1;
        typing_ = false;
        Change();
    }
}

void TCustomEdit::Change() {
    if (OnChange)
        OnChange(this);
}

void TCustomEdit::ClearSelection() {
    if (selectedAll_) {
        selectedAll_ = false;
        Text = "";
    }
}

bool TCustomEdit::CanEdit() {
    return !ReadOnly;
}

std::string TCustomEdit::TypedText(const std::string& current, char32_t ch) const {
    std::u32string cps = rtl::Utf8ToCodePoints(selectedAll_ ? std::string() : current);
    if (ch == 8) {
        if (!selectedAll_ && !cps.empty())
            cps.pop_back();
        return rtl::CodePointsToUtf8(cps);
    }
    if (MaxLength > 0 && static_cast<int>(cps.size()) >= MaxLength)
        return current;
    cps.push_back(ch);
    std::string out = rtl::CodePointsToUtf8(cps);
    if (CharCase == ecUpperCase)
        out = rtl::AnsiUpperCase(out);
    else if (CharCase == ecLowerCase)
        out = rtl::AnsiLowerCase(out);
    return out;
}

void TCustomEdit::DefaultKeyPress(char32_t& key) {
    if (key == '\r' || key == 27 || key == '\t')
        return;
    if (key < 32 && key != 8)
        return;
    if (!CanEdit()) {
        key = 0;
        return;
    }
    if (!selectedAll_ && TypesInPlace()) {
        TypeInPlace(key);
        return;
    }
    std::string next = TypedText(Text(), key);
    selectedAll_ = false;
    Text = next;
}

// As TypedText at the end of the text, without rebuilding it.
void TCustomEdit::TypeInPlace(char32_t ch) {
    const std::string& text = Text();
    if (ch == 8) {
        if (text.empty())
            return;
        size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        EraseTyped(text.size() - start);
        return;
    }
    if (MaxLength > 0) {
        if (length_ < 0) // counted once after the text was set, then kept while typing
            length_ = rtl::Length(text);
        if (length_ >= MaxLength)
            return;
    }
    std::string piece = rtl::CodePointsToUtf8(std::u32string(1, ch));
    if (CharCase == ecUpperCase)
        piece = rtl::AnsiUpperCase(piece);
    else if (CharCase == ecLowerCase)
        piece = rtl::AnsiLowerCase(piece);
    AppendTyped(piece);
}

void TCustomEdit::AppendTyped(const std::string& piece) {
    if (length_ >= 0)
        ++length_;
    typing_ = true; // Changed keeps the count; an OnChange that sets the text drops it
    rtl::ScopeExit done([this] { typing_ = false; });
    Text.Edit([&](std::string& text) { text += piece; });
}

void TCustomEdit::EraseTyped(size_t bytes) {
    if (length_ > 0)
        --length_;
    typing_ = true;
    rtl::ScopeExit done([this] { typing_ = false; });
    Text.Edit([&](std::string& text) { text.resize(text.size() - bytes); });
}

void TCustomEdit::DoEnter() {
    if (AutoSelect)
        selectedAll_ = true;
    TWinControl::DoEnter();
}

void TCustomEdit::DoExit() {
    selectedAll_ = false;
    TWinControl::DoExit();
}

// ---- TCustomMemo

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), Lines(NewObservedList(this, "Lines")), WantReturns(this, "WantReturns", true),
      WantTabs(this, "WantTabs", false), WordWrap(this, "WordWrap", true),
      ScrollBars(this, "ScrollBars", ssNone) {
    Width = 185;
    Height = 89;
    AutoSelect = false;
}

const TPropTable& TCustomMemo::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomEdit::StaticProperties());
        t.Add(LinesProp(
            "Lines",
            [](const rtl::TComponent& c) -> const rtl::TStrings& {
                return *dynamic_cast<const TCustomMemo&>(c).Lines;
            },
            [](rtl::TComponent& c) -> rtl::TStrings& { return *dynamic_cast<TCustomMemo&>(c).Lines; }));
        t.Add("WantReturns", &TCustomMemo::WantReturns, TPropKind::Boolean, true)
            .Add("WantTabs", &TCustomMemo::WantTabs, TPropKind::Boolean, false)
            .Add("WordWrap", &TCustomMemo::WordWrap, TPropKind::Boolean, true)
            .Add("ScrollBars", &TCustomMemo::ScrollBars, TPropKind::Enum, 0, kScrollNames)
            .Add("AutoSelect", &TCustomMemo::AutoSelect, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

void TCustomMemo::Changed(const char* name) {
    std::string_view n = name;
    if (!syncing_ && (n == "Lines" || n == "Text")) {
        syncing_ = true;
        struct Reset {
            bool& f;
            ~Reset() { f = false; }
        } reset{syncing_};
        if (n == "Lines") {
            // The memo's text has no trailing line break, as the platform shows it.
            std::string t = Lines->Text();
            if (!t.empty() && t.back() == '\n')
                t.pop_back();
            Text.Store(t);
        } else {
            Lines->SetText(Text());
        }
    }
    TCustomEdit::Changed(name);
}

std::string TCustomMemo::TypedText(const std::string& current, char32_t ch) const {
    if (ch == '\r')
        return (selectedAll_ ? std::string() : current) + "\n";
    return TCustomEdit::TypedText(current, ch);
}

// The lines follow a keystroke at the end of the text without being split again: the last line grows or
// shrinks, or a line comes or goes (the text's final line break stands for no line, as SetText reads it).
void TCustomMemo::AppendTyped(const std::string& piece) {
    const std::string& text = Text();
    if (!text.empty() && text.back() == '\r') {
        TCustomEdit::AppendTyped(piece); // "\r" then "\n" is one break: the whole text is read again
        return;
    }
    syncing_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{syncing_};
    const bool atLineStart = text.empty() || text.back() == '\n';
    if (piece == "\n") {
        if (atLineStart)
            Lines->Add("");
    } else if (atLineStart || Lines->Count() == 0) {
        Lines->Add(piece);
    } else {
        Lines->EditLine(Lines->Count() - 1, [&](std::string& line) { line += piece; });
    }
    TCustomEdit::AppendTyped(piece);
}

void TCustomMemo::EraseTyped(size_t bytes) {
    const std::string& text = Text();
    const size_t kept = text.size() - bytes;
    if ((kept > 0 && text[kept - 1] == '\r') || text.back() == '\r' || Lines->Count() == 0) {
        TCustomEdit::EraseTyped(bytes);
        return;
    }
    const bool lineStartLeft = kept == 0 || text[kept - 1] == '\n';
    syncing_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{syncing_};
    const int last = Lines->Count() - 1;
    if (text.back() == '\n') {
        if (lineStartLeft)
            Lines->Delete(last);
    } else {
        bool emptied = false;
        Lines->EditLine(last, [&](std::string& line) {
            line.resize(line.size() - bytes);
            emptied = line.empty();
        });
        if (lineStartLeft && emptied)
            Lines->Delete(last);
    }
    TCustomEdit::EraseTyped(bytes);
}

void TCustomMemo::DefaultKeyPress(char32_t& key) {
    if (key == '\r') {
        if (!WantReturns || !CanEdit())
            return;
        if (!selectedAll_) {
            AppendTyped("\n");
            return;
        }
        std::string next = TypedText(Text(), key);
        selectedAll_ = false;
        Text = next;
        return;
    }
    TCustomEdit::DefaultKeyPress(key);
}

// ---- buttons

void TButtonControl::ActionChanged(const TAction& a) {
    Caption = a.Caption();
    Enabled = a.Enabled();
    Visible = a.Visible();
    Hint = a.Hint();
}

TButton::TButton(TComponent* AOwner)
    : TButtonControl(AOwner), Default(this, "Default", false), Cancel(this, "Cancel", false),
      ModalResult(this, "ModalResult", mrNone) {
    Width = 75;
    Height = 25;
    TabStop = true;
}

const TPropTable& TButton::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TButtonControl::StaticProperties());
        t.Add("Default", &TButton::Default, TPropKind::Boolean, false)
            .Add("Cancel", &TButton::Cancel, TPropKind::Boolean, false)
            .Add("ModalResult", &TButton::ModalResult, TPropKind::Integer, 0)
            .Add("TabStop", &TButton::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

void TButton::Click() {
    if (ModalResult != mrNone)
        if (TCustomForm* f = GetParentForm(this))
            f->ModalResult = ModalResult();
    TButtonControl::Click();
}

void TButton::DefaultKeyPress(char32_t& key) {
    if (key == '\r' || key == ' ') {
        key = 0;
        Click();
    }
}

// ---- check boxes

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner)
    : TButtonControl(AOwner), Checked(this, "Checked", false), State(this, "State", cbUnchecked),
      AllowGrayed(this, "AllowGrayed", false), Alignment(this, "Alignment", taRightJustify) {
    Width = 97;
    Height = 17;
    TabStop = true;
}

const TPropTable& TCustomCheckBox::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TButtonControl::StaticProperties());
        t.Add("Checked", &TCustomCheckBox::Checked, TPropKind::Boolean, false)
            .Add("State", &TCustomCheckBox::State, TPropKind::Enum, 0, kCheckStateNames)
            .Add("AllowGrayed", &TCustomCheckBox::AllowGrayed, TPropKind::Boolean, false)
            .Add("Alignment", &TCustomCheckBox::Alignment, TPropKind::Enum, 1, kAlignmentNames)
            .Add("TabStop", &TCustomCheckBox::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

void TCustomCheckBox::Changed(const char* name) {
    TButtonControl::Changed(name);
    std::string_view n = name;
    if (n == "Checked") {
        if (Checked != (State == cbChecked))
            State = Checked ? cbChecked : cbUnchecked;
    } else if (n == "State") {
        const bool on = State == cbChecked;
        if (Checked != on)
            Checked = on; // runs the click through the Checked change
        else if (State == cbGrayed)
            Click();
        return;
    }
    if (n == "Checked")
        Click();
}

void TCustomCheckBox::Toggle() {
    switch (State()) {
    case cbUnchecked:
        State = AllowGrayed ? cbGrayed : cbChecked;
        break;
    case cbChecked:
        State = cbUnchecked;
        break;
    case cbGrayed:
        State = cbChecked;
        break;
    }
}

void TCustomCheckBox::DefaultKeyPress(char32_t& key) {
    if (key == ' ') {
        key = 0;
        Toggle();
    }
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner), Checked(this, "Checked", false) {
    Width = 113;
    Height = 17;
    TabStop = true;
}

const TPropTable& TRadioButton::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TButtonControl::StaticProperties());
        t.Add("Checked", &TRadioButton::Checked, TPropKind::Boolean, false)
            .Add("TabStop", &TRadioButton::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

void TRadioButton::Changed(const char* name) {
    TButtonControl::Changed(name);
    if (std::string_view(name) != "Checked" || !Checked)
        return;
    if (TWinControl* p = Parent())
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto* r = dynamic_cast<TRadioButton*>(p->Controls(i)); r && r != this)
                r->Checked = false;
    Click();
}

// ---- combo box

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), Items(NewObservedList(this, "Items")), ItemIndex(this, "ItemIndex", -1),
      Text(this, "Text", ""), Style(this, "Style", csDropDown), Sorted(this, "Sorted", false),
      DropDownCount(this, "DropDownCount", 8), ReadOnly(this, "ReadOnly", false) {
    Width = 145;
    Height = 21;
    TabStop = true;
    Color = clWindow;
    ItemIndex.SetSetter([this](const int& i) { ItemIndex.Store(i >= 0 && i < Items->Count() ? i : -1); });
}

const TPropTable& TCustomComboBox::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add(LinesProp(
            "Items",
            [](const rtl::TComponent& c) -> const rtl::TStrings& {
                return *dynamic_cast<const TCustomComboBox&>(c).Items;
            },
            [](rtl::TComponent& c) -> rtl::TStrings& { return *dynamic_cast<TCustomComboBox&>(c).Items; }));
        t.Add("ItemIndex", &TCustomComboBox::ItemIndex, TPropKind::Integer, -1)
            .Add("Text", &TCustomComboBox::Text, TPropKind::Text, "")
            .Add("Style", &TCustomComboBox::Style, TPropKind::Enum, 0, kComboStyleNames)
            .Add("Sorted", &TCustomComboBox::Sorted, TPropKind::Boolean, false)
            .Add("DropDownCount", &TCustomComboBox::DropDownCount, TPropKind::Integer, 8)
            .Add("TabStop", &TCustomComboBox::TabStop, TPropKind::Boolean, true)
            .Add("Color", &TCustomComboBox::Color, TPropKind::Color, clWindow);
        return t;
    }();
    return table;
}

void TCustomComboBox::Changed(const char* name) {
    TWinControl::Changed(name);
    std::string_view n = name;
    if (n == "ItemIndex") {
        Text = ItemIndex >= 0 ? Items->Get(ItemIndex) : (Style == csDropDownList ? std::string() : Text());
    } else if (n == "Items") {
        if (Sorted && !Items->Sorted())
            Items->SetSorted(true);
        // New items under an index that still fits show the item now at that index.
        if (ItemIndex >= Items->Count())
            ItemIndex = -1;
        else if (ItemIndex >= 0)
            Text = Items->Get(ItemIndex);
    } else if (n == "Sorted") {
        Items->SetSorted(Sorted);
    } else if (n == "Text" && Style != csDropDownList) {
        const int i = Items->IndexOf(Text());
        if (i != ItemIndex && !(i < 0 && ItemIndex < 0))
            ItemIndex.Store(i);
    }
}

void TCustomComboBox::Choose(int index) {
    if (index < -1 || index >= Items->Count())
        throw EInvalidOperation(consts::Fmt(consts::SItemNotIn, std::to_string(index), ComponentLabel(this)));
    ItemIndex = index;
    Click();
    if (OnSelect)
        OnSelect(this);
    else if (OnChange)
        OnChange(this);
    // The pick closes the list.
    if (OnCloseUp)
        OnCloseUp(this);
}

TCellStyle TCustomComboBox::ItemStyle(int index, bool selected) {
    TCellStyle style;
    style.Text = Items->Get(index);
    Canvas_.Brush->Color = selected ? clHighlight : Color();
    Canvas_.Brush->Style = bsSolid;
    Canvas_.Font->Color = selected ? clHighlightText : Font->Color();
    Canvas_.Font->Style = {};
    Canvas_.ResetDrawing();
    if (OwnerDrawn() && OnDrawItem) {
        TOwnerDrawState state;
        if (selected)
            state.Include(odSelected);
        OnDrawItem(this, index, Rect(0, 0, Width(), kOwnerDrawItemHeight), state);
        // An owner-drawn item shows only what its hook drew.
        const TCanvas::TDrawing& d = Canvas_.Drawing();
        style.Text = d.TextDrawn ? d.Text : std::string();
        style.FontColor = d.TextDrawn ? d.TextColor : Canvas_.Font->Color;
        style.BrushColor = d.FillColor != clNone ? d.FillColor : Color();
        style.Pictures = d.Pictures;
    } else {
        style.BrushColor = Canvas_.Brush->Color;
        style.FontColor = Canvas_.Font->Color;
    }
    style.FontStyle = Canvas_.Font->Style;
    return style;
}

void TCustomComboBox::DefaultKeyPress(char32_t& key) {
    if (Style == csDropDownList || ReadOnly || key < 32) {
        if (key >= 32)
            key = 0;
        return;
    }
    std::u32string cps = rtl::Utf8ToCodePoints(Text());
    cps.push_back(key);
    Text = rtl::CodePointsToUtf8(cps);
    if (OnChange)
        OnChange(this);
}

void TCustomComboBox::Clear() {
    Items->Clear();
    Text = "";
}

// ---- list box

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner), Items(NewObservedList(this, "Items")), ItemIndex(this, "ItemIndex", -1),
      MultiSelect(this, "MultiSelect", false), Sorted(this, "Sorted", false) {
    Width = 121;
    Height = 97;
    TabStop = true;
    Color = clWindow;
    ItemIndex.SetSetter([this](const int& i) { ItemIndex.Store(i >= 0 && i < Items->Count() ? i : -1); });
}

const TPropTable& TCustomListBox::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add(LinesProp(
            "Items",
            [](const rtl::TComponent& c) -> const rtl::TStrings& {
                return *dynamic_cast<const TCustomListBox&>(c).Items;
            },
            [](rtl::TComponent& c) -> rtl::TStrings& { return *dynamic_cast<TCustomListBox&>(c).Items; }));
        t.Add("ItemIndex", &TCustomListBox::ItemIndex, TPropKind::Integer, -1)
            .Add("MultiSelect", &TCustomListBox::MultiSelect, TPropKind::Boolean, false)
            .Add("Sorted", &TCustomListBox::Sorted, TPropKind::Boolean, false)
            .Add("TabStop", &TCustomListBox::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

void TCustomListBox::Changed(const char* name) {
    TWinControl::Changed(name);
    std::string_view n = name;
    if (n == "Items") {
        selected_.assign(static_cast<size_t>(Items->Count()), false);
        if (ItemIndex >= Items->Count())
            ItemIndex = -1;
    } else if (n == "Sorted") {
        Items->SetSorted(Sorted);
    } else if (n == "ItemIndex" && !MultiSelect) {
        selected_.assign(static_cast<size_t>(Items->Count()), false);
        if (ItemIndex >= 0)
            selected_[static_cast<size_t>(ItemIndex())] = true;
    }
}

bool TCustomListBox::Selected(int i) const {
    return i >= 0 && static_cast<size_t>(i) < selected_.size() && selected_[static_cast<size_t>(i)];
}

void TCustomListBox::SetSelected(int i, bool on) {
    if (i < 0 || i >= Items->Count())
        throw rtl::EListError(rtl::consts::Fmt(rtl::consts::SListIndexError, std::to_string(i)));
    selected_.resize(static_cast<size_t>(Items->Count()), false);
    selected_[static_cast<size_t>(i)] = on;
    PropertyChanged("Selected");
}

int TCustomListBox::SelCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void TCustomListBox::Choose(int index) {
    if (index < -1 || index >= Items->Count())
        throw EInvalidOperation(consts::Fmt(consts::SItemNotIn, std::to_string(index), ComponentLabel(this)));
    ItemIndex = index;
    if (MultiSelect && index >= 0)
        SetSelected(index, !Selected(index));
    Click();
}

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {
    Width = 185;
    Height = 105;
}

} // namespace vcl
