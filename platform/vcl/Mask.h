#pragma once
// Edit masks ("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"): the shown text keeps the
// literals, the stored text keeps them only when the second section is 1.
#include <string>
#include <vector>

#include "platform/vcl/StdCtrls.h"

namespace vcl {

// One position of a parsed mask.
struct TMaskPosition {
    bool Literal = false;
    char32_t Char = 0; // the literal, or the mask character ('0', '9', '#', 'L', 'l', 'A', 'a', 'C', 'c')
    int Case = 0;      // 1 upper, -1 lower, 0 as typed
};

struct TEditMask {
    std::vector<TMaskPosition> Positions;
    bool SaveLiterals = true;
    char32_t Blank = U'_';
    bool Empty() const { return Positions.empty(); }
    int InputCount() const;
};

TEditMask ParseEditMask(const std::string& mask);
// Whether `ch` may stand at a position with mask character `m`.
bool MaskAccepts(char32_t m, char32_t ch);
// A mask character that must be filled ('0', 'L', 'A', 'C').
bool MaskRequired(char32_t m);
// The platform's FormatMaskText: the stored value shown through the mask (blanks for missing characters).
std::string FormatMaskText(const std::string& mask, const std::string& value);

class TCustomMaskEdit : public TCustomEdit {
public:
    explicit TCustomMaskEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomMaskEdit"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<std::string> EditMask;
    // The text as shown, with the literals and blanks.
    std::string EditText() const;
    std::string DisplayText() const override;
    // Raises when a required position is empty while something was typed.
    virtual void ValidateEdit();
    void DoExit() override;

protected:
    void Changed(const char* name) override;
    std::string TypedText(const std::string& current, char32_t ch) const override;
    bool TypesInPlace() const override { return mask_.Empty(); }
    // The input characters (0 for an empty position) of a stored text.
    std::vector<char32_t> Slots(const std::string& stored) const;
    std::string StoredText(const std::vector<char32_t>& slots) const;
    TEditMask mask_;
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
    std::string ClassName() const override { return "TMaskEdit"; }
};

} // namespace vcl
