#pragma once
// Data-aware controls: each shows one field of its data source's current record and writes what the
// person typed back into the field when it loses the focus (a field's validation error keeps the focus).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Mask.h"
#include "platform/vcl/ToolEdit.h"

namespace vcl {

// The link of a control to one field of a data source.
class TFieldDataLink : public db::TDataLink {
public:
    TFieldDataLink() = default;
    std::string FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    db::TField* Field() const { return field_; }
    // The field exists and the dataset would let it change.
    bool CanModify() const;

    std::function<void()> OnDataChange;
    // A write of the control's own field in the current record; OnDataChange when unset.
    std::function<void()> OnFieldChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnActiveChange;

protected:
    void ActiveChanged() override;
    void LayoutChanged() override;
    void RecordChanged(db::TField* field) override;
    void EditingChanged() override;
    void UpdateData() override;

private:
    void UpdateField();
    std::string fieldName_;
    db::TField* field_ = nullptr;
};

// What every data-aware control publishes: its data source and field.
class TDataAware {
public:
    explicit TDataAware(TPropertyHost* host);
    virtual ~TDataAware() = default;
    Property<db::TDataSource*> DataSource;
    Property<std::string> DataField;
    db::TField* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

protected:
    TFieldDataLink link_;
};

// The data source and field entries of a data-aware kind's property table.
void AddDataAwareProps(TPropTable& t);

// An edit kind made data-aware: it loads the field's text (the edit text while focused, the display text
// otherwise), asks the dataset into edit state when the person types, and writes the text at exit.
template <class Base> class TDBEditOf : public Base, public TDataAware {
public:
    explicit TDBEditOf(TComponent* AOwner) : Base(AOwner), TDataAware(this) {
        link_.OnDataChange = [this] { DataChange(); };
        link_.OnActiveChange = [this] { DataChange(); };
        link_.OnEditingChange = [this] {
            if (!link_.Editing())
                DataChange();
        };
        link_.OnUpdateData = [this] { SaveToField(); };
    }
    static const TPropTable& StaticProperties() {
        static const TPropTable table = [] {
            TPropTable t(&Base::StaticProperties());
            AddDataAwareProps(t);
            return t;
        }();
        return table;
    }
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    bool CanEdit() override {
        if (this->ReadOnly || !link_.Field() || !link_.CanModify())
            return false;
        return link_.Edit();
    }
    void DoEnter() override {
        DataChange();
        Base::DoEnter();
    }
    void DoExit() override {
        // A raise keeps the focus here; the text stays as typed.
        link_.UpdateRecord();
        focusLeaving_ = true;
        struct Reset {
            bool& f;
            ~Reset() { f = false; }
        } reset{focusLeaving_};
        DataChange();
        TCustomEdit::DoExit();
    }
    void DefaultKeyDown(WORD& key, TShiftState shift) override {
        if (key == VK_ESCAPE && link_.IsModified()) {
            link_.Reset();
            DataChange();
            key = 0;
            return;
        }
        Base::DefaultKeyDown(key, shift);
    }

protected:
    void Change() override {
        if (!loading_)
            link_.Modified();
        Base::Change();
    }
    virtual void LoadFromField(db::TField* f, bool editing) {
        this->Text.Store(editing ? f->Text() : f->DisplayText());
    }
    virtual void SaveToField() {
        if (db::TField* f = link_.Field())
            f->SetText(this->Text());
    }
    void DataChange() {
        loading_ = true;
        struct Reset {
            bool& f;
            ~Reset() { f = false; }
        } reset{loading_};
        if (db::TField* f = link_.Field())
            LoadFromField(f, this->Focused() && !focusLeaving_);
        else
            this->Text.Store("");
        link_.Reset();
    }
    bool loading_ = false;
    bool focusLeaving_ = false;
};

class TDBEdit : public TDBEditOf<TCustomMaskEdit> {
public:
    using TDBEditOf<TCustomMaskEdit>::TDBEditOf;
    std::string ClassName() const override { return "TDBEdit"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
};

class TDBMemo : public TDBEditOf<TCustomMemo> {
public:
    using TDBEditOf<TCustomMemo>::TDBEditOf;
    std::string ClassName() const override { return "TDBMemo"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
    void SaveToField() override;
};

class TDBRichEdit : public TDBEditOf<TCustomRichEdit> {
public:
    using TDBEditOf<TCustomRichEdit>::TDBEditOf;
    std::string ClassName() const override { return "TRxDBRichEdit"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
    void SaveToField() override;
};

class TDBDateEdit : public TDBEditOf<TDateEdit> {
public:
    using TDBEditOf<TDateEdit>::TDBEditOf;
    std::string ClassName() const override { return "TDBDateEdit"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
    void SaveToField() override;
};

// The time picker is not data-aware; this edit keeps a time-of-day column.
class TDBTimeEdit : public TDBEditOf<TTimeEdit> {
public:
    using TDBEditOf<TTimeEdit>::TDBEditOf;
    std::string ClassName() const override { return "TDBTimeEdit"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
    void SaveToField() override;
};

class TDBCalcEdit : public TDBEditOf<TCalcEdit> {
public:
    using TDBEditOf<TCalcEdit>::TDBEditOf;
    std::string ClassName() const override { return "TRxDBCalcEdit"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
    void SaveToField() override;
};

class TDBSpinEdit : public TDBEditOf<TSpinEdit> {
public:
    using TDBEditOf<TSpinEdit>::TDBEditOf;
    std::string ClassName() const override { return "TDBSpinEdit"; }

protected:
    void LoadFromField(db::TField* f, bool editing) override;
    void SaveToField() override;
};

// A label that shows a field's display text.
class TDBText : public TLabel, public TDataAware {
public:
    explicit TDBText(TComponent* AOwner);
    std::string ClassName() const override { return "TDBText"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

private:
    void DataChange();
};

// Checked when the field's text equals ValueChecked (several values may be given, separated by ';').
class TDBCheckBox : public TCustomCheckBox, public TDataAware {
public:
    explicit TDBCheckBox(TComponent* AOwner);
    std::string ClassName() const override { return "TDBCheckBox"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<std::string> ValueChecked;
    Property<std::string> ValueUnchecked;
    Property<bool> ReadOnly;
    // The person's toggle: refused when the field cannot change; otherwise writes the field at once.
    void Toggle() override;

protected:
    void Changed(const char* name) override;

private:
    // A record shown (opened, scrolled, cancelled) sets the box quietly; a write of the field runs OnClick.
    void DataChange(bool carregando = true);
    bool loading_ = false;
};

// The item whose value (Values, or the item text when Values is empty) equals the field.
class TDBRadioGroup : public TCustomRadioGroup, public TDataAware {
public:
    explicit TDBRadioGroup(TComponent* AOwner);
    std::string ClassName() const override { return "TDBRadioGroup"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    const std::unique_ptr<rtl::TStringList> Values;
    Property<bool> ReadOnly;
    std::string Value() const;
    void Choose(int index) override;
    // The value changed: a record shown or an item chosen (after OnClick).
    TNotifyEvent OnChange;

protected:
    void Changed(const char* name) override;

private:
    void DataChange();
    void ValueChanged();
    bool loading_ = false;
    std::string lastValue_;
};

class TDBComboBox : public TCustomComboBox, public TDataAware {
public:
    explicit TDBComboBox(TComponent* AOwner);
    std::string ClassName() const override { return "TDBComboBox"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    void Choose(int index) override;

private:
    void DataChange();
};

// A combo over a list dataset: shows ListField of the row whose KeyField equals KeyValue; the list
// dataset stands on that row. With a data source, KeyValue is the field's value.
class TDBLookupComboBox : public TWinControl, public TDataAware {
public:
    explicit TDBLookupComboBox(TComponent* AOwner);
    ~TDBLookupComboBox() override;
    std::string ClassName() const override { return "TDBLookupComboBox"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<db::TDataSource*> ListSource;
    Property<std::string> KeyField;
    Property<std::string> ListField; // "A;B": the first is shown
    Property<bool> ReadOnly;
    Property<std::string> Text;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnChange;

    rtl::Variant KeyValue() const { return keyValue_; }
    void SetKeyValue(const rtl::Variant& v);
    // The rows of the list (their ListField texts) and their keys, read from the list dataset.
    std::vector<std::string> ListItems() const;
    std::vector<rtl::Variant> ListKeys() const;
    // What the person does: pick the list row at `index`.
    void Choose(int index);
    std::string DisplayText() const override { return Text(); }
    std::vector<std::string> DumpExtra() const override;

private:
    class TListLink;
    void DataChange();
    void ShowKey();
    std::unique_ptr<TListLink> listLink_;
    rtl::Variant keyValue_;
    bool locating_ = false;
};

// Shows a blob field as a picture; the dump gives its size.
class TDBImage : public TWinControl, public TDataAware {
public:
    explicit TDBImage(TComponent* AOwner);
    std::string ClassName() const override { return "TDBImage"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }
    Property<bool> Stretch;
    Property<bool> ReadOnly;
    std::string DisplayText() const override;
};

enum TNavigateBtn {
    nbFirst,
    nbPrior,
    nbNext,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh
};
using TButtonSet = TSet<TNavigateBtn>;

class TDBNavigator : public TWinControl {
public:
    explicit TDBNavigator(TComponent* AOwner);
    ~TDBNavigator() override;
    std::string ClassName() const override { return "TDBNavigator"; }
    Property<db::TDataSource*> DataSource;
    TButtonSet VisibleButtons{nbFirst,  nbPrior, nbNext, nbLast,   nbInsert,
                              nbDelete, nbEdit,  nbPost, nbCancel, nbRefresh};
    bool ConfirmDelete = true;
    std::function<void(TObject* Sender, TNavigateBtn Button)> OnClick;
    std::function<void(TObject* Sender, TNavigateBtn Button)> BeforeAction;
    // Whether a button can be pressed in the dataset's present state.
    bool ButtonEnabled(TNavigateBtn b) const;
    // The person presses a button.
    void BtnClick(TNavigateBtn b);

private:
    class TNavLink;
    std::unique_ptr<TNavLink> link_;
};

} // namespace vcl
