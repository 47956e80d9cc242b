#pragma once
// The mains of the benchmark programs.

namespace zz::bench {

// Runs the registered benchmarks inside a QApplication on the offscreen platform (unless the caller's
// environment names another), for benchmarks that build widgets.
int runWithQt(int argc, char** argv);

// Runs the registered benchmarks with the allocator keeping what a turn frees for the next turn: freed
// memory is not handed back to the system, and large blocks come from the heap rather than fresh
// mappings. Otherwise whether a turn pays for faulting its pages back in depends on where its last
// freed block happens to lie, which flips with unrelated changes and can weigh on one side of a
// comparison only.
int runWithSteadyHeap(int argc, char** argv);

} // namespace zz::bench
