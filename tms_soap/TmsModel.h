#pragma once
// The contract model that the generated tables of the transport-management service stand on: member
// rows that become record descriptors, enumeration descriptors from their value names, and the
// registration table of a unit with the one routine that registers it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/SOAPHTTPClient.h"

namespace tms {

// A record member as the generated tables give it: its XML name, type, occurrence flags and the offsets
// of its field and of its specified flag (kNoFlag for a required member).
inline constexpr size_t kNoFlag = static_cast<size_t>(-1);
struct TMemberRow {
    const char* Name;
    soap::TValueType Type;
    int Flags;
    size_t Field;
    size_t Specified;
};

// The members of a class from its rows; `self` answers the class's object in a record.
std::vector<soap::TMemberInfo> MembersOf(const TMemberRow* rows, size_t count,
                                         void* (*self)(soap::TRemotable&));

template <class C> void* SelfOf(soap::TRemotable& r) {
    return static_cast<C*>(&r);
}

template <class C, size_t N>
soap::TTypeInfo BuildTypeInfo(const char* className, const TMemberRow (&rows)[N]) {
    return soap::MakeTypeInfo<C>(className, MembersOf(rows, N, &SelfOf<C>));
}

// An element class: no member of its own, its type class's members on the wire.
template <class C> soap::TTypeInfo BuildElementInfo(const char* className, const soap::TTypeInfo& (*type)()) {
    return soap::MakeTypeInfo<C>(className, {}, type);
}

// An enumeration on int32_t from its value names in ordinal order.
soap::TEnumInfo MakeEnum(const char* name, const char* const* values, size_t count);

// A port type's operations as the generated tables give them: each operation's parameters are `Count`
// rows of the parameter table from `First`.
struct TParamRow {
    const char* Name;
    soap::TValueType Type;
};
struct TOperationRow {
    const char* Name;
    size_t First;
    size_t Count;
    soap::TValueType Result;
};
soap::TIntfMetaData BuildIntf(const char* name, const char* iid, const TOperationRow* operations,
                              size_t count, const TParamRow* params);

// The namespace of a registered type, by role: a data contract's (the prefix and the .NET name), the
// serialization arrays', the message namespace, the WCF service namespace or the URI given as name;
// None registers no namespace.
enum class TNsRole { None, DataContract, Arrays, Message, Service, Literal };
struct TNs {
    TNsRole Role = TNsRole::None;
    const char* Name = "";
};
std::string NamespaceOf(const TNs& ns);

struct TParamReg {
    const char* Operation;
    const char* Param;
    TNs Namespace;
    const char* ArrayItemName; // "" unless a list
    int Flags;
};
struct TListReg {
    const soap::TListInfo& (*Info)();
    TNs Namespace;
    const char* Name;
};
struct TEnumReg {
    const soap::TEnumInfo& (*Info)();
    TNs Namespace;
    const char* Name;
};
struct TClassReg {
    const soap::TTypeInfo& (*Type)();    // the type class, XmlName followed by 2
    const soap::TTypeInfo& (*Element)(); // the element class, bearing the XML name
    TNs Namespace;
    const char* XmlName;
    bool Wrapper; // a result or paging wrapper
};
struct TPropReg {
    const soap::TTypeInfo& (*Type)();
    const char* Member;
    const char* ArrayItemName;
};

// Everything that a unit registers at load.
struct TUnitTable {
    const char* PortName;
    const soap::TIntfMetaData& (*Intf)();
    const TParamReg* Params;
    size_t ParamCount;
    const TListReg* Lists;
    size_t ListCount;
    const TEnumReg* Enums;
    size_t EnumCount;
    const TClassReg* Classes;
    size_t ClassCount;
    const TPropReg* Props;
    size_t PropCount;
    TNs Service;        // the port type's namespace
    const char* Action; // appended to it gives the SOAPAction pattern; nullptr registers none
    bool Infos;         // operation and parameter infos (return names, parameter namespaces) registered
};

// The registration of a unit: the port type, its operations with their parameters and results, then
// every type that it reaches (a type registered before by another unit keeps its first registration).
void RegisterUnit(const TUnitTable& unit);

} // namespace tms
