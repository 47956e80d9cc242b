#include "catalog/language_list.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

// A LANGUAGE folder of its own for each test, removed afterwards.
class LanguageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("zz_language_list_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    void file(const std::string& name) { std::ofstream(folder / name) << "STR0 = x\n"; }

    fs::path folder;
};

TEST_F(LanguageFolder, OffersRegularWritableLngFilesSortedWithoutRegardToCase) {
    for (const char* name :
         {"polski.lng", "Deutsch.lng", "english.lng", "Italiano.lng", ".hidden.lng", "B.lng", "b.lng"})
        file(name);
    EXPECT_EQ(languageFileNames(folder),
              (std::vector<std::string>{".hidden.lng", "B.lng", "b.lng", "Deutsch.lng", "english.lng",
                                        "Italiano.lng", "polski.lng"}));
}

TEST_F(LanguageFolder, LeavesOutFoldersLinksReadOnlyFilesAndOtherNames) {
    file("Deutsch.lng");
    fs::create_directory(folder / "Folder.lng");
    fs::create_symlink(folder / "Deutsch.lng", folder / "Link.lng");
    fs::create_symlink(folder / "Missing.lng", folder / "Dangling.lng");
    file("Locked.lng");
    fs::permissions(folder / "Locked.lng", fs::perms::owner_read | fs::perms::group_read);
    file("Upper.LNG"); // the configurator would look for Upper.lng and not find it
    file("Notes.txt");
    file("lng");
    EXPECT_EQ(languageFileNames(folder), std::vector<std::string>{"Deutsch.lng"});
}

TEST_F(LanguageFolder, MissingFolderOffersNothing) {
    EXPECT_TRUE(languageFileNames(folder / "absent").empty());
}

TEST(LanguageOfFile, DropsTheExtension) {
    EXPECT_EQ(languageOfFile("Italiano.lng"), "Italiano");
    EXPECT_EQ(languageOfFile(".lng"), "");
}

} // namespace
} // namespace zz
