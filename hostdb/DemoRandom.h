#pragma once
// The demo generator's random numbers: splitmix64, small, fast and the same on every platform, so a seed
// always gives the same data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace hostdb {

class DemoRandom {
public:
    explicit DemoRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    double Amount(int low, int high) { return (low * 100 + Below((high - low) * 100)) / 100.0; }
    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + Below(10));
        return s;
    }
    template <class T, size_t N> const T& Pick(const std::array<T, N>& items) { return items[Below(N)]; }

private:
    uint64_t state_;
};

} // namespace hostdb
