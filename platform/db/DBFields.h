#pragma once
// Fields: a dataset's typed view of one column, and the engine's column descriptions.
#include "platform/db/DBTypes.h"

namespace db {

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
    void SetRequired(bool required);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; }
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask) { editMask_ = mask; }
    virtual bool IsBlob() const { return false; }
    bool CanModify() const;

    // The value of the current record (the edit buffer while editing).
    rtl::Variant Value() const;
    void SetValue(rtl::Variant value);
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
    // Nothing was set on the field since it was made, besides what its column gives it (name, size,
    // required, fixed width, precision): a dataset reopening the same columns lets it serve again. Each
    // kind of field adds what it holds of its own.
    virtual bool AsMade() const { return asMade(taLeftJustify); }
    bool asMade(TAlignment madeAlignment) const;
    // Default texts when no OnGetText is assigned.
    virtual std::string GetText(bool displayText) const;
    // Parses a text typed for the field.
    virtual void SetFromText(const std::string& text);
    // The value converted to what the field keeps (a number, a date, a text).
    virtual rtl::Variant Coerce(rtl::Variant value) const { return value; }
    // A value of this type (or Null) is what Coerce would return unchanged: a write skips the call.
    void SetPassThrough(rtl::VarType t) { passThrough_ = t; }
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
    rtl::VarType passThrough_ = rtl::VarType::Null;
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
    rtl::Variant Coerce(rtl::Variant value) const override;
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
    bool AsMade() const override;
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
    rtl::Variant Coerce(rtl::Variant value) const override;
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
    // Written as a real from the start, so the write needs no conversion.
    void SetAsInteger(int64_t value) override;
    static constexpr int kPrecision = 15; // without one of the column's
    bool Currency = false;
    int Precision = kPrecision;

protected:
    bool AsMade() const override;
    TFloatField(rtl::TComponent* AOwner, TFieldType type);
    rtl::Variant Coerce(rtl::Variant value) const override;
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
    static constexpr const char* kDisplayValues = "True;False";
    std::string DisplayValues = kDisplayValues;

protected:
    bool AsMade() const override;
    rtl::Variant Coerce(rtl::Variant value) const override;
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
    bool AsMade() const override;
    rtl::Variant Coerce(rtl::Variant value) const override;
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
    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    const TFieldDef& operator[](int index) const { return list().at(static_cast<size_t>(index)); }
    const TFieldDef& Items(int index) const { return (*this)[index]; }
    TFieldDef& Items(int index) { return own().at(static_cast<size_t>(index)); }
    int IndexOf(const std::string& name) const;
    const TFieldDef* Find(const std::string& name) const;
    void Clear() { list_.reset(); }
    TFieldDef& Add(TFieldDef def);

private:
    const std::vector<TFieldDef>& list() const;
    std::vector<TFieldDef>& own();
    // Shared by copies until one of them changes: a dataset takes its statement's definitions at every open.
    std::shared_ptr<std::vector<TFieldDef>> list_;
};

// The text of a value under a display mask of a grid column or a report item: numbers through
// FormatFloat, dates through FormatDateTime; anything else (and an empty mask) the field's display text.
std::string MaskedText(const TField& field, const rtl::Variant& value, const std::string& mask);

// Field kind for a declared column type: "VARCHAR2(60)", "NUMBER(15,2)", "DATE", ...
TFieldDef FieldDefFromDeclType(const std::string& name, const std::string& declType);

} // namespace db
