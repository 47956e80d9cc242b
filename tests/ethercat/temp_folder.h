#pragma once
// A fresh folder per test, removed afterwards, and a way to put literal bytes in a file.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zz::test {

struct TempFolder {
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("zz_ethercat_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path file(const char* name) const { return path / name; }
    std::filesystem::path path;
};

inline void writeText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace zz::test
