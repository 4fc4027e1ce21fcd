#pragma once
// TNumEdit: a plain numeric edit box. It shows its value with thousands separators while unfocused, lets the
// person type only a number with a fixed number of decimal places and checks an optional range on exit.
#include <string>

#include "platform/vcl/StdCtrls.h"

class TNumEdit : public vcl::TCustomEdit {
public:
    explicit TNumEdit(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TNumEdit"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }

    vcl::Property<vcl::TAlignment> Alignment;
    vcl::Property<int> Decimals;
    vcl::Property<double> MaxValue, MinValue; // both 0: no range check
    vcl::Property<bool> ShowSeparator;
    vcl::TNotifyEvent OnOutOfRange;

    // The text is the value: reading parses it, writing formats it.
    double Value() const { return ParseText(); }
    void SetValue(double value);

    // The caret, in characters from the start of the text.
    int SelStart() const { return selStart_; }
    void SetSelStart(int pos);
    // Times the box refused something with the system beep.
    int BeepCount() const { return beeps_; }

    std::string DisplayText() const override;
    void DefaultKeyPress(char32_t& key) override;
    void DoEnter() override;
    void DoExit() override;
    void Click() override;

protected:
    void Changed(const char* name) override;

private:
    double ParseText() const;
    std::string FixedText(double value) const;
    char DecimalSeparator() const;
    void Beep();
    void FilterKey(char32_t& key);
    void ToggleSign(char32_t& key);
    void HandleDecimalSeparator(char32_t& key);
    void LimitDecimals(char32_t& key);
    void TypeKey(char32_t key);
    void SetTextKeepCaret(const std::u32string& text, int caret);
    bool CheckValueRange() const;

    int selStart_ = 0;
    int beeps_ = 0;
};
