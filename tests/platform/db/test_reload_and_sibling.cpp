// A record that takes the stored values back without a change to write, and a second connection of its own
// on the same database file that keeps the first one's user, routines and role check.
#include <gtest/gtest.h>

#include "platform/db/DBTables.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;
using dbtest::DbTest;
using dbtest::Rows;

namespace {

// Adds one ITEM row, priced 1.5, on top of the base fixture's set-up, which has to run first. Both
// tests count on that single row.
class ReloadAndSibling : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE DURNA.ITEM (CODIGO NUMBER(5) NOT NULL, PRECO NUMBER(15,2));\n"
             "INSERT INTO DURNA.ITEM VALUES (1, 1.5);\n");
    }
};

TEST_F(ReloadAndSibling, PostAsStoredLeavesNothingToWrite) {
    TQuery* q = NewQuery("SELECT CODIGO, PRECO FROM DURNA.ITEM");
    auto* upd = rtl::NewOwned<TUpdateSQL>(owner_.get());
    upd->ModifySQL().SetText("UPDATE DURNA.ITEM SET PRECO = :PRECO WHERE CODIGO = :OLD_CODIGO");
    q->SetCachedUpdates(true);
    q->SetUpdateObject(upd);
    q->Open();
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(9); // a pending change the reload replaces
    q->Post();
    // Changes the row behind the dataset, which still holds 9 as its pending value. The stored
    // price now equals the 4 put in the field next.
    Exec("UPDATE DURNA.ITEM SET PRECO = 4");
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(4);
    // Takes the record's values as the stored ones: the pending 9 is dropped, the update object
    // has nothing to write, and 4 replaces 1.5 as the old value.
    q->PostAsStored();
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->FieldByName("PRECO")->AsFloat(), 4);
    q->Edit();
    EXPECT_EQ(q->FieldByName("PRECO")->OldValue().AsFloat(), 4);
    q->Cancel();
    q->Append();
    // An appended record has no stored row to agree with, so it is refused.
    EXPECT_THROW(q->PostAsStored(), EDatabaseError);
}

TEST_F(ReloadAndSibling, ASiblingSharesUserRoutinesAndRoleCheck) {
    driver::Routine dobro;
    dobro.name = "DURNA.PKG_TESTE.DOBRO";
    dobro.kind = driver::RoutineKind::Function;
    dobro.resultType = "NUMBER";
    dobro.params.push_back({"P_X", driver::ParamMode::In, false, {}});
    dobro.body = [](driver::Connection&, std::vector<rtl::Variant>& a) {
        return rtl::Variant(a.at(0).AsFloat() * 2);
    };
    conn_->RegisterRoutine(dobro);
    // Looks at the password alone. It is set on the first connection before the sibling opens, yet
    // decides which SET ROLE the sibling accepts.
    conn_->SetRoleCheck([](const std::string&, const std::string& pw) { return pw == "CERTA1"; });

    auto* anexos = rtl::NewOwned<TDatabase>(owner_.get());
    anexos->SetDatabaseName("Data_Anexos");
    anexos->LoginPrompt = false;
    anexos->SetSiblingOf(database_);
    anexos->Open();
    EXPECT_NE(anexos->Handle(), database_->Handle());
    EXPECT_EQ(anexos->Engine().User(), "NOTAS");
    anexos->Execute("SET ROLE DURNA_USER IDENTIFIED BY CERTA1");
    EXPECT_THROW(anexos->Execute("SET ROLE DURNA_USER IDENTIFIED BY ERRADA"), EDatabaseError);
    TQuery* q = NewQuery("SELECT DURNA.PKG_TESTE.DOBRO(PRECO) FROM DURNA.ITEM", "Data_Anexos");
    q->Open();
    // The function was registered on the first connection and the sibling finds it: 1.5 * 2 = 3.
    EXPECT_EQ(q->Fields()[0]->AsFloat(), 3);
    // What one commits the other reads.
    q->Close();
    Exec("UPDATE DURNA.ITEM SET PRECO = 2");
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsFloat(), 4);
    anexos->Close();
    EXPECT_FALSE(anexos->Connected());
}

TEST(Sibling, ADatabaseWithoutAFileHasNone) {
    // An in-memory database belongs to the connection that made it, so there is no file for a
    // second one to open.
    auto conn = driver::Open(":memory:", {true, "NOTAS"});
    EXPECT_THROW(conn->OpenSibling(), driver::EngineError);
}

} // namespace
