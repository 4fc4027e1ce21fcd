/*
 * Describes the card service's types and its operation to the SOAP run time. The ClassInfo
 * functions tie member names to fields and their flags, WSTransacionalInfo builds the operation on
 * those types, and RegisterWS_PamCard enters both in the invocation and type registries. The
 * counter lets that happen once until it is finalized.
 */
#include "integrations/registered/WS_PamCard.h"

namespace pamcard {

using soap::kOptional;
using soap::Member;

namespace {
soap::TInitializationCounter pamcardInitCounter;
}

const soap::TTypeInfo& fieldTO::ClassInfo() {
    static const soap::TTypeInfo info = soap::MakeTypeInfo<fieldTO>(
        "fieldTO", {Member("key", &fieldTO::Fkey, &fieldTO::Fkey_Specified, kOptional),
                    Member("value", &fieldTO::Fvalue, &fieldTO::Fvalue_Specified, kOptional)});
    return info;
}

// The body of a destructor runs before the members are destroyed, so ReleaseMembers still finds
// them intact.
requestTO::~requestTO() {
    soap::ReleaseMembers(*this, ClassInfo());
}

const soap::TTypeInfo& requestTO::ClassInfo() {
    static const soap::TTypeInfo info = soap::MakeTypeInfo<requestTO>(
        "requestTO", {Member("context", &requestTO::Fcontext, &requestTO::Fcontext_Specified, kOptional),
                      Member("fields", &requestTO::Ffields, &requestTO::Ffields_Specified, kOptional)});
    return info;
}

const soap::TIntfMetaData& WSTransacionalInfo() {
    using soap::ValueTypeOf;
    static const soap::TIntfMetaData info{
        "WSTransacional",
        "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
        {{"execute", {{"arg0", ValueTypeOf<std::unique_ptr<requestTO>>()}}, ValueTypeOf<responseTO>()}}};
    return info;
}

void RegisterWS_PamCard() {
    if (!pamcardInitCounter.Initialize())
        return;
    const soap::TIntfMetaData& intf = WSTransacionalInfo();
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(intf, kNamespace, "", "", "");
    inv.RegisterDefaultSOAPAction(intf, "");
    inv.RegisterInvokeOptions(intf, soap::ioDocument);
    // The result is called "return" on the wire. The parameter entry below uses the same name, so
    // the two have to change together.
    inv.RegisterMethodInfo(intf, "execute", "", "[ReturnName=\"return\"]", 0);
    inv.RegisterParamInfo(intf, "execute", "arg0", "", "", 0);
    inv.RegisterParamInfo(intf, "execute", "return", "", "[ArrayItemName=\"fields\"]", 0);

    auto& types = soap::RemTypeRegistry();
    // The answer has no class of its own: responseTO is a list of fieldTO, so it is entered
    // through its list information and not as a class.
    types.RegisterXSInfo(soap::ListInfoOf<responseTO>(), kNamespace, "responseTO");
    types.RegisterXSClass(requestTO::ClassInfo(), kNamespace, "requestTO");
    types.RegisterExternalPropName(requestTO::ClassInfo(), "fields", "[ArrayItemName=\"fields\"]");
    types.RegisterXSClass(fieldTO::ClassInfo(), kNamespace, "fieldTO");
}

void FinalizeWS_PamCard() {
    pamcardInitCounter.Finalize();
}

} // namespace pamcard
