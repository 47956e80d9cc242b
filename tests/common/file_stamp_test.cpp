// What an editor remembers of its file: the bytes decide whether another program changed it.
#include "common/file_stamp.h"
#include "support/temp_folder.h"

#include <chrono>
#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

// Each case writes a fresh file with the loaded text, stamps it, applies one change and compares a
// new stamp with sameBytes. "only touched" moves the modification time by an hour and still counts
// as the same, so the verdict never rests on the time alone.
TEST(FileStamp, TheBytesDecideWhetherAFileChanged) {
    const std::string loaded = "<ParGen Name=\"A\"/>";
    const struct {
        const char* name;
        void (*change)(const fs::path&);
        bool same;
    } cases[] = {
        {"left alone", [](const fs::path&) {}, true},
        {"written again with the same bytes",
         [](const fs::path& f) { test::writeText(f, "<ParGen Name=\"A\"/>"); }, true},
        {"only touched",
         [](const fs::path& f) { fs::last_write_time(f, fs::last_write_time(f) + std::chrono::hours(1)); },
         true},
        {"one byte changed, same size", [](const fs::path& f) { test::writeText(f, "<ParGen Name=\"B\"/>"); },
         false},
        {"grown", [](const fs::path& f) { test::writeText(f, "<ParGen Name=\"AB\"/>"); }, false},
        {"emptied", [](const fs::path& f) { test::writeText(f, ""); }, false},
        {"removed", [](const fs::path& f) { fs::remove(f); }, false},
    };
    // A new TempFolder for each case keeps one case's change, such as removing the file, from
    // reaching the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.write("ParGen.xml", loaded);
        const FileStamp before = stampFile(file);
        EXPECT_TRUE(before.exists);
        EXPECT_EQ(before.size, loaded.size());
        c.change(file);
        EXPECT_EQ(sameBytes(before, stampFile(file)), c.same);
    }
}

// Two stamps of a still-absent file compare equal, but an empty file appearing is a change, so a
// size of zero alone never counts as matching a missing file.
TEST(FileStamp, AFileThatAppearsWhereNoneWasLoadedIsAChange) {
    test::TempFolder folder;
    const FileStamp none = stampFile(folder.file("ParGen.xml"));
    EXPECT_FALSE(none.exists);
    EXPECT_TRUE(sameBytes(none, stampFile(folder.file("ParGen.xml"))));
    folder.write("ParGen.xml", "");
    EXPECT_FALSE(sameBytes(none, stampFile(folder.file("ParGen.xml"))));
}

} // namespace
} // namespace zz
