#include <gtest/gtest.h>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Currency.h"

TEST(CurrencyTest, FourDecimalsAndCents) {
    EXPECT_EQ(rtl::Currency(2.00005).Units(), 20001);
    EXPECT_EQ(rtl::Currency(-2.00005).Units(), -20001);
    EXPECT_EQ(rtl::Currency(0.1) + rtl::Currency(0.2), rtl::Currency(0.3));
    EXPECT_EQ(rtl::Currency(12).Units(), 120000);
    struct Caso {
        double valor;
        int64_t centavos;
    };
    for (const Caso& c :
         std::vector<Caso>{{0.125, 13}, {-0.125, -13}, {0.1249, 12}, {1.005, 101}, {2.675, 268}})
        EXPECT_EQ(rtl::Currency(c.valor).RoundedCents(), c.centavos) << c.valor;
    EXPECT_LT(rtl::Currency(1), rtl::Currency(1.0001));
    EXPECT_THROW(rtl::Currency(1e16), rtl::EOverflow);
}

namespace {
class TExemplo : public rtl::TObject {
public:
    std::string ClassName() const override { return "TExemplo"; }
    int Soma(int a, int b) { return a + b; }
};
class TDerivado : public TExemplo {
public:
    std::string ClassName() const override { return "TDerivado"; }
    std::string Nome() { return "derivado"; }
};
} // namespace

TEST(ClassRegistryTest, ClassesAndMethodsByName) {
    static rtl::TMetaClass base = rtl::TMetaClass::Of<TExemplo>("TExemplo", nullptr);
    static rtl::TMetaClass derivada = rtl::TMetaClass::Of<TDerivado>("TDerivado", &base);
    base.Publish("Soma", &TExemplo::Soma);
    derivada.Publish("Nome", &TDerivado::Nome);
    rtl::RegisterClass(&base);
    rtl::RegisterClass(&derivada);
    rtl::RegisterClass(&derivada); // again: nothing happens

    rtl::TClass c = rtl::GetClass("tderivado");
    ASSERT_EQ(c, &derivada);
    EXPECT_TRUE(c->InheritsFrom(&base));
    EXPECT_FALSE(base.InheritsFrom(c));
    auto obj = c->Create();
    EXPECT_EQ(obj->ClassName(), "TDerivado");
    // Methods are found on the class and its ancestors, case ignored.
    EXPECT_EQ((c->MethodAddress("SOMA")->Call<int(int, int)>(*obj, 2, 3)), 5);
    EXPECT_EQ(c->MethodAddress("Nome")->Call<std::string()>(*obj), "derivado");
    EXPECT_EQ(base.MethodAddress("Nome"), nullptr);
    EXPECT_THROW(c->MethodAddress("Nome")->Call<int()>(*obj), rtl::EInvalidCast);

    static rtl::TMetaClass outra = rtl::TMetaClass::Of<TExemplo>("TExemplo", nullptr);
    EXPECT_THROW(rtl::RegisterClass(&outra), rtl::EComponentError);
    rtl::UnRegisterClass(&derivada);
    EXPECT_EQ(rtl::GetClass("TDerivado"), nullptr);
    EXPECT_THROW(rtl::FindClass("TDerivado"), rtl::EClassNotFound);
    EXPECT_EQ(rtl::FindClass("TExemplo"), &base);
}
