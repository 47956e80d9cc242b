/*
 * Tests languageFileNames, which lists the .lng files a folder offers, and languageOfFile, which
 * turns such a file name into a language name. Each fixture test gets its own temporary folder,
 * and every file written there holds one valid line, so only a file's name, kind and permissions
 * decide whether it is offered.
 */
#include "catalog/entries.h"
#include "catalog/language_list.h"
#include "support/language_line.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

// A LANGUAGE folder of its own for each test, removed afterwards.
class LanguageFolder : public ::testing::Test {
  protected:
    void file(const std::string& name) { folder.write(name, test::languageLine(kEntryBeginLabel, "x")); }

    test::TempFolder folder;
};

TEST_F(LanguageFolder, OffersRegularWritableLngFilesSortedWithoutRegardToCase) {
    for (const char* name :
         {"polski.lng", "Deutsch.lng", "english.lng", "Italiano.lng", ".hidden.lng", "B.lng", "b.lng"})
        file(name);
    // .hidden.lng is kept and sorts first, and B.lng and b.lng both stay, in that order.
    EXPECT_EQ(languageFileNames(folder.path()),
              (std::vector<std::string>{".hidden.lng", "B.lng", "b.lng", "Deutsch.lng", "english.lng",
                                        "Italiano.lng", "polski.lng"}));
}

TEST_F(LanguageFolder, LeavesOutFoldersLinksReadOnlyFilesAndOtherNames) {
    file("Deutsch.lng");
    // A folder, two symlinks (one dangling), a read-only file, an upper-case extension, another
    // extension and a file named just lng must all be left out.
    fs::create_directory(folder.file("Folder.lng"));
    fs::create_symlink(folder.file("Deutsch.lng"), folder.file("Link.lng"));
    fs::create_symlink(folder.file("Missing.lng"), folder.file("Dangling.lng"));
    file("Locked.lng");
    fs::permissions(folder.file("Locked.lng"), fs::perms::owner_read | fs::perms::group_read);
    file("Upper.LNG"); // the configurator would look for Upper.lng and not find it
    file("Notes.txt");
    file("lng");
    EXPECT_EQ(languageFileNames(folder.path()), std::vector<std::string>{"Deutsch.lng"});
}

TEST_F(LanguageFolder, MissingFolderOffersNothing) {
    EXPECT_TRUE(languageFileNames(folder.file("absent")).empty());
}

TEST(LanguageOfFile, DropsTheExtension) {
    EXPECT_EQ(languageOfFile("Italiano.lng"), "Italiano");
    // A name that is only the extension gives an empty language name.
    EXPECT_EQ(languageOfFile(".lng"), "");
}

} // namespace
} // namespace zz
