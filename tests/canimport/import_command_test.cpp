// `zadezorere-cli import-dbc`: what it prints, what it writes and what it leaves alone, on the shared
// sample databases, the sample project and a failing disk.
#include "candb/dbc_test_support.h"
#include "canimport/import_writing.h"
#include "ethercat/variable_file.h"
#include "support/run_cli.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::readText;
using test::runCli;
using test::TempFolder;

// A small database of three messages: one the gateway sends, one it receives, one it neither sees.
constexpr std::string_view kSmall = R"(VERSION ""
BU_: GW ECU
BO_ 100 Command: 2 GW
 SG_ Set : 0|16@1+ (0.5,0) [0|100] "%" ECU
BO_ 101 Status: 3 ECU
 SG_ Level : 7|16@0- (1,0) [0|0] "" GW
 SG_ Alarm : 18|1@1+ (1,0) [0|0] "" GW
BO_ 102 Other: 1 ECU
 SG_ X : 0|8@1+ (1,0) [0|0] "" ECU
)";

// Every file of a folder and its bytes, the backup folders left out unless asked for.
std::map<std::string, std::string> filesOf(const fs::path& folder, bool withBackups = false) {
    // Keys are paths relative to `folder`, so maps taken before and after a command compare entry
    // by entry; a file counts as a backup whenever "import-backup-" occurs anywhere in its full
    // path, folder names included.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() &&
            (withBackups || e.path().string().find("import-backup-") == std::string::npos))
            files[fs::relative(e.path(), folder).string()] = readText(e.path());
    return files;
}

// Each shared database is imported, every message received, into its own empty folder. A listed
// file must end with status 1, print its reason and write nothing; every other one must import and
// then pass `check` and `map`.
TEST(ImportCommand, EverySharedDatabaseImportsIntoAFreshProjectOrSaysWhyNot) {
    if (test::sharedDbcFiles().empty()) GTEST_SKIP() << "no shared DBC files";
    // The files that do not import whole, and why; every other one imports, checks and maps clean.
    const std::map<std::string, std::string> refused = {
        {"ESR.dbc", "over the limit: S2M variables: 311 of at most 256"},
        {"vehicle.dbc", "over the limit: S2M variables: 454 of at most 256"},
        {"cp1252.dbc", "is chosen: the file holds none"},
        {"message-dlc-zero.dbc", "not imported, no data bytes"},
    };
    for (const fs::path& file : test::sharedDbcFiles()) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const TempFolder project;
        const auto run = runCli({"import-dbc", project.path(), file, "--receive", "all"});
        // Looked up by bare file name; each reason is only part of the printed message and is
        // searched for inside the combined output.
        const auto why = refused.find(name);
        if (why != refused.end()) {
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.output.find(why->second), std::string::npos) << run.output;
            // A refusal must come before anything is written, backup folder included: the folder
            // must have no entry at all.
            EXPECT_TRUE(fs::is_empty(project.path())) << "written though refused";
            continue;
        }
        EXPECT_EQ(run.status, 0) << run.output;
        const auto check = runCli({"check", project.path()});
        EXPECT_EQ(check.status, 0) << check.output;
        const auto map = runCli({"map", project.path()});
        EXPECT_EQ(map.status, 0) << map.output;
        // Status 0 is not taken as enough on its own: the map text must not contain "error"
        // either.
        EXPECT_EQ(map.output.find("error"), std::string::npos) << map.output;
    }
}

// Every malformed command line must exit with 2, apart from the 1 of a refused import, and none
// may write a project file.
TEST(ImportCommand, UsageErrors) {
    const TempFolder project;
    const fs::path dbc = project.write("small.dbc", kSmall);
    const std::string dir = project.path().string();
    // The fourth case is complete but gives a timeout factor of 0, and the fifth names a project
    // folder that does not exist; both are usage errors too.
    const std::vector<std::vector<std::string>> cases = {
        {"import-dbc", dir, dbc.string()},              // no selection
        {"import-dbc", dir, "--receive", "all"},        // no file
        {"import-dbc", dir, dbc.string(), "--receive"}, // list missing
        {"import-dbc", dir, dbc.string(), "--node", "GW", "--timeout-factor", "0"},
        {"import-dbc", (project.path() / "nowhere").string(), dbc.string(), "--node", "GW"},
    };
    for (const auto& words : cases) {
        const auto run = runCli(cli::Args(words.begin(), words.end()));
        EXPECT_EQ(run.status, 2) << run.output;
    }
    EXPECT_EQ(filesOf(project.path()).size(), 1u);
}

// With --node GW each direction follows the database: Command, sent by GW, becomes a send rule,
// Status, whose signals go to GW, a receive rule, and Other, from ECU to ECU, is left out.
TEST(ImportCommand, DryRunPrintsThePlanAndWritesNothing) {
    const TempFolder project;
    const fs::path dbc = project.write("small.dbc", kSmall);
    const auto text = runCli({"import-dbc", project.path(), dbc, "--node", "GW", "--dry-run"});
    EXPECT_EQ(text.status, 0) << text.output;
    EXPECT_NE(text.out.find("send Command 0x064 (100): send rule row 1\n"), std::string::npos) << text.out;
    // Level at 7|16@0 is Motorola, from the top bit of byte 0 to the bottom of byte 1, so it fills
    // two whole bytes and is carried exactly in an Int16 with its bytes swapped.
    EXPECT_NE(
        text.out.find("  Level: exact in S2M row 1 \"Level\" (Int16), Int16, Motorola bytes reversed\n"),
        std::string::npos)
        << text.out;
    // Alarm at bit 18 is bit 2 of byte 2; its Bool cannot be placed there, so the flag is decoded
    // from an Array, S2M row 2 after Level's row 1.
    EXPECT_NE(text.out.find("  Alarm: decoded in S2M row 2 \"Alarm\" (Array) from bit 2, 1 bit, flag whose "
                            "Bool cannot sit at bit 2\n"),
              std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("Other"), std::string::npos);

    // Without --node the direction comes from the list: --send picks Command by name, and Nothing,
    // which the file lacks, lands in unmatched instead of failing the command.
    const auto json =
        runCli({"import-dbc", project.path(), dbc, "--send", "Command,Nothing", "--json", "--dry-run"});
    EXPECT_EQ(json.status, 0);
    // Compared whole: little_endian comes from @1, factor 0.5 and the 0 to 100 range from the
    // file, and written stays empty and backup null since a dry run saves nothing.
    EXPECT_EQ(
        json.out,
        R"({"messages":[{"name":"Command","id":100,"extended":false,"direction":"send","imported":true,"reason":"",)"
        R"("rule_row":1,"signals":[{"name":"Set","carried":"exact","reason":"UInt16","variable":"Set","variable_row":1,)"
        R"("start_bit":0,"bit_length":16,"byte_order":"little_endian","signed":false,"float":false,"factor":0.5,)"
        R"("offset":0,"unit":"%","minimum":0,"maximum":100,"multiplexer":null}]}],"unmatched":["Nothing"],"over_limits":[],)"
        R"("written":[],)"
        R"("backup":null,"warnings":[]})"
        "\n");
    EXPECT_EQ(filesOf(project.path()).size(), 1u);
}

TEST(ImportCommand, DamageTheCommonToolsReadPastIsListedAndTheRestImports) {
    const TempFolder project;
    // Value names without their ';', and a signal with a lone "m" for its multiplexer mark.
    const fs::path dbc =
        project.write("damaged.dbc", std::string(kSmall) + " SG_ Odd m : 16|8@1+ (1,0) [0|0] \"\" ECU\n"
                                                           "VAL_ 100 Set 0 \"off\" 1 \"on\"\n"
                                                           "CM_ BO_ 100 \"the command\";\n");
    const std::string file = dbc.string();
    const auto text = runCli({"import-dbc", project.path(), dbc, "--node", "GW", "--dry-run"});
    EXPECT_EQ(text.status, 0) << text.output;
    // Warnings go to the error stream, each prefixed with the program name and the database's
    // path, while the plan still goes to standard output.
    EXPECT_NE(
        text.err.find("zadezorere-cli: " + file +
                      ": warning: line 10: signal Odd has the unknown multiplexer mark m: read as a plain "
                      "signal\n"),
        std::string::npos)
        << text.err;
    EXPECT_NE(
        text.err.find("zadezorere-cli: " + file +
                      ": warning: line 11: VAL_ has no closing ';': taken to end where the next statement "
                      "begins\n"),
        std::string::npos)
        << text.err;
    EXPECT_NE(text.out.find("send Command 0x064 (100): send rule row 1\n"), std::string::npos) << text.out;

    // In JSON each warning is an object with file, line and the same text; the search runs into
    // the start of a second object, so the multiplexer warning must come first of at least two.
    const auto json = runCli({"import-dbc", project.path(), dbc, "--node", "GW", "--dry-run", "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(
        json.out.find(R"("warnings":[{"file":")" + file +
                      R"(","line":10,"text":"line 10: signal Odd has the unknown multiplexer mark m: read )"
                      R"(as a plain signal"},{"file":")"),
        std::string::npos)
        << json.out;

    // A file with nothing readable but damage is still refused.
    const fs::path empty = project.write("empty.dbc", "VERSION \"\"\nVAL_TABLE_ T 0 \"off\"\nBU_: GW\n");
    const auto none = runCli({"import-dbc", project.path(), empty, "--receive", "all"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("warning: line 2: VAL_TABLE_ has no closing ';'"), std::string::npos) << none.err;
    EXPECT_NE(none.err.find("the file holds none"), std::string::npos) << none.err;
    EXPECT_EQ(filesOf(project.path()).size(), 2u); // the two databases only
}

TEST(ImportCommand, ImportKeepsTheProjectsRowsAndItsPreviousFilesAndChecksAndMapsClean) {
    const TempFolder project;
    test::copySampleProject(project.path());
    const auto before = filesOf(project.path());
    const fs::path dbc = project.write("small.dbc", kSmall);
    const auto run = runCli({"import-dbc", project.path(), dbc, "--node", "GW"});
    ASSERT_EQ(run.status, 0) << run.output;

    // The project's own rows stay as they were, the new ones after them.
    for (const char* file : {"CAN_Rec_Frames.xml", "CAN_Send_Frames.xml"}) {
        const std::string old = before.at(file);
        const std::string now = readText(project.file(file));
        // Everything before the old file's last "  <row" must open the new file unchanged; the old
        // file's last row and what follows it are not compared.
        const std::string oldRows = old.substr(0, old.rfind("  <row"));
        EXPECT_EQ(now.substr(0, oldRows.size()), oldRows) << file;
    }
    // The previous files, byte for byte, in the folder the confirmation names.
    const std::string kept = "previous files kept in ";
    const auto at = run.out.find(kept);
    ASSERT_NE(at, std::string::npos) << run.out;
    const fs::path backup = run.out.substr(at + kept.size(), run.out.find('\n', at) - at - kept.size());
    for (const char* file : {"CAN_Rec_Frames.xml", "CAN_Send_Frames.xml", "EtherCAT_Slave.xml"})
        EXPECT_EQ(readText(backup / file), before.at(file)) << file;
    EXPECT_FALSE(fs::exists(backup / "CAN_Signals.xml")); // there was none

    EXPECT_EQ(runCli({"check", project.path()}).status, 0);
    const auto map = runCli({"map", project.path()});
    EXPECT_EQ(map.status, 0) << map.output;

    // The signals file tells what was imported.
    const CanSignals signals = loadCanSignals(project.file("CAN_Signals.xml"));
    ASSERT_EQ(signals.status, LoadStatus::Loaded);
    ASSERT_EQ(signals.messages.size(), 2u);
    EXPECT_EQ(signals.messages[0].name, "Command");
    EXPECT_EQ(signals.messages[0].ruleRow, 4); // after the sample's three send rules
    EXPECT_EQ(signals.messages[0].signals[0].decode.factor, 0.5);
    EXPECT_EQ(signals.messages[1].signals[1].variable, "Alarm");
}

TEST(ImportCommand, ReimportReplacesItsOwnRowsAndNeverOnesMadeByHand) {
    const TempFolder project;
    test::copySampleProject(project.path());
    const fs::path dbc = project.write("small.dbc", kSmall);
    ASSERT_EQ(runCli({"import-dbc", project.path(), dbc, "--node", "GW"}).status, 0);
    const auto once = filesOf(project.path());

    // The same import again rewrites the same rule rows and lays the same variables.
    const auto again = runCli({"import-dbc", project.path(), dbc, "--node", "GW"});
    EXPECT_EQ(again.status, 0) << again.output;
    // Command took send rule row 4 the first time, after the sample's three send rules; that row
    // and its one variable, Set, are rewritten.
    EXPECT_NE(again.out.find("replaces the earlier import in send rule row 4 and its 1 variable"),
              std::string::npos)
        << again.out;
    EXPECT_EQ(filesOf(project.path()), once);

    // A variable made by hand after the imported ones stays where it is: that message is refused.
    const fs::path slave = project.file("EtherCAT_Slave.xml");
    VariablesLoad loaded = loadVariables(slave);
    VariableTable& s2m = loaded.variables.slaveToMaster;
    // variableListLength counts the used rows, so this index is the first empty row, directly
    // after Status's imported variables.
    const auto handMade = static_cast<std::size_t>(variableListLength(s2m));
    s2m[handMade].type = "UInt8";
    s2m[handMade].length = "1";
    s2m[handMade].name = "Made by hand";
    ASSERT_TRUE(saveVariables(loaded.variables, slave).ok);
    // Status's variables are now followed by the hand-made one, so Status alone is refused and
    // kept as it was, while the run still exits with 0.
    const auto third = runCli({"import-dbc", project.path(), dbc, "--node", "GW"});
    EXPECT_EQ(third.status, 0) << third.output; // Command is still replaced
    EXPECT_NE(
        third.out.find("receive Status 0x065 (101): not imported, imported before as receive rule row 6, and "
                       "variables made after it follow its own"),
        std::string::npos)
        << third.out;
    const VariableTable now = loadVariables(slave).variables.slaveToMaster;
    EXPECT_EQ(now[handMade].name, "Made by hand");
    EXPECT_EQ(variableListLength(now), static_cast<int>(handMade) + 1);
    EXPECT_EQ(runCli({"check", project.path()}).status, 0);
}

TEST(ImportCommand, AFailingDiskLeavesEveryFileAsItWas) {
    const TempFolder project;
    test::copySampleProject(project.path());
    const fs::path dbc = project.write("small.dbc", kSmall);
    const auto before = filesOf(project.path());
    // The size limit below is the largest project file: each backup copy, no larger than its
    // original, can be written, while the variable file grown by the import cannot.
    std::size_t largest = 0;
    for (const auto& [name, bytes] : before)
        largest = std::max(largest, bytes.size());
    // The backup copies fit; the grown variable file does not.
    const pid_t child = ::fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process, so the command must handle the failure and exit with 1.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{largest, largest};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(runCli({"import-dbc", project.path(), dbc, "--node", "GW"}).status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Backups are counted too, so a backup folder made before the failing write must be gone as
    // well.
    EXPECT_EQ(filesOf(project.path(), true), before); // no backup of an import that did not happen
}

TEST(ImportCommand, APlanOverALimitWritesNothing) {
    const TempFolder project;
    test::copySampleProject(project.path());
    std::string text = "VERSION \"\"\nBU_: GW ECU\n";
    // 520 one-byte messages without signals, all received: with the sample's own receive rules the
    // plan needs 525 rows, so the sample holds 5, against a limit of 512.
    for (int i = 1; i <= 520; ++i)
        text += "BO_ " + std::to_string(i) + " M" + std::to_string(i) + ": 1 ECU\n";
    const fs::path dbc = project.write("many.dbc", text);
    const auto before = filesOf(project.path());
    const auto run = runCli({"import-dbc", project.path(), dbc, "--receive", "all"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("over the limit: receive rules: 525 of at most 512\nnothing written\n"),
              std::string::npos)
        << run.out.substr(run.out.size() - 200);
    EXPECT_EQ(filesOf(project.path()), before);
}

} // namespace
} // namespace zz
