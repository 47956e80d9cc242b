#pragma once
// How a project file's reading and writing end: found, missing or damaged on reading; done or failed, with
// the reason and the file, on writing.
#include <filesystem>
#include <string>

namespace zz {

// What a reader found on disk. Damaged files are reported so that nothing overwrites them before the
// user confirms a save.
enum class LoadStatus { Missing, Loaded, Damaged };

// The outcome of replacing a file; `error` says what went wrong in the system's words, and `file`
// which of the files written together it happened to.
struct SaveResult {
    bool ok = true;
    std::string error;
    std::filesystem::path file;
    static SaveResult failure(std::string why, std::filesystem::path file = {}) {
        return {false, std::move(why), std::move(file)};
    }
};

} // namespace zz
