// Languages offered from the user's LANGUAGE folder and from the folder shipped with an installed
// program: the user's file wins on the same name.
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "catalog/language_list.h"
#include "support/language_line.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

TEST(LanguageFolders, OfferEachNameOnceAndTakeTheFirstFolderThatHoldsIt) {
    test::TempFolder user;
    test::TempFolder shipped;
    user.write("Italiano.lng", test::languageLine(kEntryBeginLabel, "mio"));
    user.write("polski.lng", test::languageLine(kEntryBeginLabel, "moj"));
    shipped.write("Italiano.lng", test::languageLine(kEntryBeginLabel, "spedito"));
    shipped.write("Deutsch.lng", test::languageLine(kEntryBeginLabel, "Anfang"));
    // Folders are searched in order; the third does not exist and adds nothing.
    const std::vector<fs::path> folders{user.path(), shipped.path(), user.file("missing")};

    // Names from both folders appear once each, sorted without regard to case.
    EXPECT_EQ(languageFileNames(folders),
              (std::vector<std::string>{"Deutsch.lng", "Italiano.lng", "polski.lng"}));
    // Italiano.lng is in both folders, so the user's copy is found first.
    EXPECT_EQ(findLanguageFile(folders, "Italiano.lng"), user.file("Italiano.lng"));
    EXPECT_EQ(findLanguageFile(folders, "Deutsch.lng"), shipped.file("Deutsch.lng"));
    EXPECT_EQ(findLanguageFile(folders, "English.lng"), fs::path());

    Catalog catalog;
    // English needs no file: with English.lng in no folder the built-in table still loads.
    for (const auto& [language, begin] :
         {std::pair{"Italiano", "mio"}, {"Deutsch", "Anfang"}, {"English", "Begin"}}) {
        std::string name = language;
        loadCatalog(catalog, name, folders);
        EXPECT_EQ(name, language);
        EXPECT_EQ(catalog.text(kEntryBeginLabel), begin) << language;
    }
    std::string gone = "Svenska";
    // Svenska is in no folder, so the name falls back to English.
    loadCatalog(catalog, gone, folders);
    EXPECT_EQ(gone, "English");
}

} // namespace
} // namespace zz
