#pragma once
// The largest project the editors can make: 512 receive and 512 send rules of 8 bytes each, 256
// variables of every type with names and initial values in each direction, 16 groups in each
// direction. Benchmarks of the compile, the data map and its dialog all measure this one project.
#include <filesystem>

namespace zz::bench {

// Written once, on first use, into a folder removed when the program ends.
const std::filesystem::path& maximalProject();

} // namespace zz::bench
