/*
 * Gives each type of dataset field its value conversion, its display and editing text and its
 * defaults, and turns declared column types into field definitions. Writes by value go through
 * SetValue to the owning dataset, and reads start from Value(). The Coerce overrides turn an
 * incoming Variant into the field's own type or raise, and GetText and SetFromText do the same
 * work for text. A field depends on its dataset's state: moving or renaming it is refused while
 * that is open, and layout changes are announced only then. The containers at the end search
 * fields and definitions by name without regard to case.
 */
#include "platform/db/DBFields.h"

#include <fstream>
#include <sstream>

#include "platform/db/DBConsts.h"
#include "platform/db/DBDataSet.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace db {

using rtl::Variant;
using rtl::VarType;

using detail::invalidValue;
using detail::isTextType;
using detail::splitNames;

// ---------------------------------------------------------------- TField

TField::TField(rtl::TComponent* AOwner) : TField(AOwner, ftUnknown) {}

TField::TField(rtl::TComponent* AOwner, TFieldType type) : rtl::TComponent(AOwner), dataType_(type) {}

// Withdraws from both datasets that may still refer to this field: the owner's field list and the
// lookup dataset's free notifications. Either would otherwise be left with a pointer to a
// destroyed object.
TField::~TField() {
    if (dataSet_)
        dataSet_->removeField(this);
    if (lookupDataSet_)
        lookupDataSet_->RemoveFreeNotification(this);
}

// True while everything tested here still has the value a new field starts with. The alignment is
// passed in because numeric fields start right-justified, so it cannot be compared with one fixed
// default. FieldName, size and Required are not part of the test.
bool TField::asMade(TAlignment madeAlignment) const {
    return Name().empty() && Tag == 0 && fieldKind_ == fkData && !persistent_ && displayLabel_.empty() &&
           displayWidth_ == 0 && visible_ && !readOnly_ && alignment_ == madeAlignment && editMask_.empty() &&
           !lookupDataSet_ && LookupKeyFields.empty() && LookupResultField.empty() && KeyFields.empty() &&
           !OnChange && !OnValidate && !OnGetText && !OnSetText;
}

void TField::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_)
        return;
    // Both datasets are checked before either is touched, so a refusal leaves the field where it
    // was.
    if ((dataSet && dataSet->Active()) || (dataSet_ && dataSet_->Active()))
        DatabaseError(std::string(consts::SDataSetOpen));
    if (dataSet_)
        dataSet_->removeField(this);
    // Set even when the field is only being detached, so asMade no longer holds after a move
    // through here.
    persistent_ = true;
    if (dataSet)
        dataSet->addField(this);
}

// Allowed on an open dataset, unlike a change of name; the dataset is told so that it can follow
// the change.
void TField::SetRequired(bool required) {
    required_ = required;
    if (dataSet_)
        dataSet_->requiredChanged();
}

void TField::SetFieldName(const std::string& name) {
    if (dataSet_ && dataSet_->Active())
        DatabaseError(std::string(consts::SDataSetOpen));
    fieldName_ = name;
}

int TField::Index() const {
    return dataSet_ ? dataSet_->fields_.IndexOf(this) : -1;
}

// An explicit width wins. Otherwise a text field that is no blob takes its size, so size 60 gives
// 60 and size 0 gives 10, and other fields get 10.
int TField::DisplayWidth() const {
    if (displayWidth_ > 0)
        return displayWidth_;
    if (isTextType(dataType_) && !IsBlob())
        return size_ > 0 ? size_ : 10;
    return 10;
}

void TField::SetVisible(bool visible) {
    // Leaving early on an unchanged value spares the listeners a needless layout event.
    if (visible_ == visible)
        return;
    visible_ = visible;
    if (dataSet_ && dataSet_->Active())
        dataSet_->DataEvent(deLayoutChange);
}

// Calculated and lookup kinds are refused whatever the dataset says. For the two kinds let
// through, the dataset has the last word, and a field without one cannot be modified.
bool TField::CanModify() const {
    return !readOnly_ && (fieldKind_ == fkData || fieldKind_ == fkInternalCalc) && dataSet_ &&
           dataSet_->CanModify();
}

// The registration moves along with the pointer: the old dataset stops notifying this field and
// the new one starts. Notification relies on this to learn that the lookup dataset is going away.
void TField::SetLookupDataSet(TDataSet* ds) {
    if (lookupDataSet_ == ds)
        return;
    if (lookupDataSet_)
        lookupDataSet_->RemoveFreeNotification(this);
    lookupDataSet_ = ds;
    if (ds)
        ds->FreeNotification(this);
}

void TField::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    rtl::TComponent::Notification(component, operation);
    // Without this the destructor would later call RemoveFreeNotification on a dataset that no
    // longer exists.
    if (operation == rtl::opRemove && component == lookupDataSet_)
        lookupDataSet_ = nullptr;
}

// The typed setters and the text setters end here, so a field without a dataset raises an error
// naming the field instead of losing the value silently.
void TField::SetValue(Variant value) {
    if (!dataSet_)
        DatabaseError(consts::Fmt(consts::SFieldNotFound, fieldName_));
    dataSet_->setFieldValue(this, std::move(value));
}

void TField::SetAsString(const std::string& value) {
    SetValue(Variant(value));
}

// Null reads as 0, and likewise as 0.0, date 0 or False in the getters below; a caller who must
// tell Null from zero has to ask IsNull.
int64_t TField::AsInteger() const {
    Variant v = Value();
    return v.IsNull() ? 0 : v.AsInteger();
}
void TField::SetAsInteger(int64_t value) {
    SetValue(Variant(static_cast<long long>(value)));
}

double TField::AsFloat() const {
    Variant v = Value();
    return v.IsNull() ? 0.0 : v.AsFloat();
}
void TField::SetAsFloat(double value) {
    SetValue(Variant(value));
}

rtl::TDateTime TField::AsDateTime() const {
    Variant v = Value();
    if (v.IsNull())
        return 0;
    // A value held as text is parsed here rather than left to the Variant's own conversion.
    if (v.Type() == VarType::String)
        return rtl::StrToDateTime(v.AsString());
    return v.AsDateTime();
}
void TField::SetAsDateTime(rtl::TDateTime value) {
    SetValue(Variant::DateTime(value));
}

bool TField::AsBoolean() const {
    Variant v = Value();
    return v.IsNull() ? false : v.AsBoolean();
}
void TField::SetAsBoolean(bool value) {
    SetValue(Variant(value));
}

Variant TField::OldValue() const {
    return dataSet_ ? dataSet_->getOldValue(this) : Variant();
}

// A handler replaces GetText entirely. The string starts empty, so a handler that assigns nothing
// yields empty text, not the default one. The last argument is false here for editing text and
// true in DisplayText.
std::string TField::Text() const {
    if (OnGetText) {
        std::string s;
        OnGetText(const_cast<TField*>(this), s, false);
        return s;
    }
    return GetText(false);
}

std::string TField::DisplayText() const {
    if (OnGetText) {
        std::string s;
        OnGetText(const_cast<TField*>(this), s, true);
        return s;
    }
    return GetText(true);
}

// With a handler set, nothing is written unless the handler writes it.
void TField::SetText(const std::string& text) {
    if (OnSetText)
        OnSetText(this, text);
    else
        SetFromText(text);
}

std::string TField::GetText(bool) const {
    return AsString();
}

void TField::SetFromText(const std::string& text) {
    SetAsString(text);
}

void TField::FocusControl() {
    // The field's address travels as the event's integer argument, so a receiver must cast it back
    // to a TField pointer.
    if (dataSet_ && dataSet_->Active())
        dataSet_->DataEvent(deFocusControl, reinterpret_cast<intptr_t>(this));
}

// ---------------------------------------------------------------- field kinds

std::string MaskedText(const TField& field, const rtl::Variant& value, const std::string& mask) {
    // The value's type, not the field's, decides how the mask is read: a date goes to
    // FormatDateTime and a number to FormatFloat. The fallbacks for an empty mask, a Null or any
    // other type show the field's own text, not the value passed in.
    if (mask.empty() || value.IsNull())
        return field.DisplayText();
    if (value.Type() == rtl::VarType::DateTime)
        return rtl::FormatDateTime(mask, value.AsDateTime());
    if (value.IsNumeric())
        return rtl::FormatFloat(mask, value.AsFloat());
    return field.DisplayText();
}

namespace detail {
// The Coerce methods count on this raising: if it returned, they would go on with their
// zero-initialised result as though the text had been valid.
void invalidValue(const std::string& text, const TField* f) {
    DatabaseError(consts::Fmt(consts::SInvalidFieldValue, text, f->DisplayName()));
}
} // namespace detail

TStringField::TStringField(rtl::TComponent* AOwner) : TField(AOwner, ftString) {
    SetSize(20);
}

// Only a truly empty text becomes Null. Blanks are kept, since nothing is trimmed here, unlike in
// the numeric, boolean and date fields.
Variant TStringField::Coerce(Variant value) const {
    if (value.IsNull())
        return value;
    std::string s = value.AsString();
    // The database keeps an empty text as Null.
    if (s.empty())
        return {};
    return Variant(std::move(s));
}

TNumericField::TNumericField(rtl::TComponent* AOwner, TFieldType type) : TField(AOwner, type) {
    SetAlignment(taRightJustify);
}

// Must be given the alignment the constructor sets, or every new numeric field would count as
// changed.
bool TNumericField::AsMade() const {
    return asMade(taRightJustify) && displayFormat_.empty() && editFormat_.empty();
}

void TNumericField::SetDisplayFormat(const std::string& f) {
    displayFormat_ = f;
    if (DataSet() && DataSet()->Active())
        DataSet()->DataEvent(deLayoutChange);
}

std::string TNumericField::GetText(bool displayText) const {
    Variant v = Value();
    if (v.IsNull())
        return "";
    const std::string& fmt = displayText ? displayFormat_ : editFormat_;
    if (fmt.empty())
        return PlainText(v);
    // The format is applied to the value as floating point, for integer fields too.
    return rtl::FormatFloat(fmt, v.AsFloat());
}

// Blank input clears the field to Null. Other text is passed on as a string, which the string
// branch of Coerce knows how to parse.
void TNumericField::SetFromText(const std::string& text) {
    if (rtl::Trim(text).empty())
        Clear();
    else
        SetValue(Variant(text));
}

TIntegerField::TIntegerField(rtl::TComponent* AOwner) : TIntegerField(AOwner, ftInteger) {}
TIntegerField::TIntegerField(rtl::TComponent* AOwner, TFieldType type) : TNumericField(AOwner, type) {
    SetPassThrough(VarType::Integer);
}

// Integers pass unchanged and text is trimmed before parsing: " 42 " gives 42, "  " gives Null and
// "4x" raises an error that shows the trimmed text.
Variant TIntegerField::Coerce(Variant value) const {
    switch (value.Type()) {
    case VarType::Null:
        return value;
    case VarType::Integer:
        return value;
    case VarType::String: {
        std::string s = rtl::Trim(value.AsString());
        if (s.empty())
            return {};
        int64_t i = 0;
        if (!rtl::TryStrToInt(s, i))
            invalidValue(s, this);
        return Variant(static_cast<long long>(i));
    }
    default:
        return Variant(static_cast<long long>(value.AsInteger()));
    }
}

std::string TIntegerField::PlainText(const Variant& v) const {
    return rtl::IntToStr(v.AsInteger());
}

TSmallintField::TSmallintField(rtl::TComponent* AOwner) : TIntegerField(AOwner, ftSmallint) {}
TLargeintField::TLargeintField(rtl::TComponent* AOwner) : TIntegerField(AOwner, ftLargeint) {}

TFloatField::TFloatField(rtl::TComponent* AOwner) : TFloatField(AOwner, ftFloat) {}
TFloatField::TFloatField(rtl::TComponent* AOwner, TFieldType type) : TNumericField(AOwner, type) {
    SetPassThrough(VarType::Real);
}

bool TFloatField::AsMade() const {
    // The expected Currency depends on the type: true for ftCurrency, whose constructor sets it,
    // and false for the other float fields. A BCD field with Currency switched on is therefore no
    // longer as made.
    return TNumericField::AsMade() && Currency == (DataType() == ftCurrency);
}

// Converts to double first, so that the value arrives as a Real, which Coerce returns untouched,
// and not as the Integer the base class would send.
void TFloatField::SetAsInteger(int64_t value) {
    SetValue(Variant(static_cast<double>(value)));
}

Variant TFloatField::Coerce(Variant value) const {
    switch (value.Type()) {
    case VarType::Null:
        return value;
    case VarType::Real:
        return value;
    case VarType::String: {
        std::string s = rtl::Trim(value.AsString());
        if (s.empty())
            return {};
        double d = 0;
        if (!rtl::TryStrToFloat(s, d))
            invalidValue(s, this);
        return Variant(d);
    }
    default:
        return Variant(value.AsFloat());
    }
}

std::string TFloatField::PlainText(const Variant& v) const {
    return rtl::FloatToStr(v.AsFloat());
}

TCurrencyField::TCurrencyField(rtl::TComponent* AOwner) : TFloatField(AOwner, ftCurrency) {
    Currency = true;
}
TBCDField::TBCDField(rtl::TComponent* AOwner) : TFloatField(AOwner, ftBCD) {}
TFMTBCDField::TFMTBCDField(rtl::TComponent* AOwner) : TFloatField(AOwner, ftFMTBcd) {}

TBooleanField::TBooleanField(rtl::TComponent* AOwner) : TField(AOwner, ftBoolean) {
    SetPassThrough(VarType::Boolean);
}

bool TBooleanField::AsMade() const {
    return TField::AsMade() && DisplayValues == kDisplayValues;
}

// Text is compared with the field's own two words before the general boolean spellings, and case
// is ignored. With the words Yes and No, " yes " gives true; were the first word "0", then "0"
// would also mean true.
Variant TBooleanField::Coerce(Variant value) const {
    switch (value.Type()) {
    case VarType::Null:
    case VarType::Boolean:
        return value;
    case VarType::String: {
        std::string s = rtl::Trim(value.AsString());
        if (s.empty())
            return {};
        auto parts = splitNames(DisplayValues);
        if (!parts.empty() && rtl::AnsiSameText(s, parts[0]))
            return Variant(true);
        if (parts.size() > 1 && rtl::AnsiSameText(s, parts[1]))
            return Variant(false);
        bool b = false;
        if (!rtl::TryStrToBool(s, b))
            invalidValue(s, this);
        return Variant(b);
    }
    default:
        return Variant(value.AsBoolean());
    }
}

std::string TBooleanField::GetText(bool) const {
    Variant v = Value();
    if (v.IsNull())
        return "";
    auto parts = splitNames(DisplayValues);
    bool b = v.AsBoolean();
    // A word missing from DisplayValues falls back to "True" or "False", so with a single word Yes
    // a false value shows as "False".
    if (b)
        return parts.empty() ? "True" : parts[0];
    return parts.size() > 1 ? parts[1] : "False";
}

void TBooleanField::SetFromText(const std::string& text) {
    SetValue(Variant(text));
}

TDateTimeField::TDateTimeField(rtl::TComponent* AOwner) : TDateTimeField(AOwner, ftDateTime) {}
TDateTimeField::TDateTimeField(rtl::TComponent* AOwner, TFieldType type) : TField(AOwner, type) {
    SetPassThrough(VarType::DateTime);
}

bool TDateTimeField::AsMade() const {
    return TField::AsMade() && displayFormat_.empty();
}

void TDateTimeField::SetDisplayFormat(const std::string& f) {
    displayFormat_ = f;
    if (DataSet() && DataSet()->Active())
        DataSet()->DataEvent(deLayoutChange);
}

// Text is trimmed and parsed, with blank text giving Null. A number is taken as the TDateTime
// value itself.
Variant TDateTimeField::Coerce(Variant value) const {
    switch (value.Type()) {
    case VarType::Null:
    case VarType::DateTime:
        return value;
    case VarType::String: {
        std::string s = rtl::Trim(value.AsString());
        if (s.empty())
            return {};
        rtl::TDateTime d = 0;
        if (!rtl::TryStrToDateTime(s, d))
            invalidValue(s, this);
        return Variant::DateTime(d);
    }
    default:
        return Variant::DateTime(value.AsFloat());
    }
}

std::string TDateTimeField::GetText(bool displayText) const {
    Variant v = Value();
    if (v.IsNull())
        return "";
    rtl::TDateTime d = v.AsDateTime();
    // The format serves display only. Editing text keeps the standard form because Coerce parses
    // it back with TryStrToDateTime, which is not given the format.
    if (displayText && !displayFormat_.empty())
        return rtl::FormatDateTime(displayFormat_, d);
    if (DataType() == ftDate)
        return rtl::DateToStr(d);
    return rtl::DateTimeToStr(d);
}

void TDateTimeField::SetFromText(const std::string& text) {
    SetValue(Variant(text));
}

TDateField::TDateField(rtl::TComponent* AOwner) : TDateTimeField(AOwner, ftDate) {}

TBlobField::TBlobField(rtl::TComponent* AOwner) : TField(AOwner, ftBlob) {}
TBlobField::TBlobField(rtl::TComponent* AOwner, TFieldType type) : TField(AOwner, type) {}

// The dataset keeps track of what was written, so a blob field without one is never modified.
bool TBlobField::Modified() const {
    return DataSet() && DataSet()->FieldWritten(this);
}

// Reads the whole file into memory, in binary mode so that no byte is translated. A file that
// cannot be opened raises before the field is touched.
void TBlobField::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw rtl::Exception(consts::Fmt(consts::SOpenFile, fileName));
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file is stored as Null, the same rule as for an empty string field.
    SetValue(data.empty() ? Variant() : Variant(std::move(data)));
}

void TBlobField::SaveToFile(const std::string& fileName) const {
    // Opening truncates, so the old contents of an existing file are gone even if the write then
    // fails.
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw rtl::Exception(consts::Fmt(consts::SCreateFile, fileName));
    std::string data = AsString();
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out)
        throw rtl::Exception(consts::Fmt(consts::SWriteFile, fileName));
}

// For display a marker stands in for the contents, and its case tells whether there are any:
// "(MEMO)" for a memo with a value and "(memo)" for a Null one. Types other than ftMemo show as
// BLOB.
std::string TBlobField::GetText(bool displayText) const {
    if (!displayText)
        return AsString();
    std::string name = DataType() == ftMemo ? "MEMO" : "BLOB";
    return IsNull() ? "(" + rtl::LowerCase(name) + ")" : "(" + name + ")";
}

TMemoField::TMemoField(rtl::TComponent* AOwner) : TBlobField(AOwner, ftMemo) {}

// ---------------------------------------------------------------- TFields, TFieldDefs

TField* TFields::operator[](int index) const {
    // The range is tested while the index is still signed; after the cast a negative one would be
    // a huge position.
    if (index < 0 || index >= Count())
        DatabaseError(consts::Fmt(consts::SListIndex, std::to_string(index)));
    return list_[static_cast<size_t>(index)];
}

// The first match in list order wins, even if a later name is spelled exactly as asked: with "id"
// before "ID", asking for "ID" finds "id". Returns nullptr when none matches, where FieldByName
// raises.
TField* TFields::FindField(const std::string& name) const {
    // A name is mostly asked for as the field spells it: the same bytes need no case-blind compare, which
    // walks a name with accents ("Código") character by character.
    for (TField* f : list_)
        if (f->FieldName() == name || rtl::AnsiSameText(f->FieldName(), name))
            return f;
    return nullptr;
}

TField* TFields::FieldByName(const std::string& name) const {
    TField* f = FindField(name);
    if (!f)
        DatabaseError(consts::Fmt(consts::SFieldNotFound, name));
    return f;
}

int TFields::IndexOf(const TField* field) const {
    auto it = std::find(list_.begin(), list_.end(), field);
    return it == list_.end() ? -1 : static_cast<int>(it - list_.begin());
}

// A list that was never filled has no vector, and reads fall back to one shared empty vector, so
// the reference is valid either way.
const std::vector<TFieldDef>& TFieldDefs::list() const {
    static const std::vector<TFieldDef> none;
    return list_ ? *list_ : none;
}

// Every change must go through here, because the vector may be shared with other TFieldDefs. When
// two share it, use_count is 2 and the one about to change first takes a copy, leaving the other
// as it was. References taken from list() earlier may then point to the old vector.
std::vector<TFieldDef>& TFieldDefs::own() {
    if (!list_)
        list_ = std::make_shared<std::vector<TFieldDef>>();
    else if (list_.use_count() > 1)
        list_ = std::make_shared<std::vector<TFieldDef>>(*list_);
    return *list_;
}

int TFieldDefs::IndexOf(const std::string& name) const {
    const auto& v = list();
    for (size_t i = 0; i < v.size(); ++i)
        if (rtl::AnsiSameText(v[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const std::string& name) const {
    int i = IndexOf(name);
    // The pointer leads into the vector, so it should not be kept across an Add, which may move
    // the elements.
    return i < 0 ? nullptr : &list()[static_cast<size_t>(i)];
}

TFieldDef& TFieldDefs::Add(TFieldDef def) {
    // Numbers count from 1 and replace whatever the caller had set: the first definition gets 1,
    // the next 2.
    def.FieldNo = Count() + 1;
    auto& v = own();
    v.push_back(std::move(def));
    return v.back();
}

// Splits a declared type into a base name and up to two numbers, then picks the field type by the
// base. "NUMBER(10,2)" gives base NUMBER, p 10 and s 2, hence ftFloat with Precision 10 and Scale
// 2. Name and DeclType keep their spelling; only a working copy is trimmed and upper-cased.
TFieldDef FieldDefFromDeclType(const std::string& name, const std::string& declType) {
    TFieldDef def;
    def.Name = name;
    def.DeclType = declType;
    std::string t = rtl::UpperCase(rtl::Trim(declType));
    std::string base = t;
    // -1 means not given, or not readable as a number: "NUMBER(*,2)" leaves p at -1 and still sets
    // s to 2.
    int p = -1, s = -1;
    if (auto open = t.find('('); open != std::string::npos) {
        // What follows the parentheses is dropped, so "TIMESTAMP(6) WITH TIME ZONE" is matched as
        // plain TIMESTAMP.
        base = rtl::Trim(t.substr(0, open));
        std::string args = t.substr(open + 1);
        // If the closing parenthesis is missing, the rest of the text serves as the arguments.
        if (auto close = args.find(')'); close != std::string::npos)
            args = args.substr(0, close);
        std::string a = args, b;
        if (auto comma = args.find(','); comma != std::string::npos) {
            a = args.substr(0, comma);
            b = args.substr(comma + 1);
        }
        // "VARCHAR2(60 CHAR)" keeps its length.
        int64_t v = 0;
        std::string first = rtl::Trim(a);
        if (auto blank = first.find(' '); blank != std::string::npos)
            first = first.substr(0, blank);
        if (rtl::TryStrToInt(first, v))
            p = static_cast<int>(v);
        if (!b.empty() && rtl::TryStrToInt(rtl::Trim(b), v))
            s = static_cast<int>(v);
    }
    if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2" || base == "CHAR" || base == "NCHAR" ||
        base == "CHARACTER" || base == "TEXT") {
        def.DataType = (base == "CHAR" || base == "NCHAR" || base == "CHARACTER") ? ftFixedChar : ftString;
        // Without a length, CHAR and NCHAR hold one character, as in SQL, and the variable-length
        // types get 4000.
        def.Size = p > 0 ? p : (base == "CHAR" || base == "NCHAR" ? 1 : 4000);
    } else if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL" || base == "DEC") {
        if (p > 0 && s <= 0) {
            // Each limit is the largest digit count that surely fits: 9999 in 16 bits, 999999999
            // in 32 bits and 18 nines in 64 bits, while one digit more could overflow. NUMBER(5)
            // is thus ftInteger, NUMBER(10) ftLargeint and NUMBER(38) ftFloat.
            def.DataType = p <= 4 ? ftSmallint : (p <= 9 ? ftInteger : (p <= 18 ? ftLargeint : ftFloat));
        } else {
            // A number with decimals, or one declared without a precision, may hold fractions and
            // so cannot be an integer field.
            def.DataType = ftFloat;
        }
        def.Precision = p > 0 ? p : 0;
        def.Scale = s > 0 ? s : 0;
    } else if (base == "INTEGER" || base == "INT" || base == "SMALLINT" || base == "BIGINT") {
        def.DataType =
            base == "SMALLINT" ? ftSmallint : (base == "INTEGER" || base == "INT" ? ftInteger : ftLargeint);
    } else if (base == "FLOAT" || base == "REAL" || base == "DOUBLE" || base == "DOUBLE PRECISION" ||
               base == "BINARY_DOUBLE" || base == "BINARY_FLOAT") {
        def.DataType = ftFloat;
    } else if (base == "DATE" || base.rfind("TIMESTAMP", 0) == 0) {
        // An Oracle DATE carries a time of day, hence ftDateTime and not ftDate. The prefix test
        // also takes in spellings such as "TIMESTAMP WITH TIME ZONE".
        def.DataType = ftDateTime;
    } else if (base == "CLOB" || base == "NCLOB" || base == "LONG") {
        def.DataType = ftMemo;
    } else if (base == "BLOB" || base == "RAW" || base == "LONG RAW" || base == "BFILE") {
        def.DataType = ftBlob;
        // RAW(16) gives 16; a type without a length, such as BLOB, gives 0.
        def.Size = p > 0 ? p : 0;
    } else if (base == "BOOLEAN") {
        def.DataType = ftBoolean;
    } else {
        // An empty or unlisted type is left unknown rather than guessed; DeclType still tells the
        // caller what was declared.
        def.DataType = ftUnknown;
    }
    return def;
}

} // namespace db
