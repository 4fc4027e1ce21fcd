#pragma once
// The namespace values of a WCF service, which the contracts name by role: the default service
// namespace (it ends in a slash, so that a SOAP action is the namespace, the port type, "/" and the
// operation), the data-contract prefix that a .NET namespace name follows directly, the
// serialization-arrays namespace of the scalar lists and the message namespace of a raw body.
namespace soap::wcf {

inline constexpr const char* kServiceNamespace = "http://tempuri.org/";
inline constexpr const char* kDataContractPrefix = "http://schemas.datacontract.org/2004/07/";
inline constexpr const char* kArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char* kMessageNamespace = "http://schemas.microsoft.com/Message";

} // namespace soap::wcf
