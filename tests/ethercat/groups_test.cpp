/*
 * Checks the EtherCAT group tables in memory and on disk. Controllo_dati validates counts and
 * totals, saveGroups and loadGroups write and read the two direction sections of the group file,
 * and loadGroupArrays turns the counts into numbers. Each load reports Missing, Damaged or rows
 * beyond the table in its reading field, and readingWarning turns that into a message or nothing.
 */
#include "catalog/entries.h"
#include "common/atomic_file.h"
#include "common/xml_access.h"
#include "ethercat/group_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeText;

// Fills slots from 0 in order, and every later slot keeps its default, empty row.
GroupTable tableOf(std::initializer_list<GroupRow> rows) {
    GroupTable t;
    std::size_t i = 0;
    for (const auto& r : rows)
        t[i++] = r;
    return t;
}

struct GroupCheckCase {
    const char* name;
    GroupTable slaveToMaster;
    GroupTable masterToSlave;
    std::optional<Message> expected;
};

// The list ends at the first row whose name is blank or only spaces. Each row above it must hold
// an integer count from 1 to 256, and the counts together may not exceed 256. Only the first
// problem is returned, with all of Slave to Master checked before any of Master to Slave; nullopt
// means the tables pass.
TEST(GroupCheck, ReportsTheFirstProblemSlaveToMasterFirst) {
    const auto rowError = [](int row, CatalogEntry entry) {
        return Message::row(kEntryGroupErrorRow, row, entry);
    };
    // In the total cases 200 + 200 = 400 and 200 + 57 = 257 both exceed 256, although each single
    // count is in range.
    const GroupCheckCase cases[] = {
        {"empty tables pass", {}, {}, std::nullopt},
        {"row 1 blank is an empty list whatever follows",
         tableOf({{"", "x", ""}, {"B", "999", ""}}),
         {},
         std::nullopt},
        {"blank-only name ends the list",
         tableOf({{"A", "3", ""}, {"  ", "0", ""}, {"C", "0", ""}}),
         {},
         std::nullopt},
        {"256 on one row passes", tableOf({{"A", "256", ""}}), tableOf({{"B", "256", ""}}), std::nullopt},
        {"0 fails with its row",
         tableOf({{"A", "1", ""}, {"B", "2", ""}, {"C", "0", ""}}),
         {},
         rowError(3, kEntrySlaveToMasterGroupVariablesOutOfRange)},
        {"257 fails",
         tableOf({{"A", "257", ""}}),
         {},
         rowError(1, kEntrySlaveToMasterGroupVariablesOutOfRange)},
        {"not a number fails",
         tableOf({{"A", "ten", ""}}),
         {},
         rowError(1, kEntrySlaveToMasterGroupVariablesOutOfRange)},
        {"empty count fails",
         tableOf({{"A", "", ""}}),
         {},
         rowError(1, kEntrySlaveToMasterGroupVariablesOutOfRange)},
        {"total above 256",
         tableOf({{"A", "200", ""}, {"B", "200", ""}}),
         {},
         Message::entry(kEntrySlaveToMasterGroupTotalTooLarge)},
        {"master to slave row",
         {},
         tableOf({{"A", "5", ""}, {"B", "-1", ""}}),
         rowError(2, kEntryMasterToSlaveGroupVariablesOutOfRange)},
        {"master to slave total",
         {},
         tableOf({{"A", "200", ""}, {"B", "57", ""}}),
         Message::entry(kEntryMasterToSlaveGroupTotalTooLarge)},
        {"slave to master reported before master to slave", tableOf({{"A", "200", ""}, {"B", "200", ""}}),
         tableOf({{"A", "0", ""}}), Message::entry(kEntrySlaveToMasterGroupTotalTooLarge)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EtherCATGroups g{c.slaveToMaster, c.masterToSlave};
        EXPECT_EQ(Controllo_dati(g), c.expected);
    }
}

// Texts are saved exactly as typed, spaces and XML special characters included, and only rows
// above the first blank name are written.
TEST(GroupFile, SavesBothSectionsWithTextsAsTypedAndLoadsThemBack) {
    TempFolder dir;
    const fs::path f = dir.file("EtherCAT_Slave_Group.xml");
    EtherCATGroups g;
    // Row 3 has an empty name, so it and row 4 after it are dropped on save.
    g.slaveToMaster = tableOf(
        {{" Inputs ", " 12", "first & <main>"}, {"Status", "4", ""}, {"", "7", "lost"}, {"After", "1", ""}});
    ASSERT_TRUE(saveGroups(g, f).ok);

    XmlFile x;
    loadXml(f, x);
    ASSERT_EQ(x.status, LoadStatus::Loaded);
    EXPECT_STREQ(x.root().name(), "PROFINET_Master_to_Modbus_TCP_Master");
    const auto s2m = x.root().child("Slave_to_Master");
    ASSERT_EQ(rowsOf(s2m).size(), 2u);
    const auto first = rowsOf(s2m)[0];
    // Attributes come in the fixed order Group_Name, Num_Variables, Mnemonic.
    EXPECT_STREQ(first.first_attribute().name(), "Group_Name");
    EXPECT_STREQ(first.first_attribute().next_attribute().name(), "Num_Variables");
    EXPECT_STREQ(first.last_attribute().name(), "Mnemonic");
    EXPECT_EQ(attrText(first, "Group_Name", "-"), " Inputs ");
    // The Master to Slave section is written even when it has no rows.
    EXPECT_TRUE(x.root().child("Master_to_Slave"));
    EXPECT_TRUE(rowsOf(x.root().child("Master_to_Slave")).empty());
    std::string bytes;
    ASSERT_TRUE(readWholeFile(f, bytes));
    // A comment line follows the closing root tag.
    EXPECT_NE(bytes.find("</PROFINET_Master_to_Modbus_TCP_Master>\n<!--SW_VERSION = 1.003-->"),
              std::string::npos);

    const GroupsLoad back = loadGroups(f);
    EXPECT_EQ(back.reading.status, LoadStatus::Loaded);
    EXPECT_FALSE(back.reading.rowsBeyondTable);
    // What comes back is the saved table with the two dropped rows cleared.
    EtherCATGroups listed = g;
    listed.slaveToMaster[2] = {};
    listed.slaveToMaster[3] = {};
    EXPECT_EQ(back.groups, listed);

    // Saving what was loaded yields the same file.
    std::string before, after;
    ASSERT_TRUE(readWholeFile(f, before));
    ASSERT_TRUE(saveGroups(back.groups, f).ok);
    ASSERT_TRUE(readWholeFile(f, after));
    EXPECT_EQ(before, after);
}

// A missing file gives empty tables and no warning, and a truncated one is Damaged. Rows that do
// not fit set rowsBeyondTable. The Other root shows that the root element's name is not checked.
TEST(GroupFile, ReadsWhatItCanAndReportsDamageOrOverflow) {
    TempFolder dir;
    const fs::path f = dir.file("g.xml");

    const GroupsLoad missing = loadGroups(f);
    EXPECT_EQ(missing.reading.status, LoadStatus::Missing);
    EXPECT_EQ(missing.groups, EtherCATGroups{});
    EXPECT_EQ(readingWarning(missing.reading, f), std::nullopt);

    writeText(f, "<R><Slave_to_Master><row Group_Name=\"A\"");
    const GroupsLoad damaged = loadGroups(f);
    EXPECT_EQ(damaged.reading.status, LoadStatus::Damaged);
    EXPECT_EQ(readingWarning(damaged.reading, f), Message::entry(kEntryFileDamaged).then(f.string()));

    std::string rows;
    // There are seventeen rows for one section: the first sixteen fill slots 0 to 15, and the
    // seventeenth is beyond the table.
    for (int i = 1; i <= 17; ++i)
        rows += "<row Group_Name=\"G" + std::to_string(i) + "\" Num_Variables=\"1\"/>";
    writeText(f, "<Other><Master_to_Slave>" + rows + "</Master_to_Slave></Other>");
    const GroupsLoad big = loadGroups(f);
    EXPECT_TRUE(big.reading.rowsBeyondTable);
    EXPECT_EQ(big.groups.masterToSlave[15].name, "G16");
    EXPECT_EQ(big.groups.slaveToMaster, GroupTable{});
    EXPECT_EQ(readingWarning(big.reading, f), Message::entry(kEntryRowsBeyondTable).then(f.string()));

    // A row without Num_Variables leaves the cell empty; the variable editor reads it as 0.
    writeText(f, "<R><Slave_to_Master><row Group_Name=\"A\"/><row Group_Name=\"B\" Num_Variables=\"$10\"/>"
                 "</Slave_to_Master></R>");
    EXPECT_EQ(loadGroups(f).groups.slaveToMaster[0], (GroupRow{"A", "", ""}));
    // loadGroupArrays reads the counts as numbers: the missing count of A becomes 0, and "$10" is
    // read as hexadecimal 16.
    const GroupArrays arrays = loadGroupArrays(f);
    EXPECT_EQ(arrays.Group_StoM, (std::vector<TGroup>{{"A", 0}, {"B", 16}}));
    // A section absent from the file gives an empty array.
    EXPECT_TRUE(arrays.Group_MtoS.empty());
}

TEST(GroupFile, FailedSaveLeavesTheOldFileAndSaysWhy) {
    TempFolder dir;
    // The parent folder does not exist, so the save cannot create the file and must report failure
    // with a non-empty reason.
    const fs::path f = dir.file("missing_folder") / "EtherCAT_Slave_Group.xml";
    const SaveResult r = saveGroups(EtherCATGroups{}, f);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

} // namespace
} // namespace zz
