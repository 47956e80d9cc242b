#pragma once

namespace zz::bench {

// Runs the registered benchmarks inside a QApplication on the offscreen platform (unless the caller's
// environment names another), for benchmarks that build widgets.
int runWithQt(int argc, char** argv);

} // namespace zz::bench
