#pragma once
// The largest project the editors can make: 512 receive and 512 send rules of 8 bytes each, 256
// variables of every type with names and initial values in each direction, 16 groups in each
// direction. Benchmarks of the compile, the data map and its dialog all measure this one project.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>

namespace zz::bench {

// Written once, on first use, into a folder removed when the program ends.
const std::filesystem::path& maximalProject();
// The same with a signals file as the largest import would write it: four 16-bit signals on each of
// 256 rules a direction.
const std::filesystem::path& maximalProjectWithSignals();

// Compiles a project with "." as the decimal separator, keeping the banks from being optimised away;
// false when the compile fails.
bool compileOnce(const std::filesystem::path& folder);

// The processor time this process has used so far (user and system), in nanoseconds: what a run costs,
// whatever else the machine runs meanwhile and however long a disk takes to confirm a write.
std::int64_t processorNanoseconds();

// Runs `first` and `second` in turns within one loop, so that a busy moment of the machine weighs on
// both alike, and returns the processor time `first` took over the processor time `second` took. A run
// that fails skips the benchmark with `failure`.
template <class First, class Second>
double timeInTurns(benchmark::State& state, First first, Second second, const char* failure) {
    std::int64_t firstTime = 0;
    std::int64_t secondTime = 0;
    for (auto _ : state) {
        const std::int64_t start = processorNanoseconds();
        if (!first()) state.SkipWithError(failure);
        const std::int64_t between = processorNanoseconds();
        if (!second()) state.SkipWithError(failure);
        secondTime += processorNanoseconds() - between;
        firstTime += between - start;
    }
    return static_cast<double>(firstTime) / static_cast<double>(secondTime);
}

} // namespace zz::bench
