#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/rtl/ScopeGuard.h"

namespace {

void leave(bool raise, int& exits, int& fails) {
    rtl::ScopeExit onExit([&] { ++exits; });
    rtl::ScopeFail onFail([&] { ++fails; });
    if (raise)
        throw std::runtime_error("x");
}

} // namespace

TEST(ScopeGuard, ExitRunsOnBothRoadsAndFailOnlyOnAnException) {
    int exits = 0, fails = 0;
    leave(false, exits, fails);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_THROW(leave(true, exits, fails), std::runtime_error);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(fails, 1);
}

TEST(ScopeGuard, DismissedGuardsStayQuiet) {
    int runs = 0;
    try {
        rtl::ScopeExit onExit([&] { ++runs; });
        rtl::ScopeFail onFail([&] { ++runs; });
        onExit.Dismiss();
        onFail.Dismiss();
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(runs, 0);
}

TEST(ScopeGuard, FailGuardCreatedWhileUnwindingWaitsForItsOwnException) {
    // A guard made inside a destructor that runs during unwinding must not
    // take the exception already in flight for its own.
    int fails = 0;
    struct Inner {
        int& fails;
        ~Inner() {
            rtl::ScopeFail g([&] { ++fails; });
        }
    };
    try {
        Inner inner{fails};
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(fails, 0);
}

TEST(ScopeGuard, AFailingCleanUpKeepsTheFirstErrorAndReportsItsOwnOtherwise) {
    auto unwinding = [] {
        rtl::ScopeExit g([] { throw std::logic_error("clean-up"); });
        throw std::runtime_error("first");
    };
    EXPECT_THROW(unwinding(), std::runtime_error);
    auto normal = [] { rtl::ScopeExit g([] { throw std::logic_error("clean-up"); }); };
    EXPECT_THROW(normal(), std::logic_error);
}
