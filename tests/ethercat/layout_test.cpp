/*
 * Tests how the variable lists are laid out and labelled. Calc_Position_Bit writes each row's byte
 * Position and Start Bit as text, and blockVariables turns enabled rows into numeric places.
 * Show_Group writes group labels slot by slot, and MoveRow_ASG swaps rows and then relabels and
 * lays out again. The last test opens both files through openVariableEditorContent and checks that
 * saving twice gives the same file.
 */
#include "common/atomic_file.h"
#include "ethercat/block_variables.h"
#include "ethercat/editor_content.h"
#include "ethercat/layout.h"
#include "ethercat/variable_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

struct Var {
    const char* type;
    const char* length = "";
    bool enabled = true;
};

// The table always has kVariableSlots rows; the given rows fill slots from 0 and the rest stay
// default.
VariableTable tableOf(std::initializer_list<Var> vars) {
    VariableTable t(kVariableSlots);
    std::size_t i = 0;
    for (const Var& v : vars) {
        t[i].type = v.type;
        t[i].length = v.length;
        t[i].enabled = v.enabled;
        ++i;
    }
    return t;
}

std::vector<std::string> placesOf(const VariableTable& t, std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(t[i].position + "/" + t[i].startBit);
    return out;
}

struct LayoutCase {
    const char* name;
    std::initializer_list<Var> rows;
    std::vector<std::string> expected; // Position/Start Bit of each row
};

// Bools take one bit each, packed into a byte, and any other type starts at the next byte not yet
// touched. Int8 takes 1 byte, Int16 and UInt16 take 2, and Int32, UInt32 and Float32 take 4.
// String takes its Length + 1, and Array and unknown types take their Length. A Length that is not
// a number counts as 0, and a negative one takes no room. A disabled row gets 0/0 and takes
// nothing.
TEST(Layout, PlacesEveryRowOfTheList) {
    const Var b{"Bool"};
    // Worked example: the Bools sit at 0/0 and 0/1, and Int16 starts at byte 1 because byte 0
    // holds bits. String 10 takes 11 bytes, from 3 up to 14. The disabled Bool gets 0/0, and Array
    // 4 runs up to 18. Eight Bools then fill byte 18 and the ninth starts byte 19. In the huge
    // case the String starts at 2147483647 and takes 2147483648 bytes, so Int8 lands at
    // 4294967295.
    const LayoutCase cases[] = {
        {"worked example",
         {b, b, {"Int16"}, {"String", "10"}, {"Bool", "", false}, {"Array", "4"}, b, b, b, b, b, b, b, b, b},
         {"0/0", "0/1", "1/0", "3/0", "0/0", "14/0", "18/0", "18/1", "18/2", "18/3", "18/4", "18/5", "18/6",
          "18/7", "19/0"}},
        {"eight Bools then Int8: no empty byte",
         {b, b, b, b, b, b, b, b, {"Int8"}},
         {"0/0", "0/1", "0/2", "0/3", "0/4", "0/5", "0/6", "0/7", "1/0"}},
        {"seven Bools then Int8 close the byte",
         {b, b, b, b, b, b, b, {"Int8"}},
         {"0/0", "0/1", "0/2", "0/3", "0/4", "0/5", "0/6", "1/0"}},
        {"disabled row does not break a bit run", {b, {"Int32", "", false}, b}, {"0/0", "0/0", "0/1"}},
        {"bit run after a variable starts at the next free byte",
         {{"UInt16"}, b, {"Float32"}, b},
         {"0/0", "2/0", "3/0", "7/0"}},
        {"scalars ignore Length", {{"Int16", "7"}, {"UInt32", "x"}, {"Int8"}}, {"0/0", "2/0", "6/0"}},
        {"string takes Length + 1, array Length",
         {{"String", "3"}, {"Array", "3"}, {"Int8"}},
         {"0/0", "4/0", "7/0"}},
        {"unknown type takes Length", {{"Word", "3"}, {"Int8"}}, {"0/0", "3/0"}},
        {"Length that is not a number takes 0",
         {{"Array", "ten"}, {"String", ""}, {"Int8"}},
         {"0/0", "0/0", "1/0"}},
        {"negative Length takes no room", {{"Array", "-5"}, {"Int8"}}, {"0/0", "0/0"}},
        {"huge Lengths do not overflow",
         {{"Array", "2147483647"}, {"String", "2147483647"}, {"Int8"}},
         {"0/0", "2147483647/0", "4294967295/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VariableTable t = tableOf(c.rows);
        Calc_Position_Bit(t);
        EXPECT_EQ(placesOf(t, c.expected.size()), c.expected);
    }
}

// The list ends at the first row whose type is blank or only spaces. That row's Position is
// cleared, and rows below it keep what they had.
TEST(Layout, LeavesSlotsBelowTheListAlone) {
    VariableTable t = tableOf({{"Int8"}, {" "}, {"Int8"}});
    t[2].position = "old";
    Calc_Position_Bit(t);
    EXPECT_EQ(t[0].position, "0");
    EXPECT_EQ(t[1].position, "");
    EXPECT_EQ(t[2].position, "old");
}

std::vector<std::string> groupsOf(const VariableTable& t, std::size_t n) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(t[i].group);
    return out;
}

// The variables a frame rule can carry: the enabled rows of the list where the layout puts them.
TEST(BlockVariables, EnabledRowsOfTheListAtTheirLayoutPlaces) {
    // Trace: a Bool at byte 0 bit 0; the disabled Int16 is left out; a Bool at byte 0 bit 1; Int16
    // at 1 for 2 bytes; String 3 at 3 for 4 bytes; Float32 at 7. The blank type ends the list, so
    // the Int8 is not returned.
    const VariableTable t = tableOf({{"Bool"},
                                     {"Int16", "2", false},
                                     {"Bool"},
                                     {"Int16", "2"},
                                     {"String", "3"},
                                     {"Float32"},
                                     {""},
                                     {"Int8"}});
    const std::vector<BlockVariable> v = blockVariables(t);
    ASSERT_EQ(v.size(), 5u);
    const std::int64_t positions[] = {0, 0, 1, 3, 7};
    const std::int64_t bytes[] = {1, 1, 2, 4, 4};
    // Only Int16 and Float32 count as numbers here; the Bools and the String do not.
    const bool numbers[] = {false, false, true, false, true};
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].position, positions[i]);
        EXPECT_EQ(v[i].bytes, bytes[i]);
        EXPECT_EQ(v[i].number, numbers[i]);
    }
    EXPECT_EQ(v[1].startBit, 1);
    EXPECT_TRUE(v[1].bitInByte);
}

// Show_Group walks slots from 0 and gives each group its count of enabled slots, skipping disabled
// ones. Every other slot gets an empty label, stale ones included. Here A takes slots 0 and 2
// around the disabled slot 1, B takes slot 3, and slot 4 stays empty.
TEST(GroupLabelling, ClaimsEnabledRowSlots) {
    VariableTable t = tableOf({{"Int8"}, {"Int8", "", false}, {"Int8"}, {"Int8"}, {"Int8"}});
    for (auto& r : t)
        r.group = "stale";
    Show_Group(t, {{"A", 2}, {"B", 1}});
    EXPECT_EQ(groupsOf(t, 6), (std::vector<std::string>{"A", "", "A", "B", "", ""}));
    EXPECT_EQ(t[255].group, "");

    // A group with Num_Var 0 claims nothing; the next one continues at the same row.
    Show_Group(t, {{"A", 1}, {"Zero", 0}, {"Neg", -3}, {"B", 1}});
    EXPECT_EQ(groupsOf(t, 4), (std::vector<std::string>{"A", "", "B", ""}));

    // Labelling walks slots, not the list: enabled slots below the list are labelled too.
    Show_Group(t, {{"All", 7}});
    EXPECT_EQ(groupsOf(t, 9),
              (std::vector<std::string>{"All", "", "All", "All", "All", "All", "All", "All", ""}));

    // No group at all: every slot loses the label it had.
    Show_Group(t, {});
    EXPECT_EQ(groupsOf(t, kVariableSlots), std::vector<std::string>(kVariableSlots, ""));
}

// A takes slots 0 to 199 and B only the 56 slots left up to 255; C gets none.
TEST(GroupLabelling, GroupsClaimingMoreThanTheTableStopAtTheLastSlot) {
    VariableTable t(kVariableSlots);
    Show_Group(t, {{"A", 200}, {"B", 200}, {"C", 5}});
    EXPECT_EQ(t[199].group, "A");
    EXPECT_EQ(t[200].group, "B");
    EXPECT_EQ(t[255].group, "B");
}

// MoveRow_ASG takes a 1-based row and true for up. It returns the row's new 1-based number, or
// nullopt when the move is refused, as for row 1 up or for rows outside 1 to 256. The whole row
// moves, lengthLocked included.
TEST(RowMove, SwapsNeighboursExceptAtTheEnds) {
    VariableTable t = tableOf({{"Int8"}, {"Array", "4"}, {"Bool"}});
    t[0].lengthLocked = true;
    const std::vector<TGroup> groups = {{"A", 1}, {"B", 2}};
    relabelAndLayout(t, groups);

    EXPECT_EQ(MoveRow_ASG(1, t, true, groups), std::nullopt);
    EXPECT_EQ(MoveRow_ASG(2, t, true, groups), 1);
    EXPECT_EQ(t[0].type, "Array");
    EXPECT_FALSE(t[0].lengthLocked); // the lock follows the row
    EXPECT_TRUE(t[1].lengthLocked);
    // Relabelled and laid out after the move.
    EXPECT_EQ(t[0].group, "A");
    EXPECT_EQ(t[1].position, "4");
    EXPECT_EQ(t[1].group, "B");

    t[254].name = "row255";
    t[255].name = "row256";
    // Moving row 255 or 256 down is refused and leaves both names in place, while row 254 moves
    // down to 255.
    EXPECT_EQ(MoveRow_ASG(255, t, false, groups), std::nullopt);
    EXPECT_EQ(MoveRow_ASG(256, t, false, groups), std::nullopt);
    EXPECT_EQ(t[254].name, "row255");
    EXPECT_EQ(t[255].name, "row256");
    EXPECT_EQ(MoveRow_ASG(254, t, false, groups), 255);
    EXPECT_EQ(t[253].name, "row255");
    EXPECT_EQ(MoveRow_ASG(256, t, true, groups), 255);
    for (int r : {0, -1, 257}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(MoveRow_ASG(r, t, true, groups), std::nullopt);
        EXPECT_EQ(MoveRow_ASG(r, t, false, groups), std::nullopt);
    }
}

// Positions and group labels are computed again on opening, whatever the file says, and saving,
// reopening and saving again gives the same bytes.
TEST(EditorContent, OpensLabelledAndLaidOutAndSavesTheSameFileAgain) {
    test::TempFolder dir;
    const auto vars = dir.file("EtherCAT_Slave.xml");
    const auto groups = dir.file("EtherCAT_Slave_Group.xml");
    test::writeText(groups, R"(<R><Slave_to_Master><row Group_Name="In" Num_Variables="2"/></Slave_to_Master>
<Master_to_Slave><row Group_Name="Out" Num_Variables="1"/></Master_to_Slave></R>)");
    // In Master to Slave, the row without Enable is labelled Out while the Enable N row is
    // skipped, so a missing Enable is read as enabled.
    test::writeText(vars, R"(<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master>
<row Enable="Y" Type="Int16" Length="7" Position="50" Group="X"/><row Enable="Y" Type="Bool"/><row Type="Int8"/>
</EtherCAT_Slave_To_Master><EtherCAT_Master_To_Slave><row Enable="N" Type="Bool"/><row Type="Bool"/>
</EtherCAT_Master_To_Slave></EtherCAT_Slave_Variables></EtherCAT_Slave>)");
    const VariableEditorContent c = openVariableEditorContent(vars, groups);
    const VariableTable& s2m = c.variables.slaveToMaster;
    // Int16 keeps its Length 7 but lays out as 2 bytes.
    EXPECT_EQ(s2m[0].length, "7");
    // The file's Position 50 and Group X are ignored: Bool follows at 2/0 and Int8 at 3/0, and
    // group In covers the first two rows.
    EXPECT_EQ(placesOf(s2m, 3), (std::vector<std::string>{"0/0", "2/0", "3/0"}));
    EXPECT_EQ(groupsOf(s2m, 3), (std::vector<std::string>{"In", "In", ""}));
    EXPECT_EQ(groupsOf(c.variables.masterToSlave, 2), (std::vector<std::string>{"", "Out"}));

    ASSERT_TRUE(saveVariables(c.variables, vars).ok);
    std::string first, second;
    ASSERT_TRUE(readWholeFile(vars, first));
    ASSERT_TRUE(saveVariables(openVariableEditorContent(vars, groups).variables, vars).ok);
    ASSERT_TRUE(readWholeFile(vars, second));
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace zz
