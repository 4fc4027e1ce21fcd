#pragma once
// Scope guards: a clean-up that runs when a scope ends (ScopeExit), or only
// when it ends by an exception (ScopeFail), in place of
// "catch (...) { clean up; throw; }". Dismiss cancels it.
#include <exception>
#include <utility>

namespace rtl {

template <class F> class ScopeExit {
public:
    explicit ScopeExit(F fn) : fn_(std::move(fn)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (active_)
            fn_();
    }
    void Dismiss() { active_ = false; }

private:
    F fn_;
    bool active_ = true;
};

template <class F> class ScopeFail {
public:
    explicit ScopeFail(F fn) : fn_(std::move(fn)), uncaught_(std::uncaught_exceptions()) {}
    ScopeFail(const ScopeFail&) = delete;
    ScopeFail& operator=(const ScopeFail&) = delete;
    ~ScopeFail() {
        if (active_ && std::uncaught_exceptions() > uncaught_)
            fn_();
    }
    void Dismiss() { active_ = false; }

private:
    F fn_;
    int uncaught_;
    bool active_ = true;
};

} // namespace rtl
