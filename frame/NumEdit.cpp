#include "frame/NumEdit.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace {
constexpr int kSignificantDigits = 20;
} // namespace

TNumEdit::TNumEdit(rtl::TComponent* AOwner)
    : vcl::TCustomEdit(AOwner), Alignment(this, "Alignment", vcl::taRightJustify),
      Decimals(this, "Decimals", 2), MaxValue(this, "MaxValue", 0.0), MinValue(this, "MinValue", 0.0),
      ShowSeparator(this, "ShowSeparator", true) {
    Text = FixedText(0);
}

const vcl::TPropTable& TNumEdit::StaticProperties() {
    static const vcl::TPropTable table = [] {
        vcl::TPropTable t(&vcl::TCustomEdit::StaticProperties());
        // Alignment, Decimals and ShowSeparator declare no default: a form always stores them.
        t.Add("Alignment", &TNumEdit::Alignment, vcl::TPropKind::Enum, {}, vcl::kAlignmentNames)
            .Add("Decimals", &TNumEdit::Decimals, vcl::TPropKind::Integer)
            .Add("MaxValue", &TNumEdit::MaxValue, vcl::TPropKind::Real, 0.0)
            .Add("MinValue", &TNumEdit::MinValue, vcl::TPropKind::Real, 0.0)
            .Add("ShowSeparator", &TNumEdit::ShowSeparator, vcl::TPropKind::Boolean);
        vcl::TPropInfo value;
        value.Name = "Value";
        value.Kind = vcl::TPropKind::Real;
        value.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(dynamic_cast<const TNumEdit&>(c).Value());
        };
        value.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<TNumEdit&>(c).SetValue(v.AsFloat());
        };
        value.Default = 0.0;
        t.Add(std::move(value));
        return t;
    }();
    return table;
}

char TNumEdit::DecimalSeparator() const {
    return rtl::FormatSettings().DecimalSeparator;
}

void TNumEdit::Beep() {
    ++beeps_;
}

double TNumEdit::ParseText() const {
    const std::string text = Text();
    if (!Name().empty() && text == Name())
        return 0; // the placeholder a designer shows
    std::string number = "0";
    bool separator = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == DecimalSeparator() && !separator) {
            number += c;
            separator = true;
        }
    }
    double value = rtl::StrToFloatDef(number, 0);
    if (number != "0" && !text.empty() && text[0] == '-')
        value = -value;
    return value;
}

std::string TNumEdit::FixedText(double value) const {
    return rtl::FloatToStrF(value, rtl::TFloatFormat::ffFixed, kSignificantDigits, std::max(0, Decimals()));
}

void TNumEdit::SetValue(double value) {
    Text = FixedText(value);
    selStart_ = static_cast<int>(rtl::Utf8ToCodePoints(Text()).size());
    if (Focused())
        SelectAll();
}

void TNumEdit::SetSelStart(int pos) {
    int len = static_cast<int>(rtl::Utf8ToCodePoints(Text()).size());
    selStart_ = std::clamp(pos, 0, len);
    SelectNone();
}

void TNumEdit::Changed(const char* name) {
    std::string_view n = name;
    if (n == "Decimals")
        SetValue(ParseText()); // re-formats the text to the new number of places
    else if (n == "Alignment" && Focused())
        SelectAll();
    vcl::TCustomEdit::Changed(name);
}

std::string TNumEdit::DisplayText() const {
    if (Focused())
        return Text();
    if (ShowSeparator)
        return rtl::FloatToStrF(Value(), rtl::TFloatFormat::ffNumber, kSignificantDigits,
                                std::max(0, Decimals()));
    return FixedText(Value());
}

void TNumEdit::DoEnter() {
    Text = FixedText(Value());
    vcl::TCustomEdit::DoEnter();
    SelectAll();
}

bool TNumEdit::CheckValueRange() const {
    if (MinValue() == 0 && MaxValue() == 0)
        return true;
    // once either bound is set both apply: a MaxValue of 0 is then an upper bound of 0
    double v = Value();
    return v <= MaxValue() && v >= MinValue();
}

void TNumEdit::DoExit() {
    if (!CheckValueRange()) {
        if (OnOutOfRange)
            OnOutOfRange(this);
        else
            Beep();
        SelectAll();
        // the focus stays here and the exit handler does not run
        throw rtl::EAbort();
    }
    vcl::TCustomEdit::DoExit();
}

void TNumEdit::Click() {
    bool had = Focused();
    vcl::TCustomEdit::Click();
    if (!had)
        SelectAll();
}

void TNumEdit::FilterKey(char32_t& key) {
    const char32_t sep = static_cast<unsigned char>(DecimalSeparator());
    if (key == U',' || key == U'.')
        key = sep;
    bool accepted = key == 3 || key == 8 || key == 22 || key == 24 || key == U'-' ||
                    (key >= U'0' && key <= U'9') || (key == sep && (sep == U',' || sep == U'.'));
    if (accepted && key != U'-' && Value() < 0 && selStart_ == 0 && !AllSelected())
        accepted = false; // it would stand in front of the minus sign
    if (accepted && key == sep && Decimals() == 0)
        accepted = false;
    if (!accepted) {
        Beep();
        key = 0;
    }
}

void TNumEdit::SetTextKeepCaret(const std::u32string& text, int caret) {
    Text = rtl::CodePointsToUtf8(text);
    selStart_ = std::clamp(caret, 0, static_cast<int>(text.size()));
    SelectNone();
}

void TNumEdit::ToggleSign(char32_t& key) {
    std::u32string text = rtl::Utf8ToCodePoints(Text());
    if (AllSelected() || text.empty())
        return; // the minus sign replaces the selection
    const int oldLen = static_cast<int>(text.size());
    double v = Value();
    if (v > 0)
        text.insert(text.begin(), U'-');
    else if (v < 0)
        text.erase(text.begin());
    SetTextKeepCaret(text, selStart_ + static_cast<int>(text.size()) - oldLen);
    key = 0;
}

void TNumEdit::HandleDecimalSeparator(char32_t& key) {
    std::u32string text = rtl::Utf8ToCodePoints(Text());
    const char32_t sep = static_cast<unsigned char>(DecimalSeparator());
    auto at = text.find(sep);
    if (AllSelected())
        return;
    if (at != std::u32string::npos) {
        SetTextKeepCaret(text, static_cast<int>(at) + 1);
        key = 0;
        return;
    }
    const int cut = selStart_ + Decimals();
    if (cut < static_cast<int>(text.size())) {
        // at most Decimals characters may follow the separator
        text.resize(static_cast<size_t>(cut));
        SetTextKeepCaret(text, selStart_);
    }
}

void TNumEdit::LimitDecimals(char32_t& key) {
    std::u32string text = rtl::Utf8ToCodePoints(Text());
    const char32_t sep = static_cast<unsigned char>(DecimalSeparator());
    auto at = text.find(sep);
    if (at == std::u32string::npos || AllSelected() || selStart_ <= static_cast<int>(at))
        return;
    const int len = static_cast<int>(text.size());
    if (len - static_cast<int>(at) - 1 < Decimals())
        return;
    // Backspace and the clipboard keys take no new place in the decimal part.
    const bool inserts = key != 8 && key != 3 && key != 22 && key != 24;
    if (selStart_ < len) {
        if (inserts) {
            text.pop_back();
            SetTextKeepCaret(text, selStart_);
        }
    } else if (key != 8) {
        Beep();
        key = 0;
    }
}

void TNumEdit::TypeKey(char32_t key) {
    if (key == 3 || key == 22 || key == 24)
        return; // the clipboard goes through the back end
    std::u32string text = rtl::Utf8ToCodePoints(Text());
    if (AllSelected()) {
        text.clear();
        selStart_ = 0;
        if (key == 8) {
            SetTextKeepCaret(text, 0);
            return;
        }
    }
    int caret = std::clamp(selStart_, 0, static_cast<int>(text.size()));
    if (key == 8) {
        if (caret > 0) {
            text.erase(static_cast<size_t>(caret - 1), 1);
            --caret;
        }
    } else {
        text.insert(static_cast<size_t>(caret), 1, key);
        ++caret;
    }
    SetTextKeepCaret(text, caret);
}

void TNumEdit::DefaultKeyPress(char32_t& key) {
    // The form's OnKeyPress has had its turn; each step works on what it left.
    if (key == 0)
        return;
    if (ReadOnly() || !CanEdit()) {
        key = 0;
        return;
    }
    FilterKey(key);
    if (key == U'-')
        ToggleSign(key);
    if (key != 0 && key == static_cast<unsigned char>(DecimalSeparator()))
        HandleDecimalSeparator(key);
    if (key != 0)
        LimitDecimals(key);
    if (key != 0)
        TypeKey(key);
}
