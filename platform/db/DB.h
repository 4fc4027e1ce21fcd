#pragma once
// Datasets: fields, parameters, data sources and data links. A dataset keeps
// the platform's states, events, navigation, bookmarks and cached updates;
// where its rows come from is the business of its descendants (queries).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace db {

class TDataSet;
class TDataSource;
class TDataLink;
class TField;

using TNotifyEvent = std::function<void(rtl::TObject* Sender)>;

enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftFmtMemo,
    ftFixedChar,
    ftWideString,
    ftLargeint,
    ftFMTBcd,
    ftWideMemo,
    ftTimeStamp,
};
const char* FieldTypeName(TFieldType type);

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };

enum TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
    dsOldValue,
    dsCurValue,
    dsBlockRead,
    dsInternalCalc,
    dsOpening,
};

enum TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
    dePropertyChange,
    deFieldListChange,
    deFocusControl,
    deParentScroll,
    deConnectChange,
    deDisabledStateChange,
};

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum TDataAction { daFail, daAbort, daRetry };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum class TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using enum TLocateOption;
class TLocateOptions {
public:
    TLocateOptions() = default;
    TLocateOptions(std::initializer_list<TLocateOption> options) {
        for (auto o : options)
            bits_ |= static_cast<int>(o);
    }
    bool Contains(TLocateOption o) const { return (bits_ & static_cast<int>(o)) != 0; }

private:
    int bits_ = 0;
};

// The dataset's errors ("Field 'X' not found", ...).
class EDatabaseError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EDatabaseError"; }
};
[[noreturn]] void DatabaseError(const std::string& message);

// A record's place; valid while the dataset stays open and the record exists.
class TBookmark {
public:
    TBookmark() = default;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const TBookmark&) const = default;

private:
    friend class TDataSet;
    explicit TBookmark(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

// ---------------------------------------------------------------- fields

class TField : public rtl::TComponent {
public:
    explicit TField(rtl::TComponent* AOwner);
    ~TField() override;
    std::string ClassName() const override { return "TField"; }

    TDataSet* DataSet() const { return dataSet_; }
    // Joins the dataset's field list (a persistent field); the dataset must be closed.
    void SetDataSet(TDataSet* dataSet);

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return fieldKind_; }
    void SetFieldKind(TFieldKind kind) { fieldKind_ = kind; }
    bool Calculated() const { return fieldKind_ == fkCalculated || fieldKind_ == fkInternalCalc; }
    bool Lookup() const { return fieldKind_ == fkLookup; }
    // 1-based column of the result; 0 for calculated and lookup fields.
    int FieldNo() const { return fieldNo_; }
    int Index() const; // position in the dataset's Fields
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }
    std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
    std::string DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; }
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask) { editMask_ = mask; }
    virtual bool IsBlob() const { return false; }
    bool CanModify() const;

    // The value of the current record (the edit buffer while editing).
    rtl::Variant Value() const;
    void SetValue(const rtl::Variant& value);
    rtl::Variant AsVariant() const { return Value(); }
    void SetAsVariant(const rtl::Variant& value) { SetValue(value); }
    virtual std::string AsString() const;
    virtual void SetAsString(const std::string& value);
    virtual int64_t AsInteger() const;
    virtual void SetAsInteger(int64_t value);
    int64_t AsLargeInt() const { return AsInteger(); }
    void SetAsLargeInt(int64_t value) { SetAsInteger(value); }
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    double AsCurrency() const { return AsFloat(); }
    void SetAsCurrency(double value) { SetAsFloat(value); }
    virtual rtl::TDateTime AsDateTime() const;
    virtual void SetAsDateTime(rtl::TDateTime value);
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    bool IsNull() const;
    void Clear() { SetValue(rtl::Null); }

    // The value before this record's changes: as fetched, or as last applied.
    rtl::Variant OldValue() const;
    rtl::Variant NewValue() const { return Value(); }

    // Edit text and display text, through OnGetText/OnSetText when assigned.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string DisplayText() const;

    // Asks the data-aware control bound to the field to take the focus.
    void FocusControl();

    // Lookup fields: the value of LookupResultField in LookupDataSet at the row
    // whose LookupKeyFields equal this dataset's KeyFields.
    TDataSet* LookupDataSet() const { return lookupDataSet_; }
    void SetLookupDataSet(TDataSet* ds);
    std::string LookupKeyFields, LookupResultField, KeyFields;

    std::function<void(TField* Sender)> OnChange;
    std::function<void(TField* Sender)> OnValidate;
    std::function<void(TField* Sender, std::string& Text, bool DisplayText)> OnGetText;
    std::function<void(TField* Sender, const std::string& Text)> OnSetText;

protected:
    TField(rtl::TComponent* AOwner, TFieldType type);
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    // Default texts when no OnGetText is assigned.
    virtual std::string GetText(bool displayText) const;
    // Parses a text typed for the field.
    virtual void SetFromText(const std::string& text);
    // The value converted to what the field keeps (a number, a date, a text).
    virtual rtl::Variant Coerce(const rtl::Variant& value) const { return value; }
    void SetDataType(TFieldType t) { dataType_ = t; }

private:
    friend class TDataSet;
    friend class TFields;
    TDataSet* dataSet_ = nullptr;
    std::string fieldName_;
    TFieldType dataType_ = ftUnknown;
    TFieldKind fieldKind_ = fkData;
    int fieldNo_ = 0;
    int column_ = -1;   // column of the record buffer for data fields
    int calcSlot_ = -1; // slot of the calculated values for calculated and lookup fields
    int size_ = 0;
    std::string displayLabel_;
    int displayWidth_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
    TAlignment alignment_ = taLeftJustify;
    std::string editMask_;
    TDataSet* lookupDataSet_ = nullptr;
    bool persistent_ = false; // declared by a form, not made from the columns
};

class TStringField : public TField {
public:
    explicit TStringField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TStringField"; }
    bool FixedChar = false;

protected:
    rtl::Variant Coerce(const rtl::Variant& value) const override;
};

class TNumericField : public TField {
public:
    std::string ClassName() const override { return "TNumericField"; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& f);
    const std::string& EditFormat() const { return editFormat_; }
    void SetEditFormat(const std::string& f) { editFormat_ = f; }

protected:
    TNumericField(rtl::TComponent* AOwner, TFieldType type);
    std::string GetText(bool displayText) const override;
    void SetFromText(const std::string& text) override;
    virtual std::string PlainText(const rtl::Variant& v) const = 0;

private:
    std::string displayFormat_, editFormat_;
};

class TIntegerField : public TNumericField {
public:
    explicit TIntegerField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TIntegerField"; }

protected:
    TIntegerField(rtl::TComponent* AOwner, TFieldType type);
    rtl::Variant Coerce(const rtl::Variant& value) const override;
    std::string PlainText(const rtl::Variant& v) const override;
};

class TSmallintField : public TIntegerField {
public:
    explicit TSmallintField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TSmallintField"; }
};

class TLargeintField : public TIntegerField {
public:
    explicit TLargeintField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TLargeintField"; }
};

class TFloatField : public TNumericField {
public:
    explicit TFloatField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TFloatField"; }
    bool Currency = false;
    int Precision = 15;

protected:
    TFloatField(rtl::TComponent* AOwner, TFieldType type);
    rtl::Variant Coerce(const rtl::Variant& value) const override;
    std::string PlainText(const rtl::Variant& v) const override;
};

class TCurrencyField : public TFloatField {
public:
    explicit TCurrencyField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TCurrencyField"; }
};

// Decimal fields keep their value as a double here; the module's amounts fit.
class TBCDField : public TFloatField {
public:
    explicit TBCDField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TBCDField"; }
};

class TFMTBCDField : public TFloatField {
public:
    explicit TFMTBCDField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TFMTBCDField"; }
};

class TBooleanField : public TField {
public:
    explicit TBooleanField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TBooleanField"; }
    // "True text;False text".
    std::string DisplayValues = "True;False";

protected:
    rtl::Variant Coerce(const rtl::Variant& value) const override;
    std::string GetText(bool displayText) const override;
    void SetFromText(const std::string& text) override;
};

class TDateTimeField : public TField {
public:
    explicit TDateTimeField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TDateTimeField"; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& f);

protected:
    TDateTimeField(rtl::TComponent* AOwner, TFieldType type);
    rtl::Variant Coerce(const rtl::Variant& value) const override;
    std::string GetText(bool displayText) const override;
    void SetFromText(const std::string& text) override;

private:
    std::string displayFormat_;
};

class TDateField : public TDateTimeField {
public:
    explicit TDateField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TDateField"; }
};

// Blob and memo values are byte strings held in a text Variant.
class TBlobField : public TField {
public:
    explicit TBlobField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TBlobField"; }
    bool IsBlob() const override { return true; }
    // The value was written since the record was last read or posted.
    bool Modified() const;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

protected:
    TBlobField(rtl::TComponent* AOwner, TFieldType type);
    std::string GetText(bool displayText) const override;
};

class TMemoField : public TBlobField {
public:
    explicit TMemoField(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TMemoField"; }
};

// The fields of a dataset in their order.
class TFields {
public:
    int Count() const { return static_cast<int>(list_.size()); }
    TField* operator[](int index) const;
    TField* Fields(int index) const { return (*this)[index]; }
    TField* FindField(const std::string& name) const;
    TField* FieldByName(const std::string& name) const; // raises "Field 'X' not found"
    int IndexOf(const TField* field) const;
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    friend class TDataSet;
    friend class TField;
    std::vector<TField*> list_;
};

// A column of the result as the engine describes it.
struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    int Precision = 0;
    int Scale = 0;
    int FieldNo = 0;
    bool Required = false;
    std::string DeclType; // the engine's own type text
};

class TFieldDefs {
public:
    int Count() const { return static_cast<int>(list_.size()); }
    const TFieldDef& operator[](int index) const { return list_.at(static_cast<size_t>(index)); }
    const TFieldDef& Items(int index) const { return (*this)[index]; }
    int IndexOf(const std::string& name) const;
    const TFieldDef* Find(const std::string& name) const;
    void Clear() { list_.clear(); }
    TFieldDef& Add(TFieldDef def);

private:
    std::vector<TFieldDef> list_;
};

// Field kind for a declared column type: "VARCHAR2(60)", "NUMBER(15,2)", "DATE", ...
TFieldDef FieldDefFromDeclType(const std::string& name, const std::string& declType);

// ---------------------------------------------------------------- parameters

class TParam {
public:
    TParam() = default;
    explicit TParam(std::string name, TParamType paramType = ptUnknown, TFieldType dataType = ftUnknown)
        : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType t) { dataType_ = t; }
    TParamType ParamType() const { return paramType_; }
    void SetParamType(TParamType t) { paramType_ = t; }
    // A value was assigned (a master's field does not count).
    bool Bound() const { return bound_; }
    void SetBound(bool b) { bound_ = b; }

    const rtl::Variant& Value() const { return value_; }
    void SetValue(const rtl::Variant& v);
    std::string AsString() const { return value_.AsString(); }
    void SetAsString(const std::string& v);
    int64_t AsInteger() const { return value_.AsInteger(); }
    void SetAsInteger(int64_t v);
    int64_t AsLargeInt() const { return value_.AsInteger(); }
    void SetAsLargeInt(int64_t v);
    int64_t AsSmallInt() const { return value_.AsInteger(); }
    void SetAsSmallInt(int64_t v);
    double AsFloat() const { return value_.AsFloat(); }
    void SetAsFloat(double v);
    double AsCurrency() const { return value_.AsFloat(); }
    void SetAsCurrency(double v);
    double AsBCD() const { return value_.AsFloat(); }
    void SetAsBCD(double v);
    rtl::TDateTime AsDateTime() const { return value_.AsDateTime(); }
    void SetAsDateTime(rtl::TDateTime v);
    rtl::TDateTime AsDate() const { return value_.AsDateTime(); }
    void SetAsDate(rtl::TDateTime v);
    bool AsBoolean() const { return value_.AsBoolean(); }
    void SetAsBoolean(bool v);
    std::string AsMemo() const { return value_.AsString(); }
    void SetAsMemo(const std::string& v);
    std::string AsBlob() const { return value_.AsString(); }
    void SetAsBlob(const std::string& v);
    bool IsNull() const { return value_.IsNull(); }
    void Clear() { value_ = rtl::Null; }

    // Value, data type and bound state of another parameter (not the name).
    void Assign(const TParam& other);
    // The field's value and a data type that matches it.
    void AssignField(const TField* field);
    void AssignFieldValue(const TField* field, const rtl::Variant& value);
    // The value converted to the data type, as the engine receives it.
    rtl::Variant BindValue() const;

private:
    std::string name_;
    TFieldType dataType_ = ftUnknown;
    TParamType paramType_ = ptUnknown;
    rtl::Variant value_;
    bool bound_ = false;
};

class TParams {
public:
    TParams() = default;
    TParams(const TParams& other);
    TParams& operator=(const TParams& other);
    TParams(TParams&&) = default;
    TParams& operator=(TParams&&) = default;

    int Count() const { return static_cast<int>(list_.size()); }
    TParam& operator[](int index) const;
    TParam& Items(int index) const { return (*this)[index]; }
    TParam* FindParam(const std::string& name) const;   // case ignored; nullptr when none
    TParam& ParamByName(const std::string& name) const; // raises "Parameter 'X' not found"
    TParam& CreateParam(TFieldType dataType, const std::string& name, TParamType paramType);
    TParam& Add(const std::string& name) { return CreateParam(ftUnknown, name, ptUnknown); }
    void Clear() { list_.clear(); }
    // Copies the values of parameters of the same name.
    void AssignValues(const TParams& other);
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::vector<std::unique_ptr<TParam>> list_;
};

// ---------------------------------------------------------------- data sources and links

class TDataSource : public rtl::TComponent {
public:
    explicit TDataSource(rtl::TComponent* AOwner);
    ~TDataSource() override;
    std::string ClassName() const override { return "TDataSource"; }

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool AutoEdit = true;
    TDataSetState State() const;
    // Puts the dataset into edit state when AutoEdit allows.
    void Edit();
    bool IsLinkedTo(const TDataSet* dataSet) const;
    int LinkCount() const { return static_cast<int>(links_.size()); }

    std::function<void(rtl::TObject* Sender, TField* Field)> OnDataChange;
    TNotifyEvent OnStateChange;
    TNotifyEvent OnUpdateData;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void dataEvent(TDataEvent event, intptr_t info);
    void notifyLinks(TDataEvent event, intptr_t info);
    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    TDataSetState lastState_ = dsInactive;
    std::vector<TDataLink*> links_;
};

// The bond of a control (or of a detail query) to a data source. The data
// layer calls the virtual methods; a control overrides those it needs.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    // Asks for edit state (through the data source's AutoEdit); true when editing.
    bool Edit();
    // Makes the control write its pending change (UpdateData).
    void UpdateRecord();
    // Marks the control's value as changed; the next UpdateRecord calls UpdateData.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    void Reset() { modified_ = false; }

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void EditingChanged() {}
    virtual void UpdateData() {}
    virtual void FocusControl(TField* /*field*/, bool& /*done*/) {}
    virtual void CheckBrowseMode() {}

private:
    friend class TDataSource;
    void dataEvent(TDataEvent event, intptr_t info);
    void updateState();
    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool modified_ = false;
    bool updating_ = false;
};

// ---------------------------------------------------------------- datasets

struct RecordEntry;
struct RowStore;

class TDataSet : public rtl::TComponent {
public:
    explicit TDataSet(rtl::TComponent* AOwner);
    ~TDataSet() override;
    std::string ClassName() const override { return "TDataSet"; }

    using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
    using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
    using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
    using TUpdateRecordEvent =
        std::function<void(TDataSet* DataSet, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)>;
    using TUpdateErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                                                 TUpdateAction& UpdateAction)>;

    // Opening and closing.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active);
    TDataSetState State() const { return state_; }
    // Fetches the result again, keeping the position where it can.
    void Refresh();

    // Navigation. Moving posts a pending edit first.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // 1-based position of the current record among the visible ones; 0 when none.
    int RecNo() const;
    void SetRecNo(int recNo);
    // Fetches the whole result.
    int RecordCount() const;

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit; raises when the dataset is closed.
    void CheckBrowseMode();
    // Asks the data links to write their pending changes.
    void UpdateRecord();
    bool Modified() const { return modified_; }
    virtual bool CanModify() const;
    // Writes the values in order into the current record (edit or insert state).
    void SetFields(std::initializer_list<rtl::Variant> values);
    void AppendRecord(std::initializer_list<rtl::Variant> values);
    void InsertRecord(std::initializer_list<rtl::Variant> values);
    void ClearFields();

    // Fields.
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(const std::string& name) const { return fields_.FindField(name); }
    TField* FieldByName(const std::string& name) const { return fields_.FieldByName(name); }
    rtl::Variant FieldValues(const std::string& name) const { return FieldByName(name)->Value(); }
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    // The fields of a list "A;B".
    std::vector<TField*> GetFieldList(const std::string& names) const;

    // Searching. Fields "A;B" with one value per field.
    bool Locate(const std::string& keyFields, const rtl::Variant& keyValue, TLocateOptions options = {});
    bool Locate(const std::string& keyFields, const std::vector<rtl::Variant>& keyValues,
                TLocateOptions options = {});
    // The result field's value at the first matching record, without moving; Null when none.
    rtl::Variant Lookup(const std::string& keyFields, const rtl::Variant& keyValue,
                        const std::string& resultField) const;
    rtl::Variant Lookup(const std::string& keyFields, const std::vector<rtl::Variant>& keyValues,
                        const std::string& resultField) const;

    // Bookmarks.
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    void FreeBookmark(TBookmark& bookmark) { bookmark = TBookmark(); }
    bool BookmarkValid(const TBookmark& bookmark) const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(const TBookmark& bookmark) { GotoBookmark(bookmark); }

    // Runs `fn` with the visible record recNo (1-based) standing as the
    // current one: its fields read that record. No event fires and the
    // position does not change; grids draw their rows through it.
    void ReadRecord(int recNo, const std::function<void()>& fn) const;

    // Data-aware controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Filtering through OnFilterRecord.
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    // Cached updates: Post and Delete keep the change in memory until ApplyUpdates.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    void RevertRecord();
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnCalcFields, OnNewRecord;
    TFilterRecordEvent OnFilterRecord;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;
    TUpdateRecordEvent OnUpdateRecord;
    TUpdateErrorEvent OnUpdateError;
    bool AutoCalcFields = true;

    // Tells the data sources (and through them the data links) of a change.
    void DataEvent(TDataEvent event, intptr_t info = 0);
    // The field was written since the record entered edit or insert state.
    bool FieldWritten(const TField* field) const;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

    // What a descendant provides. InternalOpen fills FieldDefs (and may fetch
    // ahead); FetchRecord appends one row (BeginFetchedRecord, AddFetched...,
    // EndFetchedRecord) and answers false at the end of the result.
    virtual void InternalOpen() = 0;
    virtual bool FetchRecord() { return false; }
    virtual void InternalClose() {}
    // Writes one change to the database (an update object, generated SQL).
    // Called at Post and Delete without cached updates, and by ApplyUpdates.
    virtual void ApplyRecordUpdate(TUpdateKind kind);
    // True when ApplyRecordUpdate can write changes.
    virtual bool HasUpdateWriter() const { return false; }
    // A unidirectional dataset keeps only the current row.
    virtual bool IsUniDirectional() const { return false; }
    // Column values of a fetched row, in column order.
    void BeginFetchedRecord();
    void AddFetchedValue(const rtl::Variant& value);
    void AddFetchedInteger(int64_t v);
    void AddFetchedFloat(double v);
    void AddFetchedText(const char* text, size_t length);
    void AddFetchedDateTime(rtl::TDateTime v);
    void AddFetchedNull();
    void EndFetchedRecord();
    // The result has no more rows to fetch.
    void SetFetchDone() { fetchDone_ = true; }

private:
    friend class TField;
    friend class TDataSource;

    void checkActive() const;
    void checkEditing() const;
    void openCursor();
    void closeCursor();
    void bindFields();
    void clearDynamicFields();
    void clearRows();
    bool fetchOne() const;
    void fetchAll() const;
    bool isVisible(size_t index) const;
    bool evalFilter(size_t index) const;
    long nextVisible(long from) const; // index of the next visible row after `from`, or -1
    long priorVisible(long from) const;
    long firstVisible() const;
    long lastVisible() const;
    void moveTo(long index, int distance);
    void setState(TDataSetState s);
    void calculateFields();
    void fieldChanged(TField* field);
    void doAfterScroll();
    rtl::Variant cellValue(const RecordEntry& e, int column, bool original) const;
    rtl::Variant getFieldValue(const TField* field) const;
    rtl::Variant getOldValue(const TField* field) const;
    void setFieldValue(TField* field, const rtl::Variant& value);
    void beginEditBuffer(bool fromCurrent);
    void storeEditBuffer(RecordEntry& e);
    void applyOne(size_t index, TUpdateKind kind);
    bool recordMatches(size_t index, const std::vector<TField*>& fields,
                       const std::vector<rtl::Variant>& values, TLocateOptions options) const;
    long findRecord(const std::vector<TField*>& fields, const std::vector<rtl::Variant>& values,
                    TLocateOptions options) const;
    long indexOfId(uint64_t id) const;
    long indexOfRecNo(int recNo) const;
    void addField(TField* field);
    void removeField(TField* field);
    void addDataSource(TDataSource* ds);
    void removeDataSource(TDataSource* ds);
    void postInternal();
    std::string displayName() const;

    TDataSetState state_ = dsInactive;
    TFields fields_;
    TFieldDefs fieldDefs_;
    std::vector<std::unique_ptr<TField>> dynamicFields_;
    std::vector<TDataSource*> dataSources_;
    std::unique_ptr<RowStore> store_;
    mutable std::vector<RecordEntry*> rows_;
    mutable bool fetchDone_ = true;
    long cur_ = -1; // index in rows_ of the current record, -1 when none
    bool eof_ = true, bof_ = true;
    bool modified_ = false;
    std::vector<rtl::Variant> editBuf_;
    std::vector<bool> editTouched_;
    long insertedAt_ = -1; // row added by Insert/Append until posted
    std::vector<rtl::Variant> calcBuf_;
    int columnCount_ = 0;
    int disableCount_ = 0;
    TDataSetState disableState_ = dsInactive;
    TDataEvent enableEvent_ = deDataSetChange;
    TDataSetState outerState_ = dsInactive; // the state under dsCalcFields
    bool filtered_ = false;
    bool cachedUpdates_ = false;
    mutable uint64_t nextId_ = 1;
    int uniOffset_ = 0;    // records already dropped by a unidirectional walk
    int deletedCount_ = 0; // cached deletes hidden in rows_
    // Fetch assembly.
    std::string fetchText_;
    std::vector<uint8_t> fetchTypes_;
    std::vector<uint64_t> fetchSlots_;
};

} // namespace db
