/*
 * Adds a Properties block and a common EditValue to existing editor classes by way of one template
 * over the base class. A change to the editor's value reaches Changed, which recognises the value
 * property by name and runs the two change handlers; a change to Properties.ReadOnly takes the
 * same path and is copied to the editor's own ReadOnly. Lookup combos go by their key instead and
 * are notified directly. A macro then stamps out the named classes.
 */
#pragma once
// The DevExpress editors the module names, on the same model as the standard ones: each is its standard
// (or data-aware) counterpart with a Properties block (read-only switch, change handlers, display format)
// and an EditValue.
#include <string>

#include "platform/vcl/DBCtrls.h"

namespace vcl {

struct TcxEditProperties {
    explicit TcxEditProperties(TPropertyHost* host) : ReadOnly(host, "Properties.ReadOnly", false) {}
    // Follows the editor's own ReadOnly where it has one.
    Property<bool> ReadOnly;
    // Run after every change of the editor's value, in code or by hand.
    TNotifyEvent OnChange;
    // Runs after OnChange for the same change, so it sees whatever OnChange has done.
    TNotifyEvent OnEditValueChanged;
    // A button edit's button (index 0 for the first).
    std::function<void(TObject* Sender, int AButtonIndex)> OnButtonClick;
    std::string DisplayFormat;
    std::string EditMask;
    rtl::Variant ValueChecked = rtl::Variant(1);
    rtl::Variant ValueUnchecked = rtl::Variant(0);
};

template <class Base> class TcxEditOf : public Base {
public:
    // The base is built first, so property changes made in its constructor do not reach the
    // Changed below: a virtual call made there still resolves to the base.
    explicit TcxEditOf(TComponent* AOwner) : Base(AOwner), Properties_(this) {}
    TcxEditProperties Properties_;
    TcxEditProperties* const Properties = &Properties_;

    rtl::Variant EditValue() const {
        if (auto* lookup = dynamic_cast<const TDBLookupComboBox*>(this))
            return lookup->KeyValue();
        // Written with this-> because the base depends on the template parameter, and the compiler
        // would not look the name up there otherwise.
        return this->GetProp(ValueProp());
    }
    void SetEditValue(const rtl::Variant& v) {
        if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(this)) {
            lookup->SetKeyValue(v);
            // Setting the key does not go through the value property that Changed watches, so the
            // handlers are called here. The other branch leaves them to Changed; a call there as
            // well would run them twice.
            Notify();
            return;
        }
        this->SetProp(ValueProp(), v);
    }
    // The person presses the editor's button.
    void ButtonClick(int index = 0) {
        if (Properties_.OnButtonClick)
            Properties_.OnButtonClick(this, index);
    }

protected:
    void Changed(const char* name) override {
        Base::Changed(name);
        // A string_view makes the comparisons below go by the characters; comparing two plain
        // pointers would go by address.
        std::string_view n = name;
        if (n == "Properties.ReadOnly") {
            if (this->PublishedProperties().Find("ReadOnly"))
                this->SetProp("ReadOnly", Properties_.ReadOnly());
        } else if (n == ValueProp()) {
            Notify();
        }
    }

private:
    void Notify() {
        if (Properties_.OnChange)
            Properties_.OnChange(this);
        if (Properties_.OnEditValueChanged)
            Properties_.OnEditValueChanged(this);
    }
    const char* ValueProp() const {
        // The first published name in this order is the editor's value, so a class that publishes
        // both Value and ItemIndex is read by Value. Text is the fallback.
        for (const char* p : {"Date", "Value", "Checked", "ItemIndex"})
            if (this->PublishedProperties().Find(p))
                return p;
        return "Text";
    }
};

// Inherits the template's constructor and returns the class's own name as text. Two editors on the
// same base, such as TcxDBCurrencyEdit and TcxDBCalcEdit, differ in that name alone.
#define NOTAS_CX_EDITOR(NAME, BASE)                                                                          \
    class NAME : public TcxEditOf<BASE> {                                                                    \
    public:                                                                                                  \
        using TcxEditOf<BASE>::TcxEditOf;                                                                    \
        std::string ClassName() const override { return #NAME; }                                             \
    };

NOTAS_CX_EDITOR(TcxTextEdit, TEdit)
NOTAS_CX_EDITOR(TcxMaskEdit, TMaskEdit)
NOTAS_CX_EDITOR(TcxButtonEdit, TEdit)
NOTAS_CX_EDITOR(TcxMemo, TMemo)
NOTAS_CX_EDITOR(TcxCurrencyEdit, TCurrencyEdit)
NOTAS_CX_EDITOR(TcxCalcEdit, TCalcEdit)
NOTAS_CX_EDITOR(TcxDateEdit, TDateEdit)
NOTAS_CX_EDITOR(TcxCheckBox, TCheckBox)
NOTAS_CX_EDITOR(TcxComboBox, TComboBox)
NOTAS_CX_EDITOR(TcxRadioGroup, TRadioGroup)
NOTAS_CX_EDITOR(TcxLookupComboBox, TDBLookupComboBox)
NOTAS_CX_EDITOR(TcxDBTextEdit, TDBEdit)
NOTAS_CX_EDITOR(TcxDBButtonEdit, TDBEdit)
NOTAS_CX_EDITOR(TcxDBMemo, TDBMemo)
NOTAS_CX_EDITOR(TcxDBCurrencyEdit, TDBCalcEdit)
NOTAS_CX_EDITOR(TcxDBCalcEdit, TDBCalcEdit)
NOTAS_CX_EDITOR(TcxDBDateEdit, TDBDateEdit)
NOTAS_CX_EDITOR(TcxDBCheckBox, TDBCheckBox)
NOTAS_CX_EDITOR(TcxDBComboBox, TDBComboBox)
NOTAS_CX_EDITOR(TcxDBRadioGroup, TDBRadioGroup)
NOTAS_CX_EDITOR(TcxDBLookupComboBox, TDBLookupComboBox)

#undef NOTAS_CX_EDITOR

} // namespace vcl
