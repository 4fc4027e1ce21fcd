#include "platform/vcl/ExtCtrls.h"

#include "platform/vcl/Backend.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
constexpr std::string_view kPanelBevelNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr std::string_view kShapeNames[] = {"bsBox",      "bsFrame",     "bsTopLine", "bsBottomLine",
                                            "bsLeftLine", "bsRightLine", "bsSpacer"};
constexpr std::string_view kBevelStyleNames[] = {"bsLowered", "bsRaised"};
} // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner)
    : TWinControl(AOwner), BevelInner(this, "BevelInner", bvNone), BevelOuter(this, "BevelOuter", bvRaised),
      Alignment(this, "Alignment", taCenter) {
    Width = 185;
    Height = 41;
}

const TPropTable& TCustomPanel::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        t.Add("BevelInner", &TCustomPanel::BevelInner, TPropKind::Enum, 0, kPanelBevelNames)
            .Add("BevelOuter", &TCustomPanel::BevelOuter, TPropKind::Enum, 2, kPanelBevelNames)
            .Add("Alignment", &TCustomPanel::Alignment, TPropKind::Enum, 2, kAlignmentNames);
        return t;
    }();
    return table;
}

TBevel::TBevel(TComponent* AOwner)
    : TGraphicControl(AOwner), Shape(this, "Shape", bsBox), Style(this, "Style", bsLowered) {
    Width = 50;
    Height = 50;
}

const TPropTable& TBevel::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TGraphicControl::StaticProperties());
        t.Add("Shape", &TBevel::Shape, TPropKind::Enum, 0, kShapeNames)
            .Add("Style", &TBevel::Style, TPropKind::Enum, 0, kBevelStyleNames);
        return t;
    }();
    return table;
}

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner), MinSize(this, "MinSize", 30) {
    Align = alLeft;
    Width = 3;
    Height = 100;
}

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), Picture(this, "Picture", ""), Stretch(this, "Stretch", false),
      Center(this, "Center", false), Proportional(this, "Proportional", false),
      Transparent(this, "Transparent", false) {
    Width = 105;
    Height = 105;
}

const TPropTable& TImage::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TGraphicControl::StaticProperties());
        t.Add("Picture", &TImage::Picture, TPropKind::Text, "")
            .Add("Stretch", &TImage::Stretch, TPropKind::Boolean, false)
            .Add("Center", &TImage::Center, TPropKind::Boolean, false)
            .Add("Proportional", &TImage::Proportional, TPropKind::Boolean, false)
            .Add("Transparent", &TImage::Transparent, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), Items(NewObservedList(this, "Items")), ItemIndex(this, "ItemIndex", -1),
      Columns(this, "Columns", 1) {
    Width = 185;
    Height = 105;
    TabStop = true;
    ItemIndex.SetSetter([this](const int& i) { ItemIndex.Store(i >= 0 && i < Items->Count() ? i : -1); });
}

const TPropTable& TCustomRadioGroup::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomGroupBox::StaticProperties());
        TPropInfo items;
        items.Name = "Items";
        items.Kind = TPropKind::Lines;
        items.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(dynamic_cast<const TCustomRadioGroup&>(c).Items->Text());
        };
        items.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<TCustomRadioGroup&>(c).Items->SetText(v.AsString());
        };
        t.Add(std::move(items));
        t.Add("ItemIndex", &TCustomRadioGroup::ItemIndex, TPropKind::Integer, -1)
            .Add("Columns", &TCustomRadioGroup::Columns, TPropKind::Integer, 1)
            .Add("TabStop", &TCustomRadioGroup::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

void TCustomRadioGroup::Changed(const char* name) {
    TCustomGroupBox::Changed(name);
    std::string_view n = name;
    if (n == "ItemIndex" && ItemIndex >= 0) {
        Click();
    } else if (n == "Items") {
        itemDisabled_.assign(static_cast<size_t>(Items->Count()), false);
        if (ItemIndex >= Items->Count())
            ItemIndex = -1;
    }
}

void TCustomRadioGroup::Choose(int index) {
    if (index < 0 || index >= Items->Count())
        throw EInvalidOperation(consts::Fmt(consts::SItemNotIn, std::to_string(index), ComponentLabel(this)));
    if (!ItemEnabled(index))
        throw EInvalidOperation(
            consts::Fmt(consts::SItemDisabled, std::to_string(index), ComponentLabel(this)));
    ItemIndex = index;
}

bool TCustomRadioGroup::ItemEnabled(int index) const {
    return index < 0 || static_cast<size_t>(index) >= itemDisabled_.size() ||
           !itemDisabled_[static_cast<size_t>(index)];
}

void TCustomRadioGroup::SetItemEnabled(int index, bool enabled) {
    if (index < 0 || index >= Items->Count())
        throw EInvalidOperation("Item " + std::to_string(index) + " is not in " + ComponentLabel(this));
    itemDisabled_.resize(static_cast<size_t>(Items->Count()), false);
    if (itemDisabled_[static_cast<size_t>(index)] == !enabled)
        return;
    itemDisabled_[static_cast<size_t>(index)] = !enabled;
    PropertyChanged("ItemEnabled");
}

std::vector<std::string> TCustomRadioGroup::DumpExtra() const {
    std::vector<std::string> out;
    for (int i = 0; i < Items->Count(); ++i)
        if (!ItemEnabled(i))
            out.push_back("item " + Items->Get(i) + " Enabled=False");
    return out;
}

std::string TCustomRadioGroup::DisplayText() const {
    return ItemIndex >= 0 ? Caption() + ": " + Items->Get(ItemIndex) : Caption();
}

TTimer::TTimer(TComponent* AOwner)
    : TVclComponent(AOwner), Enabled(this, "Enabled", true), Interval(this, "Interval", 1000) {}

TTimer::~TTimer() {
    if (Enabled) {
        Enabled.Store(false);
        Backend().TimerChanged(*this);
    }
}

const TPropTable& TTimer::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("Enabled", &TTimer::Enabled, TPropKind::Boolean, true)
            .Add("Interval", &TTimer::Interval, TPropKind::Integer, 1000);
        return t;
    }();
    return table;
}

void TTimer::Changed(const char* /*name*/) {
    Backend().TimerChanged(*this);
}

void TTimer::Tick() {
    if (Enabled && Interval > 0 && OnTimer)
        OnTimer(this);
}

} // namespace vcl
