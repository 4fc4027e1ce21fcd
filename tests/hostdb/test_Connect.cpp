// A TDatabase connecting from its parameters reaches the host database.
#include <gtest/gtest.h>

#include "hostdb/Connect.h"
#include "platform/db/DBTables.h"
#include "tests/support/HostDbFixture.h"

namespace {

// Opens TDatabase objects purely from their text parameters, through a connection factory that the
// test installs. TearDown replaces the factory with an empty one before the base fixture goes
// down, so no later test connects through it.
class Connect : public HostDbFixture {
protected:
    void TearDown() override {
        db::SetConnectionFactory({});
        HostDbFixture::TearDown();
    }
};

TEST_F(Connect, DatabaseParametersNameTheFileAndTheUser) {
    hostdb::InstallHostConnectionFactory(Options());
    AddCompany(1, "Matriz");
    db::TDatabase database(nullptr);
    database.SetDatabaseName("Data_Base_Teste");
    database.LoginPrompt = false;
    database.Params().Add("SERVER NAME=" + Path());
    database.Params().Add("USER NAME=outro");
    database.Open();
    // The parameter says outro and the session user reads OUTRO, so the name is folded to upper
    // case on the way.
    EXPECT_EQ(Value(database.Engine(), "select user from dual").AsString(), "OUTRO");
    EXPECT_EQ(Value(database.Engine(), "select razao_social from DURNA_FIS.EMPRESA").AsString(), "Matriz");
    database.Engine().Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + kRolePassword);
    database.Close();

    db::TDatabase missing(nullptr);
    missing.SetDatabaseName("Data_Base_Ausente");
    missing.LoginPrompt = false;
    missing.Params().Add("SERVER NAME=" + Dir() + "/nao-existe.db");
    // A file that does not exist must make Open throw.
    EXPECT_THROW(missing.Open(), rtl::Exception);
}

} // namespace
