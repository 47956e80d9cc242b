#pragma once
// Replacing files so that no crash leaves a half-written one: the bytes go to a temporary file beside
// the target, are flushed to disk, and the temporary file is then renamed over the target.
#include "common/load_status.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace zz {

SaveResult writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Writes every file of the group to its temporary file first; only when all were written completely
// are they renamed over their targets, so a failure leaves every old file in place.
SaveResult writeFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files);

// The same for a file too long to hold in memory: written piece by piece into the temporary file, which
// replaces the target only on commit(); dropped without commit(), the target stays as it was.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    // A failing write is remembered and reported by commit().
    void write(std::string_view bytes);
    SaveResult commit();

  private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    int error_ = 0;
    SaveResult result_;
};

// Reads a whole file; false when it cannot be opened or read.
bool readWholeFile(const std::filesystem::path& path, std::string& out);

} // namespace zz
