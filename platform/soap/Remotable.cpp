/*
 * Supplies one static descriptor, built on first use, for each list of texts, integers, Variants
 * or bytes, and frees what a record owns by walking its type descriptor.
 */
#include "platform/soap/Remotable.h"

namespace soap {

namespace {

TListInfo ScalarList(TXSKind kind) {
    TListInfo info;
    info.ItemKind = kind;
    return info;
}

} // namespace

const TListInfo& TListTraits<std::vector<std::string>>::Info() {
    static const TListInfo info = ScalarList(TXSKind::String);
    return info;
}
const TListInfo& TListTraits<std::vector<int32_t>>::Info() {
    static const TListInfo info = ScalarList(TXSKind::Int);
    return info;
}
const TListInfo& TListTraits<std::vector<rtl::Variant>>::Info() {
    static const TListInfo info = ScalarList(TXSKind::AnyType);
    return info;
}
const TListInfo& TListTraits<TByteDynArray>::Info() {
    static const TListInfo info = ScalarList(TXSKind::Bytes);
    return info;
}

// Only info's own members are visited, not those of its Base. Lists of records go in a first pass,
// so a list declared after an object is still freed before it. The ItemKind test matters: scalar
// lists leave Release empty, and calling an empty std::function throws.
void ReleaseMembers(TRemotable& record, const TTypeInfo& info) {
    for (const TMemberInfo& m : info.Members)
        if (m.Type.Kind == TXSKind::List && m.Type.List().ItemKind == TXSKind::Object)
            m.Type.List().Release(m.Field(record));
    for (const TMemberInfo& m : info.Members) {
        switch (m.Type.Kind) {
        case TXSKind::Decimal:
            static_cast<std::unique_ptr<TXSDecimal>*>(m.Field(record))->reset();
            break;
        case TXSKind::DateTime:
            static_cast<std::unique_ptr<TXSDateTime>*>(m.Field(record))->reset();
            break;
        case TXSKind::Object:
            m.Type.Object().Store(m.Field(record), nullptr);
            break;
        default:
            break;
        }
    }
}

} // namespace soap
