#include "platform/soap/InvokeRegistry.h"

#include <libxml/parser.h>

#include "platform/soap/SoapConsts.h"
#include "platform/soap/XmlText.h"

namespace soap {

using rtl::consts::Fmt;

const TIntfMethod* TIntfMetaData::Find(const std::string& method) const {
    for (const TIntfMethod& m : Methods)
        if (m.Name == method)
            return &m;
    return nullptr;
}

std::string AttributeValue(const std::string& text, const std::string& key) {
    size_t p = 0;
    while ((p = text.find(key, p)) != std::string::npos) {
        const bool starts = p == 0 || text[p - 1] == '[' || text[p - 1] == ',' || text[p - 1] == ' ';
        size_t q = p + key.size();
        while (q < text.size() && text[q] == ' ')
            ++q;
        if (starts && q + 1 < text.size() && text[q] == '=' && text[q + 1] == '"') {
            const size_t end = text.find('"', q + 2);
            if (end != std::string::npos)
                return text.substr(q + 2, end - q - 2);
        }
        p += key.size();
    }
    return "";
}

// The interface registry

void TInvokableClassRegistry::RegisterInterface(const TIntfMetaData& intf, const std::string& ns,
                                                const std::string& encoding, const std::string& doc,
                                                const std::string& externalName) {
    CheckSetting(ns, "namespace");
    CheckSetting(encoding, "encoding");
    if (find(intf))
        return;
    TRegIntfEntry e;
    e.Intf = &intf;
    e.Namespace = ns;
    e.Encoding = encoding;
    e.Documentation = doc;
    e.ExternalName = externalName;
    for (const TIntfMethod& m : intf.Methods) {
        TRegMethodInfo info;
        info.Name = m.Name;
        info.ReturnName = m.Name + "Result";
        e.Methods.push_back(std::move(info));
    }
    entries_.push_back(std::move(e));
}

TRegIntfEntry* TInvokableClassRegistry::find(const TIntfMetaData& intf) {
    for (TRegIntfEntry& e : entries_)
        if (e.Intf == &intf)
            return &e;
    return nullptr;
}

const TRegIntfEntry* TInvokableClassRegistry::Find(const TIntfMetaData& intf) const {
    return const_cast<TInvokableClassRegistry*>(this)->find(intf);
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TIntfMetaData& intf,
                                                        const std::string& action) {
    CheckSetting(action, "SOAP action");
    if (TRegIntfEntry* e = find(intf))
        e->SOAPAction = action;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TIntfMetaData& intf, TInvokeOptions options) {
    if (TRegIntfEntry* e = find(intf))
        e->Options = options;
}

void TInvokableClassRegistry::RegisterMethodInfo(const TIntfMetaData& intf, const std::string& method,
                                                 const std::string& externalName, const std::string& info,
                                                 int flags) {
    CheckSetting(externalName, "operation name");
    TRegIntfEntry* e = find(intf);
    if (!e)
        return;
    for (TRegMethodInfo& m : e->Methods)
        if (m.Name == method) {
            m.ExternalName = externalName;
            if (std::string r = AttributeValue(info, "ReturnName"); !r.empty())
                m.ReturnName = r;
            m.Flags = flags;
        }
}

void TInvokableClassRegistry::RegisterParamInfo(const TIntfMetaData& intf, const std::string& method,
                                                const std::string& param, const std::string& externalName,
                                                const std::string& info, int flags) {
    TRegIntfEntry* e = find(intf);
    if (!e)
        return;
    TRegParamInfo p{param, externalName, AttributeValue(info, "Namespace"),
                    AttributeValue(info, "ArrayItemName"), flags};
    CheckSetting(p.Namespace, "namespace");
    for (TRegMethodInfo& m : e->Methods)
        if (m.Name == method) {
            for (TRegParamInfo& old : m.Params)
                if (old.Name == param) {
                    old = std::move(p);
                    return;
                }
            m.Params.push_back(std::move(p));
        }
}

const TRegMethodInfo* TInvokableClassRegistry::method(const TIntfMetaData& intf,
                                                      const std::string& name) const {
    if (const TRegIntfEntry* e = Find(intf))
        for (const TRegMethodInfo& m : e->Methods)
            if (m.Name == name)
                return &m;
    return nullptr;
}

std::string TInvokableClassRegistry::GetActionURIOfInfo(const TIntfMetaData& intf,
                                                        const std::string& methodName) const {
    const TRegIntfEntry* e = Find(intf);
    if (!e)
        return "";
    const TRegMethodInfo* m = method(intf, methodName);
    const std::string name = m && !m->ExternalName.empty() ? m->ExternalName : methodName;
    std::string action = e->SOAPAction;
    static const std::string kMark = "%operationName%";
    if (size_t p = action.find(kMark); p != std::string::npos)
        action.replace(p, kMark.size(), name);
    return action;
}

std::string TInvokableClassRegistry::GetReturnName(const TIntfMetaData& intf,
                                                   const std::string& methodName) const {
    const TRegMethodInfo* m = method(intf, methodName);
    return m ? m->ReturnName : methodName + "Result";
}

const TRegParamInfo* TInvokableClassRegistry::GetParamInfo(const TIntfMetaData& intf,
                                                           const std::string& methodName,
                                                           const std::string& param) const {
    if (const TRegMethodInfo* m = method(intf, methodName))
        for (const TRegParamInfo& p : m->Params)
            if (p.Name == param)
                return &p;
    return nullptr;
}

// The type registry

void TRemotableTypeRegistry::add(const void* info, const std::string& ns, const std::string& name,
                                 const std::string& externalName) {
    CheckSetting(ns, "namespace");
    if (byInfo_.contains(info))
        return;
    entries_.push_back({info, ns, name, externalName});
    const size_t index = entries_.size() - 1;
    byInfo_[info] = index;
    byName_.try_emplace({ns, entries_[index].XmlName()}, index);
}

void TRemotableTypeRegistry::RegisterXSClass(const TTypeInfo& cls, const std::string& ns,
                                             const std::string& name, const std::string& externalName, bool,
                                             TObjMultiOptions) {
    add(&cls, ns, name, externalName);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TListInfo& list, const std::string& ns,
                                            const std::string& name, const std::string& externalName) {
    add(&list, ns, name, externalName);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TEnumInfo& enumeration, const std::string& ns,
                                            const std::string& name, const std::string& externalName) {
    add(&enumeration, ns, name, externalName);
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TTypeInfo& cls, const std::string& member,
                                                      const std::string& text) {
    propNames_.try_emplace({&cls, member}, text);
}

const TRemRegEntry* TRemotableTypeRegistry::Find(const void* info) const {
    auto it = byInfo_.find(info);
    return it == byInfo_.end() ? nullptr : &entries_[it->second];
}

const TRemRegEntry* TRemotableTypeRegistry::Find(const std::string& ns, const std::string& xmlName) const {
    auto it = byName_.find({ns, xmlName});
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

std::string TRemotableTypeRegistry::GetExternalPropName(const TTypeInfo& cls,
                                                        const std::string& member) const {
    auto it = propNames_.find({&cls, member});
    return it == propNames_.end() ? member : it->second;
}

std::string TRemotableTypeRegistry::GetEnumExternalName(const TEnumInfo& enumeration, int value) const {
    return value >= 0 && static_cast<size_t>(value) < enumeration.Values.size() ? enumeration.Values[value]
                                                                                : "";
}

void TRemotableTypeRegistry::Clear() {
    entries_.clear();
    byInfo_.clear();
    byName_.clear();
    propNames_.clear();
}

TInvokableClassRegistry& InvRegistry() {
    static TInvokableClassRegistry registry;
    return registry;
}

TRemotableTypeRegistry& RemTypeRegistry() {
    static TRemotableTypeRegistry registry;
    return registry;
}

void StartUp() {
    // libxml2's globals are set up once, here, before any thread parses.
    xmlInitParser();
}

void ShutDown() {
    InvRegistry().Clear();
    RemTypeRegistry().Clear();
}

} // namespace soap
