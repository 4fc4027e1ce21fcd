// The selection table is a global temporary table: its definition is the file's, its rows each session's own,
// kept across commits and gone with the session.
#include <gtest/gtest.h>

#include "tests/support/HostDbFixture.h"

namespace {

class TemporaryTables : public HostDbFixture {};

TEST_F(TemporaryTables, SelectionRowsArePrivateToEachSession) {
    Db().StartTransaction();
    Db().Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5)");
    Db().Commit();
    auto other = Connect("OUTRO");
    EXPECT_EQ(Value(*other, "SELECT COUNT(*) FROM DURNA.CLAUSULA_IN").AsInteger(), 0);
    other->Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 6)");
    EXPECT_EQ(Rows(Db(), "SELECT CHAVE, NUMERO FROM DURNA.CLAUSULA_IN"), std::vector<std::string>{"0\t5"});
    EXPECT_EQ(Rows(*other, "SELECT CHAVE, NUMERO FROM DURNA.CLAUSULA_IN"), std::vector<std::string>{"0\t6"});
    other.reset();
    EXPECT_EQ(Value(*Connect("NOTAS"), "SELECT COUNT(*) FROM DURNA.CLAUSULA_IN").AsInteger(), 0);
    // The dictionary still describes it, and a session can neither drop nor redefine it by accident.
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'DURNA' AND TABLE_NAME = 'CLAUSULA_IN'")
            .AsInteger(),
        4);
    EXPECT_ANY_THROW(Db().Execute("CREATE GLOBAL TEMPORARY TABLE DURNA.X (A NUMBER) ON COMMIT DELETE ROWS"));
}

// The host's hand-over rows: written by one session, read and deleted by the module on that same
// session; another host starting meanwhile sees none of them, and a killed host leaves none behind.
TEST_F(TemporaryTables, HandOverRowsBelongToTheSessionThatWroteThem) {
    auto host1 = Connect("NOTAS");
    auto host2 = Connect("NOTAS");
    host1->Execute(
        "INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '1')");
    host2->Execute(
        "INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '3')");
    EXPECT_EQ(Rows(*host1, "SELECT C_VALUE FROM DURNA.DURNA_SESSION"), std::vector<std::string>{"1"});
    EXPECT_EQ(Rows(*host2, "SELECT C_VALUE FROM DURNA.DURNA_SESSION"), std::vector<std::string>{"3"});
    host1.reset(); // as a host killed before the module read them
    EXPECT_EQ(Value(*Connect("NOTAS"), "SELECT COUNT(*) FROM DURNA.DURNA_SESSION").AsInteger(), 0);
    EXPECT_EQ(Rows(*host2, "SELECT C_VALUE FROM DURNA.DURNA_SESSION"), std::vector<std::string>{"3"});
}

} // namespace
