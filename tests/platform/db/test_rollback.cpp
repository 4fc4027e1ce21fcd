// A rollback on the session leaves the datasets still open usable: they go on fetching their rows,
// whatever ended the transaction.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;
using dbtest::DbTest;

namespace {

constexpr int kLinhas = 500;

class Rollback : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE DURNA.ITEM (CODIGO NUMBER(5) NOT NULL, NOME VARCHAR2(20));");
        conn_->StartTransaction();
        for (int i = 1; i <= kLinhas; ++i)
            conn_->Execute("INSERT INTO DURNA.ITEM VALUES (:C, 'item')", {{"C", i}});
        conn_->Commit();
    }
    // Reads the query to its end from where it stands; answers how many rows it went through.
    static int ReadToTheEnd(TQuery& q, int& last) {
        int n = 0;
        for (; !q.Eof(); q.Next(), ++n)
            last = static_cast<int>(q.FieldByName("CODIGO")->AsInteger());
        return n;
    }
};

TEST_F(Rollback, AnOpenDatasetGoesOnAfterTheSessionRollsBack) {
    sqlite3* raw = static_cast<sqlite3*>(conn_->Handle());
    // The second case changes the schema inside the transaction, after which the engine aborts every
    // statement still running when it rolls back.
    for (const char* change : {"UPDATE \"DURNA.ITEM\" SET NOME = 'outro' WHERE CODIGO = 1",
                               "CREATE TEMP TABLE RASCUNHO (A INTEGER)"}) {
        SCOPED_TRACE(change);
        // No ORDER BY: the rows come straight from the table as the statement steps (a sort would have
        // read them all at the first row).
        TQuery* q = NewQuery("SELECT CODIGO, NOME FROM DURNA.ITEM");
        q->Open();
        for (int i = 0; i < 10; ++i)
            q->Next();
        {
            TransactionGuard tx(*database_);
            ASSERT_EQ(sqlite3_exec(raw, change, nullptr, nullptr, nullptr), SQLITE_OK);
            q->Next(); // a row read inside the transaction
        }              // no commit: rolled back
        int last = 0;
        EXPECT_NO_THROW(EXPECT_EQ(ReadToTheEnd(*q, last), kLinhas - 11));
        EXPECT_EQ(last, kLinhas);
        EXPECT_EQ(q->RecordCount(), kLinhas);
        q->Close();
    }
}

TEST_F(Rollback, ARefusedSaveLeavesTheOpenDatasetUsable) {
    // Another session holds the write lock; this one's save is refused and rolled back.
    auto other = driver::Open(path_, {false, "OUTRO"});
    other->StartTransaction();
    other->Execute("UPDATE DURNA.ITEM SET NOME = 'dele' WHERE CODIGO = 2");
    sqlite3_busy_timeout(static_cast<sqlite3*>(conn_->Handle()), 50);
    TQuery* q = NewQuery("SELECT CODIGO, NOME FROM DURNA.ITEM ORDER BY CODIGO");
    q->Open();
    q->Next();
    try {
        TransactionGuard tx(*database_);
        conn_->Execute("UPDATE DURNA.ITEM SET NOME = 'meu' WHERE CODIGO = 2");
        tx.Commit();
        FAIL() << "the save was not refused";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message.find("ORA-00054"), std::string::npos) << e.Message;
    }
    other->Rollback();
    int last = 0;
    EXPECT_NO_THROW(EXPECT_EQ(ReadToTheEnd(*q, last), kLinhas - 1));
    EXPECT_EQ(last, kLinhas);
}

} // namespace
