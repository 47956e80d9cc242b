#pragma once
// The sample project (examples/Plant1) that many tests start from: where it lies, defined once, and a
// copy of it that a test may change.
#include <filesystem>
#include <string_view>

namespace zz::test {

inline const std::filesystem::path kSampleProject = ZZ_SAMPLE_PROJECT;

// Copies the sample's files into `folder` (made if need be), all but the file named `except`. The
// compiled banks of its bin folder are not copied, so nothing a test compiles is taken for granted; a
// file already in the folder stays as it is.
inline void copySampleProject(const std::filesystem::path& folder, std::string_view except = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& f : fs::directory_iterator(kSampleProject))
        if (f.is_regular_file() && f.path().filename() != except)
            fs::copy_file(f.path(), folder / f.path().filename(), fs::copy_options::skip_existing);
}

} // namespace zz::test
