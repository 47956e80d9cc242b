#pragma once
// A private temporary folder for targets whose reader takes a path: created on first use, removed when
// the fuzzer exits.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zz::fuzz {

inline const std::filesystem::path& fuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zz-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::error_code ec; std::filesystem::remove_all(fuzzFolder(), ec); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A copy of the Plant1 sample project inside the fuzz folder, made once.
inline const std::filesystem::path& sampleProject() {
    static const std::filesystem::path folder = [] {
        const auto to = fuzzFolder() / "Plant1";
        std::filesystem::create_directories(to / "bin");
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZZ_EXAMPLES_DIR) / "Plant1"))
            if (e.is_regular_file()) std::filesystem::copy_file(e.path(), to / e.path().filename());
        return to;
    }();
    return folder;
}

} // namespace zz::fuzz
