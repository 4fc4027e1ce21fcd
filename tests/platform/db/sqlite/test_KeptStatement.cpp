// Statements a routine keeps prepared on its connection between calls: they read what changed after they
// were prepared, outlive rollbacks and schema changes, and a call from inside one gets a statement of its
// own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/db/Driver.h"
#include "platform/db/sqlite/KeptStatement.h"

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using rtl::Variant;

namespace {

// SUM over no matching rows is null, so NVL turns an empty group into 0; with no GROUP BY the
// query yields exactly one row either way.
constexpr const char* kKeptSoma = "SELECT NVL(SUM(VALOR), 0) FROM DURNA.KEPT_ITEM WHERE GRUPO = :G";
// Counts down through itself: each level runs while the level above still steps the same text.
constexpr const char* kKeptDescida =
    "SELECT CASE WHEN :N > 0 THEN DURNA.KEPT_DESCE(:N - 1) + 1 ELSE 0 END FROM DUAL";

// Takes the holder by reference, so the caller's statement stays held while the value is read out;
// a query without a row gives an empty Variant.
Variant KeptPrimeiro(db::sqlite::KeptStatement& st) {
    return st->Step() ? st->Value(0) : Variant();
}

class KeptStatement : public ::testing::Test {
protected:
    void SetUp() override {
        db::driver::OpenOptions o;
        o.user = "DURNA";
        // The process id keeps test processes running at once off each other's file; tests within
        // one process share the name, hence the removal before opening.
        path = ::testing::TempDir() + "kept-" + std::to_string(getpid()) + ".db";
        std::filesystem::remove(path);
        conn = db::driver::Open(path, o);
        conn->Execute("CREATE TABLE DURNA.KEPT_ITEM (GRUPO NUMBER, VALOR NUMBER)");
        conn->Execute("INSERT INTO DURNA.KEPT_ITEM VALUES (1, 10)");
        Routine soma;
        soma.name = "DURNA.KEPT_SOMA";
        soma.params = {{"P_GRUPO", ParamMode::In, false, {}}};
        soma.body = [](Connection& c, std::vector<Variant>& a) {
            // Built anew on each call with the same text, so any reuse of the prepared statement
            // happens behind this local; the group must be bound again every time.
            db::sqlite::KeptStatement st(c, kKeptSoma);
            st->Bind("G", a[0]);
            return KeptPrimeiro(st);
        };
        conn->RegisterRoutine(soma);
        Routine desce;
        desce.name = "DURNA.KEPT_DESCE";
        desce.params = {{"P_N", ParamMode::In, false, {}}};
        // Stepping this statement calls the routine again before the step returns. For N = 2 the
        // levels give (0 + 1) + 1 = 2, which needs each level to keep its own binding of N.
        desce.body = [](Connection& c, std::vector<Variant>& a) {
            db::sqlite::KeptStatement st(c, kKeptDescida);
            st->Bind("N", a[0]);
            return KeptPrimeiro(st);
        };
        conn->RegisterRoutine(desce);
    }
    // The outer query is prepared afresh here, leaving the routine's inner statement as the one
    // under test. No sum in these tests is negative, so -1 can only mean that no row came back.
    double Soma(int grupo = 1) {
        auto st = conn->Prepare("SELECT DURNA.KEPT_SOMA(:G) FROM DUAL");
        st->Bind("G", Variant(grupo));
        return st->Step() ? st->Value(0).AsFloat() : -1;
    }
    void TearDown() override {
        // The connection has to close before its file is removed.
        conn.reset();
        std::filesystem::remove(path);
    }
    std::string path;
    std::unique_ptr<Connection> conn;
};

TEST_F(KeptStatement, ReadsWhatChangedAfterItWasPrepared) {
    EXPECT_EQ(Soma(), 10);
    conn->Execute("INSERT INTO DURNA.KEPT_ITEM VALUES (1, 5)");
    EXPECT_EQ(Soma(), 15);
    conn->Execute("INSERT INTO DURNA.KEPT_ITEM VALUES (2, 7)");
    EXPECT_EQ(Soma(2), 7);
    // Back to group 1 after group 2: a binding left over from the previous call would give 7.
    EXPECT_EQ(Soma(), 15);
    // Another connection's commit.
    auto outra = conn->OpenSibling();
    outra->Execute("UPDATE DURNA.KEPT_ITEM SET VALOR = 1");
    // Group 1 has two rows, each now 1.
    EXPECT_EQ(Soma(), 2);
}

TEST_F(KeptStatement, OutlivesRollbacksAndSchemaChanges) {
    EXPECT_EQ(Soma(), 10);
    conn->StartTransaction();
    conn->Execute("INSERT INTO DURNA.KEPT_ITEM VALUES (1, 5)");
    EXPECT_EQ(Soma(), 15);
    conn->Rollback();
    EXPECT_EQ(Soma(), 10);
    // A rollback while a query calling the routine is between two rows.
    conn->Execute("INSERT INTO DURNA.KEPT_ITEM VALUES (2, 1)");
    conn->StartTransaction();
    conn->Execute("UPDATE DURNA.KEPT_ITEM SET VALOR = VALOR + 100");
    auto aberta = conn->Prepare("SELECT DURNA.KEPT_SOMA(GRUPO) FROM DURNA.KEPT_ITEM ORDER BY GRUPO");
    ASSERT_TRUE(aberta->Step());
    // Group 1 holds 10 + 100 inside the transaction; group 2's row is still unread when the
    // rollback comes.
    EXPECT_EQ(aberta->Value(0).AsFloat(), 110);
    conn->Rollback();
    aberta.reset();
    EXPECT_EQ(Soma(), 10);
    // The table it reads changes shape.
    conn->Execute("ALTER TABLE DURNA.KEPT_ITEM ADD EXTRA NUMBER");
    conn->Execute("INSERT INTO DURNA.KEPT_ITEM (GRUPO, VALOR, EXTRA) VALUES (1, 3, 9)");
    // 10 + 3; the 9 went into EXTRA, which the sum doesn't read.
    EXPECT_EQ(Soma(), 13);
}

TEST_F(KeptStatement, ACallFromInsideItGetsAStatementOfItsOwn) {
    // Five calls are nested at the deepest point, for N = 4 down to 0.
    auto st = conn->Prepare("SELECT DURNA.KEPT_DESCE(4) FROM DUAL");
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->Value(0).AsInteger(), 4);
    st.reset();
    // Runs the descent again once the first has fully unwound and its query is closed.
    EXPECT_EQ(conn->Prepare("SELECT DURNA.KEPT_DESCE(2) FROM DUAL")->Step(), true);
}

} // namespace
