#pragma once
// A fresh, empty folder for one core test or benchmark, removed with everything in it when it ends, and
// the plain reading and writing of a file's bytes. No Qt and no test framework, so core test programs
// and benchmarks can use it without the UI library.
#include "common/atomic_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zz::test {

// Puts literal bytes in a file, replacing it.
inline void writeText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The whole content of a file; empty when it cannot be read.
inline std::string readText(const std::filesystem::path& file) {
    std::string bytes;
    readWholeFile(file, bytes);
    return bytes;
}

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zz-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

    // Writes `bytes` to `relative` inside the folder, creating its parent folders.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        writeText(file, bytes);
        return file;
    }

  private:
    std::filesystem::path path_;
};

} // namespace zz::test
