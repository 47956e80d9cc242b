/*
 * Tests the EtherCAT variable lists from the type rule and the row checks through to the XML file.
 * VarSetLength fills in a row's Length and its lock from the type table. Controllo_dati walks
 * slave-to-master and then master-to-slave and returns only the first failing row as a Message, or
 * nullopt when every row passes. loadVariables and saveVariables move both lists through a file,
 * and the last test checks that they round-trip byte for byte. Every table case copies its rows
 * into the front of a fresh EtherCATVariables, so the rows after them stay default.
 */
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "common/atomic_file.h"
#include "common/xml_access.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_grid.h"
#include "ethercat/variable_types.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeText;

// A named row: every enabled variable needs a Name, so only the cases about names leave it out.
VariableRow row(const char* type, const char* length, const char* initValue = "", bool enabled = true) {
    VariableRow r;
    r.enabled = enabled;
    r.type = type;
    r.length = length;
    r.initValue = initValue;
    r.name = "v";
    return r;
}

// A known type writes its Length and sets the lock to match: fixed types lock it, and Array gets
// the editable default "10". A name that is not an exact, case-sensitive match changes nothing.
TEST(VariableTypes, TypeRuleWritesLengthAndLock) {
    VariableRow r;
    VarSetLength(r, "Int16");
    EXPECT_EQ(r.length, "2");
    EXPECT_TRUE(r.lengthLocked);
    VarSetLength(r, "Array");
    EXPECT_EQ(r.length, "10");
    EXPECT_FALSE(r.lengthLocked);
    VarSetLength(r, "Float32");
    EXPECT_EQ(r.length, "4");
    EXPECT_TRUE(r.lengthLocked);
    // A hand-set Length with the lock still on from Float32 shows that the calls below touch
    // neither field.
    r.length = "7";
    for (const char* other : {"int16", "Int16 ", "Word", ""}) {
        SCOPED_TRACE(other);
        VarSetLength(r, other); // not a type name: untouched
        EXPECT_EQ(r.length, "7");
        EXPECT_TRUE(r.lengthLocked);
    }
    // The order of kVariableTypes is part of the contract, so the names are compared as a sequence
    // and not as a set.
    std::vector<std::string_view> names;
    for (const auto& t : kVariableTypes)
        names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"Bool", "Int8", "Int16", "Int32", "UInt8", "UInt16",
                                                    "UInt32", "Float32", "Array", "String"}));
}

// Only hexadecimal digits of either case pass, and an empty string passes too. A "0x" prefix or a
// space inside is refused rather than skipped.
TEST(VariableChecks, HexTest) {
    EXPECT_TRUE(CheckArraySting(""));
    EXPECT_TRUE(CheckArraySting("0123456789abcdefABCDEF"));
    EXPECT_FALSE(CheckArraySting("00ZZ"));
    EXPECT_FALSE(CheckArraySting("0x10"));
    EXPECT_FALSE(CheckArraySting("1 2"));
}

// An expected value of nullopt means every row passes; otherwise it is the exact message for the
// first failing row.
struct VariableCheckCase {
    const char* name;
    std::vector<VariableRow> slaveToMaster;
    std::vector<VariableRow> masterToSlave;
    std::optional<Message> expected;
};

TEST(VariableChecks, ReportsTheFirstProblemInTableOrder) {
    // Row numbers in messages count from 1, so err(2, ...) names the second row of its list.
    const auto err = [](int rowNumber, CatalogEntry entry) {
        return Message::row(kEntryVariableErrorRow, rowNumber, entry);
    };
    // These cases fix the Array and String Length range at 1 to 255. A String counts characters,
    // not bytes: three two-byte UTF-8 characters fit Length 3. A disabled row is not checked, a
    // row whose Type is blank ends its list, and a slave-to-master failure is reported before any
    // master-to-slave one.
    const VariableCheckCase cases[] = {
        {"empty lists pass", {}, {}, std::nullopt},
        {"array init value fits", {row("Array", "4", "00ff10A0")}, {}, std::nullopt},
        {"array empty init value", {row("Array", "4")}, {}, std::nullopt},
        {"array odd digits",
         {row("Int8", "1"), row("Array", "4", "00ff10A")},
         {},
         err(2, kEntrySlaveToMasterInitValueOddDigits)},
        {"array too many bytes",
         {row("Array", "4", "00ff10A0FF")},
         {},
         err(1, kEntrySlaveToMasterInitValueLongerThanArray)},
        {"array not hexadecimal",
         {row("Array", "4", "00ZZ")},
         {},
         err(1, kEntrySlaveToMasterInitValueNotHexadecimal)},
        {"array length 0", {row("Array", "0")}, {}, err(1, kEntrySlaveToMasterArrayLengthOutOfRange)},
        {"array length 256", {row("Array", "256")}, {}, err(1, kEntrySlaveToMasterArrayLengthOutOfRange)},
        {"array length not a number",
         {row("Array", "ten")},
         {},
         err(1, kEntrySlaveToMasterArrayLengthOutOfRange)},
        {"array length 255", {row("Array", "255")}, {}, std::nullopt},
        {"disabled array length 0 passes", {row("Array", "0", "", false)}, {}, std::nullopt},
        {"string of Length characters", {row("String", "3", "a b")}, {}, std::nullopt},
        {"string one character too long",
         {row("String", "3", "abcd")},
         {},
         err(1, kEntrySlaveToMasterInitValueLongerThanString)},
        {"string counts characters, not bytes",
         {row("String", "3", "\xC3\xA9\xC3\xA9\xC3\xA9")},
         {},
         std::nullopt},
        {"string length 0", {row("String", "0", "")}, {}, err(1, kEntrySlaveToMasterStringLengthOutOfRange)},
        {"string length 256",
         {row("String", "256", "")},
         {},
         err(1, kEntrySlaveToMasterStringLengthOutOfRange)},
        {"a scalar's Length is not checked",
         {row("Int16", "7", "12"), row("Bool", "", "")},
         {},
         std::nullopt},
        {"master to slave array length",
         {},
         {row("Int8", "1"), row("Array", "0")},
         err(2, kEntryMasterToSlaveLengthOutOfRange)},
        {"master to slave string length",
         {},
         {row("String", "256")},
         err(1, kEntryMasterToSlaveLengthOutOfRange)},
        {"master to slave 255 passes", {}, {row("String", "255"), row("Array", "255")}, std::nullopt},
        {"slave to master stops first",
         {row("Array", "0")},
         {row("Array", "0")},
         err(1, kEntrySlaveToMasterArrayLengthOutOfRange)},
        {"rows after the end of the list are not checked",
         {row("Int8", "1"), row(" ", ""), row("Array", "0")},
         {},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EtherCATVariables v;
        // The copy writes into rows the table already holds, so the case lists must not be longer
        // than the table.
        std::copy(c.slaveToMaster.begin(), c.slaveToMaster.end(), v.slaveToMaster.begin());
        std::copy(c.masterToSlave.begin(), c.masterToSlave.end(), v.masterToSlave.begin());
        EXPECT_EQ(Controllo_dati(v), c.expected);
    }
}

TEST(VariableChecks, EnabledVariablesOfBothListsNeedAName) {
    // A single space counts as no name, so the check looks past whitespace and not just for an
    // empty string.
    const auto nameless = [](VariableRow r) {
        r.name = " ";
        return r;
    };
    const VariableCheckCase cases[] = {
        {"slave to master",
         {row("Int8", "1"), nameless(row("Int8", "1"))},
         {},
         Message::row(kEntryVariableErrorRow, 2, kEntrySlaveToMasterNameEmpty)},
        {"master to slave",
         {},
         {nameless(row("Bool", "1"))},
         Message::row(kEntryVariableErrorRow, 1, kEntryMasterToSlaveNameEmpty)},
        {"a disabled row may stay nameless", {nameless(row("Int8", "1", "", false))}, {}, std::nullopt},
        {"the Length comes first in its row",
         {nameless(row("Array", "0"))},
         {},
         Message::row(kEntryVariableErrorRow, 1, kEntrySlaveToMasterArrayLengthOutOfRange)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EtherCATVariables v;
        std::copy(c.slaveToMaster.begin(), c.slaveToMaster.end(), v.slaveToMaster.begin());
        std::copy(c.masterToSlave.begin(), c.masterToSlave.end(), v.masterToSlave.begin());
        // The separator only matters for Float32 values, and no case here uses one.
        EXPECT_EQ(Controllo_dati(v, '.'), c.expected);
    }
}

// Initial values at and beyond each type's limits, in both decimal separators: what the compile would
// store other than typed is refused, in the words the user sees.
TEST(VariableChecks, InitialValuesMustReachTheDeviceAsTyped) {
    // "OK" stands for no failure; any other text is compared after the "Error row 1" prefix.
    struct Case {
        const char* type;
        const char* value;
        char separator;
        const char* expected; // the composed message after "Error row 1", or "OK"
    };
    // Hexadecimal may be written as "0x", "$" or "x", and the bounds in the message take the form
    // of the value given: "0xffff" for Int16 reads as bounds "-0x8000 and 0x7fff". A value of only
    // spaces passes like an empty one, but "5 " fails. A Float32 value must use the chosen
    // separator and fit the type, so 1e39 is refused.
    const Case cases[] = {
        {"Int8", "-128", '.', "OK"},
        {"Int8", "127", '.', "OK"},
        {"Int8", "128", '.', "!! [Slave to Master] Init Value must be an integer between -128 and 127"},
        {"Int8", "-129", '.', "!! [Slave to Master] Init Value must be an integer between -128 and 127"},
        {"Int16", "32767", '.', "OK"},
        {"Int16", "99999", '.',
         "!! [Slave to Master] Init Value must be an integer between -32768 and 32767"},
        {"Int16", "0x7fff", '.', "OK"},
        {"Int16", "0xffff", '.',
         "!! [Slave to Master] Init Value must be an integer between -0x8000 and 0x7fff"},
        {"Int32", "-2147483648", '.', "OK"},
        {"Int32", "2147483648", '.',
         "!! [Slave to Master] Init Value must be an integer between -2147483648 and 2147483647"},
        {"UInt8", "$FF", '.', "OK"},
        {"UInt8", "256", '.', "!! [Slave to Master] Init Value must be an integer between 0 and 255"},
        {"UInt16", "65535", '.', "OK"},
        {"UInt16", "x10000", '.', "!! [Slave to Master] Init Value must be an integer between x0 and xFFFF"},
        {"UInt32", "4294967295", '.', "OK"},
        {"UInt32", "-5", '.', "!! [Slave to Master] Init Value must be an integer between 0 and 4294967295"},
        {"UInt32", "abc", '.', "!! [Slave to Master] Init Value must be an integer between 0 and 4294967295"},
        {"UInt32", "5 ", '.', "!! [Slave to Master] Init Value must be an integer between 0 and 4294967295"},
        {"UInt32", "  ", '.', "OK"},
        {"Bool", "1", '.', "OK"},
        {"Bool", "0", '.', "OK"},
        {"Bool", "2", '.', "!! [Slave to Master] Init Value of a Bool must be 0 or 1"},
        {"Bool", "true", '.', "!! [Slave to Master] Init Value of a Bool must be 0 or 1"},
        {"Float32", "1.5", '.', "OK"},
        {"Float32", "-3.4e38", '.', "OK"},
        {"Float32", "1,5", ',', "OK"},
        {"Float32", "1.5", ',',
         "!! [Slave to Master] Init Value must be a number that a Float32 holds, written with the decimal "
         "separator \",\""},
        {"Float32", "1,5", '.',
         "!! [Slave to Master] Init Value must be a number that a Float32 holds, written with the decimal "
         "separator \".\""},
        {"Float32", "1e39", '.',
         "!! [Slave to Master] Init Value must be a number that a Float32 holds, written with the decimal "
         "separator \".\""},
        {"String", "abc", '.', "OK"},
        {"Array", "0A0B", '.', "OK"},
    };
    // Messages are composed in English, so the expected strings can be compared word for word.
    Catalog english;
    english.resetToEnglish();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value + " " + c.separator);
        EtherCATVariables v;
        // String and Array get Length 4 so that short values fit; a scalar's Length is not
        // checked, so "1" serves for all of them.
        v.slaveToMaster[0] = row(
            c.type, c.type == std::string("String") || c.type == std::string("Array") ? "4" : "1", c.value);
        const auto failure = Controllo_dati(v, c.separator);
        // The prefix is joined to the expected text with no space, because the composed message
        // follows "Error row 1" directly.
        EXPECT_EQ(failure ? english.compose(*failure) : "OK",
                  failure ? std::string("Error row 1") + c.expected : std::string(c.expected));
        if (failure) {
            // A failure also points at the Init Value column of the slave-to-master list, where
            // the editor can place the cursor.
            EXPECT_EQ(failure->place,
                      (FailurePlace{0, 1, variableColumns(Direction::SlaveToMaster).initValue}));
        }
    }
}

// The root element's name is never checked, and rows are read only from the two named sections.
TEST(VariableFile, ReadingRules) {
    TempFolder dir;
    const fs::path f = dir.file("EtherCAT_Slave.xml");
    writeText(f, R"(<AnyRoot><EtherCAT_Slave_Variables>
  <EtherCAT_Slave_To_Master>
    <row Enable="N" Type="Int16" Length="7" Name="a" InitValue="5" Position="99" BitStart="9" Group="G" Mnemonic="m"/>
    <row Enable="yes" Type="Array" Name="b"/>
    <row Type="String" Length="12"/>
    <row Enable="Y" Type="Word" Length="3"/>
  </EtherCAT_Slave_To_Master>
  <EtherCAT_Master_To_Slave>
    <row Enable="Y" Type="Bool" Length="1" InitValue="ignored"/>
  </EtherCAT_Master_To_Slave>
</EtherCAT_Slave_Variables></AnyRoot>)");
    const VariablesLoad loaded = loadVariables(f);
    // The indexing below relies on a successful load, so this check stops the test instead of
    // reading bad rows.
    ASSERT_EQ(loaded.reading.status, LoadStatus::Loaded);
    const VariableTable& s2m = loaded.variables.slaveToMaster;
    // The file's Length wins over the type rule; the lock follows the type; layout fields are not read.
    VariableRow first = row("Int16", "7", "5", false);
    first.name = "a";
    first.mnemonic = "m";
    // The lock follows Int16 even though the file's Length "7" replaces the type's "2".
    first.lengthLocked = true;
    EXPECT_EQ(s2m[0], first);
    // Any Enable but "N" is enabled; a missing Length is empty, not the type's.
    EXPECT_TRUE(s2m[1].enabled);
    EXPECT_EQ(s2m[1].length, "");
    EXPECT_FALSE(s2m[1].lengthLocked);
    // A row with no Enable attribute at all counts as enabled.
    EXPECT_TRUE(s2m[2].enabled);
    EXPECT_EQ(s2m[2].length, "12");
    // An unknown type keeps the fresh row's unlocked Length.
    EXPECT_EQ(s2m[3].type, "Word");
    EXPECT_FALSE(s2m[3].lengthLocked);
    // Rows after the last one in the file stay default-constructed.
    EXPECT_EQ(s2m[4], VariableRow{});
    // InitValue is not read for master-to-slave rows, while the Bool type rule still sets the
    // lock.
    EXPECT_EQ(loaded.variables.masterToSlave[0].initValue, "");
    EXPECT_TRUE(loaded.variables.masterToSlave[0].lengthLocked);
}

TEST(VariableFile, MissingDamagedAndOversizedFiles) {
    TempFolder dir;
    const fs::path f = dir.file("v.xml");
    // A missing file is reported as Missing, not as an error, and still gives full tables of 256
    // empty rows.
    EXPECT_EQ(loadVariables(f).reading.status, LoadStatus::Missing);
    EXPECT_EQ(loadVariables(f).variables.slaveToMaster, VariableTable(256));

    // Unclosed elements make the file Damaged rather than a partial load.
    writeText(f, "<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master><row Type=\"Bool\">");
    EXPECT_EQ(loadVariables(f).reading.status, LoadStatus::Damaged);

    // A readable file without the variable sections still counts as Loaded and leaves both tables
    // empty.
    writeText(f, "<EtherCAT_Slave><Other/></EtherCAT_Slave>");
    const VariablesLoad noSections = loadVariables(f);
    EXPECT_EQ(noSections.reading.status, LoadStatus::Loaded);
    EXPECT_EQ(noSections.variables.masterToSlave, VariableTable(256));

    std::string rows;
    // 257 rows is one more than a table holds.
    for (int i = 1; i <= 257; ++i)
        rows += "<row Type=\"Int8\" Name=\"v" + std::to_string(i) + "\"/>";
    writeText(f, "<E><EtherCAT_Slave_Variables><EtherCAT_Master_To_Slave>" + rows +
                     "</EtherCAT_Master_To_Slave></EtherCAT_Slave_Variables></E>");
    const VariablesLoad big = loadVariables(f);
    // The extra row is reported through the flag, not by growing the table. The first 256 rows are
    // kept, so index 255 holds "v256".
    EXPECT_TRUE(big.reading.rowsBeyondTable);
    ASSERT_EQ(big.variables.masterToSlave.size(), 256u);
    EXPECT_EQ(big.variables.masterToSlave[255].name, "v256");
}

TEST(VariableFile, SavesTheListsOnlyAndRoundTrips) {
    TempFolder dir;
    const fs::path f = dir.file("EtherCAT_Slave.xml");
    EtherCATVariables v;
    v.slaveToMaster[0] = row("Array", "0", "", false);
    v.slaveToMaster[0].name = " spaced ";
    v.slaveToMaster[0].position = "0";
    v.slaveToMaster[0].startBit = "0";
    v.slaveToMaster[1] = row("String", "4", "a\"<&>");
    // The row at index 3 is filled in only to show that saving stops at the empty Type at index 2.
    v.slaveToMaster[3] = row("Int8", "1"); // below the empty Type of row 3: not saved
    v.masterToSlave[0] = row("Bool", "1");
    v.masterToSlave[0].initValue = "not saved";
    v.masterToSlave[0].group = "G1";
    ASSERT_TRUE(saveVariables(v, f).ok);

    XmlFile x;
    loadXml(f, x);
    // Saving always writes the root as EtherCAT_Slave, whatever root the file had when it was
    // read.
    EXPECT_STREQ(x.root().name(), "EtherCAT_Slave");
    const auto lists = x.root().child("EtherCAT_Slave_Variables");
    ASSERT_EQ(rowsOf(lists).size(), 2u);
    EXPECT_STREQ(rowsOf(lists)[0].name(), "EtherCAT_Slave_To_Master");
    EXPECT_STREQ(rowsOf(lists)[1].name(), "EtherCAT_Master_To_Slave");
    const auto s2m = rowsOf(rowsOf(lists)[0]);
    // Only the two rows above the empty Type are written.
    ASSERT_EQ(s2m.size(), 2u);
    std::vector<std::string> names;
    for (auto a = s2m[0].first_attribute(); a; a = a.next_attribute())
        names.push_back(a.name());
    // All nine attributes are written in a fixed order, including the layout fields that loading
    // does not read.
    EXPECT_EQ(names, (std::vector<std::string>{"Enable", "Type", "Length", "Name", "InitValue", "Position",
                                               "BitStart", "Group", "Mnemonic"}));
    // A disabled row is saved as "N", and the name's leading and trailing spaces are kept as
    // typed.
    EXPECT_EQ(attrText(s2m[0], "Enable", ""), "N");
    EXPECT_EQ(attrText(s2m[0], "Name", ""), " spaced ");
    const auto m2s = rowsOf(rowsOf(lists)[1]);
    ASSERT_EQ(m2s.size(), 1u);
    // A master-to-slave row gets no InitValue attribute at all, not even an empty one.
    EXPECT_FALSE(m2s[0].attribute("InitValue"));
    EXPECT_EQ(attrText(m2s[0], "Group", ""), "G1");
    std::string bytes;
    ASSERT_TRUE(readWholeFile(f, bytes));
    // The version comment follows the closing root tag on its own line.
    EXPECT_NE(bytes.find("</EtherCAT_Slave>\n<!--SW_VERSION = 1.003-->"), std::string::npos);

    const VariablesLoad back = loadVariables(f);
    // Quotes, angle brackets and ampersands are escaped on saving and come back unchanged.
    EXPECT_EQ(back.variables.slaveToMaster[1].initValue, "a\"<&>");
    EXPECT_EQ(back.variables.slaveToMaster[2], VariableRow{});
    // Loading recomputes nothing here, so saving what was loaded with the same layout fields is stable.
    EtherCATVariables again = back.variables;
    // Position, BitStart and Group are not read back, so they are set again to match the first
    // save.
    again.slaveToMaster[0].position = "0";
    again.slaveToMaster[0].startBit = "0";
    again.masterToSlave[0].group = "G1";
    std::string before, after;
    ASSERT_TRUE(readWholeFile(f, before));
    ASSERT_TRUE(saveVariables(again, f).ok);
    ASSERT_TRUE(readWholeFile(f, after));
    // Saving the same content gives the same bytes, so a save with no real change leaves the file
    // identical.
    EXPECT_EQ(before, after);
}

} // namespace
} // namespace zz
