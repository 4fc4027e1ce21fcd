#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/db/Driver.h"
#include "platform/vcl/Forms.h"
#include "startup/StartUp.h"

// The test main has started everything already.
TEST(StartUp, ASecondCallChangesNothing) {
    ASSERT_TRUE(startup::Started());
    vcl::TApplication* app = vcl::Application;
    vcl::TScreen* screen = vcl::Screen;
    db::TSession* session = db::Session;
    db::driver::Driver* engine = &db::driver::CurrentDriver();
    startup::StartUp();
    EXPECT_EQ(vcl::Application, app);
    EXPECT_EQ(vcl::Screen, screen);
    EXPECT_EQ(db::Session, session);
    EXPECT_EQ(&db::driver::CurrentDriver(), engine);
}

TEST(StartUp, StopsAndStartsAgain) {
    startup::ShutDown();
    EXPECT_FALSE(startup::Started());
    EXPECT_EQ(vcl::Application, nullptr);
    startup::ShutDown(); // a second stop does nothing
    startup::StartUp();
    ASSERT_TRUE(startup::Started());
    ASSERT_NE(vcl::Application, nullptr);
    auto conn = db::driver::Open(":memory:");
    EXPECT_EQ(conn->Prepare("SELECT NVL('', 'ok') FROM DUAL")->Step(), true);
}

TEST(StartUp, ListsEachSubsystemOnce) {
    std::set<std::string> names;
    for (const auto& s : startup::Subsystems())
        EXPECT_TRUE(names.insert(s.Name).second) << s.Name;
    EXPECT_EQ(std::string(startup::Subsystems().front().Name), "platform");
}
