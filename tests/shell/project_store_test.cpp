/*
 * Checks the project store against a real temporary program folder through createProject,
 * listProjects, Search_Open_Conf and openProject. Each test builds its own Store, which points an
 * AppState at a fresh TempFolder and makes the projects folder, so tests share no disk state.
 * createProject must return std::nullopt on success, or the catalog entry that names the refusal.
 * On success it must make the project active and point the state's paths into its folder. A
 * refused name or a vanished folder must leave the active project, and the contents of the
 * projects folder, as they were.
 */
#include "catalog/entries.h"
#include "shell/project_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The TempFolder member is built before state, so the constructor body can hand its path to
// setProgramFolder and then create the projectsFolder that this sets, which createProject and
// entries() rely on.
struct Store {
    TempFolder dir;
    AppState state;
    Store() {
        setProgramFolder(state, dir.path());
        fs::create_directories(state.projectsFolder);
    }
    // A snapshot of the projects folder's direct entries by name, taken before and after a refused
    // create to prove that nothing was added or removed.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(state.projectsFolder))
            names.push_back(e.path().filename());
        return names;
    }
};

TEST(CreateProject, MakesAnEmptyProjectWithItsBinFolderAndOpensIt) {
    Store s;
    // nullopt is the success value; any returned entry says why the name was refused.
    ASSERT_EQ(createProject(s.state, "Plant1"), std::nullopt);
    const fs::path folder = s.state.projectsFolder / "Plant1";
    EXPECT_TRUE(fs::is_directory(folder / "bin"));
    // bin is the only entry of a new project: no configuration XML file is written yet, even
    // though the paths below already point at them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "only bin";
    EXPECT_TRUE(fs::is_empty(folder / "bin"));
    EXPECT_EQ(s.state.activeProjectName, "Plant1");
    EXPECT_EQ(s.state.activeProjectFolder, folder);
    // The per-project paths follow the opened folder, e.g. Plant1 gives
    // projectsFolder/Plant1/ParGen.xml and projectsFolder/Plant1/CAN_Send_Frames.xml.
    EXPECT_EQ(s.state.paths.parGen(), folder / "ParGen.xml");
    EXPECT_EQ(s.state.paths.canSend(), folder / "CAN_Send_Frames.xml");
}

TEST(CreateProject, RefusesNamesThatCannotBeAProjectAndChangesNothing) {
    struct Case {
        std::string name;
        CatalogEntry entry;
    };
    // Each name is paired with the entry createProject must return. It is empty when blank after
    // trimming, exists when it equals an existing project ignoring case, and is not valid for dot
    // names, either separator, an absolute path, a control character, or a length the file system
    // refuses.
    const Case cases[] = {
        {"", kEntryNameEmpty},
        {"   ", kEntryNameEmpty}, // blank after trimming: an invisible name in every list
        {"Plant1", kEntryNameExists},
        {"PLANT1", kEntryNameExists}, // the same project to the open dialog and to the desktop
        {".", kEntryNameNotValid},
        {"..", kEntryNameNotValid},
        {"../Escaped", kEntryNameNotValid},
        {"a/b", kEntryNameNotValid},
        {"a\\b", kEntryNameNotValid},
        {"/tmp/abs", kEntryNameNotValid},
        {"tab\there", kEntryNameNotValid},
        {"line\nbreak", kEntryNameNotValid},
        {std::string(300, 'x'), kEntryNameNotValid}, // the file system refuses it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Store per case with Plant1 already created and open, so each refusal is checked
        // against an active project it must not replace.
        Store s;
        ASSERT_EQ(createProject(s.state, "Plant1"), std::nullopt);
        const auto before = s.entries();
        EXPECT_EQ(createProject(s.state, c.name), c.entry);
        EXPECT_EQ(s.state.activeProjectName, "Plant1");
        EXPECT_EQ(s.state.activeProjectFolder, s.state.projectsFolder / "Plant1");
        EXPECT_EQ(s.entries(), before);
        // Covers the ../Escaped case: nothing may appear in the program folder beside the projects
        // folder.
        EXPECT_FALSE(fs::exists(s.dir.path() / "Escaped"));
    }
}

// Spaces around the name are kept in the folder and in the active name, although the emptiness
// check trims them.
TEST(CreateProject, TakesTheNameAsTyped) {
    Store s;
    ASSERT_EQ(createProject(s.state, " Plant 2 "), std::nullopt);
    EXPECT_TRUE(fs::is_directory(s.state.projectsFolder / " Plant 2 " / "bin"));
    EXPECT_EQ(s.state.activeProjectName, " Plant 2 ");
}

// Plain files such as readme.txt are skipped, and a folder that does not exist gives an empty list
// rather than an error.
TEST(ListProjects, ListsFoldersOnlySortedWithoutRegardToCase) {
    Store s;
    for (const char* name : {"beta", "Alpha", "gamma"})
        fs::create_directories(s.state.projectsFolder / name);
    s.dir.write("PROJECTS/readme.txt", "not a project");
    EXPECT_EQ(listProjects(s.state.projectsFolder), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_TRUE(listProjects(s.dir.path() / "nowhere").empty());
}

// The index of the first equal name is returned, or -1. PLANT2 gives 1, not 2, because the first
// match wins. Only ASCII letters are folded, so the non-ASCII entry matches at 3 when only its
// leading letters differ in case, but not when a non-ASCII byte differs. An empty name and an
// empty list both give -1.
TEST(SearchOpenConf, FindsTheFirstNameEqualWithoutRegardToTheCaseOfAToZ) {
    const std::vector<std::string> names = {"Plant1", "plant2", "PLANT2", "caf\xC3\xA9"};
    EXPECT_EQ(Search_Open_Conf(names, "PLANT2"), 1);
    EXPECT_EQ(Search_Open_Conf(names, "plant1"), 0);
    EXPECT_EQ(Search_Open_Conf(names, "CAF\xC3\xA9"), 3);
    EXPECT_EQ(Search_Open_Conf(names, "caf\xC3\x89"), -1) << "only a to z are folded";
    EXPECT_EQ(Search_Open_Conf(names, ""), -1);
    EXPECT_EQ(Search_Open_Conf({}, "Plant1"), -1);
}

// Plant1 is created second, so it is the one left open. openProject returns false and keeps Plant2
// open both for a folder removed from disk and for a name that leaves the projects folder. An
// empty name returns true and closes the project.
TEST(OpenProject, OpensAnExistingFolderAndKeepsTheCurrentOneWhenTheFolderIsGone) {
    Store s;
    ASSERT_EQ(createProject(s.state, "Plant2"), std::nullopt);
    ASSERT_EQ(createProject(s.state, "Plant1"), std::nullopt);
    EXPECT_EQ(currentProjectName(s.state), "Plant1");

    EXPECT_TRUE(openProject(s.state, "Plant2"));
    EXPECT_EQ(s.state.activeProjectFolder, s.state.projectsFolder / "Plant2");
    EXPECT_EQ(s.state.paths.etherCATSlave(), s.state.projectsFolder / "Plant2" / "EtherCAT_Slave.xml");

    fs::remove_all(s.state.projectsFolder / "Plant1");
    EXPECT_FALSE(openProject(s.state, "Plant1"));
    EXPECT_FALSE(openProject(s.state, ".."));
    EXPECT_EQ(s.state.activeProjectName, "Plant2");
    EXPECT_EQ(s.state.activeProjectFolder, s.state.projectsFolder / "Plant2");
    EXPECT_EQ(s.state.paths.parGen(), s.state.projectsFolder / "Plant2" / "ParGen.xml");

    EXPECT_TRUE(openProject(s.state, "")) << "an empty name closes the project";
    EXPECT_FALSE(s.state.projectOpen());
    EXPECT_EQ(currentProjectName(s.state), "");
}

} // namespace
} // namespace zz
