#pragma once
// Query and procedure parameters.
#include "platform/db/DBTypes.h"

namespace db {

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

} // namespace db
