#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/RtlConsts.h"

namespace rtl {

namespace {

// Created on first use, so that registering needs no start-up order.
std::unordered_map<std::string, TClass>& registry() {
    static std::unordered_map<std::string, TClass> classes;
    return classes;
}

} // namespace

void TMethodAddress::throwInvalidCast() {
    throw EInvalidCast(std::string(consts::SInvalidCast));
}

bool TMetaClass::InheritsFrom(TClass other) const {
    for (TClass c = this; c; c = c->parent_)
        if (c == other)
            return true;
    return false;
}

const TMethodAddress* TMetaClass::MethodAddress(const std::string& name) const {
    const std::string key = UpperCase(name);
    for (TClass c = this; c; c = c->parent_) {
        auto it = c->methods_.find(key);
        if (it != c->methods_.end())
            return &it->second;
    }
    return nullptr;
}

void RegisterClass(TClass aClass) {
    auto [it, added] = registry().emplace(UpperCase(aClass->ClassName()), aClass);
    if (!added && it->second != aClass)
        throw EComponentError(consts::Fmt(consts::SDuplicateClass, aClass->ClassName()));
}

TClass GetClass(const std::string& className) {
    auto it = registry().find(UpperCase(className));
    return it == registry().end() ? nullptr : it->second;
}

TClass FindClass(const std::string& className) {
    TClass c = GetClass(className);
    if (!c)
        throw EClassNotFound(consts::Fmt(consts::SClassNotFound, className));
    return c;
}

void UnRegisterClass(TClass aClass) {
    auto it = registry().find(UpperCase(aClass->ClassName()));
    if (it != registry().end() && it->second == aClass)
        registry().erase(it);
}

} // namespace rtl
