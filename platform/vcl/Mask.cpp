#include "platform/vcl/Mask.h"
#include "platform/vcl/VclConsts.h"

#include <cwctype>

namespace vcl {

int TEditMask::InputCount() const {
    int n = 0;
    for (const auto& p : Positions)
        if (!p.Literal)
            ++n;
    return n;
}

TEditMask ParseEditMask(const std::string& mask) {
    TEditMask out;
    if (mask.empty())
        return out;
    // Sections: the mask, whether literals are stored, the blank character. A ';' escaped by '\' belongs to
    // the mask.
    std::u32string cps = rtl::Utf8ToCodePoints(mask);
    std::vector<std::u32string> sections(1);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'\\' && i + 1 < cps.size()) {
            sections.back() += cps[i];
            sections.back() += cps[++i];
        } else if (cps[i] == U';' && sections.size() < 3) {
            sections.emplace_back();
        } else {
            sections.back() += cps[i];
        }
    }
    if (sections.size() > 1 && !sections[1].empty())
        out.SaveLiterals = sections[1][0] != U'0';
    if (sections.size() > 2 && !sections[2].empty())
        out.Blank = sections[2][0];
    int kase = 0;
    const std::u32string& m = sections[0];
    for (size_t i = 0; i < m.size(); ++i) {
        char32_t c = m[i];
        switch (c) {
        case U'!':
            continue;
        case U'>':
            if (i + 1 < m.size() && m[i + 1] == U'<') {
                kase = 0;
                ++i;
            } else {
                kase = 1;
            }
            continue;
        case U'<':
            kase = -1;
            continue;
        case U'\\':
            if (i + 1 < m.size())
                out.Positions.push_back({true, m[++i], 0});
            continue;
        case U'0':
        case U'9':
        case U'#':
        case U'L':
        case U'l':
        case U'A':
        case U'a':
        case U'C':
        case U'c':
            out.Positions.push_back({false, c, kase});
            continue;
        case U'_':
            out.Positions.push_back({true, U' ', 0});
            continue;
        default:
            out.Positions.push_back({true, c, 0});
        }
    }
    return out;
}

bool MaskAccepts(char32_t m, char32_t ch) {
    const bool digit = ch >= U'0' && ch <= U'9';
    const bool letter = ch > 127 || std::iswalpha(static_cast<wint_t>(ch));
    switch (m) {
    case U'0':
    case U'9':
        return digit;
    case U'#':
        return digit || ch == U'+' || ch == U'-';
    case U'L':
    case U'l':
        return letter;
    case U'A':
    case U'a':
        return letter || digit;
    default:
        return ch >= 32;
    }
}

bool MaskRequired(char32_t m) {
    return m == U'0' || m == U'L' || m == U'A' || m == U'C';
}

static char32_t ApplyCase(char32_t ch, int kase) {
    if (kase > 0)
        return static_cast<char32_t>(std::towupper(static_cast<wint_t>(ch)));
    if (kase < 0)
        return static_cast<char32_t>(std::towlower(static_cast<wint_t>(ch)));
    return ch;
}

static std::vector<char32_t> SlotsOf(const TEditMask& mask, const std::string& stored) {
    std::vector<char32_t> slots;
    std::u32string v = rtl::Utf8ToCodePoints(stored);
    if (mask.SaveLiterals) {
        // The stored text lines up with the mask, literals included.
        for (size_t i = 0; i < mask.Positions.size(); ++i) {
            if (mask.Positions[i].Literal)
                continue;
            char32_t c = i < v.size() ? v[i] : 0;
            slots.push_back(c == U' ' || c == mask.Blank ? 0 : c);
        }
    } else {
        size_t k = 0;
        for (const auto& p : mask.Positions) {
            if (p.Literal)
                continue;
            char32_t c = k < v.size() ? v[k] : 0;
            ++k;
            slots.push_back(c == U' ' || c == mask.Blank ? 0 : c);
        }
    }
    return slots;
}

static std::string EditTextOf(const TEditMask& mask, const std::vector<char32_t>& slots) {
    std::u32string out;
    size_t k = 0;
    for (const auto& p : mask.Positions) {
        if (p.Literal) {
            out += p.Char;
        } else {
            char32_t c = k < slots.size() ? slots[k] : 0;
            ++k;
            out += c ? c : mask.Blank;
        }
    }
    return rtl::CodePointsToUtf8(out);
}

std::string FormatMaskText(const std::string& mask, const std::string& value) {
    TEditMask m = ParseEditMask(mask);
    if (m.Empty())
        return value;
    return EditTextOf(m, SlotsOf(m, value));
}

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner), EditMask(this, "EditMask", "") {}

const TPropTable& TCustomMaskEdit::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomEdit::StaticProperties());
        t.Add("EditMask", &TCustomMaskEdit::EditMask, TPropKind::Text, "");
        return t;
    }();
    return table;
}

void TCustomMaskEdit::Changed(const char* name) {
    if (std::string_view(name) == "EditMask")
        mask_ = ParseEditMask(EditMask);
    TCustomEdit::Changed(name);
}

std::vector<char32_t> TCustomMaskEdit::Slots(const std::string& stored) const {
    return SlotsOf(mask_, stored);
}

std::string TCustomMaskEdit::StoredText(const std::vector<char32_t>& slots) const {
    if (!mask_.SaveLiterals) {
        // Trailing empty positions are not stored; inner ones keep their place as blanks.
        size_t end = slots.size();
        while (end > 0 && slots[end - 1] == 0)
            --end;
        std::u32string out;
        for (size_t i = 0; i < end; ++i)
            out += slots[i] ? slots[i] : U' ';
        return rtl::CodePointsToUtf8(out);
    }
    bool any = false;
    for (char32_t c : slots)
        any = any || c != 0;
    if (!any)
        return "";
    std::string shown = EditTextOf(mask_, slots);
    std::u32string cps = rtl::Utf8ToCodePoints(shown);
    for (auto& c : cps)
        if (c == mask_.Blank)
            c = U' ';
    return rtl::CodePointsToUtf8(cps);
}

std::string TCustomMaskEdit::EditText() const {
    return mask_.Empty() ? Text() : EditTextOf(mask_, Slots(Text()));
}

std::string TCustomMaskEdit::DisplayText() const {
    return mask_.Empty() ? TCustomEdit::DisplayText() : EditText();
}

std::string TCustomMaskEdit::TypedText(const std::string& current, char32_t ch) const {
    if (mask_.Empty())
        return TCustomEdit::TypedText(current, ch);
    std::vector<char32_t> slots =
        selectedAll_ ? std::vector<char32_t>(static_cast<size_t>(mask_.InputCount()), 0) : Slots(current);
    // The caret stands after the last filled position.
    size_t next = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            next = i + 1;
    if (ch == 8) {
        if (next > 0)
            slots[next - 1] = 0;
        return StoredText(slots);
    }
    if (next >= slots.size())
        return current;
    size_t k = 0;
    for (const auto& p : mask_.Positions) {
        if (p.Literal)
            continue;
        if (k == next) {
            if (!MaskAccepts(p.Char, ch))
                return current;
            slots[k] = ApplyCase(ch, p.Case);
            break;
        }
        ++k;
    }
    return StoredText(slots);
}

void TCustomMaskEdit::ValidateEdit() {
    if (mask_.Empty() || Text().empty())
        return;
    std::vector<char32_t> slots = Slots(Text());
    size_t k = 0;
    for (const auto& p : mask_.Positions) {
        if (p.Literal)
            continue;
        if (MaskRequired(p.Char) && (k >= slots.size() || slots[k] == 0))
            throw rtl::Exception(std::string(consts::SMaskInvalidInput));
        ++k;
    }
}

void TCustomMaskEdit::DoExit() {
    ValidateEdit();
    TCustomEdit::DoExit();
}

} // namespace vcl
