#pragma once
// The reader: answers are outside input. They are parsed with DTDs, entities and the network off, within
// limits of size and depth, and turned into records through the descriptors. Reading a record: a member
// whose element is absent or nil stays unspecified; any other element is converted and stored, which
// makes the member specified; elements that match no member are ignored; a list keeps its items in
// order, whatever their element names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/soap/InvokeRegistry.h"

namespace soap {

struct TSoapLimits {
    size_t MaxBytes = 16u << 20;       // of an answer
    int MaxDepth = 64;                 // nesting of elements
    size_t MaxBase64Bytes = 16u << 20; // decoded bytes of one base64 value
};

// A SOAP fault: the message is the fault string.
class ERemotableException : public ESOAPError {
public:
    ERemotableException(std::string faultCode, std::string faultString, std::string faultActor,
                        std::string faultDetail)
        : ESOAPError(faultString), FaultCode(std::move(faultCode)), FaultActor(std::move(faultActor)),
          FaultDetail(std::move(faultDetail)) {}
    const char* ClassName() const override { return "ERemotableException"; }
    std::string FaultCode; // as written, "soap:Server"
    std::string FaultActor;
    std::string FaultDetail; // the detail element's content as XML
    int HTTPStatus = 0;
};

// The result of an operation from its answer into `result`, a field of the operation's result type (a
// std::unique_ptr to the result record, left empty when the result element is absent or nil). Raises
// ERemotableException for a fault, ESOAPDomConvertError for an answer that is not a SOAP answer of
// this operation or breaks a limit.
void ReadResponse(std::string_view xml, const TIntfMetaData& intf, const std::string& method, void* result,
                  const TSoapLimits& limits = {});
// The fault an answer holds; nothing when it is no fault or no SOAP answer at all.
std::optional<ERemotableException> FindFault(std::string_view xml, const TSoapLimits& limits = {});
// A record from one element (as WriteRecord writes it).
std::unique_ptr<TRemotable> ReadRecord(std::string_view xml, const TTypeInfo& info,
                                       const TSoapLimits& limits = {});

} // namespace soap
