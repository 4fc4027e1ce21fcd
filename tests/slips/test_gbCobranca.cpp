#include <gtest/gtest.h>

#include "slips/gbCobranca.h"

TEST(Smoke, Builds) {
    RegisterSlips();
    TgbTitulo t(nullptr);
    t.Cedente->ContaBancaria->Banco->SetCodigo("1");
    EXPECT_EQ(t.Cedente->ContaBancaria->Banco->Nome(), "Banco do Brasil SA");
}
