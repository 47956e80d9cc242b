/*
 * Compiles throw-away projects and checks the banks that result. The bank files written by
 * compileProjectToBankFiles must equal the in-memory compileProject result and come out the same
 * on every run. An empty project gets preset banks, and the CAN rule count feeds the bank 1
 * checksum. Table limits and damaged XML stop the compile with a Message naming the file and
 * limit, as do out-of-range values and unwritable paths, and the earlier bank pair stays
 * untouched. compileProjectToBankFiles returns an empty failure on success, which is why success
 * is asserted with ASSERT_FALSE.
 */
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "image/bank1_layout.h"
#include "image/compile_project.h"
#include "project_fixture.h"
#include "workspace/project_paths.h"

#include <functional>

namespace zz::test {
namespace {

// Concatenates n copies of one XML row; n of 0 gives an empty string, which leaves the table
// element empty.
std::string rows(std::size_t n, const std::string& row) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += row;
    return s;
}

// Renders a failure Message as English text through a fresh catalog, only so that a mismatching
// message is readable in the test output.
std::string composed(const Message& m) {
    Catalog english;
    english.resetToEnglish();
    return english.compose(m);
}

TEST(Compile, WritesExactlyTheCompiledBytesAndTwiceTheSame) {
    TempProject p;
    p.parGen("<EtherCAT_Slave_Name>Line 4</EtherCAT_Slave_Name>");
    p.receive(R"x(<row COBID="1" Dim="2" Byte1="0"/>)x");
    p.variables(R"x(<row Enable="Y" Type="String" Length="3" Name="s" InitValue="ab"/>)x", "");
    ASSERT_FALSE(compileProjectToBankFiles(p.folder()));
    const Bytes first1 = readBytes(bank1Path(p.folder()));
    const Bytes first2 = readBytes(bank2Path(p.folder()));
    // The in-memory compile of the same folder is the reference the written files must match byte
    // for byte.
    const CompiledBanks banks = p.compile();
    EXPECT_EQ(first1, banks.bank1);
    EXPECT_EQ(first2, banks.bank2);
    // Compiling again over the existing files must reproduce them exactly, so the output does not
    // depend on what bin already holds.
    ASSERT_FALSE(compileProjectToBankFiles(p.folder()));
    EXPECT_EQ(readBytes(bank1Path(p.folder())), first1);
    EXPECT_EQ(readBytes(bank2Path(p.folder())), first2);
}

TEST(Compile, EmptyProjectGivesTheTwoPresetFiles) {
    TempProject p;
    // The fixture's bin folder is empty, so remove succeeds; the compile must create the folder
    // again.
    std::filesystem::remove(p.folder() / "bin"); // a project whose bin folder went missing
    ASSERT_FALSE(compileProjectToBankFiles(p.folder()));
    const Bytes bank1 = readBytes(bank1Path(p.folder()));
    // Bank 1 is always 2048 bytes; the bank 2 size of 49325 for an empty project is the base the
    // limits test adds to.
    ASSERT_EQ(bank1.size(), 2048u);
    EXPECT_EQ(getU32(bank1, bank1::kChecksum), 3602u);
    EXPECT_EQ(readBytes(bank2Path(p.folder())).size(), 49325u);
}

TEST(Compile, RuleCountIsInsideTheChecksum) {
    TempProject p;
    // Three receive rules and two send rules of one data byte each, five in all.
    p.receive(rows(3, R"x(<row COBID="1" Dim="1"/>)x"));
    p.send(rows(2, R"x(<row COBID="2" Dim="1"/>)x"));
    const CompiledBanks both = p.compile();
    EXPECT_EQ(getU32(both.bank1, bank1::kCanRuleCount), 5u);
    // Bank 2 starts with 32-byte CAN records, receive rules first; byte 13 of each record is 0 for
    // a receive rule and 1 for a send rule.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(both.bank2[i * 32 + 13], i < 3 ? 0 : 1) << i;
    // The first slot after the five rules carries 0xFF at byte 16.
    EXPECT_EQ(both.bank2[5 * 32 + 16], 0xFF);

    std::filesystem::remove(p.file("CAN_Send_Frames.xml"));
    const CompiledBanks receiveOnly = p.compile();
    EXPECT_EQ(getU32(receiveOnly.bank1, bank1::kCanRuleCount), 3u);
    // Dropping two rules lowers the count from 5 to 3 and the checksum by exactly 2, so the count
    // is summed into it.
    EXPECT_EQ(getU32(receiveOnly.bank1, bank1::kChecksum), getU32(both.bank1, bank1::kChecksum) - 2);
    // Slot 3, which held the first send rule, now equals slot 1023, the last one, so unused slots
    // share one filler pattern.
    EXPECT_EQ(slice(receiveOnly.bank2, 3 * 32, 32), slice(receiveOnly.bank2, 1023 * 32, 32));
}

// Every way a project can exceed the device's tables, and a project file that is not XML: the compile
// stops with a message naming the file and the limit, and the previous bank files stay as they were.
TEST(Compile, InputBeyondATableOrDamagedFileWritesNothing) {
    // Minimal rows: a one-byte rule, an enabled Bool variable and a group of one variable.
    const std::string rule = R"x(<row COBID="1" Dim="1"/>)x";
    const std::string variable = R"x(<row Enable="Y" Type="Bool" Name="v"/>)x";
    const std::string group = R"x(<row Group_Name="G" Num_Variables="1"/>)x";
    // One limit or damage case: setUp writes the offending files, and entry, file and limit give
    // the expected message; a null limit means the message ends after the file.
    struct Case {
        const char* name;
        std::function<void(const TempProject&)> setUp;
        CatalogEntry entry;
        const char* file;
        const char* limit;
    };
    // Together with its 12000-character prefix this name adds about 82000 bytes of names to the
    // 49325-byte empty bank 2, past 131072, while every table stays under its count.
    const std::string longName(70000, 'n');
    const Case cases[] = {
        {"1025 receive rules", [&](auto& p) { p.receive(rows(1025, rule)); }, kEntryCompileTooManyCanRules,
         "CAN_Rec_Frames.xml", "1024"},
        {"513 + 512 rules",
         [&](auto& p) {
             // Receive and send rules share one 1024-slot table: 513 + 512 = 1025, and the message
             // names the send file, where the total crosses the limit.
             p.receive(rows(513, rule));
             p.send(rows(512, rule));
         },
         kEntryCompileTooManyCanRules, "CAN_Send_Frames.xml", "1024"},
        {"257 slave-to-master variables", [&](auto& p) { p.variables(rows(257, variable), ""); },
         kEntryCompileTooManyVariables, "EtherCAT_Slave.xml", "256"},
        {"257 master-to-slave variables", [&](auto& p) { p.variables("", rows(257, variable)); },
         kEntryCompileTooManyVariables, "EtherCAT_Slave.xml", "256"},
        {"17 groups", [&](auto& p) { p.groups("", rows(17, group)); }, kEntryCompileTooManyGroups,
         "EtherCAT_Slave_Group.xml", "16"},
        {"names beyond the bank",
         [&](auto& p) {
             p.variables(R"x(<row Enable="Y" Type="Bool" Name=")x" + longName + R"x("/>)x",
                         R"x(<row Enable="Y" Type="Bool" Name=")x" + longName.substr(0, 12000) + R"x("/>)x");
         },
         kEntryCompileBankTooLarge, "bin/bank2.bin", "131072"},
        {"damaged ParGen.xml", [](auto& p) { p.write("ParGen.xml", "<Par_Gen><CAN_BAUDRATE>3</Par_Gen>"); },
         kEntryCompileDamagedFile, "ParGen.xml", nullptr},
        {"empty CAN_Send_Frames.xml", [](auto& p) { p.write("CAN_Send_Frames.xml", ""); },
         kEntryCompileDamagedFile, "CAN_Send_Frames.xml", nullptr},
        {"damaged EtherCAT_Slave.xml", [](auto& p) { p.write("EtherCAT_Slave.xml", "<EtherCAT_Slave"); },
         kEntryCompileDamagedFile, "EtherCAT_Slave.xml", nullptr},
        // Where several things are wrong, a damaged file is told first, then the CAN table, then the rest.
        {"damaged last file and too many rules",
         [&](auto& p) {
             // The damaged file is reported even though the receive table is also over its limit.
             p.receive(rows(1025, rule));
             p.write("EtherCAT_Slave.xml", "<EtherCAT_Slave");
         },
         kEntryCompileDamagedFile, "EtherCAT_Slave.xml", nullptr},
        {"too many rules and too many variables",
         [&](auto& p) {
             // The CAN table is reported before the variable and group excesses.
             p.send(rows(1025, rule));
             p.variables(rows(257, variable), "");
             p.groups("", rows(17, group));
         },
         kEntryCompileTooManyCanRules, "CAN_Send_Frames.xml", "1024"},
        {"too many variables and too many groups",
         [&](auto& p) {
             // Among the remaining tables, too many groups is reported before too many variables.
             p.variables("", rows(257, variable));
             p.groups(rows(17, group), "");
         },
         kEntryCompileTooManyGroups, "EtherCAT_Slave_Group.xml", "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject p;
        // Compiling the still-empty project first gives a known pair of files to compare against
        // after the failure.
        ASSERT_FALSE(compileProjectToBankFiles(p.folder())); // the previous pair
        const Bytes before1 = readBytes(bank1Path(p.folder()));
        const Bytes before2 = readBytes(bank2Path(p.folder()));
        c.setUp(p);
        const auto failure = compileProjectToBankFiles(p.folder());
        ASSERT_TRUE(failure);
        // The expected message is the case's entry, then the full path of the file, then, for
        // limit cases, the limit entry and the number.
        Message expected = Message::entry(c.entry).then((p.folder() / c.file).string());
        if (c.limit) expected.then(kEntryCompileLimitIs).then(c.limit);
        EXPECT_EQ(*failure, expected) << composed(*failure);
        EXPECT_EQ(readBytes(bank1Path(p.folder())), before1);
        EXPECT_EQ(readBytes(bank2Path(p.folder())), before2);
        // bin must hold exactly the two bank files, with no temporary or partial file left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folder() / "bin"), {}), 2);
    }
}

// 99 fits an Int16 and compiles; 99999 is above 32767, so the second compile is refused and bank 2
// keeps the first result.
TEST(Compile, AValueOutsideItsTypeKeepsTheOldBanks) {
    TempProject p;
    p.variables(R"x(<row Enable="Y" Type="Int16" Name="t" InitValue="99"/>)x", "");
    ASSERT_FALSE(compileProjectToBankFiles(p.folder()));
    const Bytes before2 = readBytes(bank2Path(p.folder()));
    p.variables(R"x(<row Enable="Y" Type="Int16" Name="t" InitValue="99999"/>)x", "");
    const auto failure = compileProjectToBankFiles(p.folder());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->parts().front().entry, kEntryCompileValueRefused);
    EXPECT_EQ(readBytes(bank2Path(p.folder())), before2);
}

// Every table at its limit: 512 + 512 = 1024 CAN rules, 16 groups of 16 variables on each side,
// and 256 variables each way.
TEST(Compile, TablesFilledToTheirLimitsStillCompile) {
    TempProject p;
    const std::string group = R"x(<row Group_Name="G" Num_Variables="16"/>)x";
    p.receive(rows(512, R"x(<row COBID="1" Dim="1"/>)x"));
    p.send(rows(512, R"x(<row COBID="2" Dim="1"/>)x"));
    p.groups(rows(16, group), rows(16, group));
    p.variables(rows(256, R"x(<row Enable="Y" Type="UInt8" Name="v" InitValue="1"/>)x"),
                rows(256, R"x(<row Enable="Y" Type="UInt8" Name="w"/>)x"));
    const CompiledBanks b = p.compile();
    // The highest count that compiles.
    EXPECT_EQ(getU32(b.bank1, bank1::kCanRuleCount), 1024u);
    // The last slot, 1023, holds a send rule.
    EXPECT_EQ(b.bank2[1023 * 32 + 13], 1);
    // The growth over the empty bank matches 2 bytes for each of the 512 one-letter names, 2 for
    // each of the 32 group names, and 1 for each of the 256 UInt8 initial values given.
    EXPECT_EQ(b.bank2.size(), 49325u + 512 * 2 + 32 * 2 + 256);
}

TEST(Compile, BankFileThatCannotBeWrittenIsReportedAndLeavesTheOldPair) {
    TempProject p;
    // bank1.bin starts as known text, so any overwrite would show.
    p.write("bin/bank1.bin", "old bank 1");
    // A directory in bank2.bin's place makes writing that file fail.
    std::filesystem::create_directory(p.folder() / "bin" / "bank2.bin");
    const auto failure = compileProjectToBankFiles(p.folder());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->parts().front().entry, kEntryFileNotWritten);
    EXPECT_EQ(failure->parts().at(1).text, bank2Path(p.folder()).string());
    // Bank 1 keeps its old text although only bank 2's path was blocked.
    EXPECT_EQ(readBytes(bank1Path(p.folder())), Bytes({'o', 'l', 'd', ' ', 'b', 'a', 'n', 'k', ' ', '1'}));

    TempProject blocked;
    std::filesystem::remove(blocked.folder() / "bin");
    // A regular file named bin keeps the folder from being created, and this too is reported as a
    // file not written.
    blocked.write("bin", "a file where the folder belongs");
    const auto noFolder = compileProjectToBankFiles(blocked.folder());
    ASSERT_TRUE(noFolder);
    EXPECT_EQ(noFolder->parts().front().entry, kEntryFileNotWritten);
}

} // namespace
} // namespace zz::test
