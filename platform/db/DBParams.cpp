#include "platform/db/DBParams.h"

#include "platform/db/DBConsts.h"
#include "platform/db/DBFields.h"

namespace db {

using rtl::Variant;
using rtl::VarType;

using detail::isDateType;
using detail::isFloatType;
using detail::isIntegerType;
using detail::isTextType;

// ---------------------------------------------------------------- TParam, TParams

void TParam::SetValue(const Variant& v) {
    if (dataType_ == ftUnknown) {
        switch (v.Type()) {
        case VarType::Integer:
            dataType_ = ftInteger;
            break;
        case VarType::Real:
            dataType_ = ftFloat;
            break;
        case VarType::String:
            dataType_ = ftString;
            break;
        case VarType::DateTime:
            dataType_ = ftDateTime;
            break;
        case VarType::Boolean:
            dataType_ = ftBoolean;
            break;
        case VarType::Null:
            break;
        }
    }
    value_ = v;
    bound_ = true;
}

void TParam::SetAsString(const std::string& v) {
    dataType_ = ftString;
    SetValue(Variant(v));
}
void TParam::SetAsInteger(int64_t v) {
    dataType_ = ftInteger;
    SetValue(Variant(static_cast<long long>(v)));
}
void TParam::SetAsLargeInt(int64_t v) {
    dataType_ = ftLargeint;
    SetValue(Variant(static_cast<long long>(v)));
}
void TParam::SetAsSmallInt(int64_t v) {
    dataType_ = ftSmallint;
    SetValue(Variant(static_cast<long long>(v)));
}
void TParam::SetAsFloat(double v) {
    dataType_ = ftFloat;
    SetValue(Variant(v));
}
void TParam::SetAsCurrency(double v) {
    dataType_ = ftCurrency;
    SetValue(Variant(v));
}
void TParam::SetAsBCD(double v) {
    dataType_ = ftBCD;
    SetValue(Variant(v));
}
void TParam::SetAsDateTime(rtl::TDateTime v) {
    dataType_ = ftDateTime;
    SetValue(Variant::DateTime(v));
}
void TParam::SetAsDate(rtl::TDateTime v) {
    dataType_ = ftDate;
    SetValue(Variant::DateTime(v));
}
void TParam::SetAsBoolean(bool v) {
    dataType_ = ftBoolean;
    SetValue(Variant(v));
}
void TParam::SetAsMemo(const std::string& v) {
    dataType_ = ftMemo;
    SetValue(Variant(v));
}
void TParam::SetAsBlob(const std::string& v) {
    dataType_ = ftBlob;
    SetValue(Variant(v));
}

void TParam::Assign(const TParam& other) {
    dataType_ = other.dataType_;
    paramType_ = other.paramType_;
    value_ = other.value_;
    bound_ = other.bound_;
}

void TParam::AssignFieldValue(const TField* field, const Variant& value) {
    if (field)
        dataType_ = field->DataType();
    value_ = value;
    bound_ = true;
}

void TParam::AssignField(const TField* field) {
    if (!field)
        return;
    AssignFieldValue(field, field->Value());
    name_ = field->FieldName();
}

Variant TParam::BindValue() const {
    if (value_.IsNull())
        return value_;
    try {
        if (isTextType(dataType_) || dataType_ == ftBlob)
            return value_.Type() == VarType::String ? value_ : Variant(value_.AsString());
        if (isIntegerType(dataType_))
            return value_.Type() == VarType::Integer ? value_
                                                     : Variant(static_cast<long long>(value_.AsInteger()));
        if (isFloatType(dataType_))
            return value_.Type() == VarType::Real ? value_ : Variant(value_.AsFloat());
        if (isDateType(dataType_)) {
            if (value_.Type() == VarType::String)
                return Variant::DateTime(rtl::StrToDateTime(value_.AsString()));
            return Variant::DateTime(value_.AsDateTime());
        }
        if (dataType_ == ftBoolean)
            return Variant(value_.AsBoolean());
    } catch (const rtl::Exception& e) {
        DatabaseError(consts::Fmt(consts::SParamValue, name_, e.Message));
    }
    return value_;
}

TParams::TParams(const TParams& other) {
    for (const auto& p : other.list_)
        list_.push_back(std::make_unique<TParam>(*p));
}

TParams& TParams::operator=(const TParams& other) {
    if (this != &other) {
        TParams copy(other);
        list_ = std::move(copy.list_);
    }
    return *this;
}

TParam& TParams::operator[](int index) const {
    if (index < 0 || index >= Count())
        DatabaseError(consts::Fmt(consts::SListIndex, std::to_string(index)));
    return *list_[static_cast<size_t>(index)];
}

TParam* TParams::FindParam(const std::string& name) const {
    for (const auto& p : list_)
        if (rtl::AnsiSameText(p->Name(), name))
            return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(const std::string& name) const {
    TParam* p = FindParam(name);
    if (!p)
        DatabaseError(consts::Fmt(consts::SParameterNotFound, name));
    return *p;
}

TParam& TParams::CreateParam(TFieldType dataType, const std::string& name, TParamType paramType) {
    list_.push_back(std::make_unique<TParam>(name, paramType, dataType));
    return *list_.back();
}

void TParams::AssignValues(const TParams& other) {
    for (const auto& p : list_)
        if (TParam* o = other.FindParam(p->Name()))
            p->Assign(*o);
}

} // namespace db
