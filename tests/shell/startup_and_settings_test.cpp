/*
 * Drives startUp, the settings reader and Save_Setting against temporary program folders. startUp
 * must create the MASTER, PROJECTS and LANGUAGE folders and read Zadezorere.xml into the AppState.
 * It must reopen the remembered project only when its folder exists inside PROJECTS, and load the
 * catalog for the chosen language, falling back to English. Settings are read at start and written
 * only by Save_Setting. settingsXml builds a complete file around a project name and a
 * lastinternet body. describeSettingsFile flattens a written file to comparable lines.
 */
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "common/atomic_file.h"
#include "common/xml_access.h"
#include "shell/startup.h"
#include "support/temp_folder.h"
#include "workspace/settings.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Holds what startUp fills in; each test makes a fresh one so no catalog or state carries over.
struct Started {
    AppState state;
    Catalog catalog;
};

void start(Started& s, const fs::path& programFolder) {
    startUp(s.state, s.catalog, programFolder);
}

// The IP address and the language are fixed; only the project name and the lastinternet body vary,
// e.g. settingsXml("", "") gives an empty lastinternet group.
std::string settingsXml(std::string_view projectname, std::string_view flagsBody) {
    return "<Conf_Settings><lastproj><projectname>" + std::string(projectname) +
           "</projectname></lastproj><lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd>"
           "<lastlang><language>English</language></lastlang><lastinternet>" +
           std::string(flagsBody) + "</lastinternet></Conf_Settings>";
}

// The written file, element by element: the top-level nodes, then each group with its value elements
// and their texts.
std::vector<std::string> describeSettingsFile(const fs::path& file) {
    XmlFile xml;
    loadXml(file, xml);
    std::vector<std::string> lines;
    // Each top-level node is listed with its type, so a declaration or comment written before the
    // root shows up as "<not an element>" and breaks the expected list.
    for (pugi::xml_node top = xml.doc.first_child(); top; top = top.next_sibling())
        lines.push_back(std::string("top ") +
                        (top.type() == pugi::node_element ? top.name() : "<not an element>"));
    // Two levels below the root become group/value=text lines; an element without text gives an
    // empty value, as in "lastproj/projectname=".
    for (pugi::xml_node group : rowsOf(xml.root()))
        for (pugi::xml_node value : rowsOf(group))
            lines.push_back(std::string(group.name()) + "/" + value.name() + "=" + value.text().get());
    return lines;
}

TEST(StartUp, FirstRunInAnEmptyFolderCreatesTheWorkspaceAndTakesTheDefaults) {
    TempFolder dir;
    Started s;
    start(s, dir.path());
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(dir.path() / folder));
    // Start only reads settings, so a first run leaves no settings file behind until Save_Setting
    // runs at close.
    EXPECT_FALSE(fs::exists(dir.path() / "Zadezorere.xml")) << "written at close, not at start";
    EXPECT_FALSE(s.state.projectOpen());
    EXPECT_EQ(s.state.activeProjectName, "");
    EXPECT_EQ(s.state.lastIpAddress, "192.168.2.205");
    EXPECT_EQ(s.state.language, "English");
    EXPECT_FALSE(s.state.updateCheckEnabled());
    EXPECT_FALSE(s.state.enableJumpFieldTables);
    EXPECT_FALSE(s.state.doubleClickAutoSize);
    EXPECT_TRUE(s.state.readBack);
    // The full English catalog is present although the test wrote no language file into the new
    // LANGUAGE folder.
    EXPECT_EQ(s.catalog.size(), Catalog::kSize);
    EXPECT_EQ(s.catalog.text(kEntryProjectNotValid), "Error! Project not Valid");
}

TEST(Settings, WrittenWithEveryElementInItsPlace) {
    TempFolder dir;
    Started s;
    start(s, dir.path());
    ASSERT_TRUE(Save_Setting(s.state).ok);
    // The order is part of the format: lastproj, lastipadd, lastlang, then the four flags inside
    // lastinternet, each written as 0 or 1.
    const std::vector<std::string> expected = {
        "top Conf_Settings",
        "lastproj/projectname=",
        "lastipadd/ipaddress=192.168.2.205",
        "lastlang/language=English",
        "lastinternet/enable_internet=0",
        "lastinternet/enable_update=0",
        "lastinternet/enable_jump_field_tables=0",
        "lastinternet/Double_Click_Auto_Size=0",
    };
    EXPECT_EQ(describeSettingsFile(dir.path() / "Zadezorere.xml"), expected);
}

// Written and read without startUp. The project name and the language carry non-ASCII bytes, which
// must come back byte for byte, while enableUpdate and enableJumpFieldTables stay at their
// defaults.
TEST(Settings, ValuesSurviveARoundTripNonAsciiIncluded) {
    TempFolder dir;
    AppState state;
    setProgramFolder(state, dir.path());
    state.activeProjectName = "Anlage \xC3\xBC"
                              "ber 1";
    state.lastIpAddress = "10.1.2.3";
    state.language = "Fran\xC3\xA7"
                     "ais";
    state.enableInternet = true;
    state.doubleClickAutoSize = true;
    ASSERT_TRUE(Save_Setting(state).ok);
    AppState read;
    EXPECT_EQ(readSettings(read, state.settingsFile()), LoadStatus::Loaded);
    EXPECT_EQ(read.activeProjectName, state.activeProjectName);
    EXPECT_EQ(read.lastIpAddress, "10.1.2.3");
    EXPECT_EQ(read.language, state.language);
    EXPECT_TRUE(read.enableInternet);
    EXPECT_FALSE(read.enableUpdate);
    EXPECT_FALSE(read.enableJumpFieldTables);
    EXPECT_TRUE(read.doubleClickAutoSize);
}

// Only the exact text 1 turns a flag on; true in any case, a leading space or zero, and an empty
// text all read as off. enable_update is 1 in every file to show that a bad neighbour does not
// disturb it.
TEST(Settings, AFlagIsOnOnlyForExactlyOne) {
    struct Case {
        const char* text;
        bool on;
    };
    for (const Case c : {Case{"1", true}, Case{"true", false}, Case{"TRUE", false}, Case{" 1", false},
                         Case{"01", false}, Case{"", false}, Case{"0", false}}) {
        SCOPED_TRACE(c.text);
        TempFolder dir;
        const auto file =
            dir.write("Zadezorere.xml", settingsXml("", std::string("<enable_internet>") + c.text +
                                                            "</enable_internet>"
                                                            "<enable_update>1</enable_update>"));
        AppState state;
        readSettings(state, file);
        EXPECT_EQ(state.enableInternet, c.on);
        EXPECT_TRUE(state.enableUpdate);
    }
}

// Because "true" reads as off, saving turns it into 0; index 4 is enable_internet in the layout
// checked above.
TEST(Settings, FlagTrueIsWrittenBackAsZero) {
    TempFolder dir;
    dir.write("Zadezorere.xml", settingsXml("", "<enable_internet>true</enable_internet>"));
    Started s;
    start(s, dir.path());
    ASSERT_TRUE(Save_Setting(s.state).ok);
    EXPECT_EQ(describeSettingsFile(dir.path() / "Zadezorere.xml").at(4), "lastinternet/enable_internet=0");
}

TEST(Settings, MissingElementsTakeTheirOwnDefaults) {
    TempFolder dir;
    // Another root name, no ipaddress, no language group, no enable_update: each value falls back alone.
    const auto file =
        dir.write("Zadezorere.xml", "<Other><lastproj><projectname> P 1 </projectname></lastproj>"
                                    "<lastinternet><enable_internet>1</enable_internet></lastinternet>"
                                    "</Other>");
    AppState state;
    // The file still counts as Loaded under a root named Other, so the root's name is not checked.
    EXPECT_EQ(readSettings(state, file), LoadStatus::Loaded);
    EXPECT_EQ(state.activeProjectName, " P 1 ") << "texts are taken as stored";
    EXPECT_EQ(state.lastIpAddress, "192.168.2.205");
    EXPECT_EQ(state.language, "English");
    EXPECT_TRUE(state.enableInternet);
    EXPECT_FALSE(state.enableUpdate);
    // updateCheckEnabled needs both flags, so enable_internet alone leaves it off.
    EXPECT_FALSE(state.updateCheckEnabled());
}

// The unclosed root makes the file Damaged. Start then resets every value to the first-run
// defaults, dropping the readable ipaddress and anything set on the state beforehand. The file's
// bytes are left as they were, so it is only rewritten at close.
TEST(Settings, DamagedFileGivesTheFirstRunDefaultsAndStaysUntouchedAtStart) {
    const std::string damaged = "<Conf_Settings><lastipadd><ipaddress>10.0.0.9</ipaddress></lastipadd>";
    TempFolder dir;
    const auto file = dir.write("Zadezorere.xml", damaged);
    Started s;
    s.state.lastIpAddress = "1.1.1.1"; // nothing held before may survive
    s.state.enableInternet = true;
    start(s, dir.path());
    EXPECT_EQ(s.state.lastIpAddress, "192.168.2.205");
    EXPECT_EQ(s.state.language, "English");
    EXPECT_FALSE(s.state.enableInternet);
    EXPECT_FALSE(s.state.projectOpen());
    std::string bytes;
    ASSERT_TRUE(readWholeFile(file, bytes));
    EXPECT_EQ(bytes, damaged);
    AppState again;
    EXPECT_EQ(readSettings(again, file), LoadStatus::Damaged);
}

// The remembered name stays in activeProjectName with no project open when its folder is gone, and
// Save_Setting writes it back; index 1 is lastproj/projectname.
TEST(StartUp, RemembersADeletedProjectWithoutOpeningIt) {
    TempFolder dir;
    dir.write("Zadezorere.xml", settingsXml("Plant1", ""));
    fs::create_directories(dir.path() / "PROJECTS" / "Plant2");
    Started s;
    start(s, dir.path());
    EXPECT_FALSE(s.state.projectOpen());
    EXPECT_EQ(s.state.activeProjectName, "Plant1")
        << "written back at close, so it opens again once restored";
    ASSERT_TRUE(Save_Setting(s.state).ok);
    EXPECT_EQ(describeSettingsFile(dir.path() / "Zadezorere.xml").at(1), "lastproj/projectname=Plant1");
}

// The project reopens because PROJECTS/Plant1 exists, its paths point into that folder, and the
// other settings are taken from the file too.
TEST(StartUp, ReopensTheRememberedProject) {
    TempFolder dir;
    dir.write("Zadezorere.xml", settingsXml("Plant1", ""));
    fs::create_directories(dir.path() / "PROJECTS" / "Plant1" / "bin");
    Started s;
    start(s, dir.path());
    ASSERT_TRUE(s.state.projectOpen());
    EXPECT_EQ(s.state.activeProjectFolder, dir.path() / "PROJECTS" / "Plant1");
    EXPECT_EQ(s.state.paths.etherCATGroup(), dir.path() / "PROJECTS" / "Plant1" / "EtherCAT_Slave_Group.xml");
    EXPECT_EQ(s.state.lastIpAddress, "10.0.0.7");
}

// Each name resolves to PROJECTS itself, to its parent or to a sibling, all of which exist after
// start, yet none of them may be opened.
TEST(StartUp, ARememberedNameThatLeavesThePROJECTSFolderIsNotOpened) {
    for (const char* name : {"..", ".", "../PROJECTS", "../MASTER"}) {
        SCOPED_TRACE(name);
        TempFolder dir;
        dir.write("Zadezorere.xml", settingsXml(name, ""));
        Started s;
        start(s, dir.path());
        EXPECT_FALSE(s.state.projectOpen());
    }
}

// No language file exists for the remembered language, so both the setting and the catalog fall
// back to English.
TEST(StartUp, AMissingLanguageFileFallsBackToEnglish) {
    TempFolder dir;
    dir.write("Zadezorere.xml",
              "<Conf_Settings><lastlang><language>Klingon</language></lastlang></Conf_Settings>");
    Started s;
    start(s, dir.path());
    EXPECT_EQ(s.state.language, "English");
    EXPECT_EQ(s.catalog.text(kEntrySetCommunicationButton), "Set Communication");
}

// A plain file blocks PROJECTS, yet MASTER and LANGUAGE are still made, start completes, and no
// project opens.
TEST(StartUp, WorkspaceFoldersThatCannotBeCreatedDoNotStopTheStart) {
    TempFolder dir;
    dir.write("PROJECTS", "a plain file where the folder should be");
    Started s;
    start(s, dir.path());
    EXPECT_TRUE(fs::is_directory(dir.path() / "MASTER"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "LANGUAGE"));
    EXPECT_FALSE(s.state.projectOpen());
}

} // namespace
} // namespace zz
