#include "platform/vcl/DBCtrls.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
struct Flag {
    bool& f;
    explicit Flag(bool& x) : f(x) { f = true; }
    ~Flag() { f = false; }
};

// The first of the ';'-separated values.
std::string FirstValue(const std::string& list) {
    auto p = list.find(';');
    return p == std::string::npos ? list : list.substr(0, p);
}

bool InValues(const std::string& list, const std::string& text) {
    size_t start = 0;
    for (;;) {
        auto p = list.find(';', start);
        std::string item = list.substr(start, p == std::string::npos ? std::string::npos : p - start);
        if (rtl::SameText(item, text))
            return true;
        if (p == std::string::npos)
            return false;
        start = p + 1;
    }
}

[[noreturn]] void CannotModify(const TComponent* c) {
    throw EInvalidOperation(consts::Fmt(consts::SFieldLocked, ComponentLabel(c)));
}
} // namespace

// ---- the link

void TFieldDataLink::SetFieldName(const std::string& name) {
    fieldName_ = name;
    UpdateField();
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::UpdateField() {
    field_ = nullptr;
    if (Active() && DataSet() && !fieldName_.empty())
        field_ = DataSet()->FindField(fieldName_);
}

bool TFieldDataLink::CanModify() const {
    return !ReadOnly() && field_ && field_->CanModify();
}

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    if (OnActiveChange)
        OnActiveChange();
}

void TFieldDataLink::LayoutChanged() {
    UpdateField();
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::RecordChanged(db::TField* field) {
    if (!field_ || field_->DataSet() != DataSet())
        UpdateField();
    if (field && field == field_ && OnFieldChange)
        OnFieldChange();
    else if ((!field || field == field_) && OnDataChange)
        OnDataChange();
}

void TFieldDataLink::EditingChanged() {
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::UpdateData() {
    // Only what the person changed goes back into the field.
    if (IsModified() && field_ && OnUpdateData)
        OnUpdateData();
}

// ---- TDataAware

TDataAware::TDataAware(TPropertyHost* host)
    : DataSource(host, "DataSource", nullptr), DataField(host, "DataField", "") {
    DataSource.SetSetter([this](db::TDataSource* const& ds) {
        link_.SetDataSource(ds);
        DataSource.Store(ds);
        if (link_.OnDataChange)
            link_.OnDataChange();
    });
    DataField.SetSetter([this](const std::string& f) {
        DataField.Store(f);
        link_.SetFieldName(f);
    });
}

void AddDataAwareProps(TPropTable& t) {
    TPropInfo ds;
    ds.Name = "DataSource";
    ds.Kind = TPropKind::Component;
    ds.Get = [](const rtl::TComponent& c) {
        auto* s = dynamic_cast<const TDataAware&>(c).DataSource();
        return s ? rtl::Variant(s->Name()) : rtl::Variant();
    };
    ds.Read = ReferenceReader(&TDataAware::DataSource, "DataSource");
    t.Add(std::move(ds));
    TPropInfo df;
    df.Name = "DataField";
    df.Kind = TPropKind::Text;
    df.Default = rtl::Variant("");
    df.Get = [](const rtl::TComponent& c) {
        return rtl::Variant(dynamic_cast<const TDataAware&>(c).DataField());
    };
    df.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
        dynamic_cast<TDataAware&>(c).DataField = v.AsString();
    };
    t.Add(std::move(df));
}

// ---- edits

void TDBEdit::LoadFromField(db::TField* f, bool editing) {
    EditMask.Store(f->EditMask());
    if (!EditMask().empty())
        mask_ = ParseEditMask(EditMask());
    else
        mask_ = {};
    TDBEditOf<TCustomMaskEdit>::LoadFromField(f, editing);
    if (MaxLength == 0 && f->DataType() == db::ftString && f->Size() > 0)
        MaxLength.Store(f->Size());
}

void TDBMemo::LoadFromField(db::TField* f, bool) {
    Text.Store(f->AsString());
}
void TDBMemo::SaveToField() {
    if (db::TField* f = link_.Field())
        f->SetAsString(Text());
}

void TDBRichEdit::LoadFromField(db::TField* f, bool) {
    Text.Store(f->AsString());
}
void TDBRichEdit::SaveToField() {
    if (db::TField* f = link_.Field())
        f->SetAsString(Text());
}

void TDBDateEdit::LoadFromField(db::TField* f, bool) {
    Date = f->IsNull() ? 0.0 : f->AsDateTime();
}
void TDBDateEdit::SaveToField() {
    db::TField* f = link_.Field();
    if (!f)
        return;
    ValidateEdit();
    if (Date() == 0.0)
        f->Clear();
    else
        f->SetAsDateTime(Date());
}

void TDBTimeEdit::LoadFromField(db::TField* f, bool) {
    if (f->IsNull()) {
        Text = "";
        return;
    }
    const rtl::TDateTime t = f->AsDateTime();
    Time = t - std::floor(t);
}
// The column keeps the time on the zero date, as the time picker writes it.
void TDBTimeEdit::SaveToField() {
    db::TField* f = link_.Field();
    if (!f)
        return;
    ValidateEdit();
    if (IsNull())
        f->Clear();
    else
        f->SetAsDateTime(Time());
}

void TDBCalcEdit::LoadFromField(db::TField* f, bool) {
    Value = f->IsNull() ? 0.0 : f->AsFloat();
}
void TDBCalcEdit::SaveToField() {
    if (db::TField* f = link_.Field())
        f->SetAsFloat(Value());
}

void TDBSpinEdit::LoadFromField(db::TField* f, bool) {
    Value = f->IsNull() ? 0.0 : f->AsFloat();
}
void TDBSpinEdit::SaveToField() {
    if (db::TField* f = link_.Field())
        f->SetAsInteger(static_cast<int>(Value()));
}

// ---- TDBText

TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner), TDataAware(this) {
    AutoSize = false;
    link_.OnDataChange = [this] { DataChange(); };
    link_.OnActiveChange = [this] { DataChange(); };
}

const TPropTable& TDBText::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TLabel::StaticProperties());
        AddDataAwareProps(t);
        return t;
    }();
    return table;
}

void TDBText::DataChange() {
    Caption = Field() ? Field()->DisplayText() : std::string();
}

// ---- TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* AOwner)
    : TCustomCheckBox(AOwner), TDataAware(this), ValueChecked(this, "ValueChecked", "True"),
      ValueUnchecked(this, "ValueUnchecked", "False"), ReadOnly(this, "ReadOnly", false) {
    link_.OnDataChange = [this] { DataChange(); };
    link_.OnFieldChange = [this] { DataChange(false); };
    link_.OnActiveChange = [this] { DataChange(); };
    link_.OnUpdateData = [this] {
        db::TField* f = Field();
        if (!f)
            return;
        if (State == cbGrayed)
            f->Clear();
        else if (f->DataType() == db::ftBoolean)
            f->SetAsBoolean(Checked);
        else
            f->SetText(FirstValue(Checked ? ValueChecked() : ValueUnchecked()));
    };
}

const TPropTable& TDBCheckBox::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomCheckBox::StaticProperties());
        AddDataAwareProps(t);
        t.Add("ValueChecked", &TDBCheckBox::ValueChecked, TPropKind::Text, "True")
            .Add("ValueUnchecked", &TDBCheckBox::ValueUnchecked, TPropKind::Text, "False")
            .Add("ReadOnly", &TDBCheckBox::ReadOnly, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

void TDBCheckBox::DataChange(bool carregando) {
    struct Restore {
        bool& f;
        bool v;
        ~Restore() { f = v; }
    } restore{loading_, loading_};
    loading_ = carregando;
    TCheckBoxState s = cbUnchecked;
    if (db::TField* field = Field()) {
        if (field->IsNull())
            s = cbGrayed;
        else if (field->DataType() == db::ftBoolean)
            s = field->AsBoolean() ? cbChecked : cbUnchecked;
        else if (InValues(ValueChecked, field->AsString()))
            s = cbChecked;
        else if (InValues(ValueUnchecked, field->AsString()))
            s = cbUnchecked;
        else
            s = cbGrayed;
    }
    State = s;
}

void TDBCheckBox::Changed(const char* name) {
    // Loading a record shows its state without running the click handler.
    if (loading_) {
        std::string_view n = name;
        if (n == "Checked")
            State.Store(Checked ? cbChecked : cbUnchecked);
        else if (n == "State")
            Checked.Store(State == cbChecked);
        return;
    }
    TCustomCheckBox::Changed(name);
}

void TDBCheckBox::Toggle() {
    if (ReadOnly || !link_.CanModify() || !link_.Edit())
        CannotModify(this);
    TCustomCheckBox::Toggle();
    link_.Modified();
    link_.UpdateRecord();
}

// ---- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* AOwner)
    : TCustomRadioGroup(AOwner), TDataAware(this), Values(NewObservedList(this, "Values")),
      ReadOnly(this, "ReadOnly", false) {
    link_.OnDataChange = [this] { DataChange(); };
    link_.OnActiveChange = [this] { DataChange(); };
    link_.OnUpdateData = [this] {
        if (Field() && ItemIndex >= 0)
            Field()->SetText(Value());
    };
}

const TPropTable& TDBRadioGroup::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomRadioGroup::StaticProperties());
        AddDataAwareProps(t);
        TPropInfo values;
        values.Name = "Values";
        values.Kind = TPropKind::Lines;
        values.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(dynamic_cast<const TDBRadioGroup&>(c).Values->Text());
        };
        values.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<TDBRadioGroup&>(c).Values->SetText(v.AsString());
        };
        t.Add(std::move(values));
        t.Add("ReadOnly", &TDBRadioGroup::ReadOnly, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

std::string TDBRadioGroup::Value() const {
    if (ItemIndex < 0)
        return "";
    return ItemIndex < Values->Count() ? Values->Get(ItemIndex) : Items->Get(ItemIndex);
}

void TDBRadioGroup::DataChange() {
    Flag f(loading_);
    int index = -1;
    if (db::TField* field = Field()) {
        const std::string v = field->AsString();
        for (int i = 0; i < Items->Count(); ++i) {
            const std::string item = i < Values->Count() ? Values->Get(i) : Items->Get(i);
            if (item == v) {
                index = i;
                break;
            }
        }
    }
    ItemIndex = index;
    ValueChanged();
}

void TDBRadioGroup::ValueChanged() {
    const std::string v = Value();
    if (v == lastValue_)
        return;
    lastValue_ = v;
    if (OnChange)
        OnChange(this);
}

void TDBRadioGroup::Changed(const char* name) {
    const bool item = std::string_view(name) == "ItemIndex";
    if (loading_ && item)
        return; // no click while a record is shown
    TCustomRadioGroup::Changed(name);
    // An item chosen in code while the record is being edited is the field's value, as a click's is.
    if (item && link_.Editing() && Field() && !ReadOnly) {
        link_.Modified();
        link_.UpdateRecord();
        ValueChanged();
    }
}

void TDBRadioGroup::Choose(int index) {
    if (ReadOnly || !link_.CanModify() || !link_.Edit())
        CannotModify(this);
    TCustomRadioGroup::Choose(index);
    link_.Modified();
    link_.UpdateRecord();
    ValueChanged();
}

// ---- TDBComboBox

TDBComboBox::TDBComboBox(TComponent* AOwner) : TCustomComboBox(AOwner), TDataAware(this) {
    link_.OnDataChange = [this] { DataChange(); };
    link_.OnActiveChange = [this] { DataChange(); };
    link_.OnUpdateData = [this] {
        if (Field())
            Field()->SetText(Text());
    };
}

const TPropTable& TDBComboBox::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TCustomComboBox::StaticProperties());
        AddDataAwareProps(t);
        return t;
    }();
    return table;
}

void TDBComboBox::DataChange() {
    const std::string v = Field() ? Field()->Text() : std::string();
    const int i = Items->IndexOf(v);
    ItemIndex.Store(i);
    Text.Store(v);
}

void TDBComboBox::Choose(int index) {
    if (ReadOnly || !link_.CanModify() || !link_.Edit())
        CannotModify(this);
    TCustomComboBox::Choose(index);
    link_.Modified();
    link_.UpdateRecord();
}

// ---- TDBLookupComboBox

namespace {
// Lookups locating their key in a list dataset just now (user-interface thread only).
int listLocating = 0;
} // namespace

class TDBLookupComboBox::TListLink : public db::TDataLink {
public:
    explicit TListLink(TDBLookupComboBox& owner) : owner_(owner) {}

protected:
    void ActiveChanged() override { owner_.ShowKey(); }
    void DataSetChanged() override {
        // Another lookup of the same list moving to its own key changes no text here; answering it would
        // move the list again, and two lookups would go on moving it for each other.
        if (!owner_.locating_ && listLocating == 0)
            owner_.ShowKey();
    }

private:
    TDBLookupComboBox& owner_;
};

TDBLookupComboBox::TDBLookupComboBox(TComponent* AOwner)
    : TWinControl(AOwner), TDataAware(this), ListSource(this, "ListSource", nullptr),
      KeyField(this, "KeyField", ""), ListField(this, "ListField", ""), ReadOnly(this, "ReadOnly", false),
      Text(this, "Text", ""), listLink_(std::make_unique<TListLink>(*this)) {
    Width = 145;
    Height = 21;
    TabStop = true;
    Color = clWindow;
    ListSource.SetSetter([this](db::TDataSource* const& ds) {
        listLink_->SetDataSource(ds);
        ListSource.Store(ds);
        ShowKey();
    });
    link_.OnDataChange = [this] { DataChange(); };
    link_.OnActiveChange = [this] { DataChange(); };
    link_.OnUpdateData = [this] {
        if (Field())
            Field()->SetValue(keyValue_);
    };
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

const TPropTable& TDBLookupComboBox::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        AddDataAwareProps(t);
        TPropInfo ls;
        ls.Name = "ListSource";
        ls.Kind = TPropKind::Component;
        ls.Get = [](const rtl::TComponent& c) {
            auto* s = dynamic_cast<const TDBLookupComboBox&>(c).ListSource();
            return s ? rtl::Variant(s->Name()) : rtl::Variant();
        };
        ls.Read = ReferenceReader(&TDBLookupComboBox::ListSource, "ListSource");
        t.Add(std::move(ls));
        t.Add("KeyField", &TDBLookupComboBox::KeyField, TPropKind::Text, "")
            .Add("ListField", &TDBLookupComboBox::ListField, TPropKind::Text, "")
            .Add("ReadOnly", &TDBLookupComboBox::ReadOnly, TPropKind::Boolean, false)
            .Add("Text", &TDBLookupComboBox::Text, TPropKind::Text, "")
            .Add("TabStop", &TDBLookupComboBox::TabStop, TPropKind::Boolean, true);
        return t;
    }();
    return table;
}

static db::TDataSet* ListDataSet(const db::TDataSource* s) {
    db::TDataSet* ds = s ? s->DataSet() : nullptr;
    return ds && ds->Active() ? ds : nullptr;
}

void TDBLookupComboBox::DataChange() {
    if (!DataSource())
        return;
    keyValue_ = Field() ? Field()->Value() : rtl::Variant();
    ShowKey();
}

void TDBLookupComboBox::ShowKey() {
    db::TDataSet* ds = ListDataSet(ListSource());
    std::string text;
    if (ds && !keyValue_.IsNull() && !KeyField().empty()) {
        Flag locating(locating_);
        ++listLocating;
        struct Done {
            ~Done() { --listLocating; }
        } done;
        if (ds->Locate(KeyField, keyValue_))
            if (db::TField* f = ds->FindField(FirstValue(ListField)))
                text = f->DisplayText();
    }
    Text = text;
}

void TDBLookupComboBox::SetKeyValue(const rtl::Variant& v) {
    keyValue_ = v;
    ShowKey();
    PropertyChanged("KeyValue");
}

std::vector<std::string> TDBLookupComboBox::ListItems() const {
    std::vector<std::string> out;
    db::TDataSet* ds = ListDataSet(ListSource());
    if (!ds)
        return out;
    db::TField* f = ds->FindField(FirstValue(ListField));
    if (!f)
        return out;
    const int count = ds->RecordCount();
    for (int recNo = 1; recNo <= count; ++recNo)
        ds->ReadRecord(recNo, [&] { out.push_back(f->DisplayText()); });
    return out;
}

std::vector<rtl::Variant> TDBLookupComboBox::ListKeys() const {
    std::vector<rtl::Variant> out;
    db::TDataSet* ds = ListDataSet(ListSource());
    if (!ds)
        return out;
    db::TField* f = ds->FindField(KeyField);
    if (!f)
        return out;
    const int count = ds->RecordCount();
    for (int recNo = 1; recNo <= count; ++recNo)
        ds->ReadRecord(recNo, [&] { out.push_back(f->Value()); });
    return out;
}

void TDBLookupComboBox::Choose(int index) {
    auto keys = ListKeys();
    if (index < 0 || static_cast<size_t>(index) >= keys.size())
        throw EInvalidOperation(
            consts::Fmt(consts::SRowNotInList, std::to_string(index), ComponentLabel(this)));
    if (ReadOnly)
        CannotModify(this);
    if (DataSource()) {
        if (!link_.CanModify() || !link_.Edit())
            CannotModify(this);
    }
    SetKeyValue(keys[static_cast<size_t>(index)]);
    if (DataSource()) {
        link_.Modified();
        link_.UpdateRecord();
    }
    Click();
    if (OnChange)
        OnChange(this);
    if (OnCloseUp)
        OnCloseUp(this);
}

std::vector<std::string> TDBLookupComboBox::DumpExtra() const {
    std::vector<std::string> out;
    for (const auto& item : ListItems())
        out.push_back("item " + item);
    return out;
}

// ---- TDBImage

TDBImage::TDBImage(TComponent* AOwner)
    : TWinControl(AOwner), TDataAware(this), Stretch(this, "Stretch", false),
      ReadOnly(this, "ReadOnly", false) {
    Width = 105;
    Height = 105;
    link_.OnDataChange = [this] { PropertyChanged("Picture"); };
}

const TPropTable& TDBImage::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        AddDataAwareProps(t);
        t.Add("Stretch", &TDBImage::Stretch, TPropKind::Boolean, false)
            .Add("ReadOnly", &TDBImage::ReadOnly, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

std::string TDBImage::DisplayText() const {
    db::TField* f = Field();
    if (!f || f->IsNull())
        return "";
    return "(" + std::to_string(f->AsString().size()) + " bytes)";
}

// ---- TDBNavigator

class TDBNavigator::TNavLink : public db::TDataLink {
public:
    explicit TNavLink(TDBNavigator& owner) : owner_(owner) {}

protected:
    void ActiveChanged() override { owner_.PropertyChanged("Buttons"); }
    void EditingChanged() override { owner_.PropertyChanged("Buttons"); }
    void DataSetChanged() override { owner_.PropertyChanged("Buttons"); }

private:
    TDBNavigator& owner_;
};

TDBNavigator::TDBNavigator(TComponent* AOwner)
    : TWinControl(AOwner), DataSource(this, "DataSource", nullptr), link_(std::make_unique<TNavLink>(*this)) {
    Width = 240;
    Height = 25;
    DataSource.SetSetter([this](db::TDataSource* const& ds) {
        link_->SetDataSource(ds);
        DataSource.Store(ds);
    });
}

TDBNavigator::~TDBNavigator() = default;

bool TDBNavigator::ButtonEnabled(TNavigateBtn b) const {
    db::TDataSet* ds = link_->Active() ? link_->DataSet() : nullptr;
    if (!ds || !VisibleButtons.Contains(b) || !EnabledChain())
        return false;
    const bool browse = ds->State() == db::dsBrowse;
    const bool editing = ds->State() == db::dsEdit || ds->State() == db::dsInsert;
    switch (b) {
    case nbFirst:
    case nbPrior:
        return browse && !ds->Bof();
    case nbNext:
    case nbLast:
        return browse && !ds->Eof();
    case nbInsert:
        return browse && ds->CanModify();
    case nbDelete:
    case nbEdit:
        return browse && ds->CanModify() && !ds->IsEmpty();
    case nbPost:
    case nbCancel:
        return editing;
    case nbRefresh:
        return browse;
    }
    return false;
}

void TDBNavigator::BtnClick(TNavigateBtn b) {
    if (!ButtonEnabled(b))
        throw EInvalidOperation(std::string(consts::SNavigatorButtonDisabled));
    db::TDataSet* ds = link_->DataSet();
    if (BeforeAction)
        BeforeAction(this, b);
    switch (b) {
    case nbFirst:
        ds->First();
        break;
    case nbPrior:
        ds->Prior();
        break;
    case nbNext:
        ds->Next();
        break;
    case nbLast:
        ds->Last();
        break;
    case nbInsert:
        ds->Insert();
        break;
    case nbDelete:
        if (!ConfirmDelete || MessageDlg("Delete record?", mtConfirmation, mbOKCancel) == mrOk)
            ds->Delete();
        break;
    case nbEdit:
        ds->Edit();
        break;
    case nbPost:
        ds->Post();
        break;
    case nbCancel:
        ds->Cancel();
        break;
    case nbRefresh:
        ds->Refresh();
        break;
    }
    if (OnClick)
        OnClick(this, b);
}

void Input::Choose(TDBLookupComboBox& combo, int listRow) {
    if (!combo.Showing() || !combo.EnabledChain())
        throw EInvalidOperation(consts::Fmt(consts::SCannotBeReached, ComponentLabel(&combo)));
    Run(&combo, [&] {
        if (combo.CanFocus() && !combo.Focused())
            combo.SetFocus();
        combo.Choose(listRow);
    });
}

} // namespace vcl
