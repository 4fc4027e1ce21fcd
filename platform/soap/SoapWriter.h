#pragma once
// The writer: a record into its element, a call into a document-style SOAP 1.1 request, both driven by
// the descriptors and the registries.
//
// Qualification: the operation element and its parameter elements are in the port type's namespace;
// a member's element is in the namespace of the type that declares it; a list's item elements are in
// the list type's namespace (for a list of records not registered as a list, the item type's). What
// is not registered takes its parent element's namespace.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/soap/InvokeRegistry.h"

namespace soap {

inline constexpr const char* kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";

// One parameter of a call: a value of a field type, or a record given by pointer (nullptr: nil).
struct TSoapArg {
    TValueType Type;
    const void* Value = nullptr;
    const TRemotable* Record = nullptr;
};
template <class T>
requires(!std::is_pointer_v<T>) TSoapArg Arg(const T& value) {
    return {ValueTypeOf<T>(), &value, nullptr};
}
template <class T> TSoapArg Arg(const T* record) {
    static_assert(std::is_base_of_v<TRemotable, T>);
    return {{.Kind = TXSKind::Object, .Object = &T::ClassInfo}, nullptr, record};
}

// The request of one call: the envelope, its body, the operation element and the parameters in order.
// Raises ESOAPError when the port type or operation is not registered, ESOAPDomConvertError when a
// text is not valid UTF-8 or holds a character XML does not allow.
std::string WriteRequest(const TIntfMetaData& intf, const std::string& method,
                         const std::vector<TSoapArg>& args);
// A record as one element of that name, its members in wire order (for checks and envelope copies).
std::string WriteRecord(const TRemotable& record, const TTypeInfo& info, const std::string& elementName);

} // namespace soap
