/*
 * Both mains hand argc and argv to the benchmark library through one shared run. One builds a
 * QApplication first; the other tunes the allocator first.
 */
#include "support/bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace zz::bench {
namespace {

int runRegistered(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Arguments the library does not know end the program with 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int runWithQt(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runRegistered(argc, argv);
}

int runWithSteadyHeap(int argc, char** argv) {
    // 32 << 20 is 32 MiB: blocks below it come from the heap. 1 << 30 is 1 GiB: free memory at the
    // top of the heap is only trimmed past that.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return runRegistered(argc, argv);
}

} // namespace zz::bench
