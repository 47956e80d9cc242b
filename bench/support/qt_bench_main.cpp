/*
 * Picks the offscreen platform only when the environment names none, creates the QApplication
 * before benchmark argument parsing, and returns 1 on unrecognised arguments.
 */
#include "support/qt_bench_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace zz::bench {

int runWithQt(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zz::bench
