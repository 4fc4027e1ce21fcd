#pragma once
// The interface registry (port types, SOAP actions, operation and parameter infos) and the type
// registry (records, lists and enumerations to namespace and XML name), filled by each contract unit
// once at start-up and read by the writer, the reader and the proxy.
#include <map>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"

namespace soap {

// A port type: its operations in declaration order, as the contract declares them.
struct TIntfParam {
    std::string Name;
    TValueType Type;
};
struct TIntfMethod {
    std::string Name;
    std::vector<TIntfParam> Params;
    TValueType Result; // Kind None: no result
};
struct TIntfMetaData {
    std::string Name;
    std::string IID;
    std::vector<TIntfMethod> Methods;
    const TIntfMethod* Find(const std::string& method) const;
};

// The base of a port type's interface.
class IInvokable {
public:
    virtual ~IInvokable() = default;
};

using TInvokeOptions = unsigned;
inline constexpr TInvokeOptions ioDocument = 1; // document style, wrapped, literal
inline constexpr TInvokeOptions ioLiteral = 2;

enum class TObjMultiOptions { ocDefault, ocMultiRef, ocNoMultiRef };
using enum TObjMultiOptions;

struct TRegParamInfo {
    std::string Name;
    std::string ExternalName;
    std::string Namespace;     // of the parameter's type
    std::string ArrayItemName; // of a list parameter
    int Flags = 0;
};
struct TRegMethodInfo {
    std::string Name;
    std::string ExternalName;
    std::string ReturnName;
    int Flags = 0;
    std::vector<TRegParamInfo> Params; // the result too, under its return name
};
struct TRegIntfEntry {
    const TIntfMetaData* Intf = nullptr;
    std::string Namespace;
    std::string Encoding;
    std::string Documentation;
    std::string ExternalName;
    std::string SOAPAction; // the pattern, "%operationName%" standing for the operation
    TInvokeOptions Options = 0;
    std::vector<TRegMethodInfo> Methods;
};

class TInvokableClassRegistry {
public:
    // A port type registered a second time keeps its first registration. The namespace must hold no
    // line break (ESOAPError).
    void RegisterInterface(const TIntfMetaData& intf, const std::string& ns, const std::string& encoding,
                           const std::string& doc = "", const std::string& externalName = "");
    void RegisterDefaultSOAPAction(const TIntfMetaData& intf, const std::string& action);
    void RegisterInvokeOptions(const TIntfMetaData& intf, TInvokeOptions options);
    // info: an attribute text such as [ReturnName="XResult"].
    void RegisterMethodInfo(const TIntfMetaData& intf, const std::string& method,
                            const std::string& externalName, const std::string& info, int flags);
    // info: [Namespace="..."] and, for a list, ArrayItemName="...", or empty.
    void RegisterParamInfo(const TIntfMetaData& intf, const std::string& method, const std::string& param,
                           const std::string& externalName, const std::string& info, int flags);

    const TRegIntfEntry* Find(const TIntfMetaData& intf) const;
    // The pattern with "%operationName%" replaced by the operation's name; "" when the port type has none.
    std::string GetActionURIOfInfo(const TIntfMetaData& intf, const std::string& method) const;
    // The registered return name, else the operation's name followed by "Result".
    std::string GetReturnName(const TIntfMetaData& intf, const std::string& method) const;
    const TRegParamInfo* GetParamInfo(const TIntfMetaData& intf, const std::string& method,
                                      const std::string& param) const;
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    TRegIntfEntry* find(const TIntfMetaData& intf);
    const TRegMethodInfo* method(const TIntfMetaData& intf, const std::string& name) const;
    std::vector<TRegIntfEntry> entries_;
};

// A registered record, list or enumeration.
struct TRemRegEntry {
    const void* Info = nullptr; // its TTypeInfo, TListInfo or TEnumInfo
    std::string Namespace;
    std::string Name;
    std::string ExternalName;
    const std::string& XmlName() const { return ExternalName.empty() ? Name : ExternalName; }
};

class TRemotableTypeRegistry {
public:
    // A type registered again is ignored: the first registration stands. The namespace must hold no line
    // break (ESOAPError).
    void RegisterXSClass(const TTypeInfo& cls, const std::string& ns, const std::string& name,
                         const std::string& externalName = "", bool isScalar = false,
                         TObjMultiOptions multiRef = ocDefault);
    void RegisterXSInfo(const TListInfo& list, const std::string& ns, const std::string& name,
                        const std::string& externalName = "");
    void RegisterXSInfo(const TEnumInfo& enumeration, const std::string& ns, const std::string& name,
                        const std::string& externalName = "");
    // text: [ArrayItemName="item"] for a list member.
    void RegisterExternalPropName(const TTypeInfo& cls, const std::string& member, const std::string& text);

    const TRemRegEntry* Find(const void* info) const;
    // The first type registered under the namespace and XML name; nullptr when none.
    const TRemRegEntry* Find(const std::string& ns, const std::string& xmlName) const;
    // The registered text of a member, else the member's own name.
    std::string GetExternalPropName(const TTypeInfo& cls, const std::string& member) const;
    // The name under which an enumeration value travels (its own name: no external names are used).
    std::string GetEnumExternalName(const TEnumInfo& enumeration, int value) const;
    size_t Count() const { return entries_.size(); }
    void Clear();

private:
    void add(const void* info, const std::string& ns, const std::string& name,
             const std::string& externalName);
    std::vector<TRemRegEntry> entries_;
    std::map<const void*, size_t> byInfo_;
    std::map<std::pair<std::string, std::string>, size_t> byName_;
    std::map<std::pair<const void*, std::string>, std::string> propNames_;
};

TInvokableClassRegistry& InvRegistry();
TRemotableTypeRegistry& RemTypeRegistry();
inline TRemotableTypeRegistry& RemClassRegistry() {
    return RemTypeRegistry();
}

// The value of key="value" in an attribute text such as [ReturnName="X"]; "" when absent.
std::string AttributeValue(const std::string& text, const std::string& key);

// A contract unit's run-once guard: 0 at start, decremented by each initialisation, which goes on only
// when it was 0 before; the finalisation increments it again and undoes nothing.
class TInitializationCounter {
public:
    bool Initialize() { return counter_-- == 0; }
    void Finalize() { ++counter_; }

private:
    int counter_ = 0;
};

// The run time's start-up and shut-down: the registries drop their entries at shut-down.
void StartUp();
void ShutDown();

} // namespace soap
