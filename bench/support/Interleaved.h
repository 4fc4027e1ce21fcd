#pragma once
// Both sides of a goal measured in one run, in turns: each iteration times one round of the first side,
// then one of the second, so a machine that slows down slows both alike. The best round of each side
// counts. The goal line reads `NAME ratio R (goal G)`, signed and never clamped; a goal on an absolute
// quantity reads `NAME UNIT V (goal G)`, the unit in place of "ratio" (seconds, KB_per_row, MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

namespace bench {

struct Sides {
    double first = std::numeric_limits<double>::infinity();  // seconds, best round
    double second = std::numeric_limits<double>::infinity(); // seconds, best round
    bool Measured() const { return first < std::numeric_limits<double>::infinity() && second > 0; }
};

template <class F> double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One iteration: `before` untimed (setting up the round), then `first`, then `second`.
template <class Before, class First, class Second>
void Interleave(benchmark::State& state, Sides& sides, Before&& before, First&& first, Second&& second) {
    for (auto _ : state) {
        before();
        sides.first = std::min(sides.first, Seconds(first));
        sides.second = std::min(sides.second, Seconds(second));
    }
    state.counters["first_ms"] = sides.first * 1e3;
    state.counters["second_ms"] = sides.second * 1e3;
}

inline void PrintQuantity(const std::string& name, const std::string& unit, double value, double goal) {
    std::printf("%s %s %.4f (goal %g)\n", name.c_str(), unit.c_str(), value, goal);
    std::fflush(stdout);
}

inline void PrintGoal(const std::string& name, double ratio, double goal) {
    PrintQuantity(name, "ratio", ratio, goal);
}

// A benchmark program: the library's flags, `prepare` (what is built before anything is timed), every
// registered benchmark, then `report` (the goal lines).
template <class Prepare, class Report> int Main(int argc, char** argv, Prepare&& prepare, Report&& report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}

} // namespace bench
