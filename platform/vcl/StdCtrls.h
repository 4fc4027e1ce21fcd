#pragma once
// Standard controls: labels, edits, memos, buttons, check boxes, radio buttons, combo and list boxes,
// group boxes.
#include <memory>
#include <string>
#include <string_view>

#include "platform/vcl/Controls.h"

namespace vcl {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// As the form resources spell them, in the order of TAlignment.
inline constexpr std::string_view kAlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TOwnerDrawStateKind { odSelected, odFocused, odDisabled };
using TOwnerDrawState = TSet<TOwnerDrawStateKind>;
using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A string list whose changes the control publishes under `name`.
std::unique_ptr<rtl::TStringList> NewObservedList(TPropertyHost* host, const char* name);

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    std::string ClassName() const override { return "TLabel"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<TAlignment> Alignment;
    Property<bool> Transparent;
    Property<bool> WordWrap;
    Property<TWinControl*> FocusControl;

protected:
    void AdjustSize() override;
};

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomEdit"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<std::string> Text;
    Property<bool> ReadOnly;
    Property<int> MaxLength; // characters; 0 = no limit
    Property<TEditCharCase> CharCase;
    Property<std::string> PasswordChar; // one character, or empty
    Property<bool> AutoSelect;
    // The caret's position in characters where the code last put it (-1 until then); placing it leaves
    // nothing selected, and a position past the end is the end.
    Property<int> SelStart;
    TNotifyEvent OnChange;

    void SelectAll() { selectedAll_ = true; }
    void SelectNone() { selectedAll_ = false; }
    void ClearSelection();
    void Clear() { Text = ""; }
    bool AllSelected() const { return selectedAll_; }
    std::string DisplayText() const override;
    void DefaultKeyPress(char32_t& key) override;
    void DoEnter() override;
    void DoExit() override;
    // Whether typing may change the text now (a data-aware edit also asks its dataset).
    virtual bool CanEdit();

protected:
    void Changed(const char* name) override;
    virtual void Change();
    // Text after the character has been typed; `ch` is 8 for backspace.
    virtual std::string TypedText(const std::string& current, char32_t ch) const;
    // Whether a keystroke at the end of the text changes it in place, at a cost that does not grow
    // with the text; false where the edit places each character itself (a mask) through TypedText.
    virtual bool TypesInPlace() const { return true; }
    // The typed piece added at the end, or the last `bytes` taken off by backspace, in place.
    virtual void AppendTyped(const std::string& piece);
    virtual void EraseTyped(size_t bytes);
    bool selectedAll_ = false;

private:
    void TypeInPlace(char32_t ch);
    int length_ = -1;     // characters of Text, kept while typing; -1 when it must be counted
    bool typing_ = false; // Text is being changed by a keystroke in place
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    std::string ClassName() const override { return "TEdit"; }
};

class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomMemo"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    // The lines; Text is the same content joined with line breaks.
    const std::unique_ptr<rtl::TStringList> Lines;
    Property<bool> WantReturns;
    Property<bool> WantTabs;
    Property<bool> WordWrap;
    Property<TScrollStyle> ScrollBars;
    void DefaultKeyPress(char32_t& key) override;
    bool WantsReturn() const override { return WantReturns; }

protected:
    void Changed(const char* name) override;
    std::string TypedText(const std::string& current, char32_t ch) const override;
    void AppendTyped(const std::string& piece) override;
    void EraseTyped(size_t bytes) override;

private:
    bool syncing_ = false;
};

class TMemo : public TCustomMemo {
public:
    using TCustomMemo::TCustomMemo;
    std::string ClassName() const override { return "TMemo"; }
};

class TButtonControl : public TWinControl {
public:
    using TWinControl::TWinControl;
    std::string ClassName() const override { return "TButtonControl"; }
    void ActionChanged(const TAction& action) override;
};

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* AOwner);
    std::string ClassName() const override { return "TButton"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<bool> Default; // Enter anywhere on the form clicks it
    Property<bool> Cancel;  // Esc clicks it
    Property<TModalResult> ModalResult;
    // Sets the form's ModalResult when it has one, then OnClick.
    void Click() override;
    void DefaultKeyPress(char32_t& key) override;
};

class TCustomCheckBox : public TButtonControl {
public:
    explicit TCustomCheckBox(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomCheckBox"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    // Changing Checked, by hand or in code, runs OnClick, as the platform does.
    Property<bool> Checked;
    Property<TCheckBoxState> State;
    Property<bool> AllowGrayed;
    Property<TAlignment> Alignment;
    // What the person does: the next state in turn.
    virtual void Toggle();
    void DefaultKeyPress(char32_t& key) override;

protected:
    void Changed(const char* name) override;
};

class TCheckBox : public TCustomCheckBox {
public:
    using TCustomCheckBox::TCustomCheckBox;
    std::string ClassName() const override { return "TCheckBox"; }
};

class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    std::string ClassName() const override { return "TRadioButton"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    // Checking one unchecks the other radio buttons of the same parent and runs OnClick.
    Property<bool> Checked;

protected:
    void Changed(const char* name) override;
};

class TCustomComboBox : public TWinControl {
public:
    explicit TCustomComboBox(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomComboBox"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    const std::unique_ptr<rtl::TStringList> Items;
    // -1 for none; setting it in code updates Text and runs no handler.
    Property<int> ItemIndex;
    Property<std::string> Text;
    Property<TComboBoxStyle> Style;
    Property<bool> Sorted;
    Property<int> DropDownCount;
    Property<bool> ReadOnly;
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    // Draws one item when the style is owner-drawn, on Canvas.
    TDrawItemEvent OnDrawItem;
    TCanvas Canvas_;
    TCanvas* const Canvas = &Canvas_;

    bool OwnerDrawn() const { return Style == csOwnerDrawFixed || Style == csOwnerDrawVariable; }
    // How item `index` is drawn: what OnDrawItem filled and wrote when the combo is owner-drawn, else its
    // text in the combo's colours.
    TCellStyle ItemStyle(int index, bool selected);

    // What the person does: pick an item (OnClick, then OnSelect, or OnChange when no OnSelect is bound).
    virtual void Choose(int index);
    std::string DisplayText() const override { return Text(); }
    void DefaultKeyPress(char32_t& key) override;
    void Clear();

protected:
    void Changed(const char* name) override;
};

class TComboBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;
    std::string ClassName() const override { return "TComboBox"; }
};

class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomListBox"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    const std::unique_ptr<rtl::TStringList> Items;
    Property<int> ItemIndex;
    Property<bool> MultiSelect;
    Property<bool> Sorted;
    bool Selected(int i) const;
    void SetSelected(int i, bool on);
    int SelCount() const;
    // What the person does: select the item, then OnClick.
    virtual void Choose(int index);
    void Clear() { Items->Clear(); }

protected:
    void Changed(const char* name) override;

private:
    std::vector<bool> selected_;
};

class TListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;
    std::string ClassName() const override { return "TListBox"; }
};

class TCustomGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    std::string ClassName() const override { return "TCustomGroupBox"; }
};

class TGroupBox : public TCustomGroupBox {
public:
    explicit TGroupBox(TComponent* AOwner);
    std::string ClassName() const override { return "TGroupBox"; }
};

} // namespace vcl
