/*
 * Checks who owns a record's objects and lists, and when and in what order they are freed. Each
 * test builds Item2 objects, passes them through setters or into larger records, and reads
 * fixture::vivos and fixture::liberados to see what was freed. Both are global, so the test class
 * resets them before each test.
 */
#include <gtest/gtest.h>

#include "tests/platform/soap/Fixture.h"

namespace {

using fixture::Item2;
using fixture::Registro2;

class Ownership : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::vivos = 0;
        fixture::liberados.clear();
    }
    // Runs after the test body's locals are destroyed, so anything still counted here has leaked.
    void TearDown() override { EXPECT_EQ(fixture::vivos, 0) << "every record freed once"; }
    static std::unique_ptr<Item2> NewItem(int codigo) {
        auto i = std::make_unique<Item2>();
        i->SetCodigo(codigo);
        return i;
    }
};

TEST_F(Ownership, ANewRecordStartsEmptyAndFreesNothing) {
    {
        Registro2 r;
        EXPECT_EQ(r.FTexto, "");
        EXPECT_EQ(r.FInteiro, 0);
        EXPECT_FALSE(r.FLogico);
        EXPECT_EQ(r.FCor, fixture::TCor::Azul);
        EXPECT_EQ(r.FFilho, nullptr);
        EXPECT_TRUE(r.FItens.empty());
        EXPECT_FALSE(r.FTexto_Specified || r.FFilho_Specified || r.FItens_Specified);
    }
    EXPECT_TRUE(fixture::liberados.empty());
}

TEST_F(Ownership, ASetterTakesTheNewObjectAndHandsBackTheOld) {
    Registro2 r;
    EXPECT_EQ(r.SetFilho(NewItem(1)), nullptr);
    std::unique_ptr<Item2> antigo = r.SetFilho(NewItem(2));
    ASSERT_NE(antigo, nullptr);
    EXPECT_EQ(antigo->Codigo(), 1);
    // The two alive are the one in antigo and the one now in r.
    EXPECT_EQ(fixture::vivos, 2) << "the setter freed nothing";
    // The returned temporary frees item 2 once this statement ends. The flag stays true, as null
    // was set on purpose.
    EXPECT_EQ(r.SetFilho(nullptr)->Codigo(), 2);
    EXPECT_TRUE(r.FFilho_Specified);
}

TEST_F(Ownership, ARecordFreesItsListsFirstThenItsObjectsInMemberOrder) {
    {
        Registro2 r;
        r.SetFilho(NewItem(3));
        fixture::ArrayOfItem itens;
        itens.push_back(NewItem(1));
        // A null element must be passed over and leave no entry in liberados.
        itens.push_back(nullptr);
        itens.push_back(NewItem(2));
        r.SetItens(std::move(itens));
        r.SetValor(std::make_unique<soap::TXSDecimal>("1.5"));
        r.SetData(std::make_unique<soap::TXSDateTime>("2026-01-01T00:00:00"));
    }
    // Item 3 was set first, yet it is freed after the list.
    EXPECT_EQ(fixture::liberados, (std::vector<std::string>{"Item2 1", "Item2 2", "Item2 3"}));
}

TEST_F(Ownership, AListMovedToAnotherRecordIsFreedOnceByItsNewHolder) {
    auto a = std::make_unique<Registro2>();
    auto b = std::make_unique<Registro2>();
    fixture::ArrayOfItem itens;
    itens.push_back(NewItem(1));
    itens.push_back(NewItem(2));
    a->SetItens(std::move(itens));
    // The inner call leaves a with an empty list and returns its two items; the outer one gives
    // them to b and returns b's former list, which was empty.
    fixture::ArrayOfItem antiga = b->SetItens(a->SetItens({}));
    EXPECT_TRUE(antiga.empty());
    EXPECT_TRUE(a->FItens.empty());
    EXPECT_EQ(b->FItens.size(), 2u);
    a.reset();
    EXPECT_TRUE(fixture::liberados.empty());
    b.reset();
    EXPECT_EQ(fixture::liberados.size(), 2u);
}

TEST_F(Ownership, ADeepGraphIsFreedWhole) {
    auto raiz = std::make_unique<fixture::RetornoOfRegistro>();
    auto r = std::make_unique<Registro2>();
    fixture::ArrayOfItem itens;
    for (int i = 0; i < 100; ++i)
        itens.push_back(NewItem(i));
    r->SetItens(std::move(itens));
    r->SetFilho(NewItem(100));
    soap::Exchange(raiz->FObjeto, raiz->FObjeto_Specified, std::move(r));
    // One hundred in the list and one child; the Registro2 and the wrapper are not counted.
    EXPECT_EQ(fixture::vivos, 101);
    raiz.reset();
    EXPECT_EQ(fixture::liberados.size(), 101u);
}

} // namespace
