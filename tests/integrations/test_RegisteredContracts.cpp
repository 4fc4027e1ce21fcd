// The registered-only SOAP contracts: their port types, operations and types as the run time holds them
// after start-up.
#include <gtest/gtest.h>

#include "integrations/registered/U_RoterizacaoVisilogWS.h"
#include "integrations/registered/WS_PamCard.h"

namespace {

// Gives the parameter names in the order they are registered, so a comparison fails on a changed
// order as well as on a changed name.
std::vector<std::string> parametros(const soap::TIntfMethod& m) {
    std::vector<std::string> r;
    for (const auto& p : m.Params)
        r.push_back(p.Name);
    return r;
}

TEST(RegisteredContracts, ThePaymentCardTransactionContract) {
    const soap::TIntfMetaData& intf = pamcard::WSTransacionalInfo();
    // The count is a fatal check because the first method is read by index below.
    ASSERT_EQ(intf.Methods.size(), 1u);
    EXPECT_EQ(intf.IID, "{A6A849BF-5D18-B19D-674A-39B261FB9539}");
    EXPECT_EQ(parametros(intf.Methods[0]), (std::vector<std::string>{"arg0"}));
    const soap::TRegIntfEntry* e = soap::InvRegistry().Find(intf);
    // A missing entry must end the test here, since the pointer is dereferenced next.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Namespace, pamcard::kNamespace);
    EXPECT_EQ(e->SOAPAction, "");
    // The result is registered under the name "return", and the next line uses that same name to
    // reach its array information.
    EXPECT_EQ(soap::InvRegistry().GetReturnName(intf, "execute"), "return");
    EXPECT_EQ(soap::InvRegistry().GetParamInfo(intf, "execute", "return")->ArrayItemName, "fields");
    auto& types = soap::RemTypeRegistry();
    for (const char* t : {"fieldTO", "requestTO", "responseTO"})
        EXPECT_NE(types.Find(pamcard::kNamespace, t), nullptr) << t;
    // The item name is held here as a bracketed text on the class member, while for the
    // operation's result it is a plain value.
    EXPECT_EQ(types.GetExternalPropName(pamcard::requestTO::ClassInfo(), "fields"),
              "[ArrayItemName=\"fields\"]");

    // Only members that were set are specified, and a request frees its fields.
    pamcard::requestTO pedido;
    EXPECT_FALSE(pedido.context_Specified());
    // The list owns its fields through unique pointers, so it can only be moved into the request.
    // From then on the field is reached through pedido.
    pamcard::responseTO campos;
    campos.push_back(std::make_unique<pamcard::fieldTO>());
    campos[0]->Setkey("viagem.id");
    pedido.Setfields(std::move(campos));
    EXPECT_TRUE(pedido.fields_Specified());
    EXPECT_TRUE(pedido.fields()[0]->key_Specified());
    // Being specified is tracked member by member: setting the key of a field says nothing about
    // its value.
    EXPECT_FALSE(pedido.fields()[0]->value_Specified());
}

TEST(RegisteredContracts, TheRoutePlannerContract) {
    const soap::TIntfMetaData& intf = visilog::VisiLog_Rotas_PRO_WSSoapInfo();
    EXPECT_EQ(intf.IID, "{9077118E-58D1-808B-0617-66BCB229FBDB}");
    // Methods are read by index up to 2 below, so a shorter list must stop the test.
    ASSERT_EQ(intf.Methods.size(), 3u);
    EXPECT_EQ(parametros(intf.Methods[0]),
              (std::vector<std::string>{"SeacAut", "Lote", "status", "codRota", "date"}));
    EXPECT_EQ(parametros(intf.Methods[1]), (std::vector<std::string>{"SeacAut", "Lote", "Justificativa"}));
    // The period query differs from the first operation only in its end, where dateI and dateF
    // take the place of date.
    EXPECT_EQ(parametros(intf.Methods[2]),
              (std::vector<std::string>{"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}));
    const soap::TRegIntfEntry* e = soap::InvRegistry().Find(intf);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Encoding, "utf-8");
    EXPECT_EQ(e->Options, soap::ioDocument);
    // The action address is looked up by operation name and ends in that name.
    EXPECT_EQ(soap::InvRegistry().GetActionURIOfInfo(intf, "getRotasPer"), "http://tempuri.org/getRotasPer");
}

} // namespace
