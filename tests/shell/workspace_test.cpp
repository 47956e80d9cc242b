// Where the workspace goes: beside a portable program it can write, else in the user's data folder; and
// what a start in an installed layout finds there.
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "shell/startup.h"
#include "support/language_line.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "workspace/settings.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>
#include <optional>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(Workspace, DecisionTable) {
    const fs::path program = "/opt/zz/bin";
    const fs::path user = "/home/u/.local/share/zadezorere";
    struct Case {
        bool system;
        bool writable;
        fs::path userData;
        fs::path expected;
    };
    const Case cases[] = {
        {false, true, user, program}, // portable, writable: beside the program, as always
        {false, false, user, user},   // portable copied where the user may not write
        {true, true, user, user},     // installed: never beside the program, even for the administrator
        {true, false, user, user},    // installed, read-only program folder
        {true, false, {}, program},   // no home to go to: the program folder is all there is
        {false, false, {}, program},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseWorkspace(c.system, c.writable, program, c.userData), c.expected)
            << "system " << c.system << " writable " << c.writable << " user " << c.userData;
}

TEST(Workspace, UserDataFolderFollowsTheXdgRule) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data", "/home/u", "/data/zadezorere"},
        {nullptr, "/home/u", "/home/u/.local/share/zadezorere"},
        {"", "/home/u", "/home/u/.local/share/zadezorere"},
        {"relative/data", "/home/u", "/home/u/.local/share/zadezorere"}, // only an absolute path counts
        {"/data", nullptr, "/data/zadezorere"},
        {nullptr, nullptr, {}},
        {nullptr, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

// Tried by creating a file, so the answer holds for the administrator too, who passes every permission.
TEST(Workspace, FolderWritableIsTriedNotReadFromPermissions) {
    TempFolder dir;
    EXPECT_TRUE(folderWritable(dir.path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0)
        << "probe left behind";
    EXPECT_FALSE(folderWritable(dir.file("missing")));
    EXPECT_FALSE(folderWritable(test::TempFolder().path() / "gone"));
    EXPECT_FALSE(folderWritable(dir.write("file", "x")));
    if (fs::is_directory("/proc/self")) {
        EXPECT_FALSE(folderWritable("/proc/self")) << "no file can be made in /proc";
    }
}

// XDG_DATA_HOME pointed at a folder of the test for its lifetime.
struct UserData : test::ScopedEnv {
    explicit UserData(const fs::path& folder) : ScopedEnv("XDG_DATA_HOME", folder) {}
};

TEST(Workspace, PortableProgramFolderKeepsItsWorkspace) {
    TempFolder dir;
    TempFolder home;
    UserData user(home.path());
    AppState state;
    locateWorkspace(state, dir.path());
    EXPECT_EQ(state.workspaceFolder, dir.path());
    EXPECT_EQ(state.settingsFile(), dir.file("Zadezorere.xml"));
    EXPECT_EQ(state.languageFolders(), std::vector<fs::path>{dir.file("LANGUAGE")});
}

// A system layout: <prefix>/bin beside <prefix>/share/zadezorere/LANGUAGE with the shipped languages.
TEST(Workspace, InstalledProgramKeepsItsWorkspaceInTheUserDataFolderAndOffersTheShippedLanguages) {
    TempFolder prefix;
    TempFolder home;
    UserData user(home.path());
    fs::create_directories(prefix.file("bin"));
    prefix.write("share/zadezorere/LANGUAGE/Italiano.lng",
                 test::languageLine(kEntryProjectNotValid, "shipped") +
                     test::languageLine(kEntryNewVersionLink, "shipped"));
    const fs::path ws = home.file("zadezorere");
    fs::create_directories(ws / "LANGUAGE");
    test::writeText(ws / "LANGUAGE" / "Italiano.lng",
                    test::languageLine(kEntryNewVersionLink, "mine")); // the user's own copy wins
    AppState state;
    state.language = "Italiano";
    ASSERT_TRUE(writeSettings(state, ws / "Zadezorere.xml").ok);

    AppState started;
    Catalog catalog;
    EXPECT_EQ(startUp(started, catalog, prefix.file("bin")), std::nullopt);
    EXPECT_EQ(started.programFolder, prefix.file("bin"));
    EXPECT_EQ(started.workspaceFolder, ws);
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(ws / folder));
    EXPECT_FALSE(fs::exists(prefix.file("bin/PROJECTS")));
    EXPECT_EQ(started.language, "Italiano");
    EXPECT_EQ(catalog.text(kEntryNewVersionLink), "mine");
    EXPECT_EQ(catalog.text(kEntryProjectNotValid), "Error! Project not Valid")
        << "only the user's file applies";

    fs::remove(ws / "LANGUAGE" / "Italiano.lng");
    std::string language = "Italiano";
    loadCatalog(catalog, language, started.languageFolders());
    EXPECT_EQ(catalog.text(kEntryProjectNotValid), "shipped");
}

// Said once at start, with the folder and the reason; the start still completes. A folder below a
// regular file cannot be made, whoever asks.
TEST(Workspace, AWorkspaceThatCannotBeCreatedIsReported) {
    TempFolder prefix;
    TempFolder home;
    home.write("zadezorere", "a file where the workspace should be");
    UserData user(home.path());
    prefix.write("share/zadezorere/LANGUAGE/English.lng", "");
    fs::create_directories(prefix.file("bin"));
    AppState state;
    Catalog catalog;
    const std::optional<Message> report = startUp(state, catalog, prefix.file("bin"));
    ASSERT_TRUE(report);
    catalog.resetToEnglish();
    const std::string text = catalog.compose(*report);
    EXPECT_EQ(
        text.rfind(
            "Error! The workspace folder cannot be created: " + home.file("zadezorere").string() + "\n", 0),
        0u)
        << text;
    EXPECT_EQ(state.language, "English");
    EXPECT_FALSE(state.projectOpen());

    // A workspace where none of the three folders can be made is as good as none.
    TempFolder program;
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        program.write(folder, "a file");
    AppState portable;
    const std::optional<Message> none = startUp(portable, catalog, program.path());
    ASSERT_TRUE(none);
    EXPECT_EQ(
        catalog.compose(*none).rfind(
            "Error! The workspace folder cannot be created: " + program.file("MASTER").string() + "\n", 0),
        0u);
}

} // namespace
} // namespace zz
