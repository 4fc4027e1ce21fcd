/*
 * Builds requests and single records as libxml2 trees and serialises them. WriteRequest checks the
 * call against the port type, lays out envelope, body and operation, and hands the arguments to
 * Writer. There, value creates an element and fills it by kind, going through members for records
 * and list for arrays, which call value again. All levels share nsFor, which reuses or adds
 * namespace declarations. The tree belongs to a Doc, so an exception halfway discards the partial
 * output.
 */
#include "platform/soap/SoapWriter.h"

#include <libxml/tree.h>

#include <memory>

#include "platform/soap/LibXml.h"
#include "platform/soap/SoapConsts.h"
#include "platform/soap/XmlText.h"

namespace soap {

using rtl::consts::Fmt;

namespace {

using libxml::Doc;
using libxml::X;

// Entries are found by the descriptor's address, so pass the descriptor itself and not a copy. An
// unregistered one gives "", which nsFor takes as "keep the current namespace".
std::string NamespaceOf(const void* info) {
    const TRemRegEntry* e = RemTypeRegistry().Find(info);
    return e ? e->Namespace : "";
}

// Used when no item name was registered for the list: integers become <int> elements. Records and
// enumerations prefer the registered XML name to the C++ one.
std::string DefaultItemName(const TListInfo& list) {
    switch (list.ItemKind) {
    case TXSKind::String:
        return "string";
    case TXSKind::Int:
        return "int";
    case TXSKind::AnyType:
        return "anyType";
    case TXSKind::Enum: {
        const TEnumInfo& e = list.ItemEnum();
        const TRemRegEntry* r = RemTypeRegistry().Find(&e);
        return r ? r->XmlName() : e.Name;
    }
    case TXSKind::Object: {
        const TTypeInfo& item = list.ItemType();
        const TRemRegEntry* e = RemTypeRegistry().Find(&item);
        return e ? e->XmlName() : item.ClassName;
    }
    default:
        return "item";
    }
}

// Borrows the document and the scope element, on which new namespaces are declared. declared_
// numbers the generated prefixes, so they stay distinct within one Writer.
class Writer {
public:
    Writer(xmlDoc* doc, xmlNode* scope) : doc_(doc), scope_(scope) {}

    // A value of type `t` held in `field` (or, for a record parameter, `record`) as the element `name`.
    void value(xmlNode* parent, const std::string& name, xmlNs* ns, const TValueType& t, const void* field,
               const TRemotable* record, const std::string& itemName) {
        // The element is attached to its parent at once, because nsFor searches upwards from it.
        // With a null ns, libxml2 gives it the parent's namespace. The content is added later
        // because xmlNewChild would treat it as already escaped.
        xmlNode* el = xmlNewChild(parent, ns, X(name), nullptr);
        switch (t.Kind) {
        case TXSKind::String: {
            const auto& s = *static_cast<const std::string*>(field);
            CheckXmlText(s, name);
            text(el, s);
            break;
        }
        case TXSKind::Int:
            text(el, std::to_string(*static_cast<const int32_t*>(field)));
            break;
        case TXSKind::Short:
            text(el, std::to_string(*static_cast<const int16_t*>(field)));
            break;
        case TXSKind::UnsignedByte:
            text(el, std::to_string(*static_cast<const uint8_t*>(field)));
            break;
        case TXSKind::Long:
            text(el, std::to_string(*static_cast<const int64_t*>(field)));
            break;
        case TXSKind::Boolean:
            text(el, BoolToXS(*static_cast<const bool*>(field)));
            break;
        case TXSKind::Double:
            text(el, DoubleToXS(*static_cast<const double*>(field)));
            break;
        case TXSKind::Decimal:
            if (const auto* d = static_cast<const std::unique_ptr<TXSDecimal>*>(field)->get())
                text(el, d->DecimalString());
            else
                nil(el);
            break;
        case TXSKind::DateTime:
            if (const auto* d = static_cast<const std::unique_ptr<TXSDateTime>*>(field)->get())
                text(el, d->NativeToXS());
            else
                nil(el);
            break;
        // An empty external name means the ordinal has no entry in the enumeration, so it is
        // refused rather than written as an empty element.
        case TXSKind::Enum: {
            const TEnumInfo& e = t.Enum();
            const std::string s = RemTypeRegistry().GetEnumExternalName(e, e.Get(field));
            if (s.empty())
                throw ESOAPDomConvertError(Fmt(consts::SBadEnum, name));
            text(el, s);
            break;
        }
        case TXSKind::AnyType:
            variant(el, *static_cast<const rtl::Variant*>(field), name);
            break;
        // A member comes through `field`, from which Peek borrows the record; a parameter or list
        // item comes directly through `record`. A null pointer either way is written as nil.
        case TXSKind::Object: {
            const TTypeInfo& info = t.Object();
            const TRemotable* r = field ? info.Peek(field) : record;
            if (r)
                members(el, *r, info);
            else
                nil(el);
            break;
        }
        case TXSKind::List:
            list(el, t.List(), field, itemName);
            break;
        // Empty bytes are written as nil, which ReadRecord takes as an unspecified member, so the
        // two states aren't told apart after a round trip.
        case TXSKind::Bytes: {
            const auto& bytes = *static_cast<const TByteDynArray*>(field);
            if (bytes.empty())
                nil(el);
            else
                text(el, EncodeBase64(bytes));
            break;
        }
        case TXSKind::None:
            break;
        }
    }

    // The base's members go first, in the base's own namespace, followed by those this type
    // declares. `info` decides what is written, not the dynamic type of the record.
    void members(xmlNode* el, const TRemotable& r, const TTypeInfo& info) {
        if (info.Base)
            members(el, r, info.Base());
        xmlNs* ns = nsFor(el, NamespaceOf(&info));
        // Field and Specified take a non-const reference; they are used here for reading.
        auto& record = const_cast<TRemotable&>(r);
        for (const TMemberInfo& m : info.Members) {
            // Skipped when the member is optional, has a flag and the flag is false. A required
            // member is written even when it was not set.
            if ((m.Flags & kOptional) && m.Specified && !*m.Specified(record))
                continue;
            // A list member may carry its item name in its registration; an empty text makes list
            // choose the default.
            const std::string item =
                m.Type.Kind == TXSKind::List
                    ? AttributeValue(RemTypeRegistry().GetExternalPropName(info, m.Name), "ArrayItemName")
                    : "";
            value(el, m.Name, ns, m.Type, m.Field(record), nullptr, item);
        }
    }

    // A namespace in scope at `node`, declared on the scope element when it is not; "" keeps the node's.
    xmlNs* nsFor(xmlNode* node, const std::string& uri, const char* prefix = nullptr) {
        if (uri.empty())
            return node->ns;
        // Reuses a declaration already visible from the node, so many records of one type share a
        // single prefix.
        if (xmlNs* ns = xmlSearchNsByHref(doc_, node, X(uri)))
            return ns;
        // Without a given prefix the names run q1, q2 and so on. Declaring on the scope element
        // rather than on the node lets later siblings find the same declaration.
        const std::string p = prefix ? prefix : "q" + std::to_string(++declared_);
        return xmlNewNs(scope_, X(uri), X(p));
    }

private:
    // Adds raw text that libxml2 escapes on output: a<b is written as a&lt;b. Escaping it
    // beforehand would do so twice.
    void text(xmlNode* el, const std::string& s) {
        xmlNodeAddContentLen(el, X(s), static_cast<int>(s.size()));
    }

    // In a request the envelope already declares xsi; in a single record the first nil or typed
    // value adds it to the root.
    void nil(xmlNode* el) { xmlNewNsProp(el, nsFor(el, kXsiNs, "xsi"), X("nil"), X("true")); }

    void variant(xmlNode* el, const rtl::Variant& v, const std::string& name) {
        if (v.IsNull()) {
            nil(el);
            return;
        }
        std::string type;
        const std::string s = VariantToXS(v, type);
        CheckXmlText(s, name);
        // The type names the XML Schema prefix, so that prefix must be the one in scope.
        xmlNs* xsd = nsFor(el, kXsdNs, "xsd");
        // Without a colon, find gives npos, and adding 1 wraps to 0, so the whole name is kept.
        const std::string local = type.substr(type.find(':') + 1);
        // With the prefix x in scope, xsd:int becomes x:int; if the schema namespace is the
        // default one there is no prefix and int stands alone.
        const std::string qname =
            xsd->prefix ? reinterpret_cast<const char*>(xsd->prefix) + (":" + local) : local;
        xmlNewNsProp(el, nsFor(el, kXsiNs, "xsi"), X("type"), X(qname));
        text(el, s);
    }

    // Items take the list type's namespace, then for records the item type's, and failing both
    // that of the list element.
    void list(xmlNode* el, const TListInfo& li, const void* field, std::string itemName) {
        if (itemName.empty())
            itemName = DefaultItemName(li);
        std::string uri = NamespaceOf(&li);
        if (uri.empty() && li.ItemKind == TXSKind::Object)
            uri = NamespaceOf(&li.ItemType());
        xmlNs* ns = nsFor(el, uri);
        switch (li.ItemKind) {
        case TXSKind::String:
            for (const std::string& s : *static_cast<const std::vector<std::string>*>(field))
                value(el, itemName, ns, {TXSKind::String}, &s, nullptr, "");
            break;
        case TXSKind::Int:
            for (const int32_t& i : *static_cast<const std::vector<int32_t>*>(field))
                value(el, itemName, ns, {TXSKind::Int}, &i, nullptr, "");
            break;
        case TXSKind::AnyType:
            for (const rtl::Variant& v : *static_cast<const std::vector<rtl::Variant>*>(field))
                value(el, itemName, ns, {TXSKind::AnyType}, &v, nullptr, "");
            break;
        // EnumAt returns an ordinal and not a pointer to a field, so these items are written here
        // instead of through value.
        case TXSKind::Enum: {
            const TEnumInfo& e = li.ItemEnum();
            for (size_t i = 0, n = li.Count(field); i < n; ++i) {
                const std::string s = RemTypeRegistry().GetEnumExternalName(e, li.EnumAt(field, i));
                if (s.empty())
                    throw ESOAPDomConvertError(Fmt(consts::SBadEnum, itemName));
                xmlNode* item = xmlNewChild(el, ns, X(itemName), nullptr);
                text(item, s);
            }
            break;
        }
        case TXSKind::Object: {
            // The item is passed as `record` with a null field. A null item therefore becomes a
            // nil element and keeps its position in the list.
            const TValueType item{.Kind = TXSKind::Object, .Object = li.ItemType};
            for (size_t i = 0, n = li.Count(field); i < n; ++i)
                value(el, itemName, ns, item, nullptr, li.At(field, i), "");
            break;
        }
        default:
            break;
        }
    }

    xmlDoc* doc_;
    xmlNode* scope_;
    int declared_ = 0;
};

// Serialises the one node without an XML declaration or indentation.
std::string Dump(xmlDoc* doc, xmlNode* node) {
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buf(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buf.get(), doc, node, 0, 0);
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buf.get())),
                       xmlBufferLength(buf.get()));
}

} // namespace

// Registration, operation and argument count are checked before any node is created; the argument
// types are checked one by one as they are written.
std::string WriteRequest(const TIntfMetaData& intf, const std::string& method,
                         const std::vector<TSoapArg>& args) {
    const TRegIntfEntry* entry = InvRegistry().Find(intf);
    if (!entry)
        throw ESOAPError(Fmt(consts::SNotRegistered, intf.Name));
    const TIntfMethod* m = intf.Find(method);
    if (!m)
        throw ESOAPError(Fmt(consts::SNoMethod, method));
    if (m->Params.size() != args.size())
        throw ESOAPError(Fmt(consts::SArgCount, method, std::to_string(m->Params.size())));

    Doc doc(xmlNewDoc(X("1.0")));
    // The envelope starts without a namespace because a declaration needs a node to sit on; it is
    // declared and then assigned.
    xmlNode* env = xmlNewDocNode(doc.get(), nullptr, X("Envelope"), nullptr);
    xmlDocSetRootElement(doc.get(), env);
    xmlNs* soapNs = xmlNewNs(env, X(kSoapEnvelopeNs), X("soap"));
    xmlSetNs(env, soapNs);
    // Declared here so that nsFor finds both from any element below and doesn't repeat them on the
    // operation.
    xmlNewNs(env, X(kXsdNs), X("xsd"));
    xmlNewNs(env, X(kXsiNs), X("xsi"));
    xmlNode* body = xmlNewChild(env, soapNs, X("Body"), nullptr);
    const TRegMethodInfo* reg = nullptr;
    for (const TRegMethodInfo& r : entry->Methods)
        if (r.Name == method)
            reg = &r;
    // The external name changes the wire name alone; the lookups by `method` keep using the
    // internal one.
    const std::string opName = reg && !reg->ExternalName.empty() ? reg->ExternalName : method;
    xmlNode* op = xmlNewChild(body, nullptr, X(opName), nullptr);
    // The null prefix makes this the default namespace. Until xmlSetNs runs, the operation element
    // carries the body's SOAP namespace, inherited from xmlNewChild.
    xmlNs* svc = xmlNewNs(op, X(entry->Namespace), nullptr);
    xmlSetNs(op, svc);

    Writer w(doc.get(), op);
    for (size_t i = 0; i < args.size(); ++i) {
        const TIntfParam& p = m->Params[i];
        const TRegParamInfo* info = InvRegistry().GetParamInfo(intf, method, p.Name);
        const std::string name = info && !info->ExternalName.empty() ? info->ExternalName : p.Name;
        // Value is an untyped pointer that Writer casts by the declared kind, so a mismatch has to
        // be caught before the call. Records, enumerations and lists must also share the same
        // descriptor function.
        if (args[i].Type.Kind != p.Type.Kind || args[i].Type.Object != p.Type.Object ||
            args[i].Type.Enum != p.Type.Enum || args[i].Type.List != p.Type.List)
            throw ESOAPError(Fmt(consts::SArgType, p.Name, method));
        w.value(op, name, svc, p.Type, args[i].Value, args[i].Record, info ? info->ArrayItemName : "");
    }
    xmlChar* mem = nullptr;
    int size = 0;
    // Unlike Dump, this writes the XML declaration with the encoding. The buffer is libxml2's, so
    // it is copied and then released with xmlFree.
    xmlDocDumpMemoryEnc(doc.get(), &mem, &size, "utf-8");
    std::string out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    return out;
}

// The root has no namespace, so members of an unregistered type have none either; the namespaces
// of registered types are declared on the root.
std::string WriteRecord(const TRemotable& record, const TTypeInfo& info, const std::string& elementName) {
    Doc doc(xmlNewDoc(X("1.0")));
    xmlNode* root = xmlNewDocNode(doc.get(), nullptr, X(elementName), nullptr);
    xmlDocSetRootElement(doc.get(), root);
    Writer w(doc.get(), root);
    w.members(root, record, info);
    return Dump(doc.get(), root);
}

} // namespace soap
