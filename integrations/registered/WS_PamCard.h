#pragma once
// The freight-payment card service's transaction contract: one operation, execute, taking a request of
// key/value fields and answering fields. Registered at load; nothing in the module invokes it and no
// address is held for it.
#include <memory>
#include <string>
#include <vector>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"

namespace pamcard {

inline constexpr const char* kNamespace = "http://webservice.pamcard.jee.pamcary.com.br";

class fieldTO : public soap::TRemotable {
public:
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "fieldTO"; }

    const std::string& key() const { return Fkey; }
    void Setkey(std::string v) { soap::Assign(Fkey, Fkey_Specified, std::move(v)); }
    bool key_Specified() const { return Fkey_Specified; }
    const std::string& value() const { return Fvalue; }
    void Setvalue(std::string v) { soap::Assign(Fvalue, Fvalue_Specified, std::move(v)); }
    bool value_Specified() const { return Fvalue_Specified; }

private:
    std::string Fkey;
    bool Fkey_Specified = false;
    std::string Fvalue;
    bool Fvalue_Specified = false;
};

using responseTO = std::vector<std::unique_ptr<fieldTO>>;

class requestTO : public soap::TRemotable {
public:
    ~requestTO() override;
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "requestTO"; }

    const std::string& context() const { return Fcontext; }
    void Setcontext(std::string v) { soap::Assign(Fcontext, Fcontext_Specified, std::move(v)); }
    bool context_Specified() const { return Fcontext_Specified; }
    const responseTO& fields() const { return Ffields; }
    responseTO Setfields(responseTO v) { return soap::Exchange(Ffields, Ffields_Specified, std::move(v)); }
    bool fields_Specified() const { return Ffields_Specified; }

private:
    std::string Fcontext;
    bool Fcontext_Specified = false;
    responseTO Ffields;
    bool Ffields_Specified = false;
};

// WSTransacional: execute(arg0: requestTO) → responseTO.
const soap::TIntfMetaData& WSTransacionalInfo();

void RegisterWS_PamCard();
// Lets a later start register it again (the run time drops its entries when it shuts down).
void FinalizeWS_PamCard();

} // namespace pamcard
