/*
 * Checks that starting the platform twice changes nothing, and that a start which fails halfway is
 * taken back. Both tests work on the process-wide state, so the second one shuts the platform down
 * first and starts it again at the end for whatever runs after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/Driver.h"
#include "platform/startup/PlatformStartUp.h"
#include "platform/vcl/Forms.h"

namespace {

// At namespace scope, so that the step functions in the list below can reach it without capturing
// anything.
std::vector<std::string> steps;

} // namespace

// The test main started the platform alone.
TEST(PlatformStartUp, StartsTheDriverAndTheFormsOnce) {
    ASSERT_TRUE(startup::Started());
    vcl::TApplication* app = vcl::Application;
    ASSERT_NE(app, nullptr);
    startup::StartPlatform();
    EXPECT_EQ(vcl::Application, app);
    auto conn = db::driver::Open(":memory:");
    // The query uses NVL and DUAL, which plain SQL does not have; getting a row shows that the
    // driver was set up for them.
    EXPECT_TRUE(conn->Prepare("SELECT NVL('', 'ok') FROM DUAL")->Step());
}

TEST(PlatformStartUp, AFailingStepStopsWhatStartedAndLeavesNothingRunning) {
    startup::ShutDown();
    ASSERT_FALSE(startup::Started());
    steps.clear();
    // "broken" throws while coming up, so its own down step must not run, whereas "first" and the
    // platform before it are taken down again.
    static const std::vector<startup::TSubsystem> list = {
        startup::Platform(),
        {"first", [] { steps.push_back("first up"); }, [] { steps.push_back("first down"); }},
        {"broken", [] { throw std::runtime_error("no"); }, [] { steps.push_back("broken down"); }},
    };
    EXPECT_THROW(startup::Start(list), std::runtime_error);
    EXPECT_FALSE(startup::Started());
    EXPECT_EQ(vcl::Application, nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"first up", "first down"}));

    // Leaves the process as the test found it, and shows that a failed start does not block a
    // later one.
    startup::StartPlatform();
    ASSERT_TRUE(startup::Started());
    EXPECT_NE(vcl::Application, nullptr);
}
