#include "platform/vcl/Buttons.h"

namespace vcl {

namespace {
constexpr std::string_view kLayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr std::string_view kKindNames[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                                           "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
} // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), Glyph(this, "Glyph", ""), NumGlyphs(this, "NumGlyphs", 1),
      Flat(this, "Flat", false), GroupIndex(this, "GroupIndex", 0), Down(this, "Down", false),
      AllowAllUp(this, "AllowAllUp", false), Layout(this, "Layout", blGlyphLeft) {
    Width = 23;
    Height = 22;
}

const TPropTable& TSpeedButton::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TGraphicControl::StaticProperties());
        t.Add("Glyph", &TSpeedButton::Glyph, TPropKind::Text, "")
            .Add("NumGlyphs", &TSpeedButton::NumGlyphs, TPropKind::Integer, 1)
            .Add("Flat", &TSpeedButton::Flat, TPropKind::Boolean, false)
            .Add("GroupIndex", &TSpeedButton::GroupIndex, TPropKind::Integer, 0)
            .Add("Down", &TSpeedButton::Down, TPropKind::Boolean, false)
            .Add("AllowAllUp", &TSpeedButton::AllowAllUp, TPropKind::Boolean, false)
            .Add("Layout", &TSpeedButton::Layout, TPropKind::Enum, 0, kLayoutNames);
        return t;
    }();
    return table;
}

void TSpeedButton::Click() {
    if (GroupIndex != 0)
        Down = AllowAllUp ? !Down() : true;
    TGraphicControl::Click();
}

void TSpeedButton::Changed(const char* name) {
    TGraphicControl::Changed(name);
    // One button of a group is down at a time.
    if (std::string_view(name) == "Down" && Down && GroupIndex != 0 && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
                b && b != this && b->GroupIndex() == GroupIndex())
                b->Down = false;
}

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner), Glyph(this, "Glyph", ""), Kind(this, "Kind", bkCustom),
      Layout(this, "Layout", blGlyphLeft) {}

const TPropTable& TBitBtn::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TButton::StaticProperties());
        t.Add("Glyph", &TBitBtn::Glyph, TPropKind::Text, "")
            .Add("Kind", &TBitBtn::Kind, TPropKind::Enum, 0, kKindNames)
            .Add("Layout", &TBitBtn::Layout, TPropKind::Enum, 0, kLayoutNames);
        return t;
    }();
    return table;
}

void TBitBtn::Changed(const char* name) {
    TButton::Changed(name);
    if (std::string_view(name) != "Kind")
        return;
    // A kind brings the platform's result (and, for OK and Cancel, the dialog key).
    switch (Kind()) {
    case bkOK:
        ModalResult = mrOk;
        Default = true;
        break;
    case bkCancel:
        ModalResult = mrCancel;
        Cancel = true;
        break;
    case bkYes:
        ModalResult = mrYes;
        break;
    case bkNo:
        ModalResult = mrNo;
        break;
    case bkAbort:
        ModalResult = mrAbort;
        break;
    case bkRetry:
        ModalResult = mrRetry;
        break;
    case bkIgnore:
        ModalResult = mrIgnore;
        break;
    case bkAll:
        ModalResult = mrAll;
        break;
    default:
        break;
    }
}

} // namespace vcl
