/*
 * Checks what the two process-wide registries remember about an interface, its parameters and its
 * data types, and two small helpers that stand beside them. The fixture is registered before each
 * Registry test, and the tests then look entries up by interface, by type information or by
 * namespace and name. As the registries outlive a single test, the rules that matter are that the
 * first registration of a type stands and that registering again adds nothing.
 */
#include <gtest/gtest.h>

#include "platform/soap/InvokeRegistry.h"
#include "tests/platform/soap/Fixture.h"

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override { fixture::RegisterFixture(); }
    // Bound when the test object is constructed, which is before SetUp registers anything.
    const soap::TIntfMetaData& intf = fixture::IFixtureInfo();
};

TEST_F(Registry, ThePortTypeKeepsItsNamespaceEncodingActionAndOptions) {
    const soap::TRegIntfEntry* e = soap::InvRegistry().Find(intf);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Namespace, fixture::kServiceNs);
    EXPECT_EQ(e->Encoding, "utf-8");
    EXPECT_EQ(e->Options, soap::ioDocument);
    // The method name is filled into the interface's default action, so one registered pattern
    // serves its methods.
    EXPECT_EQ(soap::InvRegistry().GetActionURIOfInfo(intf, "Gravar"), "http://tempuri.org/IFixture/Gravar");
    EXPECT_EQ(soap::InvRegistry().GetReturnName(intf, "Gravar"), "GravarResult");
}

TEST_F(Registry, ParametersKeepTheirNamespaceItemNameAndFlags) {
    const soap::TRegParamInfo* p = soap::InvRegistry().GetParamInfo(intf, "Somar", "numeros");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Namespace, soap::wcf::kArraysNamespace);
    EXPECT_EQ(p->ArrayItemName, "int");
    EXPECT_EQ(p->Flags, soap::kNillable);
    EXPECT_EQ(soap::InvRegistry().GetParamInfo(intf, "Colorir", "cor")->Flags, 0);
    // A name that is not a parameter of the method gives a null pointer, not an exception.
    EXPECT_EQ(soap::InvRegistry().GetParamInfo(intf, "Gravar", "ordem"), nullptr);
    EXPECT_EQ(soap::InvRegistry().GetParamInfo(intf, "Ping", "PingResult")->Namespace, fixture::kRetornoNs);
}

TEST_F(Registry, TypesMapToTheirNamespaceAndXmlNameAndTheFirstRegistrationWins) {
    auto& types = soap::RemTypeRegistry();
    const soap::TRemRegEntry* e = types.Find(&fixture::Registro2::ClassInfo());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Namespace, fixture::kDataNs);
    // The C++ class name ends in 2, the XML name does not; the XML name is the one registered.
    EXPECT_EQ(e->XmlName(), "Registro");
    // The element class shares the XML name; a lookup by name finds the type class, registered first.
    EXPECT_EQ(types.Find(fixture::kDataNs, "Registro")->Info, &fixture::Registro2::ClassInfo());
    EXPECT_EQ(types.Find(&fixture::Registro::ClassInfo())->XmlName(), "Registro");
    EXPECT_EQ(types.Find(soap::wcf::kMessageNamespace, "StreamBody")->Info,
              &soap::ListInfoOf<soap::TByteDynArray>());
    EXPECT_EQ(types.Find(fixture::kDataNs, "Cor")->Info, &soap::EnumInfoOf<fixture::TCor>());

    // A second registration of a known class is dropped whole: the old namespace stays and the new
    // name leads nowhere.
    types.RegisterXSClass(fixture::Registro2::ClassInfo(), "urn:outro", "Outro");
    EXPECT_EQ(types.Find(&fixture::Registro2::ClassInfo())->Namespace, fixture::kDataNs);
    EXPECT_EQ(types.Find("urn:outro", "Outro"), nullptr);
}

TEST_F(Registry, MemberAndEnumerationNamesDefaultToTheirOwn) {
    auto& types = soap::RemTypeRegistry();
    // Where attribute text was registered for a member, that text is returned as it stands; a
    // member without any gives its own name.
    EXPECT_EQ(types.GetExternalPropName(fixture::Registro2::ClassInfo(), "Itens"),
              "[ArrayItemName=\"Item\"]");
    EXPECT_EQ(types.GetExternalPropName(fixture::Registro2::ClassInfo(), "Texto"), "Texto");
    EXPECT_EQ(types.GetEnumExternalName(soap::EnumInfoOf<fixture::TCor>(), 2), "Poupança");
}

TEST_F(Registry, RegisteringTwiceRegistersOnce) {
    // Counts are taken as a baseline rather than compared with fixed numbers, since they cover
    // whatever is registered in the process.
    const size_t interfaces = soap::InvRegistry().Count();
    const size_t types = soap::RemTypeRegistry().Count();
    // A copy, not a reference: compared with the live entry it would otherwise be measured against
    // itself.
    const auto params = soap::InvRegistry().Find(intf)->Methods;
    fixture::RegisterFixture();
    fixture::RegisterFixture();
    EXPECT_EQ(soap::InvRegistry().Count(), interfaces);
    EXPECT_EQ(soap::RemTypeRegistry().Count(), types);
    EXPECT_EQ(soap::InvRegistry().Find(intf)->Methods.size(), params.size());
    for (size_t i = 0; i < params.size(); ++i)
        EXPECT_EQ(soap::InvRegistry().Find(intf)->Methods[i].Params.size(), params[i].Params.size());
}

TEST(InitializationCounter, RunsOnceAndFinalisingUndoesNothing) {
    // Initialize answers true only when no earlier call is still open. Two calls and one Finalize
    // leave one open, so the third call answers false; after two more Finalize calls none is open
    // and the last one answers true.
    soap::TInitializationCounter counter;
    EXPECT_TRUE(counter.Initialize());
    EXPECT_FALSE(counter.Initialize());
    counter.Finalize();
    EXPECT_FALSE(counter.Initialize());
    counter.Finalize();
    counter.Finalize();
    EXPECT_TRUE(counter.Initialize());
}

TEST(AttributeText, ValuesAreTakenByKey) {
    EXPECT_EQ(soap::AttributeValue("[ReturnName=\"GerarEncaixeRetiraResult\"]", "ReturnName"),
              "GerarEncaixeRetiraResult");
    // Several pairs in one bracket are parted by commas, and the value comes back without its
    // quotes. A key that is not there gives an empty text.
    const std::string both = "[Namespace=\"urn:x\", ArrayItemName=\"int\"]";
    EXPECT_EQ(soap::AttributeValue(both, "Namespace"), "urn:x");
    EXPECT_EQ(soap::AttributeValue(both, "ArrayItemName"), "int");
    EXPECT_EQ(soap::AttributeValue("[ArrayItemName=\"int\"]", "Namespace"), "");
    EXPECT_EQ(soap::AttributeValue("", "ReturnName"), "");
}

} // namespace
