#pragma once
// Scope guards: a clean-up that runs when a scope ends (ScopeExit), or only
// when it ends by an exception (ScopeFail), in place of
// "catch (...) { clean up; throw; }". Dismiss cancels it. A clean-up that
// fails while an exception is on its way is dropped: the first error is the
// one to report. On a normal exit its error propagates.
#include <exception>
#include <utility>

namespace rtl {

template <class F> class ScopeExit {
public:
    explicit ScopeExit(F fn) : fn_(std::move(fn)), uncaught_(std::uncaught_exceptions()) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() noexcept(false) {
        if (!active_)
            return;
        if (std::uncaught_exceptions() == uncaught_) {
            fn_();
            return;
        }
        try {
            fn_();
        } catch (...) {
            // the exception in flight wins
        }
    }
    void Dismiss() { active_ = false; }

private:
    F fn_;
    int uncaught_;
    bool active_ = true;
};

template <class F> class ScopeFail {
public:
    explicit ScopeFail(F fn) : fn_(std::move(fn)), uncaught_(std::uncaught_exceptions()) {}
    ScopeFail(const ScopeFail&) = delete;
    ScopeFail& operator=(const ScopeFail&) = delete;
    ~ScopeFail() {
        if (!active_ || std::uncaught_exceptions() <= uncaught_)
            return;
        try {
            fn_();
        } catch (...) {
            // the exception in flight wins
        }
    }
    void Dismiss() { active_ = false; }

private:
    F fn_;
    int uncaught_;
    bool active_ = true;
};

} // namespace rtl
