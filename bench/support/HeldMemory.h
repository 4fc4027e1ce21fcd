#pragma once
// What the program holds through operator new (plain, nothrow and arrays), now and at its peak since the last
// reset. Replaces the global operator new and delete: include it in one unit of a bench program only.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> gHeld{0}, gPeak{0};
inline void CountHeld(long long delta) {
    const long long now = gHeld.fetch_add(delta) + delta;
    long long peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
}
// Starts a new peak at what is held now.
inline void ResetPeak() {
    gPeak.store(gHeld.load());
}
} // namespace bench

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    bench::CountHeld(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void operator delete(void* p) noexcept {
    if (p) {
        bench::CountHeld(-static_cast<long long>(malloc_usable_size(p)));
        std::free(p);
    }
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    void* p = std::malloc(n ? n : 1);
    if (p)
        bench::CountHeld(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}
