// The imported signals on the data map: a small database imported into the small project, as the
// import command writes it, then the rows the import wrote edited by hand.
#include "catalog/catalog.h"
#include "catalog/file_messages.h"
#include "datamap/data_map.h"
#include "imported_project.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>

namespace zz::test {
namespace {

namespace fs = std::filesystem;
constexpr auto S2M = Direction::SlaveToMaster;
using Rows = std::vector<TableRow>;

// Each call builds a fresh catalog reset to English, so every composed message below is searched
// for in its English wording.
Catalog english() {
    Catalog c;
    c.resetToEnglish();
    return c;
}

// One attribute of the rows of `file` whose `key` attribute is `value` (every row when `key` is empty).
struct Edit {
    // Name of a project file, resolved through the project's file() before it is loaded and saved.
    const char* file;
    const char* key;
    const char* value;
    const char* attribute;
    const char* to; // null: the attribute goes; "@<attribute>": the two swap their values
};

// Applies one edit to the file in place: it loads the file, walks every element, changes the
// chosen attribute on each matching row and saves the file back, so the analysis run afterwards
// reads the edited version.
void apply(const TempProject& p, const Edit& e) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(p.file(e.file).c_str()));
    int edited = 0;
    for (pugi::xpath_node n : doc.select_nodes("//*")) {
        pugi::xml_node row = n.node();
        // With a key, a row matches when its key attribute equals value. With an empty key, a row
        // matches when it has the attribute being edited, so removing FrameStartBit touches only
        // the rows that carry it. For example, {rx, "Mnemonic", "Engine", "Byte1", "1999"} edits
        // only the Engine row.
        if (*e.key ? std::string_view(row.attribute(e.key).value()) != e.value : !row.attribute(e.attribute))
            continue;
        ++edited;
        if (e.to && *e.to == '@') {
            // The row's own value is copied into a string first, because the next line overwrites
            // it. With to = "@Byte6", e.to + 1 is "Byte6", so Byte5 and Byte6 trade values.
            const std::string mine = row.attribute(e.attribute).value();
            row.attribute(e.attribute).set_value(row.attribute(e.to + 1).value());
            row.attribute(e.to + 1).set_value(mine.c_str());
        } else if (e.to)
            row.attribute(e.attribute).set_value(e.to);
        else
            row.remove_attribute(e.attribute);
    }
    // An edit that matches no row fails here and names the file and key, so a case cannot pass
    // against an unchanged project.
    ASSERT_GT(edited, 0) << e.file << " " << e.key << "=" << e.value;
    ASSERT_TRUE(doc.save_file(p.file(e.file).c_str()));
}

TEST(MapSignals, AnImportMapsCleanWithItsSignalsOnTheirBytes) {
    TempProject p;
    importEngine(p);
    const DataMap map = analyseProject(p.folder());
    // The streamed message is built only when the expectation fails, so front() is reached only
    // when findings is not empty; it shows the first finding in English.
    EXPECT_TRUE(map.findings.empty()) << english().compose(findingMessage(map, map.findings.front()));
    EXPECT_TRUE(map.fileProblems.empty());
    const DirectionMap& s2m = map.of(S2M);
    // The engine import brings seven slave-to-master signals and three master-to-slave ones.
    ASSERT_EQ(s2m.importedSignals.size(), 7u);
    EXPECT_EQ(map.of(Direction::MasterToSlave).importedSignals.size(), 3u);
    for (const MapSignal& s : s2m.importedSignals) {
        SCOPED_TRACE(s.signal.name);
        EXPECT_GE(s.frame, 0);
        // A negative variable means no variable was found, so it is asserted before it is used as
        // an index on the next line.
        ASSERT_GE(s.variable, 0);
        EXPECT_EQ(s2m.variables[static_cast<std::size_t>(s.variable)].name, s.signal.variable);
    }
    // Each byte names the signals on it, in the words of its decode entry.
    const MapSignal& speed = s2m.importedSignals.front();
    ASSERT_EQ(speed.signal.name, "EngineSpeed");
    // EngineSpeed is 16 bits from start bit 0, so it covers two consecutive bytes, first and first
    // + 1.
    EXPECT_EQ(speed.last, speed.first + 1);
    // at() looks the byte up by its position; null would mean the map has no byte there.
    const ArrayByte* byte = s2m.at(speed.last);
    ASSERT_NE(byte, nullptr);
    EXPECT_NE(english()
                  .compose(byteUseMessage(s2m, *byte))
                  .find("; carries signal Engine.EngineSpeed, start bit 0, 16 bits"),
              std::string::npos);
    // The HTML report must carry an imported-signals section and cells for a signal, its byte
    // order and its value range.
    const std::string report = dataMapHtml(map, english(), "Engine");
    for (const char* shown :
         {"Imported signals", "<td>Torque</td>", "<td>Motorola</td>", "<td>-512 .. 511</td>"})
        EXPECT_NE(report.find(shown), std::string::npos) << shown;
}

TEST(MapSignals, HandEditsThatMoveASignalsBytesAreFound) {
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        std::set<std::string> moved; // the signals with a finding
        Rows rows;                   // of the first finding
        const char* told;            // in the first finding's text
    };
    constexpr const char* rx = "CAN_Rec_Frames.xml";
    constexpr const char* tx = "CAN_Send_Frames.xml";
    constexpr const char* vars = "EtherCAT_Slave.xml";
    constexpr const char* sig = "CAN_Signals.xml";
    // Receive-rules row 2, expected as the first row of the findings in the cases that edit the
    // Engine rule.
    const TableRow engine{MapTable::ReceiveRules, 2};
    // Each case edits a fresh import. moved must equal exactly the set of signals with a
    // SignalBytesMoved finding. told and rows are checked against the first such finding only: an
    // empty told matches any text, and empty rows skip the row check.
    const Case cases[] = {
        {"an Intel byte moves",
         {{rx, "Mnemonic", "Engine", "Byte1", "1999"}},
         {"EngineSpeed"},
         {engine, {MapTable::SlaveToMasterVariables, 4}},
         "frame byte 1 now maps to position 1999"},
        {"Motorola bytes in frame order",
         {{rx, "Mnemonic", "Engine", "Byte5", "@Byte6"}},
         {"Pressure"},
         {},
         "frame byte 5 now maps to position "},
        {"a decoded byte goes nowhere",
         {{rx, "Mnemonic", "Engine", "Byte4", "None"}},
         {"Coolant"},
         {},
         "frame byte 4 now maps to position None"},
        {"a flag's byte moves", {{rx, "Mnemonic", "Status", "Byte1", "1998"}}, {"Ready", "Fault"}, {}, ""},
        {"a sent byte moves",
         {{tx, "Mnemonic", "Command", "Byte1", "None"}},
         {"SetSpeed"},
         {{MapTable::SendRules, 2}, {MapTable::MasterToSlaveVariables, 2}},
         ""},
        {"the rule is disabled",
         {{rx, "Mnemonic", "Status", "Enable", "N"}},
         {"Ready", "Fault", "Gear"},
         {{MapTable::SlaveToMasterVariables, 8}},
         "no enabled rule has its identifier 769"},
        {"the identifier changes",
         {{tx, "Mnemonic", "Command", "COBID", "1025"}},
         {"SetSpeed", "Enable", "Limit"},
         {},
         ""},
        {"the variable is renamed",
         {{vars, "Name", "EngineSpeed", "Name", "Speed"}},
         {"EngineSpeed"},
         {engine},
         "them: signal Engine.EngineSpeed, receive rule row 2 (768); no enabled variable is named "
         "EngineSpeed"},
        {"the variable is disabled", {{vars, "Name", "Gear", "Enable", "N"}}, {"Gear"}, {}, ""},
        // A signals file that does not tell where its signals lie in their frames still tells a variable
        // gone, and cannot tell a byte moved.
        {"an older file, a variable renamed",
         {{sig, "", "", "FrameStartBit", nullptr}, {vars, "Name", "Torque", "Name", "T"}},
         {"Torque"},
         {},
         ""},
        {"an older file, a byte moved",
         {{sig, "", "", "FrameStartBit", nullptr}, {rx, "Mnemonic", "Engine", "Byte1", "1999"}},
         {},
         {},
         ""},
    };
    // Each case builds its own project, so edits never carry over from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProject p;
        importEngine(p);
        for (const Edit& e : c.edits)
            apply(p, e);
        const DataMap map = analyseProject(p.folder());
        std::set<std::string> moved;
        const Finding* first = nullptr;
        for (const Finding& f : map.findings) {
            // Findings of other codes that an edit also causes are ignored here.
            if (f.code != FindingCode::SignalBytesMoved) continue;
            ASSERT_TRUE(f.direction);
            EXPECT_EQ(f.severity, Severity::Warning);
            // f.signal indexes the imported signals of the finding's own direction, which is why
            // the direction must be set.
            moved.insert(
                map.of(*f.direction).importedSignals[static_cast<std::size_t>(f.signal)].signal.name);
            if (!first) first = &f;
        }
        EXPECT_EQ(moved, c.moved);
        // A case that expects no moved signal, such as the older file with a moved byte, has no
        // text to check.
        if (!first) continue;
        const std::string text = english().compose(findingMessage(map, *first));
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
        if (!c.rows.empty()) {
            // The rows are compared as a whole list in order, so extra or reordered rows fail.
            EXPECT_EQ(Rows(first->rows.begin(), first->rows.end()), c.rows) << text;
        }
    }
}

// A signals file whose message element is never closed must be reported as the one damaged file.
// The rest of the project still maps, with no imported signals and no findings.
TEST(MapSignals, ADamagedSignalsFileIsToldAndTheRestIsMapped) {
    TempProject p;
    importEngine(p);
    p.write("CAN_Signals.xml", "<CAN_Signals><message Name=\"Engine\"></CAN_Signals>");
    const DataMap map = analyseProject(p.folder());
    ASSERT_EQ(map.fileProblems.size(), 1u);
    EXPECT_EQ(map.fileProblems[0].fileName, "CAN_Signals.xml");
    EXPECT_EQ(map.fileProblems[0].message, damagedFileMessage(p.file("CAN_Signals.xml")));
    EXPECT_TRUE(map.of(S2M).importedSignals.empty());
    EXPECT_TRUE(map.findings.empty());
}

// The bytes of the variable a signal occupies, counted from the variable's first byte at 100.
TEST(MapSignals, ASignalOccupiesTheBytesItsDecodeEntryCovers) {
    struct Case {
        const char* what;
        int startBit;
        int bitLength;
        bool littleEndian;
        BlockBytes bytes;
    };
    // Each case gives the inclusive first and last byte. Intel bits count upward from the start
    // bit: start 7, length 10 covers bits 7..16, which is bytes 0..2, so 100..102. Motorola bits
    // run from the start bit down to bit 0 of its byte and on into the next byte: start 3, length
    // 12 takes bits 3..0 of byte 0 and all of byte 1, so 100..101. Start 13, length 4 stays in
    // byte 1, so 101..101.
    const Case cases[] = {
        {"Intel, aligned", 0, 16, true, {100, 101}},
        {"Intel, in the second byte", 8, 8, true, {101, 101}},
        {"Intel, unaligned across two bytes", 4, 12, true, {100, 101}},
        {"Intel, unaligned across three bytes", 7, 10, true, {100, 102}},
        {"Motorola, aligned", 7, 16, false, {100, 101}},
        {"Motorola, unaligned across two bytes", 3, 12, false, {100, 101}},
        {"Motorola, within one byte", 13, 4, false, {101, 101}},
        {"Motorola, 32 bits", 7, 32, false, {100, 103}},
        {"a Bool at bit 5", 5, 1, true, {100, 100}},
    };
    for (const Case& c : cases) {
        SignalDecode d;
        d.startBit = c.startBit;
        d.bitLength = c.bitLength;
        d.littleEndian = c.littleEndian;
        // The variable's first byte is passed as 100, so the returned bytes are 100 plus the
        // signal's byte offsets.
        EXPECT_EQ(signalBlockBytes(d, 100), c.bytes) << c.what;
    }
}

} // namespace
} // namespace zz::test
