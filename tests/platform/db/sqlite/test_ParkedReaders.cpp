// A query stepped part way on one connection, another connection's commit, then a write on the first: the
// write goes through and the query goes on with the rows it started with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/db/Driver.h"
#include "tests/support/RawEngine.h"

using db::driver::Connection;
using db::driver::EngineError;
using db::driver::Statement;

namespace {

class ParkedReaders : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("notas-parked-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        db::driver::OpenOptions options;
        options.user = "DURNA";
        options.writeAheadLog = true;
        options.busyTimeoutMs = 2000;
        a_ = db::driver::Open((dir_ / "base.db").string(), options);
        b_ = db::driver::Open((dir_ / "base.db").string(), options);
        a_->ExecuteScript("CREATE TABLE DURNA.N (ID NUMBER(10), T VARCHAR2(20));\n"
                          "CREATE TABLE DURNA.LOG (ID NUMBER(10));\n");
        for (int i = 1; i <= 50; ++i)
            a_->Execute("INSERT INTO DURNA.N VALUES (:I, :T)", {{"I", i}, {"T", "n" + std::to_string(i)}});
    }
    void TearDown() override {
        a_.reset();
        b_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Another connection's commit that moves, changes and removes rows the open query has still to read.
    void OtherCommits(int round) {
        b_->Execute("DELETE FROM DURNA.N WHERE ID = :I", {{"I", 20 + round}});
        b_->Execute("UPDATE DURNA.N SET T = 'mudou' WHERE ID = :I", {{"I", 30 + round}});
        b_->Execute("INSERT INTO DURNA.N VALUES (:I, 'nova')", {{"I", 1000 + round}});
    }

    // Steps `r` up to row `last`, checking each row is the one the query started with.
    static void ReadsOriginalRows(Statement& r, int from, int last) {
        for (int i = from; i <= last; ++i) {
            ASSERT_TRUE(r.Step()) << i;
            EXPECT_EQ(r.Value(0).AsInteger(), i);
            EXPECT_EQ(r.Value(1).AsString(), "n" + std::to_string(i));
        }
    }

    int64_t LeftInCopies() {
        sqlite3_stmt* st = nullptr;
        int64_t n = -1;
        if (sqlite3_prepare_v2(RawEngine(*a_), "SELECT COUNT(*) FROM temp.\"ORA$PARKED$2\"", -1, &st,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return n;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Connection> a_, b_;
};

} // namespace

// Each way of writing: a transaction, a statement run to its end, a statement stepped, a block.
TEST_F(ParkedReaders, AWriteAfterAnotherConnectionsCommitGoesThroughAndTheQueryKeepsItsRows) {
    const struct {
        const char* name;
        std::function<void(Connection&, int)> write;
    } cases[] = {
        {"transaction",
         [](Connection& c, int n) {
             c.StartTransaction();
             c.Execute("INSERT INTO DURNA.LOG VALUES (:N)", {{"N", n}});
             c.Commit();
         }},
        {"execute",
         [](Connection& c, int n) {
             c.Execute("INSERT INTO DURNA.LOG VALUES (:N)", {{"N", n}});
         }},
        {"step",
         [](Connection& c, int n) {
             auto st = c.Prepare("INSERT INTO DURNA.LOG VALUES (:N)");
             st->Bind("N", n);
             EXPECT_FALSE(st->Step());
             EXPECT_EQ(st->RowsAffected(), 1);
         }},
        {"block",
         [](Connection& c, int n) {
             c.Execute("BEGIN INSERT INTO DURNA.LOG VALUES (:N); END;", {{"N", n}});
         }},
    };
    int written = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b_->Execute("DELETE FROM DURNA.N");
        for (int i = 1; i <= 50; ++i)
            b_->Execute("INSERT INTO DURNA.N VALUES (:I, :T)", {{"I", i}, {"T", "n" + std::to_string(i)}});
        auto r = a_->Prepare("SELECT ID, T FROM DURNA.N ORDER BY ID");
        ReadsOriginalRows(*r, 1, 10);
        OtherCommits(0);
        ASSERT_NO_THROW(c.write(*a_, ++written));
        EXPECT_EQ(r->Value(0).AsInteger(), 10); // the current row is still there
        ReadsOriginalRows(*r, 11, 25);
        OtherCommits(1); // once more, with the query reading its copy
        ASSERT_NO_THROW(c.write(*a_, ++written));
        EXPECT_EQ(r->Value(1).AsString(), "n25");
        ReadsOriginalRows(*r, 26, 50);
        EXPECT_FALSE(r->Step());
        EXPECT_EQ(LeftInCopies(), 0);
        r->Reset(); // a new run reads what is there now
        int rows = 0;
        while (r->Step())
            ++rows;
        EXPECT_EQ(rows, 50);
    }
    auto log = a_->Prepare("SELECT COUNT(*) FROM DURNA.LOG");
    ASSERT_TRUE(log->Step());
    EXPECT_EQ(log->Value(0).AsInteger(), written);
}

// A query read a row at a time, as a dataset fetches (every cell of the row in one call), reads the same
// cells from its copy once parked.
TEST_F(ParkedReaders, AParkedQueryReadsWholeRowsFromItsCopy) {
    auto r = a_->Prepare("SELECT ID, T, ID * 2, T || '!' FROM DURNA.N ORDER BY ID");
    std::vector<Statement::Cell> cells(4);
    auto readsRows = [&](int from, int last) {
        for (int i = from; i <= last; ++i) {
            ASSERT_TRUE(r->Step()) << i;
            r->ColumnCells(cells);
            ASSERT_EQ(cells[0].kind, Statement::Cell::Integer);
            EXPECT_EQ(cells[0].integer, i);
            ASSERT_EQ(cells[1].kind, Statement::Cell::Text);
            EXPECT_EQ(cells[1].text, "n" + std::to_string(i));
            ASSERT_EQ(cells[2].kind, Statement::Cell::Integer);
            EXPECT_EQ(cells[2].integer, 2 * i);
            ASSERT_EQ(cells[3].kind, Statement::Cell::Text);
            EXPECT_EQ(cells[3].text, "n" + std::to_string(i) + "!");
        }
    };
    readsRows(1, 10);
    OtherCommits(0);
    ASSERT_NO_THROW(a_->Execute("INSERT INTO DURNA.LOG VALUES (1)"));
    readsRows(11, 50);
    EXPECT_FALSE(r->Step());
}

// Queries of other shapes are copied alongside, each with its own rows; a query closed half way through
// its copy leaves nothing behind.
TEST_F(ParkedReaders, QueriesOfOtherShapesAreCopiedAndAQueryClosedHalfWayLeavesNoCopy) {
    auto r = a_->Prepare("SELECT ID, T FROM DURNA.N ORDER BY ID");
    ReadsOriginalRows(*r, 1, 5);
    auto one = a_->Prepare("SELECT T, ID, ID * 2 D FROM DURNA.N WHERE ID = 7");
    ASSERT_TRUE(one->Step());
    auto last = a_->Prepare("SELECT ID, T FROM DURNA.N WHERE ID >= 49 ORDER BY ID");
    ASSERT_TRUE(last->Step());
    OtherCommits(0);
    a_->StartTransaction();
    a_->Execute("INSERT INTO DURNA.LOG VALUES (1)");
    EXPECT_EQ(one->Value(0).AsString(), "n7");
    EXPECT_EQ(one->Value(2).AsInteger(), 14);
    EXPECT_FALSE(one->Step());
    ReadsOriginalRows(*last, 50, 50);
    EXPECT_FALSE(last->Step());
    a_->Commit();
    EXPECT_GT(LeftInCopies(), 0);
    r->Reset();
    EXPECT_EQ(LeftInCopies(), 0);
}

// When another connection holds the write lock for longer than the wait, the write still fails as busy
// (ORA-00054), and the query keeps its rows.
TEST_F(ParkedReaders, AWriteThatCannotHaveTheLockStillFailsAndTheQueryGoesOn) {
    db::driver::OpenOptions options;
    options.busyTimeoutMs = 50;
    auto a = db::driver::Open((dir_ / "base.db").string(), options);
    auto r = a->Prepare("SELECT ID, T FROM DURNA.N ORDER BY ID");
    ReadsOriginalRows(*r, 1, 3);
    OtherCommits(0);
    b_->StartTransaction();
    b_->Execute("INSERT INTO DURNA.LOG VALUES (9)");
    try {
        a->StartTransaction();
        ADD_FAILURE() << "the lock was taken";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.Code, 54) << e.Message;
    }
    EXPECT_FALSE(a->InTransaction());
    b_->Rollback();
    ReadsOriginalRows(*r, 4, 50);
    EXPECT_FALSE(r->Step());
}
