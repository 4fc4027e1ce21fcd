#pragma once
// Date, currency and calculator edits: an edit whose text stands for a value.
#include <string>

#include "platform/vcl/Mask.h"

namespace vcl {

// A date in "dd/mm/yyyy"; an empty text is the null date (0).
class TDateEdit : public TCustomMaskEdit {
public:
    explicit TDateEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TDateEdit"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<double> Date;
    TNotifyEvent OnButtonClick;
    bool IsNull() const { return Date() == 0.0; }
    void Clear() { Date = 0.0; }
    // Raises EConvertError for a text that is not a date.
    void ValidateEdit() override;

protected:
    void Changed(const char* name) override;

private:
    bool syncing_ = false;
};

// A time of day in "hh:mm"; Time is the fraction of the day, an empty text is no time (0).
class TTimeEdit : public TCustomMaskEdit {
public:
    explicit TTimeEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TTimeEdit"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<double> Time;
    bool IsNull() const { return Text().find_first_of("0123456789") == std::string::npos; }
    // Raises EConvertError for a text that is not a time of day.
    void ValidateEdit() override;

protected:
    void Changed(const char* name) override;

private:
    bool syncing_ = false;
};

// A number shown with DisplayFormat; typing edits the plain number.
class TCustomNumEdit : public TCustomEdit {
public:
    explicit TCustomNumEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TCustomNumEdit"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<double> Value;
    Property<std::string> DisplayFormat;
    Property<int> DecimalPlaces;
    Property<double> MinValue, MaxValue; // both 0: no limits
    Property<TAlignment> Alignment;
    std::string DisplayText() const override;
    void DoExit() override;
    void DefaultKeyPress(char32_t& key) override;

protected:
    void Changed(const char* name) override;

private:
    bool syncing_ = false;
};

class TCurrencyEdit : public TCustomNumEdit {
public:
    using TCustomNumEdit::TCustomNumEdit;
    std::string ClassName() const override { return "TCurrencyEdit"; }
};

class TCalcEdit : public TCustomNumEdit {
public:
    using TCustomNumEdit::TCustomNumEdit;
    std::string ClassName() const override { return "TRxCalcEdit"; }
    TNotifyEvent OnButtonClick;
};

// A whole number, typed or stepped by Increment with the arrow keys or the edit's arrow buttons; a step
// stays within MinValue and MaxValue when they are set.
class TSpinEdit : public TCustomNumEdit {
public:
    explicit TSpinEdit(TComponent* AOwner);
    std::string ClassName() const override { return "TSpinEdit"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<double> Increment;
    // The arrow buttons.
    void StepUp() { Step(1); }
    void StepDown() { Step(-1); }
    void DefaultKeyDown(WORD& key, TShiftState shift) override;
    void DefaultKeyPress(char32_t& key) override;

private:
    void Step(int direction);
};

} // namespace vcl
