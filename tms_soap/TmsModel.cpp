/*
 * Turns constant rows of names, types and offsets into SOAP run-time metadata, and enters a unit's
 * table in the registries. MembersOf, MakeEnum and BuildIntf build descriptors from rows;
 * RegisterUnit reaches a unit's descriptors through the function pointers in its TUnitTable. It
 * fills the invocation registry first, then the type registry, and NamespaceOf resolves roles to
 * URIs for both.
 */
#include "tms_soap/TmsModel.h"

#include "platform/soap/WcfNamespaces.h"

namespace tms {

std::vector<soap::TMemberInfo> MembersOf(const TMemberRow* rows, size_t count,
                                         void* (*self)(soap::TRemotable&)) {
    std::vector<soap::TMemberInfo> members;
    members.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const TMemberRow& row = rows[i];
        soap::TMemberInfo m{row.Name, row.Type, row.Flags, {}, {}};
        // Copied out so that the closure holds no reference to the row table. The offset counts
        // from the address self returns, not from the TRemotable base.
        const size_t field = row.Field;
        m.Field = [self, field](soap::TRemotable& r) -> void* { return static_cast<char*>(self(r)) + field; };
        if (row.Specified != kNoFlag) {
            const size_t flag = row.Specified;
            m.Specified = [self, flag](soap::TRemotable& r) {
                return reinterpret_cast<bool*>(static_cast<char*>(self(r)) + flag);
            };
        }
        members.push_back(std::move(m));
    }
    return members;
}

soap::TEnumInfo MakeEnum(const char* name, const char* const* values, size_t count) {
    // A name's position is its ordinal, so reordering names changes what a stored number means.
    // Both accessors go through int32_t, which must be the enumeration's underlying type.
    return {name, std::vector<std::string>(values, values + count),
            [](const void* p) { return static_cast<int>(*static_cast<const int32_t*>(p)); },
            [](void* p, int v) { *static_cast<int32_t*>(p) = v; }};
}

soap::TIntfMetaData BuildIntf(const char* name, const char* iid, const TOperationRow* operations,
                              size_t count, const TParamRow* params) {
    soap::TIntfMetaData intf{name, iid, {}};
    intf.Methods.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        soap::TIntfMethod m{operations[i].Name, {}, operations[i].Result};
        // First indexes the shared parameter table: First 3 with Count 2 takes rows 3 and 4, and
        // Count 0 takes none.
        for (size_t p = 0; p < operations[i].Count; ++p)
            m.Params.push_back({params[operations[i].First + p].Name, params[operations[i].First + p].Type});
        intf.Methods.push_back(std::move(m));
    }
    return intf;
}

std::string NamespaceOf(const TNs& ns) {
    switch (ns.Role) {
    case TNsRole::DataContract:
        return std::string(soap::wcf::kDataContractPrefix) + ns.Name;
    case TNsRole::Arrays:
        return soap::wcf::kArraysNamespace;
    case TNsRole::Message:
        return soap::wcf::kMessageNamespace;
    case TNsRole::Service:
        return soap::wcf::kServiceNamespace;
    case TNsRole::Literal:
        return ns.Name;
    case TNsRole::None:
        break;
    }
    return "";
}

namespace {

// An attribute text of a parameter registration: its type's namespace and, for a list, its item name.
std::string ParamAttributes(const TParamReg& p) {
    const std::string ns = NamespaceOf(p.Namespace);
    std::string text;
    if (!ns.empty())
        text = "Namespace=\"" + ns + "\"";
    // ArrayItemName must not be null, as its first character is tested. Namespace urn:a with item
    // int gives [Namespace="urn:a", ArrayItemName="int"]; neither gives an empty string without
    // brackets.
    if (*p.ArrayItemName)
        text += (text.empty() ? "" : ", ") + std::string("ArrayItemName=\"") + p.ArrayItemName + "\"";
    return text.empty() ? "" : "[" + text + "]";
}

// The namespace under which a unit registers the result type of an operation.
std::string ResultNamespace(const TUnitTable& unit, const soap::TValueType& result) {
    // Matches by the address of the ClassInfo function; a class outside the unit's table yields an
    // empty namespace.
    for (size_t i = 0; i < unit.ClassCount; ++i)
        if (unit.Classes[i].Type == result.Object)
            return NamespaceOf(unit.Classes[i].Namespace);
    return "";
}

} // namespace

void RegisterUnit(const TUnitTable& unit) {
    const soap::TIntfMetaData& intf = unit.Intf();
    const std::string service = NamespaceOf(unit.Service);
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(intf, service, "utf-8", "", "");
    // The two parts are joined without a separator, so a slash between them must come from one of
    // them.
    if (unit.Action)
        inv.RegisterDefaultSOAPAction(intf, service + unit.Action);
    inv.RegisterInvokeOptions(intf, soap::ioDocument);
    // This cursor never goes back, so parameter rows must follow the order of intf.Methods. With
    // methods A, B, C and rows A, A, C it moves to 2 at A, stays there for B and ends at 3; a row
    // out of order would block those after it.
    size_t next = 0;
    for (const soap::TIntfMethod& m : intf.Methods) {
        if (!unit.Infos)
            break;
        const std::string returnName = m.Name + "Result";
        inv.RegisterMethodInfo(intf, m.Name, "", "[ReturnName=\"" + returnName + "\"]", 5);
        for (; next < unit.ParamCount && m.Name == unit.Params[next].Operation; ++next) {
            const TParamReg& p = unit.Params[next];
            inv.RegisterParamInfo(intf, m.Name, p.Param, "", ParamAttributes(p), p.Flags);
        }
        if (m.Result.Kind == soap::TXSKind::Object)
            inv.RegisterParamInfo(intf, m.Name, returnName, "",
                                  "[Namespace=\"" + ResultNamespace(unit, m.Result) + "\"]", soap::kNillable);
    }

    auto& types = soap::RemTypeRegistry();
    for (size_t i = 0; i < unit.ListCount; ++i)
        types.RegisterXSInfo(unit.Lists[i].Info(), NamespaceOf(unit.Lists[i].Namespace), unit.Lists[i].Name);
    for (size_t i = 0; i < unit.EnumCount; ++i)
        types.RegisterXSInfo(unit.Enums[i].Info(), NamespaceOf(unit.Enums[i].Namespace), unit.Enums[i].Name);
    for (size_t i = 0; i < unit.ClassCount; ++i) {
        const TClassReg& c = unit.Classes[i];
        const std::string ns = NamespaceOf(c.Namespace);
        const soap::TTypeInfo& type = c.Type();
        // The type class is registered under its own ClassName with the XML name beside it, the
        // element class directly under the XML name.
        types.RegisterXSClass(type, ns, type.ClassName, c.XmlName, false, soap::ocDefault);
        types.RegisterXSClass(c.Element(), ns, c.XmlName, "", false, soap::ocDefault);
    }
    for (size_t i = 0; i < unit.PropCount; ++i)
        types.RegisterExternalPropName(unit.Props[i].Type(), unit.Props[i].Member,
                                       std::string("[ArrayItemName=\"") + unit.Props[i].ArrayItemName +
                                           "\"]");
}

} // namespace tms
