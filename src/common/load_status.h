#pragma once
#include <string>

namespace zz {

// What a reader found on disk. Damaged files are reported so that nothing overwrites them before the
// user confirms a save.
enum class LoadStatus { Missing, Loaded, Damaged };

// The outcome of replacing a file; `error` says what went wrong in the system's words.
struct SaveResult {
    bool ok = true;
    std::string error;
    static SaveResult failure(std::string why) { return {false, std::move(why)}; }
};

} // namespace zz
