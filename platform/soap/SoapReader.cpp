/*
 * Turns the text of a SOAP answer into C++ values, or into an exception that says why it can't.
 * Parse applies the limits and yields an owned libxml2 tree; BodyOf finds the SOAP body, and a
 * fault there is looked for before the response element. Reader then walks the descriptors and the
 * tree together, writing through untyped field pointers and recursing for nested records and
 * lists. Node pointers are borrowed from the Doc, so it has to stay alive until the last value is
 * copied out.
 */
#include "platform/soap/SoapReader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <vector>

#include "platform/soap/LibXml.h"
#include "platform/soap/SoapConsts.h"
#include "platform/soap/SoapWriter.h"

namespace soap {

using rtl::consts::Fmt;

namespace {

using libxml::Doc;
using libxml::X;

// Frees the parser context on the throwing paths too; the parsed document is separate and belongs
// to Doc.
struct CtxtDeleter {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// The cheap checks on the raw text come first, so an oversized answer is refused before libxml2
// builds anything from it.
Doc Parse(std::string_view text, const TSoapLimits& limits) {
    // A text of exactly MaxBytes still passes. The INT_MAX test guards the cast to int in the
    // parser call, whatever limit the caller sets.
    if (text.size() > limits.MaxBytes || text.size() > static_cast<size_t>(INT_MAX))
        throw ESOAPDomConvertError(Fmt(consts::STooLarge, std::to_string(limits.MaxBytes)));
    // No document type at all: that is where entities, and their bombs, are declared.
    if (text.find("<!DOCTYPE") != std::string_view::npos || text.find("<!ENTITY") != std::string_view::npos)
        throw ESOAPDomConvertError(std::string(consts::SDtd));
    std::unique_ptr<xmlParserCtxt, CtxtDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw ESOAPDomConvertError(Fmt(consts::SMalformed, "no parser"));
    // The two NO... message options keep libxml2 from printing to stderr, since the error is
    // fetched from the context below. NOCDATA turns CDATA sections into plain text nodes. The
    // length is passed, so the view needs no terminating zero.
    Doc doc(xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA));
    if (!doc) {
        // The message lives in the context, so it is copied into a string; libxml2 ends it with a
        // line break, which is trimmed before it goes into the exception.
        const xmlError* e = xmlCtxtGetLastError(ctxt.get());
        std::string why = e && e->message ? e->message : "no document";
        while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
            why.pop_back();
        throw ESOAPDomConvertError(Fmt(consts::SMalformed, why));
    }
    // The search above matches ASCII bytes; in an answer encoded as UTF-16 the same declaration
    // has other bytes, so the parsed tree is asked as well.
    if (doc->intSubset || doc->extSubset)
        throw ESOAPDomConvertError(std::string(consts::SDtd));
    // Depth, without recursion.
    xmlNode* node = xmlDocGetRootElement(doc.get());
    // The root counts as level 1, so a limit of 64 admits 64 nested elements. For a root a holding
    // b and c the depths run 1, 2, 2, then climb back to the document and stop.
    int depth = node ? 1 : 0;
    while (node) {
        // Text inside the deepest permitted element sits one level lower, which is why the node
        // type is tested too.
        if (node->type == XML_ELEMENT_NODE && depth > limits.MaxDepth)
            throw ESOAPDomConvertError(Fmt(consts::STooDeep, std::to_string(limits.MaxDepth)));
        if (node->children) {
            node = node->children;
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling, taking one level off per step. The document node
        // is the root's parent and ends the walk.
        while (node && !node->next) {
            node = node->parent;
            --depth;
            if (node && node->type == XML_DOCUMENT_NODE)
                node = nullptr;
        }
        if (node)
            node = node->next;
    }
    return doc;
}

// Without ns the local name alone decides. Envelope, Body and Fault are matched with their
// namespace; response, result and member elements are matched without one.
bool IsElement(const xmlNode* n, const char* local, const char* ns = nullptr) {
    return n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, X(local)) &&
           (!ns || (n->ns && xmlStrEqual(n->ns->href, X(ns))));
}

// Looks at direct children and returns the first match, so a repeated element after it has no
// effect.
xmlNode* Child(xmlNode* parent, const char* local, const char* ns = nullptr) {
    for (xmlNode* c = parent->children; c; c = c->next)
        if (IsElement(c, local, ns))
            return c;
    return nullptr;
}

// Steps over the white space and comments that may precede the first element.
xmlNode* FirstElement(xmlNode* parent) {
    for (xmlNode* c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return c;
    return nullptr;
}

// libxml2 returns an allocated copy that has to go back through xmlFree. The text of nested
// elements is joined in: <a>1<b>2</b></a> reads as "12".
std::string Content(const xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
}

// A missing attribute and an empty one both come back as "".
std::string Attribute(const xmlNode* n, const char* name, const char* ns) {
    xmlChar* v = xmlGetNsProp(n, X(name), X(ns));
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

// Accepts the two XML Schema spellings of true, with white space around them; "TRUE" doesn't count
// as nil.
bool IsNil(const xmlNode* n) {
    const std::string v(TrimXS(Attribute(n, "nil", kXsiNs)));
    return v == "true" || v == "1";
}

// Dumps the children without the element's own tags and without added indentation:
// <detail><code>5</code></detail> gives <code>5</code>.
std::string InnerXml(xmlDoc* doc, const xmlNode* n) {
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buf(xmlBufferCreate(), xmlBufferFree);
    for (xmlNode* c = n->children; c; c = c->next)
        xmlNodeDump(buf.get(), doc, c, 0, 0);
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buf.get())),
                       xmlBufferLength(buf.get()));
}

// A missing child gives an empty string rather than an error, so an incomplete fault is still
// reported as a fault. HTTPStatus keeps its 0 here.
ERemotableException FaultOf(xmlDoc* doc, xmlNode* fault) {
    auto text = [&](const char* name) {
        xmlNode* c = Child(fault, name);
        return c ? Content(c) : std::string();
    };
    xmlNode* detail = Child(fault, "detail");
    return ERemotableException(std::string(TrimXS(text("faultcode"))), text("faultstring"),
                               text("faultactor"), detail ? InnerXml(doc, detail) : "");
}

// Holds the limits by reference, so a Reader must not outlive them; the entry points use it as a
// temporary.
class Reader {
public:
    explicit Reader(const TSoapLimits& limits) : limits_(limits) {}

    // The field must point to exactly the C++ type its case casts to; nothing here can check that.
    // `what` serves the error messages. Simple values are converted before the assignment, so a
    // bad text leaves the field as it was.
    void value(xmlNode* el, const TValueType& t, void* field, const std::string& what) {
        switch (t.Kind) {
        case TXSKind::String:
            *static_cast<std::string*>(field) = Content(el);
            break;
        case TXSKind::Int:
            *static_cast<int32_t*>(field) = static_cast<int32_t>(integer(el, INT32_MIN, INT32_MAX, what));
            break;
        case TXSKind::Short:
            *static_cast<int16_t*>(field) = static_cast<int16_t>(integer(el, INT16_MIN, INT16_MAX, what));
            break;
        // The bounds are those of the target type, so the narrowing cast loses nothing: 255 is
        // stored, 256 is an error.
        case TXSKind::UnsignedByte:
            *static_cast<uint8_t*>(field) = static_cast<uint8_t>(integer(el, 0, UINT8_MAX, what));
            break;
        case TXSKind::Long:
            *static_cast<int64_t*>(field) = integer(el, INT64_MIN, INT64_MAX, what);
            break;
        case TXSKind::Boolean: {
            const std::string c = Content(el);
            const auto b = XSToBool(c);
            if (!b)
                bad(c, what);
            *static_cast<bool*>(field) = *b;
            break;
        }
        case TXSKind::Double: {
            const std::string c = Content(el);
            const auto d = XSToDouble(c);
            if (!d)
                bad(c, what);
            *static_cast<double*>(field) = *d;
            break;
        }
        case TXSKind::Decimal: {
            const std::string c = Content(el);
            if (!IsXSDecimal(TrimXS(c)))
                bad(c, what);
            *static_cast<std::unique_ptr<TXSDecimal>*>(field) = std::make_unique<TXSDecimal>(c);
            break;
        }
        case TXSKind::DateTime: {
            const std::string c = Content(el);
            if (!IsXSDateTime(TrimXS(c)))
                bad(c, what);
            *static_cast<std::unique_ptr<TXSDateTime>*>(field) = std::make_unique<TXSDateTime>(c);
            break;
        }
        case TXSKind::Enum:
            t.Enum().Set(field, enumeration(el, t.Enum(), what));
            break;
        case TXSKind::AnyType:
            *static_cast<rtl::Variant*>(field) = variant(el);
            break;
        // The nested record is completed before Store is called, so an error inside it leaves this
        // field alone.
        case TXSKind::Object:
            t.Object().Store(field, record(el, t.Object()));
            break;
        case TXSKind::List:
            list(el, t.List(), field, what);
            break;
        case TXSKind::Bytes:
            *static_cast<TByteDynArray*>(field) = DecodeBase64(Content(el), limits_.MaxBase64Bytes, what);
            break;
        case TXSKind::None:
            break;
        }
    }

    std::unique_ptr<TRemotable> record(xmlNode* el, const TTypeInfo& info) {
        std::unique_ptr<TRemotable> r = info.Create();
        members(el, *r, info);
        return r;
    }

private:
    // Inherited members are looked up under the same element as the type's own. Going by
    // descriptor rather than by element makes the order of elements in the answer irrelevant.
    void members(xmlNode* el, TRemotable& r, const TTypeInfo& info) {
        if (info.Base)
            members(el, r, info.Base());
        for (const TMemberInfo& m : info.Members) {
            xmlNode* c = Child(el, m.Name.c_str());
            if (!c || IsNil(c))
                continue;
            // The class and member names form the place shown in an error. The specified flag is
            // set after the conversion, so a value that raises doesn't mark its member.
            value(c, m.Type, m.Field(r), info.ClassName + "." + m.Name);
            if (m.Specified)
                *m.Specified(r) = true;
        }
    }

    void list(xmlNode* el, const TListInfo& li, void* field, const std::string& what) {
        for (xmlNode* c = el->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            const bool nil = IsNil(c);
            switch (li.ItemKind) {
            case TXSKind::String:
                static_cast<std::vector<std::string>*>(field)->push_back(nil ? "" : Content(c));
                break;
            case TXSKind::Int:
                static_cast<std::vector<int32_t>*>(field)->push_back(
                    nil ? 0 : static_cast<int32_t>(integer(c, INT32_MIN, INT32_MAX, what)));
                break;
            case TXSKind::AnyType:
                static_cast<std::vector<rtl::Variant>*>(field)->push_back(nil ? rtl::Null : variant(c));
                break;
            case TXSKind::Object:
                li.Append(field, nil ? nullptr : record(c, li.ItemType()));
                break;
            case TXSKind::Enum:
                li.EnumAppend(field, nil ? 0 : enumeration(c, li.ItemEnum(), what));
                break;
            default:
                break;
            }
        }
    }

    // Compares with the external names, as the writer emits them, and returns the index in Values:
    // a match with the second name gives 1.
    int enumeration(xmlNode* el, const TEnumInfo& e, const std::string& what) {
        const std::string c = Content(el);
        const std::string_view name = TrimXS(c);
        for (size_t i = 0; i < e.Values.size(); ++i)
            if (RemTypeRegistry().GetEnumExternalName(e, static_cast<int>(i)) == name)
                return static_cast<int>(i);
        bad(c, what);
    }

    // The type attribute is passed on with its prefix as written, or as "" when there is none.
    rtl::Variant variant(xmlNode* el) {
        if (IsNil(el))
            return rtl::Null;
        return XSToVariant(Content(el), Attribute(el, "type", kXsiNs));
    }

    int64_t integer(xmlNode* el, int64_t min, int64_t max, const std::string& what) {
        const std::string c = Content(el);
        const auto v = XSToInteger(c, min, max);
        if (!v)
            bad(c, what);
        return *v;
    }

    // Being noreturn, it lets callers dereference their optional right after the test, and lets
    // enumeration end without a return.
    [[noreturn]] static void bad(const std::string& text, const std::string& what) {
        // A long or binary text is not repeated whole in the message.
        std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
        // Control characters become spaces to keep the message on one line. Without the unsigned
        // cast, UTF-8 bytes from 0x80 up could be negative and be blanked too.
        for (char& ch : shown)
            if (static_cast<unsigned char>(ch) < 0x20)
                ch = ' ';
        throw ESOAPDomConvertError(Fmt(consts::SBadValue, shown, what));
    }

    const TSoapLimits& limits_;
};

xmlNode* BodyOf(xmlDoc* doc) {
    xmlNode* env = xmlDocGetRootElement(doc);
    if (!env || !IsElement(env, "Envelope", kSoapEnvelopeNs))
        throw ESOAPDomConvertError(std::string(consts::SNoEnvelope));
    xmlNode* body = Child(env, "Body", kSoapEnvelopeNs);
    if (!body)
        throw ESOAPDomConvertError(std::string(consts::SNoBody));
    return body;
}

} // namespace

// An unknown operation raises before the answer is parsed.
void ReadResponse(std::string_view xml, const TIntfMetaData& intf, const std::string& method, void* result,
                  const TSoapLimits& limits) {
    const TIntfMethod* m = intf.Find(method);
    if (!m)
        throw ESOAPError(Fmt(consts::SNoMethod, method));
    Doc doc = Parse(xml, limits);
    xmlNode* body = BodyOf(doc.get());
    // A fault is recognised as the first element of the body; it is tested before the response,
    // whose absence would otherwise hide the fault's own message.
    if (xmlNode* first = FirstElement(body); first && IsElement(first, "Fault", kSoapEnvelopeNs))
        throw FaultOf(doc.get(), first);
    // For an operation GetRate this looks for GetRateResponse, in whatever namespace.
    const std::string responseName = method + "Response";
    xmlNode* response = Child(body, responseName.c_str());
    if (!response)
        throw ESOAPDomConvertError(Fmt(consts::SNoResponse, responseName));
    // An operation without a result still needs its response element, which was checked above.
    if (m->Result.Kind == TXSKind::None || !result)
        return;
    const std::string returnName = InvRegistry().GetReturnName(intf, method);
    xmlNode* r = Child(response, returnName.c_str());
    // Leaves `result` untouched, so a caller sees the value it put there beforehand.
    if (!r || IsNil(r))
        return;
    Reader(limits).value(r, m->Result, result, returnName);
}

// Returns the fault instead of throwing it. The conversion errors of Parse and BodyOf are
// swallowed as "no fault"; other exceptions pass through.
std::optional<ERemotableException> FindFault(std::string_view xml, const TSoapLimits& limits) {
    try {
        Doc doc = Parse(xml, limits);
        xmlNode* first = FirstElement(BodyOf(doc.get()));
        if (first && IsElement(first, "Fault", kSoapEnvelopeNs))
            return FaultOf(doc.get(), first);
    } catch (const ESOAPDomConvertError&) {
    }
    return std::nullopt;
}

// The root element's name and nil attribute aren't examined; it is read as the given type whatever
// it is called.
std::unique_ptr<TRemotable> ReadRecord(std::string_view xml, const TTypeInfo& info,
                                       const TSoapLimits& limits) {
    Doc doc = Parse(xml, limits);
    return Reader(limits).record(xmlDocGetRootElement(doc.get()), info);
}

} // namespace soap
