// Names read from the settings file pick files only inside their own folders: a language name or a last
// project name that would leave LANGUAGE or PROJECTS is treated as unknown.
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "hostile/hostile_files.h"
#include "shell/startup.h"
#include "support/language_line.h"
#include "support/temp_folder.h"
#include "workspace/settings.h"

#include <gtest/gtest.h>

namespace zz::hostile {
namespace {

namespace fs = std::filesystem;

constexpr CatalogEntry kProbeEntry = kEntryFileNotWritten;

class NamesFromTheSettingsFile : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        program = temp.path() / "program";
        fs::create_directories(program / "LANGUAGE" / "sub");
        fs::create_directories(program / "PROJECTS" / "sub" / "Inner");
        fs::create_directories(temp.path() / "Outside");
        // A language file at every place a hostile name could reach.
        for (const fs::path& p : {temp.path() / "Outside.lng", program / "LANGUAGE" / "sub" / "Inner.lng",
                                  program / "Outside.lng"})
            writeFile(p, test::languageLine(kProbeEntry, "\xc2\xb6"
                                                         "foreign\xc2\xb6"));
    }
    void writeSettingsNaming(const std::string& name) {
        AppState s;
        s.activeProjectName = name;
        s.language = name;
        ASSERT_TRUE(writeSettings(s, program / "Zadezorere.xml").ok);
    }

    test::TempFolder temp;
    fs::path program;
};

TEST_P(NamesFromTheSettingsFile, NeitherLanguageNorProjectLeavesItsFolder) {
    std::string name = GetParam();
    if (name.find("ABS") == 0) name = (temp.path() / name.substr(3)).string();
    writeSettingsNaming(name);
    AppState state;
    Catalog catalog;
    startUp(state, catalog, program);
    EXPECT_EQ(state.language, "English");
    Catalog english;
    english.resetToEnglish();
    EXPECT_EQ(catalog.text(kProbeEntry), english.text(kProbeEntry));
    EXPECT_TRUE(state.activeProjectFolder.empty()) << state.activeProjectFolder;
}

INSTANTIATE_TEST_SUITE_P(HostileNames, NamesFromTheSettingsFile,
                         testing::Values("../Outside", "../../Outside", "sub/Inner", "ABSOutside",
                                         "sub\\Inner", "..", "."),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace zz::hostile
