/*
 * Masked date and time edits, a numeric edit and a spin edit, each holding one value in two forms:
 * the Text being typed and a typed property (Date, Time or Value). Changed links the two: a change
 * to either rewrites the other under the syncing_ flag, then goes to the base class. Text that
 * does not parse leaves the typed property as it was. ValidateEdit rejects such text in the date
 * and time edits, while the numeric edit checks its range in DoExit.
 */
#include "platform/vcl/ToolEdit.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
// Holds the flag true for one scope and clears it even when a conversion or assignment throws. It
// clears rather than restores, so it must not be nested; callers test the flag first.
struct Sync {
    bool& flag;
    explicit Sync(bool& f) : flag(f) { flag = true; }
    ~Sync() { flag = false; }
};
} // namespace

TDateEdit::TDateEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner), Date(this, "Date", 0.0) {
    EditMask = "!99/99/9999;1; ";
}

// Built once, on the first call, and linked to the parent's table by pointer.
const TPropTable& TDateEdit::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomMaskEdit::StaticProperties());
        t.Add("Date", &TDateEdit::Date, TPropKind::Real, 0.0);
        return t;
    }();
    return table;
}

// Assigning the other property re-enters this method with that property's name. The flag makes the
// inner call skip both branches, so it only reaches the base class; without it the two assignments
// would keep answering each other and reformat text while it is being typed.
void TDateEdit::Changed(const char* name) {
    std::string_view n = name;
    if (!syncing_ && n == "Date") {
        Sync s(syncing_);
        Text = Date() == 0.0 ? std::string() : rtl::FormatDateTime("dd/mm/yyyy", Date());
    } else if (!syncing_ && n == "Text") {
        Sync s(syncing_);
        rtl::TDateTime d = 0;
        std::string t = rtl::Trim(Text());
        // A blank mask, two spaces, slash, two spaces, slash, four spaces, trims to exactly this
        // string, so it counts as no date.
        if (t.empty() || t == "/  /")
            Date = 0.0;
        else if (rtl::TryStrToDate(t, d))
            Date = d;
    }
    TCustomMaskEdit::Changed(name);
}

void TDateEdit::ValidateEdit() {
    std::string t = rtl::Trim(Text());
    std::string digits;
    for (char c : t)
        if (c >= '0' && c <= '9')
            digits += c;
    // Without digits only blanks and separators remain, and an empty date is allowed.
    if (digits.empty())
        return;
    rtl::TDateTime d = 0;
    if (!rtl::TryStrToDate(t, d))
        throw rtl::EConvertError(rtl::consts::Fmt(rtl::consts::SInvalidDate, t));
}

TTimeEdit::TTimeEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner), Time(this, "Time", 0.0) {
    EditMask = "!90:00;1; ";
}

const TPropTable& TTimeEdit::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomMaskEdit::StaticProperties());
        t.Add("Time", &TTimeEdit::Time, TPropKind::Real, 0.0);
        return t;
    }();
    return table;
}

void TTimeEdit::Changed(const char* name) {
    std::string_view n = name;
    if (!syncing_ && n == "Time") {
        Sync s(syncing_);
        // "nn" is minutes. Seconds are left out of the text but stay in Time, because the guarded
        // change of Text is not parsed back.
        Text = rtl::FormatDateTime("hh:nn", Time());
    } else if (!syncing_ && n == "Text") {
        Sync s(syncing_);
        rtl::TDateTime t = 0;
        if (IsNull())
            Time = 0.0;
        else if (rtl::TryStrToTime(rtl::Trim(Text()), t))
            Time = t - std::floor(t);
    }
    TCustomMaskEdit::Changed(name);
}

void TTimeEdit::ValidateEdit() {
    if (IsNull())
        return;
    rtl::TDateTime t = 0;
    const std::string texto = rtl::Trim(Text());
    if (!rtl::TryStrToTime(texto, t))
        throw rtl::EConvertError("'" + texto + "' is not a valid time");
}

TCustomNumEdit::TCustomNumEdit(TComponent* AOwner)
    : TCustomEdit(AOwner), Value(this, "Value", 0.0), DisplayFormat(this, "DisplayFormat", ",0.00"),
      DecimalPlaces(this, "DecimalPlaces", 2), MinValue(this, "MinValue", 0.0),
      MaxValue(this, "MaxValue", 0.0), Alignment(this, "Alignment", taRightJustify) {
    Text.Store("0");
}

const TPropTable& TCustomNumEdit::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomEdit::StaticProperties());
        t.Add("Value", &TCustomNumEdit::Value, TPropKind::Real, 0.0)
            .Add("DisplayFormat", &TCustomNumEdit::DisplayFormat, TPropKind::Text, ",0.00")
            .Add("DecimalPlaces", &TCustomNumEdit::DecimalPlaces, TPropKind::Integer, 2)
            .Add("MinValue", &TCustomNumEdit::MinValue, TPropKind::Real, 0.0)
            .Add("MaxValue", &TCustomNumEdit::MaxValue, TPropKind::Real, 0.0)
            .Add("Alignment", &TCustomNumEdit::Alignment, TPropKind::Enum, 1, kAlignmentNames);
        return t;
    }();
    return table;
}

void TCustomNumEdit::Changed(const char* name) {
    std::string_view n = name;
    if (!syncing_ && n == "Value") {
        Sync s(syncing_);
        // The rounded text does not feed back: with two decimal places a Value of 1.239 shows as
        // 1.24 in the text but remains 1.239.
        Text = rtl::FloatToStrF(Value, rtl::ffFixed, 15, DecimalPlaces);
    } else if (!syncing_ && n == "Text") {
        Sync s(syncing_);
        double v = 0;
        // Full stops are dropped as thousands separators, so "1.234" is read as 1234.
        std::string t = rtl::StringReplace(rtl::Trim(Text()), ".", "", {rtl::rfReplaceAll});
        if (t.empty())
            Value = 0.0;
        else if (rtl::TryStrToFloat(t, v))
            Value = v;
    }
    TCustomEdit::Changed(name);
}

// With the focus the user sees the raw text to edit; otherwise Value is shown through
// DisplayFormat.
std::string TCustomNumEdit::DisplayText() const {
    if (Focused())
        return Text();
    return rtl::FormatFloat(DisplayFormat, Value);
}

void TCustomNumEdit::DefaultKeyPress(char32_t& key) {
    // Digits, one decimal comma and a leading sign; a full stop counts as the comma.
    if (key == U'.')
        key = U',';
    // Codes below 32, such as backspace (8), pass through to the base class; other refused
    // characters are swallowed by zeroing the key.
    if (key >= 32 && !(key >= U'0' && key <= U'9') && key != U',' && key != U'-') {
        key = 0;
        return;
    }
    TCustomEdit::DefaultKeyPress(key);
}

void TCustomNumEdit::DoExit() {
    // Both bounds at zero mean no range. The exception leaves before the base DoExit runs.
    if (MinValue() != 0.0 || MaxValue() != 0.0) {
        if (Value < MinValue || Value > MaxValue)
            throw rtl::Exception(
                consts::Fmt(consts::SValueOutOfRange, rtl::FloatToStr(MinValue), rtl::FloatToStr(MaxValue)));
    }
    TCustomEdit::DoExit();
}

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomNumEdit(AOwner), Increment(this, "Increment", 1.0) {
    DisplayFormat.Store("0");
    DecimalPlaces.Store(0);
    Alignment.Store(taLeftJustify);
}

// Three inherited properties are added again because their defaults here differ from the parent's;
// keep them equal to the values the constructor stores.
const TPropTable& TSpinEdit::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomNumEdit::StaticProperties());
        t.Add("Increment", &TSpinEdit::Increment, TPropKind::Real, 1.0)
            .Add("DisplayFormat", &TSpinEdit::DisplayFormat, TPropKind::Text, "0")
            .Add("DecimalPlaces", &TSpinEdit::DecimalPlaces, TPropKind::Integer, 0)
            .Add("Alignment", &TSpinEdit::Alignment, TPropKind::Enum, 0, kAlignmentNames);
        return t;
    }();
    return table;
}

void TSpinEdit::Step(int direction) {
    if (!CanEdit())
        return;
    double v = Value + direction * Increment;
    // With a range of 0 to 10 and an Increment of 2, stepping up from 9 gives 11, which is clamped
    // to 10.
    if (MinValue() != 0.0 || MaxValue() != 0.0)
        v = std::clamp(v, MinValue(), MaxValue());
    selectedAll_ = false;
    Value = v;
}

void TSpinEdit::DefaultKeyDown(WORD& key, TShiftState shift) {
    if (key == VK_UP || key == VK_DOWN) {
        Step(key == VK_UP ? 1 : -1);
        // The arrow is consumed even when Step refuses to change the value, so the base class
        // never sees it.
        key = 0;
        return;
    }
    TCustomNumEdit::DefaultKeyDown(key, shift);
}

void TSpinEdit::DefaultKeyPress(char32_t& key) {
    // Whole numbers: no decimal comma.
    if (key == U'.' || key == U',') {
        key = 0;
        return;
    }
    TCustomNumEdit::DefaultKeyPress(key);
}

} // namespace vcl
