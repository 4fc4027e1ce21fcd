#pragma once
// The remotable base and the descriptors that drive the writer and the reader.
//
// A complex type is a class on TRemotable whose members are fields: a text, a number, a Boolean, an
// enumerator, a Variant (anyType), a std::unique_ptr to a TXSDecimal, a TXSDateTime or a nested record,
// a list (std::vector of texts, ints, Variants, or of std::unique_ptr to records), or the bytes of a
// StreamBody. An optional member has a Boolean specified flag beside it. The class describes its members
// once, in wire order, in a TTypeInfo that its static ClassInfo() answers:
//
//     const soap::TTypeInfo& Certificado2::ClassInfo() {
//         static const soap::TTypeInfo info = soap::MakeTypeInfo<Certificado2>("Certificado2", {
//             soap::Member("CertificadoAtivo", &Certificado2::FCertificadoAtivo,
//                          &Certificado2::FCertificadoAtivo_Specified, soap::kOptional),
//             ...});
//         return info;
//     }
//
// Descriptors name the types of their members through functions, resolved when used, so that records of
// different units may refer to one another in both directions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/soap/XSBuiltIns.h"

namespace soap {

class TRemotable;
struct TTypeInfo;
struct TEnumInfo;
struct TListInfo;

// The bytes of a StreamBody.
using TByteDynArray = std::vector<uint8_t>;

enum class TXSKind {
    None, // an operation without a result
    String,
    Int,
    Short,
    UnsignedByte,
    Long,
    Boolean,
    Double,
    Decimal,
    DateTime,
    Enum,
    AnyType,
    Object,
    List,
    Bytes
};

// Occurrence flags of a member or a parameter.
inline constexpr int kOptional = 1; // may be absent: written only when specified
inline constexpr int kNillable = 4; // may be present and nil

struct TValueType {
    TXSKind Kind = TXSKind::None;
    const TTypeInfo& (*Object)() = nullptr; // Object
    const TEnumInfo& (*Enum)() = nullptr;   // Enum
    const TListInfo& (*List)() = nullptr;   // List, Bytes
};

struct TMemberInfo {
    std::string Name; // the XML name
    TValueType Type;
    int Flags = 0;
    std::function<void*(TRemotable&)> Field;     // the field, of the C++ type that Type names
    std::function<bool*(TRemotable&)> Specified; // empty for a required member
};

struct TTypeInfo {
    std::string ClassName;
    const TTypeInfo& (*Base)() = nullptr; // a base type's members come first on the wire
    std::vector<TMemberInfo> Members;     // this class's own members, in wire order
    std::function<std::unique_ptr<TRemotable>()> Create;
    // A field `std::unique_ptr<T>` of this type: the object it holds, and storing one created by Create.
    std::function<const TRemotable*(const void*)> Peek;
    std::function<void(void*, std::unique_ptr<TRemotable>)> Store;
};

struct TEnumInfo {
    std::string Name;
    std::vector<std::string> Values; // value names in ordinal order, as they travel
    std::function<int(const void*)> Get;
    std::function<void(void*, int)> Set;
};

struct TListInfo {
    TXSKind ItemKind = TXSKind::None; // String, Int, AnyType, Object, Enum; Bytes for a StreamBody
    const TTypeInfo& (*ItemType)() = nullptr;
    // A list of records, `std::vector<std::unique_ptr<T>>`.
    std::function<size_t(const void*)> Count;
    std::function<const TRemotable*(const void*, size_t)> At;
    std::function<void(void*, std::unique_ptr<TRemotable>)> Append;
    std::function<void(void*)> Release; // each slot cleared and its record freed, then the list emptied
    // A list of enumeration values, `std::vector<E>`: its enumeration, the ordinal at an index, appending.
    const TEnumInfo& (*ItemEnum)() = nullptr;
    std::function<int(const void*, size_t)> EnumAt;
    std::function<void(void*, int)> EnumAppend;
};

// The base of every record. Records are neither copied nor moved: they are held by std::unique_ptr.
class TRemotable : public rtl::TObject {
public:
    TRemotable() = default;
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;
    ~TRemotable() override = default;
    std::string ClassName() const override { return "TRemotable"; }
};

// Frees what a record owns, in the order the contracts fix: the lists of records in member order, then
// the objects in member order. A type class with such members calls it from its destructor.
void ReleaseMembers(TRemotable& record, const TTypeInfo& info);

// A setter: stores the value, marks the member specified and answers what the member held before, which
// is now the caller's (a record, decimal, date-time or list is never freed by the setter).
template <class F> F Exchange(F& field, bool& specified, F value) {
    F old = std::move(field);
    field = std::move(value);
    specified = true;
    return old;
}
template <class F> void Assign(F& field, bool& specified, F value) {
    field = std::move(value);
    specified = true;
}

// An enumeration's descriptor; each enumeration defines its specialisation.
template <class E> const TEnumInfo& EnumInfoOf();
template <class E> TEnumInfo MakeEnumInfo(std::string name, std::vector<std::string> values) {
    static_assert(std::is_enum_v<E>);
    return {std::move(name), std::move(values),
            [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); },
            [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); }};
}

template <class L> struct TListTraits; // the descriptor of a list field type

// The descriptor functions are plain functions rather than lambdas: std::function then instantiates one
// handler per signature, not one per class, which keeps large contracts quick to compile.
template <class T> struct TListTraits<std::vector<std::unique_ptr<T>>> {
    using List = std::vector<std::unique_ptr<T>>;
    static size_t count(const void* p) { return static_cast<const List*>(p)->size(); }
    static const TRemotable* at(const void* p, size_t i) { return (*static_cast<const List*>(p))[i].get(); }
    static void append(void* p, std::unique_ptr<TRemotable> item) {
        static_cast<List*>(p)->emplace_back(static_cast<T*>(item.release()));
    }
    static void release(void* p) {
        auto& list = *static_cast<List*>(p);
        for (auto& slot : list)
            slot.reset();
        list.clear();
    }
    static const TListInfo& Info() {
        static const TListInfo info{TXSKind::Object, &T::ClassInfo, &count, &at, &append,
                                    &release,        nullptr,       {},     {}};
        return info;
    }
};
template <class E>
requires std::is_enum_v<E>
struct TListTraits<std::vector<E>> {
    using List = std::vector<E>;
    static size_t count(const void* p) { return static_cast<const List*>(p)->size(); }
    static int at(const void* p, size_t i) { return static_cast<int>((*static_cast<const List*>(p))[i]); }
    static void append(void* p, int v) { static_cast<List*>(p)->push_back(static_cast<E>(v)); }
    static const TListInfo& Info() {
        static const TListInfo info{TXSKind::Enum, nullptr, &count, {}, {}, {}, &EnumInfoOf<E>, &at, &append};
        return info;
    }
};
template <> struct TListTraits<std::vector<std::string>> { static const TListInfo& Info(); };
template <> struct TListTraits<std::vector<int32_t>> { static const TListInfo& Info(); };
template <> struct TListTraits<std::vector<rtl::Variant>> { static const TListInfo& Info(); };
template <> struct TListTraits<TByteDynArray> { static const TListInfo& Info(); };

template <class L> const TListInfo& ListInfoOf() {
    return TListTraits<L>::Info();
}

template <class T> struct IsUniquePtr : std::false_type {};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type { using Element = T; };

// The value type of a field's C++ type.
template <class F> TValueType ValueTypeOf() {
    if constexpr (std::is_same_v<F, std::string>)
        return {TXSKind::String};
    else if constexpr (std::is_same_v<F, bool>)
        return {TXSKind::Boolean};
    else if constexpr (std::is_same_v<F, int32_t>)
        return {TXSKind::Int};
    else if constexpr (std::is_same_v<F, int16_t>)
        return {TXSKind::Short};
    else if constexpr (std::is_same_v<F, uint8_t>)
        return {TXSKind::UnsignedByte};
    else if constexpr (std::is_same_v<F, int64_t>)
        return {TXSKind::Long};
    else if constexpr (std::is_same_v<F, double>)
        return {TXSKind::Double};
    else if constexpr (std::is_same_v<F, rtl::Variant>)
        return {TXSKind::AnyType};
    else if constexpr (std::is_enum_v<F>)
        return {.Kind = TXSKind::Enum, .Enum = &EnumInfoOf<F>};
    else if constexpr (std::is_same_v<F, std::unique_ptr<TXSDecimal>>)
        return {TXSKind::Decimal};
    else if constexpr (std::is_same_v<F, std::unique_ptr<TXSDateTime>>)
        return {TXSKind::DateTime};
    else if constexpr (std::is_same_v<F, TByteDynArray>)
        return {.Kind = TXSKind::Bytes, .List = &ListInfoOf<F>};
    else if constexpr (IsUniquePtr<F>::value) {
        static_assert(std::is_base_of_v<TRemotable, typename IsUniquePtr<F>::Element>);
        return {.Kind = TXSKind::Object, .Object = &IsUniquePtr<F>::Element::ClassInfo};
    } else
        return {.Kind = TXSKind::List, .List = &ListInfoOf<F>};
}

// A member's descriptor; `specified` is nullptr for a required member.
template <class C, class F> TMemberInfo Member(std::string name, F C::*field, bool C::*specified, int flags) {
    TMemberInfo m{std::move(name),
                  ValueTypeOf<F>(),
                  flags,
                  [field](TRemotable& r) -> void* { return &(static_cast<C&>(r).*field); },
                  {}};
    if (specified)
        m.Specified = [specified](TRemotable& r) -> bool* { return &(static_cast<C&>(r).*specified); };
    return m;
}

template <class C> std::unique_ptr<TRemotable> CreateRecord() {
    return std::make_unique<C>();
}
template <class C> const TRemotable* PeekRecord(const void* p) {
    return static_cast<const std::unique_ptr<C>*>(p)->get();
}
template <class C> void StoreRecord(void* p, std::unique_ptr<TRemotable> obj) {
    static_cast<std::unique_ptr<C>*>(p)->reset(static_cast<C*>(obj.release()));
}

// A class's descriptor; `base` names the class whose members come first.
template <class C>
TTypeInfo MakeTypeInfo(std::string className, std::vector<TMemberInfo> members,
                       const TTypeInfo& (*base)() = nullptr) {
    static_assert(std::is_base_of_v<TRemotable, C>);
    return {std::move(className), base,           std::move(members),
            &CreateRecord<C>,     &PeekRecord<C>, &StoreRecord<C>};
}

} // namespace soap
