// The data map of small projects that each plant one fault, of the sample project, and of the largest
// project, checked against what the compile lays into bank 2.
#include "catalog/catalog.h"
#include "catalog/file_messages.h"
#include "datamap/data_map.h"
#include "ethercat/editor_content.h"
#include "image/bank2_layout.h"
#include "image/can_table.h"
#include "image/ethercat_area.h"
#include "map_project.h"
#include "support/sample_project.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zz::test {
namespace {

// In S2M, receive rules write array bytes and slave-to-master variables read them. In M2S,
// master-to-slave variables write and send rules read.
constexpr auto S2M = Direction::SlaveToMaster;
constexpr auto M2S = Direction::MasterToSlave;
using Positions = std::vector<std::int64_t>;
using Rows = std::vector<TableRow>;

// Rows are one-based within their table, so the baseline's first receive rule, p.receive[0], is
// rx(1).
TableRow rx(int row) {
    return {MapTable::ReceiveRules, row};
}
TableRow tx(int row) {
    return {MapTable::SendRules, row};
}
TableRow in(int row) {
    return {MapTable::SlaveToMasterVariables, row};
}
TableRow out(int row) {
    return {MapTable::MasterToSlaveVariables, row};
}

// Writes the project into a fresh temporary folder and maps that folder, so each call analyses
// only its own files.
DataMap mapOf(const MapProject& project) {
    TempProject p;
    project.writeTo(p);
    return analyseProject(p.folder());
}

// Joins each finding's code text and English message, one per line, for printing beside a failed
// expectation.
std::string describe(const DataMap& map) {
    Catalog english;
    english.resetToEnglish();
    std::string all;
    for (const Finding& f : map.findings)
        all += std::string(findingCodeText(f.code)) + ": " + english.compose(findingMessage(map, f)) + "\n";
    return all;
}

// The default MapProject is the baseline every planted fault changes, so it must raise nothing on
// its own.
TEST(DataMap, TheSmallProjectIsClean) {
    const DataMap map = mapOf(MapProject{});
    EXPECT_TRUE(map.findings.empty()) << describe(map);
    EXPECT_TRUE(map.fileProblems.empty());
    EXPECT_FALSE(map.hasError());
}

TEST(DataMap, BoolsSharingAByteAreFedByOneReceivedByte) {
    const DataMap map = mapOf(MapProject{});
    const ArrayByte* shared = map.of(S2M).at(2);
    ASSERT_NE(shared, nullptr);
    // Unlike table rows, ByteUse indices are zero-based: byte 2 of the first receive frame writes
    // position 2, and the second and third variables read it at offset 0 with bits 0 and 1. The
    // last field is -1 where no bit applies.
    EXPECT_EQ(shared->writers, (std::vector<ByteUse>{{ByteUse::Kind::Frame, 0, 2, -1}}));
    EXPECT_EQ(shared->readers,
              (std::vector<ByteUse>{{ByteUse::Kind::Variable, 1, 0, 0}, {ByteUse::Kind::Variable, 2, 0, 1}}));
    // The block sizes bound the positions of each direction, so S2M position 2000 already lies
    // beyond its block.
    EXPECT_EQ(map.of(S2M).blockSize, 2000);
    EXPECT_EQ(map.of(M2S).blockSize, 2500);
    // Master to Slave: the variable writes, the send rule reads.
    const ArrayByte* mode = map.of(M2S).at(0);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->writers, (std::vector<ByteUse>{{ByteUse::Kind::Variable, 0, 0, -1}}));
    EXPECT_EQ(mode->readers, (std::vector<ByteUse>{{ByteUse::Kind::Frame, 0, 0, -1}}));
}

// A project whose Set Communication was never confirmed is mapped as it is, with one warning that its device
// would get bank 1's built-in presets.
TEST(DataMap, AProjectWithoutParGenIsWarnedOfTheBuiltInPresets) {
    TempProject p;
    MapProject{}.writeTo(p);
    // Only ParGen.xml is removed after a full write, so the one expected finding can only come
    // from its absence.
    std::filesystem::remove(p.folder() / "ParGen.xml");
    const DataMap map = analyseProject(p.folder());
    ASSERT_EQ(map.findings.size(), 1u) << describe(map);
    const Finding& f = map.findings.front();
    EXPECT_EQ(f.code, FindingCode::BuiltInPresets);
    EXPECT_EQ(f.severity, Severity::Warning);
    EXPECT_FALSE(map.hasError());
    EXPECT_EQ(describe(map), "built-in-presets: Communication parameters never confirmed: No ParGen.xml: the "
                             "device gets the built-in presets, CAN 250 kbit/s, IP 192.168.2.205, an empty "
                             "EtherCAT slave name, node address 0: not what Set Communication shows.\n");
}

// A byte's writers and readers view its direction's list of uses: a copied map must view its own list,
// still whole when the original is gone, and a moved one must keep viewing the list it took.
TEST(DataMap, CopiedAndMovedMapsViewTheirOwnUses) {
    // Resetting the optional destroys the original before any check, so copy and assigned can pass
    // only if they hold lists of their own.
    std::optional<DataMap> original = mapOf(MapProject{});
    const DataMap copy = *original;
    DataMap assigned;
    assigned = *original;
    original.reset();
    DataMap moved = mapOf(MapProject{});
    const DataMap taken = std::move(moved);
    const DataMap* maps[] = {&copy, &assigned, &taken};
    for (const DataMap* map : maps) {
        const DirectionMap& d = map->of(S2M);
        const ArrayByte* shared = d.at(2);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->writers, (std::vector<ByteUse>{{ByteUse::Kind::Frame, 0, 2, -1}}));
        EXPECT_EQ(shared->readers, (std::vector<ByteUse>{{ByteUse::Kind::Variable, 1, 0, 0},
                                                         {ByteUse::Kind::Variable, 2, 0, 1}}));
        // Each non-empty writers or readers view must lie inside the uses buffer of the same
        // DirectionMap. That shows copy and move re-pointed the views instead of keeping the
        // source's addresses.
        for (const ArrayByte& b : d.bytes)
            for (const ByteUses uses : {b.writers, b.readers})
                if (!uses.empty()) {
                    EXPECT_GE(uses.data(), d.uses.data());
                    EXPECT_LE(uses.data() + uses.size(), d.uses.data() + d.uses.size());
                }
    }
}

// One planted fault: a change to the baseline, the single finding code it must raise, and that
// finding's direction, positions and one-based rows.
struct PlantedFault {
    const char* name;
    std::function<void(MapProject&)> plant;
    FindingCode code;
    std::optional<Direction> direction;
    Positions positions;
    Rows rows;
};

// Positions are what the finding reports. A stale Position reports both 0 and 3. A Position of -1
// is reported as 4294967295, which is 2^32 minus one.
const PlantedFault kFaults[] = {
    {"two frame bytes of one rule at one position",
     [](MapProject& p) {
         // Byte2 and Byte3 of one three-byte frame both land at position 1.
         p.receive[0] = receiveRow("Y", "0x100", "3", {"0", "1", "1"});
     },
     FindingCode::DoubleMappedByte,
     S2M,
     {1},
     {rx(1)}},
    {"a send rule reading one position twice",
     [](MapProject& p) {
         // A two-byte send frame reads position 0 with both of its bytes.
         p.send[0] = sendRow("Y", "0x200", "2", {"0", "0"});
     },
     FindingCode::DoubleMappedByte,
     M2S,
     {0},
     {tx(1)}},
    {"two receive rules writing one position",
     [](MapProject& p) { p.receive.push_back(receiveRow("Y", "0x101", "1", {"1"})); },
     FindingCode::OverlappingWrites,
     S2M,
     {1},
     {rx(1), rx(2)}},
    {"a variable fed by two frames",
     [](MapProject& p) {
         p.receive[0] = receiveRow("Y", "0x100", "1", {"0"});
         // The first variable spans positions 0 and 1: rule 1 feeds 0 and rule 2 feeds 1, so the
         // variable is torn.
         p.receive.push_back(receiveRow("Y", "0x101", "2", {"1", "2"}));
     },
     FindingCode::TornVariable,
     S2M,
     {0, 1},
     {rx(1), rx(2), in(1)}},
    {"bytes beyond the data length feed nothing",
     [](MapProject& p) {
         // Dim 2 leaves the third listed byte unsent, so position 2 gets no writer.
         p.receive[0] = receiveRow("Y", "0x100", "2", {"0", "1", "2"});
         // The third variable is disabled here, which leaves the second variable as the only
         // reader of position 2 and the one unfed finding.
         p.slaveToMaster[2] = variableRow("N", "Bool", "1", "Alarm", "2", "1");
     },
     FindingCode::UnfedVariable,
     S2M,
     {2},
     {in(2)}},
    {"a received byte where no variable lies",
     [](MapProject& p) {
         // "None" places no byte, and the other byte goes to position 7, where no variable lies.
         p.receive.push_back(receiveRow("Y", "0x101", "2", {"7", "None"}));
     },
     FindingCode::ReceivedNowhere,
     S2M,
     {7},
     {rx(2)}},
    {"a send byte where no variable writes",
     [](MapProject& p) { p.send.push_back(sendRow("Y", "0x201", "1", {"9"})); },
     FindingCode::SendReadsNothing,
     M2S,
     {9},
     {tx(2)}},
    {"a variable no send rule reads",
     [](MapProject& p) { p.send[0] = sendRow("Y", "0x200", "1", {"None"}); },
     FindingCode::UnsentVariable,
     M2S,
     {0},
     {out(1)}},
    {"one identifier written two ways",
     [](MapProject& p) { p.send.push_back(sendRow("Y", "$200", "1", {"0"})); },
     FindingCode::DuplicateIdentifier,
     std::nullopt,
     {},
     {tx(1), tx(2)}},
    {"two variables of one name",
     [](MapProject& p) {
         // A second variable named Mode at position 1. The send rule is widened to read positions
         // 0 and 1, so the new variable raises no unsent warning. Name findings carry no
         // positions.
         p.masterToSlave.push_back(variableRow("Y", "UInt8", "1", "Mode", "1"));
         p.send[0] = sendRow("Y", "0x200", "2", {"0", "1"});
     },
     FindingCode::DuplicateName,
     M2S,
     {},
     {out(1), out(2)}},
    {"a Position the editor would not give",
     [](MapProject& p) { p.masterToSlave[0] = variableRow("Y", "UInt8", "1", "Mode", "3"); },
     FindingCode::StaleLayout,
     M2S,
     {0, 3},
     {out(1)}},
    {"a Start Bit the editor would not give",
     [](MapProject& p) { p.slaveToMaster[2] = variableRow("Y", "Bool", "1", "Alarm", "2", "5"); },
     FindingCode::StaleLayout,
     S2M,
     {2},
     {in(3)}},
    {"a variable past the end of its block",
     [](MapProject& p) { p.slaveToMaster.push_back(variableRow("Y", "UInt16", "2", "Far", "1999")); },
     FindingCode::BeyondBlock,
     S2M,
     {2000},
     {in(4)}},
    {"a variable placed far beyond its block",
     [](MapProject& p) { p.masterToSlave.push_back(variableRow("Y", "UInt8", "1", "Far", "-1")); },
     FindingCode::BeyondBlock,
     M2S,
     {4294967295},
     {out(2)}},
};

// Lets gtest print a fault by its name in failure output instead of its raw bytes.
void PrintTo(const PlantedFault& fault, std::ostream* os) {
    *os << fault.name;
}

class PlantedFaults : public ::testing::TestWithParam<PlantedFault> {};

// Only findings of the planted code are counted, so other findings the change also causes do not
// fail the case, but exactly one of that code must appear.
TEST_P(PlantedFaults, AreFoundWithTheirCodePositionsAndRows) {
    const PlantedFault& c = GetParam();
    MapProject project;
    c.plant(project);
    const DataMap map = mapOf(project);
    std::vector<const Finding*> found;
    for (const Finding& f : map.findings)
        if (f.code == c.code) found.push_back(&f);
    ASSERT_EQ(found.size(), 1u) << describe(map);
    const Finding& f = *found.front();
    // DoubleMappedByte is the only error among these faults, and hasError must follow that
    // severity.
    EXPECT_EQ(f.severity, c.code == FindingCode::DoubleMappedByte ? Severity::Error : Severity::Warning);
    EXPECT_EQ(map.hasError(), f.severity == Severity::Error);
    EXPECT_EQ(f.direction, c.direction);
    EXPECT_EQ(f.positions, c.positions);
    EXPECT_EQ(f.rows, c.rows);
    // The composed message must open with the catalog entry that belongs to the code.
    const Message message = findingMessage(map, f);
    ASSERT_FALSE(message.parts().empty());
    EXPECT_EQ(message.parts().front().entry, findingEntry(c.code));
}

// Test names are the fault names with each character that is not a letter or digit turned into an
// underscore. The unsigned char cast keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(DataMap, PlantedFaults, ::testing::ValuesIn(kFaults), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Several findings of one code come in the order of their rows, whatever order their positions,
// identifiers or names would give.
TEST(DataMap, FindingsOfOneCodeFollowTheirRows) {
    struct Case {
        const char* name;
        std::function<void(MapProject&)> plant;
        FindingCode code;
        std::vector<std::pair<Positions, Rows>> expected; // positions and rows of each finding, in order
    };
    const Case cases[] = {
        {"overlaps by their rules' rows, each with its positions ascending",
         [](MapProject& p) {
             p.receive.push_back(receiveRow("Y", "0x101", "1", {"1"}));
             // Rule 3 lists positions 2 then 0, yet its finding gives them as {0, 2}, and that
             // finding comes after rule 2's because row 2 precedes row 3.
             p.receive.push_back(receiveRow("Y", "0x102", "2", {"2", "0"}));
         },
         FindingCode::OverlappingWrites,
         {{{1}, {rx(1), rx(2)}}, {{0, 2}, {rx(1), rx(3)}}}},
        {"duplicate identifiers by their first rows",
         [](MapProject& p) {
             // The baseline's first send rule is 0x200, so the pairs are rows 1 and 4 for 0x200
             // and rows 2 and 3 for 0x100. They come in the order of first rows, even though 0x100
             // is the smaller identifier.
             p.send.push_back(sendRow("Y", "0x100", "1", {"0"}));
             p.send.push_back(sendRow("Y", "0x100", "1", {"0"}));
             p.send.push_back(sendRow("Y", "0x200", "1", {"0"}));
         },
         FindingCode::DuplicateIdentifier,
         {{{}, {tx(1), tx(4)}}, {{}, {tx(2), tx(3)}}}},
        {"duplicate names by their first rows",
         [](MapProject& p) {
             // The baseline's first and third variables are named Level and Alarm, so the added
             // rows 4, 5 and 6 repeat them. Each finding lists every row of its name.
             p.slaveToMaster.push_back(variableRow("Y", "UInt8", "1", "Level", "3"));
             p.slaveToMaster.push_back(variableRow("Y", "UInt8", "1", "Alarm", "4"));
             p.slaveToMaster.push_back(variableRow("Y", "UInt8", "1", "Level", "5"));
         },
         FindingCode::DuplicateName,
         {{{}, {in(1), in(4), in(6)}}, {{}, {in(3), in(5)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapProject project;
        c.plant(project);
        const DataMap map = mapOf(project);
        std::vector<std::pair<Positions, Rows>> found;
        for (const Finding& f : map.findings)
            if (f.code == c.code) found.emplace_back(f.positions, f.rows);
        EXPECT_EQ(found, c.expected) << describe(map);
    }
}

TEST(DataMap, ErrorsComeFirstAndTheFirstErrorIsNamed) {
    MapProject project;
    project.send.push_back(sendRow("Y", "0x201", "1", {"9"}));           // a warning, Master to Slave
    // The error's rule lies in S2M, yet it still comes before the M2S warning, and firstError
    // points at that first element.
    project.receive[0] = receiveRow("Y", "0x100", "3", {"0", "1", "1"}); // an error, Slave to Master
    const DataMap map = mapOf(project);
    ASSERT_GE(map.findings.size(), 2u);
    EXPECT_EQ(map.findings.front().code, FindingCode::DoubleMappedByte);
    ASSERT_NE(map.firstError(), nullptr);
    EXPECT_EQ(map.firstError(), &map.findings.front());
    Catalog english;
    english.resetToEnglish();
    EXPECT_EQ(
        english.compose(findingMessage(map, *map.firstError())),
        "Double-mapped byte: one rule puts two of its frame bytes at the same position: receive rule row 1 "
        "(0x100); position 1");
}

// A 29-bit frame sharing an identifier is no duplicate, and neither is a disabled rule. A disabled
// variable reusing the name Mode is no duplicate name.
TEST(DataMap, OtherFrameFormatsAndDisabledRowsAreNoDuplicates) {
    MapProject project;
    project.send.push_back(sendRow("Y", "0x200", "1", {"0"}, "2.0B (29 bits)"));
    project.send.push_back(sendRow("N", "0x200", "1", {"0"}));
    project.masterToSlave.push_back(variableRow("N", "UInt8", "1", "Mode", "0"));
    const DataMap map = mapOf(project);
    EXPECT_TRUE(map.findings.empty()) << describe(map);
}

// Tag takes positions 0 to 3, its fourth byte being the terminator. Serial takes 4 to 8, so frame
// 0x100 feeds 4 to 7 and frame 0x101 feeds 8, and no byte is used at 9.
TEST(DataMap, StringsTakeTheirTerminatorAndArraysTheirLength) {
    MapProject project;
    project.slaveToMaster = {variableRow("Y", "String", "3", "Tag", "0"),
                             variableRow("Y", "Array", "5", "Serial", "4")};
    project.receive = {receiveRow("Y", "0x100", "8", {"0", "1", "2", "3", "4", "5", "6", "7"}),
                       receiveRow("Y", "0x101", "1", {"8"})};
    const DataMap map = mapOf(project);
    const DirectionMap& d = map.of(S2M);
    ASSERT_EQ(d.variables.size(), 2u);
    EXPECT_EQ(d.variables[0].size, 4);
    EXPECT_EQ(d.variables[1].size, 5);
    ASSERT_NE(d.at(3), nullptr);
    EXPECT_EQ(d.at(3)->readers, (std::vector<ByteUse>{{ByteUse::Kind::Variable, 0, 3, -1}}));
    ASSERT_NE(d.at(8), nullptr);
    EXPECT_EQ(d.at(8)->readers, (std::vector<ByteUse>{{ByteUse::Kind::Variable, 1, 4, -1}}));
    EXPECT_EQ(d.at(9), nullptr);
    // The array's last byte comes from another frame than its first four.
    ASSERT_EQ(map.findings.size(), 1u) << describe(map);
    EXPECT_EQ(map.findings[0].code, FindingCode::TornVariable);
    EXPECT_EQ(map.findings[0].positions, (Positions{4, 5, 6, 7, 8}));
}

// The layout and groups the map compares the file with are those the variable editor shows for the same
// files, where the editor reads rows differently from the device: an Enable other than Y or N takes room
// in the editor's layout, N does not, a blank Type ends the editor's list, and groups claim enabled rows.
TEST(DataMap, LaysOutAndGroupsAsTheVariableEditorDoes) {
    MapProject project;
    project.slaveToMaster = {
        variableRow("Y", "Bool", "1", "A", "0"),      variableRow("", "Bool", "1", "B", "0"),
        variableRow("Y", "Int16", "2", "C", "9"),     variableRow("N", "Int32", "4", "D", "0"),
        variableRow("Y", "Bool", "1", "E", "3", "5"), variableRow("Y", "String", "3", "F", "4"),
        variableRow("Y", " ", "1", "G", "20"),        variableRow("Y", "UInt8", "1", "H", "30")};
    project.masterToSlave = {variableRow("x", "Array", "6", "M", "0"),
                             variableRow("Y", "Float32", "4", "N", "0")};
    TempProject p;
    project.writeTo(p);
    p.groups("<row Group_Name=\"G1\" Num_Variables=\"2\" Mnemonic=\"\"/>"
             "<row Group_Name=\"G2\" Num_Variables=\"0\" Mnemonic=\"\"/>"
             "<row Group_Name=\"G3\" Num_Variables=\"2\" Mnemonic=\"\"/>",
             "<row Group_Name=\"Out\" Num_Variables=\"9\" Mnemonic=\"\"/>");
    const DataMap map = analyseProject(p.folder());
    const VariableEditorContent editor =
        openVariableEditorContent(p.file("EtherCAT_Slave.xml"), p.file("EtherCAT_Slave_Group.xml"));
    // For variables within the editor's list, the map's layout position, start bit and group must
    // equal the text the editor shows for that row.
    for (const Direction d : kDirections) {
        const VariableTable& table = editor.variables.table(d);
        const int listed = variableListLength(table);
        for (const MapVariable& v : map.of(d).variables) {
            SCOPED_TRACE(v.name);
            // v.row is one-based, hence the -1 when indexing the editor's table.
            const VariableRow& row = table[static_cast<std::size_t>(v.row - 1)];
            if (v.row <= listed) {
                EXPECT_EQ(std::to_string(v.layoutPosition), row.position);
                EXPECT_EQ(std::to_string(v.layoutStartBit), row.startBit);
                EXPECT_EQ(v.group, row.group);
            } else {
                // Beyond the editor's list a variable keeps its own place and has no group.
                EXPECT_EQ(v.layoutPosition, v.position);
                EXPECT_EQ(v.group, "");
            }
        }
    }
    // Planted so that the comparison means something: the editor's list ends before H, B takes its bit,
    // D no room, and G3 starts after the group that claims nothing.
    EXPECT_EQ(variableListLength(editor.variables.slaveToMaster), 6);
    const auto& s2m = map.of(S2M).variables;
    ASSERT_EQ(s2m.size(), 6u);
    // After A's byte 0, which B's bit shares, the next mapped variables land at 1, 3 and 4,
    // because the Int16 between takes positions 1 and 2.
    EXPECT_EQ(
        std::vector<std::int64_t>({s2m[1].layoutPosition, s2m[2].layoutPosition, s2m[3].layoutPosition}),
        (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_EQ(s2m[2].group, "G3");
}

// The map takes the rows the device takes: the compile's CAN table and variable records.
TEST(DataMap, TakesExactlyTheRowsTheCompileLaysDown) {
    MapProject project;
    project.receive = {
        receiveRow("N", "0x100", "3", {"0", "1", "2"}), // disabled
        receiveRow("Y", "0x101", "2", {"0", "1"}),
        "<row COBID=\"0x102\" Dim=\"1\" Byte1=\"2\"/>", // no Enable: taken
        receiveRow("Y", "", "1", {"5"}),                // the editor's list ends here, the device's not
        receiveRow("y", "0x104", "1", {"6"}),           // not "Y": not taken
    };
    project.slaveToMaster.push_back("<row Type=\"UInt8\" Length=\"1\" Name=\"No enable\" Position=\"3\"/>");
    project.slaveToMaster.push_back(variableRow("N", "UInt8", "1", "Off", "3"));
    TempProject p;
    project.writeTo(p);
    const DataMap map = analyseProject(p.folder());
    // Compiling the same folder gives the banks the map must agree with. The CAN entry count is
    // read from bank 1.
    const CompiledBanks banks = p.compile();
    const std::uint32_t count = getU32(banks.bank1, 0x070);
    const DirectionMap& rec = map.of(S2M);
    const DirectionMap& snd = map.of(M2S);
    // Receive frames then send frames must pair one for one with the compiled CAN entries, in the
    // same order.
    ASSERT_EQ(rec.frames.size() + snd.frames.size(), count);
    EXPECT_EQ(rec.frames[0].row, 2);
    EXPECT_EQ(rec.frames[1].row, 3);
    EXPECT_EQ(rec.frames[2].row, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const CanEntry e =
            getCanEntry(std::span(banks.bank2).subspan(i * bank2::kCanEntrySize, bank2::kCanEntrySize));
        const MapFrame& f = i < rec.frames.size() ? rec.frames[i] : snd.frames[i - rec.frames.size()];
        // All eight slots are compared, and the bank's unused-position marker must match -1 in the
        // map.
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_EQ(f.positions[k], e.positions[k] == bank2::kUnusedPosition ? -1 : e.positions[k])
                << i << " " << k;
    }
    EXPECT_EQ(rec.variables.size(), 3u); // the row without Enable is not taken, as the compile does
}

// A frame's Mnemonic names it in the picture, wherever the row holds it and however short the frame.
TEST(DataMap, FramesCarryTheirMnemonics) {
    MapProject project;
    project.receive = {
        "<row Enable=\"Y\" COBID=\"1\" Dim=\"1\" Byte1=\"0\" Byte2=\"9\" Mnemonic=\"Level &amp; pump\"/>",
        "<row Mnemonic=\"First\" Enable=\"Y\" COBID=\"2\" Dim=\"2\" Byte1=\"1\" Byte2=\"2\"/>",
        "<row Enable=\"Y\" COBID=\"3\" Dim=\"1\" Byte1=\"2\"/>",
    };
    // The send rule's Mnemonic comes after OnChange and its bytes, one more place a row may hold
    // it.
    project.send = {"<row Enable=\"Y\" COBID=\"4\" Dim=\"1\" OnChange=\"Y\" Byte1=\"0\" Mnemonic=\"Mode\"/>"};
    TempProject p;
    project.writeTo(p);
    const DataMap map = analyseProject(p.folder());
    const auto& rec = map.of(S2M).frames;
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].mnemonic, "Level & pump");
    EXPECT_EQ(rec[1].mnemonic, "First");
    EXPECT_EQ(rec[2].mnemonic, "");
    ASSERT_EQ(map.of(M2S).frames.size(), 1u);
    EXPECT_EQ(map.of(M2S).frames[0].mnemonic, "Mode");
}

TEST(DataMap, TheSampleProjectMapsWithNoFinding) {
    const DataMap map = analyseProject(test::kSampleProject);
    EXPECT_TRUE(map.findings.empty()) << describe(map);
    EXPECT_TRUE(map.fileProblems.empty());
    EXPECT_EQ(map.of(S2M).frames.size(), 4u); // one of the five rules is disabled
    EXPECT_EQ(map.of(M2S).frames.size(), 3u);
}

TEST(DataMap, ADamagedFileIsToldAndTheRestIsMapped) {
    TempProject p;
    MapProject{}.writeTo(p);
    // The row is never closed, so the file is damaged. Its frames are lost, but the three S2M
    // variables and the send frame are still mapped, and with no receive frames each of those
    // variables is unfed.
    p.write("CAN_Rec_Frames.xml", "<Receive_Frames><row COBID=\"1\"></Receive_Frames>");
    const DataMap map = analyseProject(p.folder());
    ASSERT_EQ(map.fileProblems.size(), 1u);
    EXPECT_EQ(map.fileProblems[0].fileName, "CAN_Rec_Frames.xml");
    EXPECT_EQ(map.fileProblems[0].message, damagedFileMessage(p.file("CAN_Rec_Frames.xml")));
    EXPECT_TRUE(map.of(S2M).frames.empty());
    EXPECT_EQ(map.of(S2M).variables.size(), 3u);
    EXPECT_EQ(map.of(M2S).frames.size(), 1u);
    std::size_t unfed = 0;
    for (const Finding& f : map.findings)
        unfed += f.code == FindingCode::UnfedVariable;
    EXPECT_EQ(unfed, 3u) << describe(map);
}

// The largest project: 512 receive and 512 send rules of eight bytes, 256 variables of every type in each
// direction laid out by the editor. Every byte's writers and readers are checked against bank 2.
TEST(DataMap, IsExactForTheLargestProject) {
    const char* types[] = {"Bool",   "Int8",   "Int16",   "Int32", "UInt8",
                           "UInt16", "UInt32", "Float32", "Array", "String"};
    MapProject project;
    project.receive.clear();
    project.send.clear();
    // Rule i reads positions i*8 to i*8+7, wrapped at the block size. The 4096 receive bytes cover
    // positions 0 to 95 three times and the rest of 0 to 1999 twice. The send bytes cover 0 to
    // 1595 twice and 1596 to 2499 once.
    for (int i = 0; i < 512; ++i) {
        std::vector<std::string> bytes;
        for (int k = 0; k < 8; ++k)
            bytes.push_back(std::to_string((i * 8 + k) % 2000));
        project.receive.push_back(receiveRow("Y", std::to_string(i + 1), "8", bytes));
        bytes.clear();
        for (int k = 0; k < 8; ++k)
            bytes.push_back(std::to_string((i * 8 + k) % 2500));
        project.send.push_back(sendRow("Y", std::to_string(i + 1), "8", bytes));
    }
    for (auto* list : {&project.slaveToMaster, &project.masterToSlave}) {
        list->clear();
        std::int64_t next = 0;
        int bit = 0;
        // A cycle of ten types takes 40 bytes, so 25 cycles plus six more types give 1011 bytes
        // from position 0, inside both blocks.
        for (int j = 0; j < 256; ++j) {
            const std::string type = types[j % 10];
            // Array and String have Length 10, and String takes one more byte for its terminator.
            // Types ending in 8 take 1 byte, those ending in 6 take 2, and the rest take 4. A Bool
            // is placed before this size is used.
            const int size = type == "Array"      ? 10
                             : type == "String"   ? 11
                             : type.back() == '8' ? 1
                             : type.back() == '6' ? 2
                                                  : 4;
            if (type == "Bool") {
                list->push_back(variableRow("Y", type, "1", "V" + std::to_string(j), std::to_string(next),
                                            std::to_string(bit)));
                ++next; // one Bool per run: the next type closes its byte
                continue;
            }
            list->push_back(variableRow("Y", type, "10", "V" + std::to_string(j), std::to_string(next)));
            next += size;
        }
    }
    TempProject p;
    project.writeTo(p);
    const DataMap map = analyseProject(p.folder());
    const CompiledBanks banks = p.compile();
    const std::span<const std::uint8_t> bank2(banks.bank2);

    for (const Direction dir : kDirections) {
        SCOPED_TRACE(std::string(directionTag(dir)));
        const DirectionMap& d = map.of(dir);
        ASSERT_EQ(d.frames.size(), 512u);
        ASSERT_EQ(d.variables.size(), 256u);
        // Expected uses per position, from the compiled entries and records.
        std::map<std::int64_t, std::pair<std::vector<ByteUse>, std::vector<ByteUse>>>
            expected; // frames, variables
        // In bank 2 the 512 receive entries come first and the 512 send entries follow them.
        const std::size_t firstEntry = dir == S2M ? 0 : 512;
        for (std::size_t i = 0; i < 512; ++i) {
            const CanEntry e =
                getCanEntry(bank2.subspan((firstEntry + i) * bank2::kCanEntrySize, bank2::kCanEntrySize));
            // Only the first dataLength slots of an entry are real uses. Each adds a frame use at
            // its zero-based entry and byte.
            for (std::size_t k = 0; k < e.dataLength; ++k)
                expected[e.positions[k]].first.push_back(
                    {ByteUse::Kind::Frame, static_cast<int>(i), static_cast<int>(k), -1});
        }
        const std::size_t table = kEtherCatAreaOffset + (dir == S2M ? bank2::kTableIn : bank2::kTableOut);
        for (std::size_t j = 0; j < 256; ++j) {
            const VariableRecord r =
                getVariableRecord(bank2.subspan(table + j * bank2::kRecordSize, bank2::kRecordSize));
            const bool isBool = r.dataType == 1;
            const bool isString = r.dataType == 9;
            // The same size rule the string test checks: one byte for a Bool, the length plus a
            // terminator for a String, and the length otherwise.
            const int size = isBool ? 1 : r.length + (isString ? 1 : 0);
            EXPECT_EQ(d.variables[j].position, r.position);
            EXPECT_EQ(d.variables[j].startBit, r.bitAddress);
            EXPECT_EQ(d.variables[j].size, size) << j;
            for (int o = 0; o < size; ++o)
                expected[r.position + o].second.push_back(
                    {ByteUse::Kind::Variable, static_cast<int>(j), o, isBool ? r.bitAddress : -1});
        }
        // Because expected is a std::map, its positions are ascending. d.bytes must hold exactly
        // those positions, one each, in that order.
        ASSERT_EQ(d.bytes.size(), expected.size());
        std::size_t b = 0;
        for (const auto& [position, uses] : expected) {
            const ArrayByte& got = d.bytes[b++];
            ASSERT_EQ(got.position, position);
            // Frames write in S2M and read in M2S, while variables do the opposite, so the
            // direction picks which list each expected set is compared with.
            EXPECT_EQ(dir == S2M ? got.writers : got.readers, uses.first) << position;
            EXPECT_EQ(dir == S2M ? got.readers : got.writers, uses.second) << position;
        }
    }
}

} // namespace
} // namespace zz::test
