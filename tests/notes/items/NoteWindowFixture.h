// The main window on the demo database, searched on the detail book's day, from which the item tests open a
// note's form as a user does: a click on its row, then "Altera". The note tests' fixture with the item
// forms registered and the window open before each test.
#pragma once

#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "tests/notes/NotaDetalheFixture.h"

class NoteWindowFixture : public NotaDetalheTest {
protected:
    void SetUp() override {
        NotaDetalheTest::SetUp();
        BeforeWindow();
        RegisterItemsClasses();
        Abre();
    }
    void TearDown() override {
        // The item forms' lookups go with the application's forms; the next test makes its own.
        vcl::FreeAndNil(F_PesquisaGlobal2);
        vcl::FreeAndNil(F_PesquisaGlobal5);
        NotaDetalheTest::TearDown();
    }
    // Settings a test class needs before the window searches.
    virtual void BeforeWindow() {}
};
