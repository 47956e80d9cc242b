#pragma once
// What the CAN database tests share: the sample DBC files kept beside the project, and reading a text or
// file with the reader's error shown when it fails.
#include "candb/dbc_reader.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace zz::test {

inline std::filesystem::path sharedDbcFolder() {
    return std::filesystem::path(ZZ_SHARED_DIR) / "can" / "dbc";
}

// Every .dbc file of the shared folder, by name; none when the folder is absent.
inline std::vector<std::filesystem::path> sharedDbcFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sharedDbcFolder(), ec))
        if (entry.path().extension() == ".dbc") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The database `bytes` hold; an empty one, and a failure naming the reader's error, when they hold none.
inline CanDatabase readOrFail(std::string_view bytes) {
    DbcReadResult r = readDbc(bytes);
    if (const auto* error = std::get_if<DbcError>(&r)) {
        ADD_FAILURE() << error->text();
        return {};
    }
    return std::get<CanDatabase>(std::move(r));
}

inline CanDatabase readFileOrFail(const std::filesystem::path& file) {
    DbcReadResult r = readDbcFile(file);
    if (const auto* error = std::get_if<DbcError>(&r)) {
        ADD_FAILURE() << file.filename() << ": " << error->text();
        return {};
    }
    return std::get<CanDatabase>(std::move(r));
}

} // namespace zz::test
