#include "platform/vcl/ComCtrls.h"

#include <algorithm>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
constexpr std::string_view kToolStyleNames[] = {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator",
                                                "tbsDivider"};
constexpr std::string_view kDateKindNames[] = {"dtkDate", "dtkTime"};
} // namespace

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner)
    : TWinControl(AOwner), PageControl(this, "PageControl", nullptr), TabVisible(this, "TabVisible", true),
      ImageIndex(this, "ImageIndex", -1) {
    Align = alClient;
    Visible.Store(false);
    PageControl.SetSetter([this](TPageControl* const& pc) {
        if (pc == PageControl())
            return;
        if (PageControl())
            PageControl()->RemovePage(this);
        PageControl.Store(pc);
        if (pc) {
            Parent = pc;
            pc->InsertPage(this);
        }
    });
}

TTabSheet::~TTabSheet() {
    if (PageControl())
        PageControl()->RemovePage(this);
}

const TPropTable& TTabSheet::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        TPropInfo pc;
        pc.Name = "PageControl";
        pc.Kind = TPropKind::Component;
        pc.Get = [](const rtl::TComponent& c) {
            auto* p = dynamic_cast<const TTabSheet&>(c).PageControl();
            return p ? rtl::Variant(p->Name()) : rtl::Variant();
        };
        pc.Read = ReferenceReader(&TTabSheet::PageControl, "PageControl");
        t.Add(std::move(pc));
        t.Add("TabVisible", &TTabSheet::TabVisible, TPropKind::Boolean, true)
            .Add("ImageIndex", &TTabSheet::ImageIndex, TPropKind::Integer, -1);
        return t;
    }();
    return table;
}

int TTabSheet::PageIndex() const {
    if (!PageControl())
        return -1;
    const auto& pages = PageControl()->pages_;
    auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

int TTabSheet::TabIndex() const {
    if (!PageControl() || !TabVisible)
        return -1;
    int n = 0;
    for (TTabSheet* p : PageControl()->pages_) {
        if (p == this)
            return n;
        if (p->TabVisible)
            ++n;
    }
    return -1;
}

void TTabSheet::Changed(const char* name) {
    TWinControl::Changed(name);
    // A form taking its pages down shows none of them.
    const bool fechando = Destroying() || (Owner() && Owner()->Destroying());
    if (std::string_view(name) == "Visible" && Visible && PageControl() && OnShow && !fechando)
        OnShow(this);
    if (std::string_view(name) == "TabVisible" && PageControl()) {
        TPageControl* pc = PageControl();
        if (!TabVisible && pc->ActivePage() == this)
            pc->ActivePage = pc->FindNextPage(this, true, true);
        pc->PropertyChanged("Tabs");
    }
}

// ---- TPageControl

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner), ActivePage(this, "ActivePage", nullptr) {
    Width = 289;
    Height = 193;
    TabStop = true;
    ActivePage.SetSetter([this](TTabSheet* const& page) {
        if (page && page->PageControl() != this)
            throw EInvalidOperation(
                consts::Fmt(consts::SNotAPage, ComponentLabel(page), ComponentLabel(this)));
        ActivePage.Store(page);
        ShowActive();
    });
}

TPageControl::~TPageControl() {
    for (TTabSheet* p : pages_)
        p->PageControl.Store(nullptr);
    pages_.clear();
}

const TPropTable& TPageControl::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        TPropInfo ap;
        ap.Name = "ActivePage";
        ap.Kind = TPropKind::Component;
        ap.Get = [](const rtl::TComponent& c) {
            auto* p = dynamic_cast<const TPageControl&>(c).ActivePage();
            return p ? rtl::Variant(p->Name()) : rtl::Variant();
        };
        ap.Read = ReferenceReader(&TPageControl::ActivePage, "ActivePage");
        ap.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            auto& pc = dynamic_cast<TPageControl&>(c);
            for (TTabSheet* p : pc.pages_)
                if (rtl::SameText(p->Name(), v.AsString())) {
                    pc.ActivePage = p;
                    return;
                }
            pc.ActivePage = nullptr;
        };
        t.Add(std::move(ap));
        return t;
    }();
    return table;
}

void TPageControl::InsertPage(TTabSheet* p) {
    pages_.push_back(p);
    if (!ActivePage())
        ActivePage = p;
    else
        ShowActive();
    NotifyStructure();
}

void TPageControl::RemovePage(TTabSheet* p) {
    if (ActivePage() == p)
        ActivePage.Store(FindNextPage(p, true, true));
    std::erase(pages_, p);
    if (!Destroying())
        ShowActive();
    NotifyStructure();
}

void TPageControl::ShowActive() {
    for (TTabSheet* p : pages_)
        p->Visible = p == ActivePage();
}

void TPageControl::Changed(const char* name) {
    TWinControl::Changed(name);
}

int TPageControl::ActivePageIndex() const {
    return ActivePage() ? ActivePage()->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int i) {
    ActivePage = i >= 0 && i < PageCount() ? pages_[static_cast<size_t>(i)] : nullptr;
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
    if (pages_.empty())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(pages_.size());
    auto it = std::find(pages_.begin(), pages_.end(), current);
    std::ptrdiff_t i = it == pages_.end() ? (goForward ? n - 1 : 0) : it - pages_.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TTabSheet* p = pages_[static_cast<size_t>(i)];
        if (p == current)
            break;
        if (!checkTabVisible || p->TabVisible)
            return p;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
    if (TTabSheet* p = FindNextPage(ActivePage(), goForward, checkTabVisible))
        ChooseTab(p);
}

void TPageControl::ChooseTab(TTabSheet* sheet) {
    if (!sheet || sheet->PageControl() != this)
        throw EInvalidOperation(consts::Fmt(consts::SNotAPage, ComponentLabel(sheet), ComponentLabel(this)));
    if (!sheet->TabVisible)
        throw EInvalidOperation(consts::Fmt(consts::STabHidden, ComponentLabel(sheet)));
    if (sheet == ActivePage())
        return;
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    if (!allow)
        return;
    ActivePage = sheet;
    if (OnChange)
        OnChange(this);
}

// ---- tool bars

TToolBar::TToolBar(TComponent* AOwner)
    : TWinControl(AOwner), ShowCaptions(this, "ShowCaptions", false), Flat(this, "Flat", true),
      ButtonWidth(this, "ButtonWidth", 23), ButtonHeight(this, "ButtonHeight", 22),
      Images(this, "Images", "") {
    Align = alTop;
    Height = 29;
}

const TPropTable& TToolBar::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add("ShowCaptions", &TToolBar::ShowCaptions, TPropKind::Boolean, false)
            .Add("Flat", &TToolBar::Flat, TPropKind::Boolean, true)
            .Add("ButtonWidth", &TToolBar::ButtonWidth, TPropKind::Integer, 23)
            .Add("ButtonHeight", &TToolBar::ButtonHeight, TPropKind::Integer, 22)
            .Add("Images", &TToolBar::Images, TPropKind::Text, "");
        return t;
    }();
    return table;
}

TToolButton::TToolButton(TComponent* AOwner)
    : TGraphicControl(AOwner), Style(this, "Style", tbsButton), ImageIndex(this, "ImageIndex", -1),
      Down(this, "Down", false) {
    Width = 23;
    Height = 22;
}

const TPropTable& TToolButton::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TGraphicControl::StaticProperties());
        t.Add("Style", &TToolButton::Style, TPropKind::Enum, 0, kToolStyleNames)
            .Add("ImageIndex", &TToolButton::ImageIndex, TPropKind::Integer, -1)
            .Add("Down", &TToolButton::Down, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

// ---- progress and status

TProgressBar::TProgressBar(TComponent* AOwner)
    : TWinControl(AOwner), Min(this, "Min", 0), Max(this, "Max", 100), Position(this, "Position", 0),
      Step(this, "Step", 10) {
    Width = 150;
    Height = 17;
    Position.SetSetter(
        [this](const int& p) { Position.Store(std::clamp(p, Min(), std::max(Min(), Max()))); });
}

const TPropTable& TProgressBar::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add("Min", &TProgressBar::Min, TPropKind::Integer, 0)
            .Add("Max", &TProgressBar::Max, TPropKind::Integer, 100)
            .Add("Position", &TProgressBar::Position, TPropKind::Integer, 0)
            .Add("Step", &TProgressBar::Step, TPropKind::Integer, 10);
        return t;
    }();
    return table;
}

TStatusBar::TStatusBar(TComponent* AOwner)
    : TWinControl(AOwner), SimplePanel(this, "SimplePanel", false), SimpleText(this, "SimpleText", "") {
    Align = alBottom;
    Height = 19;
}

const TPropTable& TStatusBar::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add("SimplePanel", &TStatusBar::SimplePanel, TPropKind::Boolean, false)
            .Add("SimpleText", &TStatusBar::SimpleText, TPropKind::Text, "");
        return t;
    }();
    return table;
}

void TStatusBar::AddPanel(int width, const std::string& text) {
    panels_.push_back({text, width});
    PropertyChanged("Panels");
}

void TStatusBar::SetPanelText(int i, const std::string& text) {
    panels_.at(static_cast<size_t>(i)).Text = text;
    PropertyChanged("Panels");
}

std::string TStatusBar::DisplayText() const {
    if (SimplePanel || panels_.empty())
        return SimpleText();
    std::string out;
    for (const auto& p : panels_)
        out += (out.empty() ? "" : " | ") + p.Text;
    return out;
}

// ---- date picker

TDateTimePicker::TDateTimePicker(TComponent* AOwner)
    : TWinControl(AOwner), DateTime(this, "DateTime", 0.0), Kind(this, "Kind", dtkDate),
      ShowCheckbox(this, "ShowCheckbox", false), Checked(this, "Checked", true), Format(this, "Format", "") {
    Width = 186;
    Height = 21;
    TabStop = true;
    Color = clWindow;
    DateTime.Store(rtl::Date());
}

const TPropTable& TDateTimePicker::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add("DateTime", &TDateTimePicker::DateTime, TPropKind::Real, 0.0)
            .Add("Kind", &TDateTimePicker::Kind, TPropKind::Enum, 0, kDateKindNames)
            .Add("ShowCheckbox", &TDateTimePicker::ShowCheckbox, TPropKind::Boolean, false)
            .Add("Checked", &TDateTimePicker::Checked, TPropKind::Boolean, true)
            .Add("Format", &TDateTimePicker::Format, TPropKind::Text, "")
            .Add("TabStop", &TDateTimePicker::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

rtl::TDateTime TDateTimePicker::Date() const {
    return static_cast<double>(static_cast<long long>(DateTime()));
}
void TDateTimePicker::SetDate(rtl::TDateTime d) {
    DateTime = static_cast<double>(static_cast<long long>(d));
}

std::string TDateTimePicker::DisplayText() const {
    std::string fmt = Format();
    if (fmt.empty())
        fmt = Kind == dtkDate ? rtl::FormatSettings().ShortDateFormat : rtl::FormatSettings().LongTimeFormat;
    return rtl::FormatDateTime(fmt, DateTime);
}

void TDateTimePicker::Changed(const char* name) {
    TWinControl::Changed(name);
}

void TDateTimePicker::Choose(rtl::TDateTime value) {
    DateTime = value;
    if (OnChange)
        OnChange(this);
}

// ---- rich edit

TCustomRichEdit::TCustomRichEdit(TComponent* AOwner) : TCustomMemo(AOwner) {}

const TTextAttributes& TCustomRichEdit::LineAttributes(int line) const {
    return line >= 0 && static_cast<size_t>(line) < attrs_.size() ? attrs_[static_cast<size_t>(line)]
                                                                  : plain_;
}

void TCustomRichEdit::AddLine(const std::string& text, TColor color) {
    TTextAttributes saved = SelAttributes_;
    SelAttributes_.Color = color;
    Lines->Add(text);
    SelAttributes_ = saved;
}

void TCustomRichEdit::Changed(const char* name) {
    TCustomMemo::Changed(name);
    std::string_view n = name;
    if (n == "Lines" || n == "Text")
        attrs_.resize(static_cast<size_t>(Lines->Count()), SelAttributes_);
}

} // namespace vcl
