#pragma once
// Page controls and tab sheets, tool bars, progress and status bars, date pickers and rich-edit logs.
#include <string>
#include <vector>

#include "platform/vcl/StdCtrls.h"

namespace vcl {

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    std::string ClassName() const override { return "TTabSheet"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    // Setting it makes the sheet a page of that control (and its child).
    Property<TPageControl*> PageControl;
    // A hidden tab keeps its page; the page control moves off it when it was the active one.
    Property<bool> TabVisible;
    Property<int> ImageIndex;
    int PageIndex() const;
    int TabIndex() const; // among the visible tabs; -1 when hidden
    // Runs when the sheet becomes its page control's shown page.
    TNotifyEvent OnShow;

protected:
    void Changed(const char* name) override;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    std::string ClassName() const override { return "TPageControl"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    // Setting it in code shows that page and runs no handler.
    Property<TTabSheet*> ActivePage;
    TNotifyEvent OnChange;        // the person chose another tab
    TTabChangingEvent OnChanging; // before, may refuse

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int i) const { return pages_.at(static_cast<size_t>(i)); }
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    // The next page with a visible tab after `current`, wrapping; nullptr when none.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward, bool checkTabVisible = true);
    // What the person does: click the sheet's tab (OnChanging, then OnChange).
    void ChooseTab(TTabSheet* sheet);

protected:
    void Changed(const char* name) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* p);
    void RemovePage(TTabSheet* p);
    void ShowActive();
    std::vector<TTabSheet*> pages_;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);
    std::string ClassName() const override { return "TToolBar"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<bool> ShowCaptions;
    Property<bool> Flat;
    Property<int> ButtonWidth;
    Property<int> ButtonHeight;
    Property<std::string> Images; // name of the image list
};

class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(TComponent* AOwner);
    std::string ClassName() const override { return "TToolButton"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<TToolButtonStyle> Style;
    Property<int> ImageIndex;
    Property<bool> Down;
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    std::string ClassName() const override { return "TProgressBar"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<int> Min, Max, Position, Step;
    void StepIt() { Position = std::min(Max(), Position() + Step()); }
    void StepBy(int d) { Position = std::min(Max(), Position() + d); }
    std::string DisplayText() const override {
        return std::to_string(Position()) + "/" + std::to_string(Max());
    }
};

struct TStatusPanel {
    std::string Text;
    int Width = 50;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    std::string ClassName() const override { return "TStatusBar"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<bool> SimplePanel;
    Property<std::string> SimpleText;
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    TStatusPanel& Panels(int i) { return panels_.at(static_cast<size_t>(i)); }
    const TStatusPanel& Panels(int i) const { return panels_.at(static_cast<size_t>(i)); }
    void AddPanel(int width, const std::string& text = "");
    void SetPanelText(int i, const std::string& text);
    std::string DisplayText() const override;

private:
    std::vector<TStatusPanel> panels_;
};

enum TDateTimeKind { dtkDate, dtkTime };

// A date (or time) picker; Date holds the value as TDateTime, the text follows the short date format.
class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* AOwner);
    std::string ClassName() const override { return "TDateTimePicker"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<double> DateTime;
    Property<TDateTimeKind> Kind;
    Property<bool> ShowCheckbox;
    Property<bool> Checked;
    Property<std::string> Format;
    TNotifyEvent OnChange;
    rtl::TDateTime Date() const;
    void SetDate(rtl::TDateTime d);
    std::string DisplayText() const override;
    // What the person does: pick a value (then OnChange).
    void Choose(rtl::TDateTime value);

protected:
    void Changed(const char* name) override;
};

struct TTextAttributes {
    TColor Color = clWindowText;
    TFontStyles Style;
};

// A log box: each line keeps the colour and style its text was added with (SelAttributes at the time).
class TCustomRichEdit : public TCustomMemo {
public:
    explicit TCustomRichEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomRichEdit"; }
    TTextAttributes SelAttributes_;
    TTextAttributes* const SelAttributes = &SelAttributes_;
    const TTextAttributes& LineAttributes(int line) const;
    // Adds a line in a colour (the usual way the module writes its logs).
    void AddLine(const std::string& text, TColor color);

protected:
    void Changed(const char* name) override;

private:
    std::vector<TTextAttributes> attrs_;
    TTextAttributes plain_;
};

class TRichEdit : public TCustomRichEdit {
public:
    using TCustomRichEdit::TCustomRichEdit;
    std::string ClassName() const override { return "TRichEdit"; }
};

} // namespace vcl
