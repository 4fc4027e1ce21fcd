// The tests' main: the start-up of the layers under test before any test runs.
#include <gtest/gtest.h>

#include "platform/startup/PlatformStartUp.h"
#include "tests/support/TestStart.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::StartTests();
    int result = RUN_ALL_TESTS();
    startup::ShutDown();
    return result;
}
