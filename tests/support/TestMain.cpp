// The tests' main: the same start-up as the module's before any test runs.
#include <gtest/gtest.h>

#include "startup/StartUp.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    startup::StartUp();
    int result = RUN_ALL_TESTS();
    startup::ShutDown();
    return result;
}
