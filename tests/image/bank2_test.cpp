/*
 * Checks bank 2 as the compile lays it out. First come 1024 CAN entries of 32 bytes, then the
 * EtherCAT area at kEtherCatAreaOffset. The area holds a header, 256 slave-to-master and 256
 * master-to-slave records of 32 bytes, the group tables and a zero byte, 49325 bytes in all. After
 * them come a heap of zero-terminated names and then the initial values. Fields that point into
 * the bank hold device addresses, and bankOffset turns one back into an index by subtracting
 * 0x80000. CAN rules come from the receive and send files, variables and groups from the EtherCAT
 * files. A value the device would hold other than typed stops the compile instead.
 */
#include "catalog/catalog.h"
#include "image/bank1_layout.h"
#include "image/bank2_layout.h"
#include "image/can_table.h"
#include "project_fixture.h"

#include <cstring>

namespace zz::test {
namespace {

using namespace bank2;

// kArea is the area's first byte and kAreaAddress its device address, as the record pointers at
// kArea + 32 and + 36 confirm.
constexpr std::size_t kArea = kEtherCatAreaOffset;
constexpr std::uint32_t kAreaAddress = 0x88000;
// The device address of byte 0x8000 + 16557 = 49325, the first byte past the fixed part, where
// names start. The empty-string address is the byte before it, 0xC0AC, which stays zero.
constexpr std::uint32_t kHeapAddress = kAreaAddress + 16557;
constexpr std::uint32_t kEmptyStringAddress = kAreaAddress + 16556;

Bytes canEntry(const Bytes& b, std::size_t i) {
    return slice(b, i * 32, 32);
}
// Slave-to-master records start 40 bytes into the area, after the header. 256 of them end at 40 +
// 8192 = 8232, where master-to-slave records start, and those end at 16424, where the group tables
// begin.
std::size_t recordIn(std::size_t j) {
    return kArea + 40 + j * 32;
}
std::size_t recordOut(std::size_t j) {
    return kArea + 8232 + j * 32;
}
// Example: kHeapAddress gives 0x88000 + 16557 - 0x80000 = 49325.
std::size_t bankOffset(std::uint32_t deviceAddress) {
    return deviceAddress - 0x80000;
}

// A CAN entry no rule fills: zeros, with all eight positions 0xFFFF.
Bytes vacantEntry() {
    Bytes e(32, 0);
    std::fill(e.begin() + 16, e.end(), 0xFF);
    return e;
}

// An entry as the table lays it out: identifier, period, timeout, flags, length, eight positions.
Bytes entry(std::uint32_t id, std::uint32_t period, std::uint32_t timeout, std::uint8_t flags,
            std::uint8_t length, std::array<std::uint16_t, 8> positions) {
    // Bytes 12 and 15 stay zero; every position is 16 bits, low byte first.
    Bytes e(32, 0);
    putU32(e, 0, id);
    putU32(e, 4, period);
    putU32(e, 8, timeout);
    e[13] = flags;
    e[14] = length;
    for (std::size_t k = 0; k < 8; ++k)
        putU16(e, 16 + 2 * k, positions[k]);
    return e;
}

// N marks a byte position that takes no byte.
constexpr std::uint16_t N = 0xFFFF;

// 1024 × 32 = 32768 bytes of CAN entries plus 16557 of area. The header points at the group tables
// (+16424) and both record arrays. Every empty record has group 0xFFFFFFFF, meaning no group.
TEST(Bank2, ProjectWithoutFilesIs49325BytesOfVacantTables) {
    TempProject p;
    const Bytes b = p.compile().bank2;
    Bytes expected(49325, 0);
    for (std::size_t i = 0; i < 1024; ++i)
        std::fill_n(expected.begin() + i * 32 + 16, 16, 0xFF);
    putU32(expected, kArea + 20, kAreaAddress + 16424);
    putU32(expected, kArea + 32, kAreaAddress + 40);
    putU32(expected, kArea + 36, kAreaAddress + 8232);
    for (std::size_t j = 0; j < 256; ++j) {
        putU32(expected, recordIn(j) + 16, 0xFFFFFFFF);
        putU32(expected, recordOut(j) + 16, 0xFFFFFFFF);
    }
    EXPECT_EQ(b, expected);
    // 0xC0AC is 49324, the zero byte that kEmptyStringAddress points at.
    EXPECT_EQ(b[0xC0AC], 0);
}

TEST(Bank2, CanRulesFillEntriesReceiveFirstThenSend) {
    TempProject p;
    p.receive(
        R"x(<row Enable="Y" COBID="$123" CAN_Type="2.0A (11 bits)" Dim="2" TimeOut="500" Byte1="10" Byte2="None" Byte3="7"/>
                 <row Enable="N" COBID="5" Dim="8"/>
                 <row COBID="0x1ABCDEF0" CAN_Type="  2.0B (29 bits) " Dim="x" Byte8="1999"/>
                 <row Enable="y" COBID="6"/>)x");
    p.send(
        R"x(<row Enable="Y" COBID="16" CAN_Type="" Dim="3" OnChange="Y" OnCMD="N" OnTimer="Y" Time="100" Byte1="2499" Byte2="1" Byte3="2" Byte4="3"/>
              <row COBID="17" OnCMD="Y"/>)x");
    // A CAN row is dropped when Enable is present and not exactly Y (N and y both), and kept when
    // Enable is absent. $ and 0x mark hex. A 29-bit type, blanks around it allowed, sets the top
    // bit, so 0x1ABCDEF0 becomes 0x9ABCDEF0. A missing or non-numeric Dim gives 8. Positions past
    // Dim and those set to None stay 0xFFFF. Receive rows come first, then send rows.
    const CompiledBanks banks = p.compile();
    const Bytes& b = banks.bank2;
    // Flags seen here: 0x01 on every send entry, plus 0x02 for OnChange, 0x04 for OnTimer and 0x08
    // for OnCMD. Time becomes the period, and only receive entries carry TimeOut.
    EXPECT_EQ(canEntry(b, 0), entry(0x123, 0, 500, 0x00, 2, {10, N, N, N, N, N, N, N}));
    EXPECT_EQ(canEntry(b, 1), entry(0x9ABCDEF0, 0, 0, 0x00, 8, {N, N, N, N, N, N, N, 1999}));
    EXPECT_EQ(canEntry(b, 2), entry(16, 100, 0, 0x07, 3, {2499, 1, 2, N, N, N, N, N}));
    EXPECT_EQ(canEntry(b, 3), entry(17, 0, 0, 0x09, 8, {N, N, N, N, N, N, N, N}));
    for (std::size_t i = 4; i < 1024; ++i)
        ASSERT_EQ(canEntry(b, i), vacantEntry()) << i;
    // Bank 1 counts the rules written, 2 receive + 2 send.
    EXPECT_EQ(getU32(banks.bank1, bank1::kCanRuleCount), 4u);
}

// A hand-edited file may hold a row's attributes in any order: the rules read the same.
TEST(Bank2, CanRuleAttributesReadAlikeInAnyOrder) {
    TempProject editorOrder;
    editorOrder.receive(
        R"x(<row Enable="Y" COBID="9" CAN_Type="2.0B (29 bits)" Dim="3" TimeOut="40" Byte1="1" Byte2="2" Byte3="3" Mnemonic="m"/>)x");
    editorOrder.send(
        R"x(<row Enable="Y" COBID="10" CAN_Type="2.0A (11 bits)" Dim="2" OnChange="N" OnCMD="Y" OnTimer="Y" Time="25" Byte1="4" Byte2="5"/>)x");
    TempProject shuffled;
    shuffled.receive(
        R"x(<row Mnemonic="m" Byte3="3" TimeOut="40" Byte1="1" Dim="3" CAN_Type="2.0B (29 bits)" Byte2="2" COBID="9" Enable="Y"/>)x");
    shuffled.send(
        R"x(<row Time="25" Byte2="5" OnTimer="Y" COBID="10" Byte1="4" Dim="2" OnCMD="Y" Enable="Y" OnChange="N" CAN_Type="2.0A (11 bits)"/>)x");
    const Bytes b = editorOrder.compile().bank2;
    // The 29-bit type sets 0x80000000 on id 9, and OnCMD with OnTimer gives 0x01 | 0x08 | 0x04 =
    // 0x0D.
    EXPECT_EQ(canEntry(b, 0), entry(0x80000009, 0, 40, 0x00, 3, {1, 2, 3, N, N, N, N, N}));
    EXPECT_EQ(canEntry(b, 1), entry(10, 25, 0, 0x0D, 2, {4, 5, N, N, N, N, N, N}));
    EXPECT_EQ(shuffled.compile().bank2, b);
}

TEST(Bank2, RestoreOnTimeoutMarksReceiveRulesOnly) {
    TempProject p;
    p.parGen("<CAN_ReturnInitValue>1</CAN_ReturnInitValue>");
    p.receive(R"x(<row COBID="1" Dim="1"/><row COBID="2" Dim="1"/>)x");
    p.send(R"x(<row COBID="3" Dim="1" OnChange="Y"/>)x");
    const Bytes b = p.compile().bank2;
    // CAN_ReturnInitValue 1 gives receive entries 0x20, while the send entry keeps 0x03 from
    // OnChange.
    EXPECT_EQ(b[0 * 32 + kCanFlags], 0x20);
    EXPECT_EQ(b[1 * 32 + kCanFlags], 0x20);
    EXPECT_EQ(b[2 * 32 + kCanFlags], 0x03);
}

// Six slave-to-master variables under G1 (3) and G2 (2); one master-to-slave variable with no name.
TEST(Bank2, GroupsClaimConsecutiveVariablesAndNamesLandInTheHeap) {
    TempProject p;
    p.groups(
        R"x(<row Group_Name="G1" Num_Variables="3" Mnemonic=""/><row Group_Name="G2" Num_Variables="2"/>)x",
        R"x(<row Group_Name="Out" Num_Variables="1"/>)x");
    p.variables(
        R"x(<row Enable="Y" Type="Int16" Length="2" Name="Temp" InitValue="-2" Position="0" BitStart="0"/>
                   <row Enable="Y" Type="Bool" Name="b" Position="2" BitStart="3"/>
                   <row Enable="N" Type="Bool" Name="off"/>
                   <row Enable="Y" Type="UInt8" Name="c" Position="3"/>
                   <row Enable="Y" Type="UInt8" Name="d" Position="4"/>
                   <row Type="UInt8" Name="no enable attribute"/>
                   <row Enable="Y" Type="UInt8" Name="e" Position="5"/>
                   <row Enable="Y" Type="Int32" Name="f" Position="6" InitValue="$01020304"/>)x",
        R"x(<row Enable="Y" Type="Float32" Name="" Position="0" InitValue="1.5"/>)x");
    const Bytes b = p.compile().bank2;

    // Only the six enabled slave-to-master rows count. The disabled row and the row without Enable
    // take neither a record nor a group slot.
    EXPECT_EQ(getU16(b, kArea + 28), 6u);
    EXPECT_EQ(getU16(b, kArea + 30), 1u);
    // G1 takes the first three variables and G2 the next two, leaving f with no group.
    const std::uint32_t groups[] = {0, 0, 0, 1, 1, 0xFFFFFFFF};
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(getU32(b, recordIn(j) + 16), groups[j]) << j;
        EXPECT_EQ(getU32(b, recordIn(j) + 8), j) << j;
        EXPECT_EQ(b[recordIn(j) + 2], 1) << j;
    }
    // Temp: Int16, 2 bytes, at the heap start; its initial value after the whole heap.
    const std::uint32_t heapBytes = 5 + 2 * 5 + 3 + 3 + 4; // Temp b c d e f G1 G2 Out, each + zero
    Bytes temp(32, 0);
    temp[0] = 3, temp[1] = 2, temp[2] = 1;
    putU32(temp, 16, 0);
    putU32(temp, 20, kHeapAddress + heapBytes);
    putU32(temp, 24, 4);
    putU32(temp, 28, kHeapAddress);
    EXPECT_EQ(slice(b, recordIn(0), 32), temp);
    EXPECT_EQ(b[recordIn(1) + 3], 3);                         // bit_address
    EXPECT_EQ(getU32(b, recordIn(1) + 28), kHeapAddress + 5); // "b" follows "Temp\0"
    // Temp's -2 as Int16 (FE FF) sits right after the 25 heap bytes, so f's four bytes follow at
    // heap + 27.
    EXPECT_EQ(getU32(b, recordIn(5) + 20), kHeapAddress + heapBytes + 2);
    // The unnamed master-to-slave variable points at the empty string and carries no initial value.
    EXPECT_EQ(getU32(b, recordOut(0) + 24), 0u);
    EXPECT_EQ(getU32(b, recordOut(0) + 28), kEmptyStringAddress);
    EXPECT_EQ(getU32(b, recordOut(0) + 20), 0u);
    EXPECT_EQ(b[recordOut(0) + 2], 0);
    // Group names after the variable names, their addresses in the group tables.
    EXPECT_EQ(b[kArea + 16552], 2);
    EXPECT_EQ(b[kArea + 16553], 1);
    EXPECT_EQ(getU32(b, kArea + 16424), kHeapAddress + 15);
    EXPECT_EQ(getU32(b, kArea + 16428), kHeapAddress + 18);
    EXPECT_EQ(getU32(b, kArea + 16432), 0u);
    EXPECT_EQ(getU32(b, kArea + 16488), kHeapAddress + 21);
    const char heap[] = "Temp\0b\0c\0d\0e\0f\0G1\0G2\0Out";
    EXPECT_EQ(slice(b, bankOffset(kHeapAddress), sizeof heap), Bytes(heap, heap + sizeof heap));
    EXPECT_EQ(slice(b, bankOffset(kHeapAddress + heapBytes), 6), (Bytes{0xFE, 0xFF, 4, 3, 2, 1}));
    EXPECT_EQ(b.size(), 49325u + heapBytes + 6);
}

TEST(Bank2, InitialValuesFollowTheirTypes) {
    struct Case {
        const char* name;
        const char* row; // attributes of one slave-to-master row
        char separator;
        Bytes expected;
    };
    // Worked values, stored low byte first: 3000000000 is 0xB2D05E00, 1.5 as Float32 is 0x3FC00000
    // and 250 is 0x437A0000. A String keeps the low byte of each UTF-16 unit (é U+00E9 gives E9, €
    // U+20AC gives AC) and is cut or zero-padded to Length. An Array pair that is not hex becomes
    // 0 in place, unlike eepromConfigBytes, which skips it. Length 257 keeps its low 8 bits, 1.
    const Case cases[] = {
        {"Int8 low 8 bits", R"x(Type="Int8" InitValue="-1")x", '.', {0xFF}},
        {"Int16 hexadecimal", R"x(Type="Int16" InitValue="0x1234")x", '.', {0x34, 0x12}},
        {"Int32 negative", R"x(Type="Int32" InitValue="-2")x", '.', {0xFE, 0xFF, 0xFF, 0xFF}},
        {"UInt32 top of range", R"x(Type="UInt32" InitValue="4294967295")x", '.', {0xFF, 0xFF, 0xFF, 0xFF}},
        {"UInt32 3000000000", R"x(Type="UInt32" InitValue="3000000000")x", '.', {0x00, 0x5E, 0xD0, 0xB2}},
        {"Float32 with point", R"x(Type="Float32" InitValue="1.5")x", '.', {0, 0, 0xC0, 0x3F}},
        {"Float32 with comma", R"x(Type="Float32" InitValue="-1,5")x", ',', {0, 0, 0xC0, 0xBF}},
        {"Float32 exponent and blanks", R"x(Type="Float32" InitValue=" 2.5e2 ")x", '.', {0, 0, 0x7A, 0x43}},
        {"String cut to size", R"x(Type="String" Length="4" InitValue="ABCDEF")x", '.', {'A', 'B', 'C', 'D'}},
        {"String padded", R"x(Type="String" Length="4" InitValue="AB")x", '.', {'A', 'B', 0, 0}},
        {"String non-ASCII low bytes", R"x(Type="String" Length="3" InitValue="é€")x", '.', {0xE9, 0xAC, 0}},
        {"Array pairs", R"x(Type="Array" Length="3" InitValue="0A0B")x", '.', {0x0A, 0x0B, 0x00}},
        {"Array bad pair and odd tail",
         R"x(Type="Array" Length="3" InitValue="zz0ff")x",
         '.',
         {0x00, 0x0F, 0x00}},
        {"Array length from text 256 keeps low bits",
         R"x(Type="Array" Length="257" InitValue="AB")x",
         '.',
         {0xAB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject p;
        p.variables(std::string("<row Enable=\"Y\" Name=\"v\" ") + c.row + "/>", "");
        const Bytes b = p.compile(c.separator).bank2;
        // The only name is v plus its zero, two bytes, so the value starts at heap + 2 and the
        // bank ends right after it.
        const std::uint32_t valueAddress = kHeapAddress + 2;
        EXPECT_EQ(getU32(b, recordIn(0) + 20), valueAddress);
        EXPECT_EQ(b[recordIn(0) + 1], c.expected.size());
        EXPECT_EQ(b.size(), bankOffset(valueAddress) + c.expected.size());
        EXPECT_EQ(slice(b, bankOffset(valueAddress), c.expected.size()), c.expected);
    }
}

// A value the device would hold other than typed (low bits of a wider number, 0 for a text that is no
// number in the user's form) stops the compile at its file and row, and no bank is made.
TEST(Bank2, InitialValuesTheDeviceWouldGetOtherThanTypedAreRefused) {
    struct Case {
        const char* row; // attributes of the second slave-to-master row
        char separator;
        const char* problem;
    };
    // Bounds follow the type. With separator ',' even 1.5 is refused, and nan is refused with '.'.
    const Case cases[] = {
        {R"x(Type="Bool" InitValue="3")x", '.', "!! [Slave to Master] Init Value of a Bool must be 0 or 1"},
        {R"x(Type="UInt8" InitValue="300")x", '.',
         "!! [Slave to Master] Init Value must be an integer between 0 and 255"},
        {R"x(Type="Int16" InitValue="99999")x", '.',
         "!! [Slave to Master] Init Value must be an integer between -32768 and 32767"},
        {R"x(Type="UInt32" InitValue="-5")x", '.',
         "!! [Slave to Master] Init Value must be an integer between 0 and 4294967295"},
        {R"x(Type="UInt16" InitValue="12a")x", '.',
         "!! [Slave to Master] Init Value must be an integer between 0 and 65535"},
        {R"x(Type="Float32" InitValue="1.5")x", ',',
         "!! [Slave to Master] Init Value must be a number that a Float32 holds, written with the decimal "
         "separator \",\""},
        {R"x(Type="Float32" InitValue="nan")x", '.',
         "!! [Slave to Master] Init Value must be a number that a Float32 holds, written with the decimal "
         "separator \".\""},
    };
    Catalog english;
    english.resetToEnglish();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TempProject p;
        // Row 1 is a valid Int8, so the bad row is reported as row 2 of EtherCAT_Slave.xml.
        p.variables(
            std::string(
                R"x(<row Enable="Y" Type="Int8" Name="a" InitValue="1"/><row Enable="Y" Name="v" )x") +
                c.row + "/>",
            "");
        const CompileResult r = compileProject(p.folder(), c.separator);
        ASSERT_TRUE(r.failure.has_value());
        // The English catalog composes the failure from its entry, the file path and the row.
        EXPECT_EQ(english.compose(*r.failure),
                  "Error! The project is not compiled: a value would reach the device other than typed in " +
                      (p.folder() / "EtherCAT_Slave.xml").string() + ": Error row 2" + c.problem);
    }
    // A disabled row is not compiled, so its value is not refused either.
    TempProject disabled;
    disabled.variables(R"x(<row Enable="N" Type="UInt8" Name="v" InitValue="300"/>)x", "");
    EXPECT_FALSE(compileProject(disabled.folder(), '.').failure.has_value());
}

TEST(Bank2, VariablesWithoutStoredInitialValueKeepLaterAddressesConsistent) {
    TempProject p;
    p.variables(R"x(<row Enable="Y" Type="Int8" Name="a"/>
                   <row Enable="Y" Type="Word" Length="2" Name="b" InitValue="1234"/>
                   <row Enable="Y" Type="UInt8" Name="c" InitValue="7"/>)x",
                R"x(<row Enable="Y" Type="UInt8" Name="d" InitValue="9"/>)x");
    const Bytes b = p.compile().bank2;
    EXPECT_EQ(getU32(b, recordIn(0) + 20), 0u); // no InitValue
    EXPECT_EQ(b[recordIn(1)], 0);               // unknown type: code 0, size from Length
    EXPECT_EQ(b[recordIn(1) + 1], 2);
    EXPECT_EQ(getU32(b, recordIn(1) + 20), 0u);
    const std::uint32_t valueAddress = kHeapAddress + 8; // a b c d, each + zero
    // a and b store no value, so c's value starts directly after the four names.
    EXPECT_EQ(getU32(b, recordIn(2) + 20), valueAddress);
    EXPECT_EQ(b.back(), 7);
    // The bank ends right after c's single byte; d's value adds no byte.
    EXPECT_EQ(b.size(), bankOffset(valueAddress) + 1);
}

TEST(Bank2, NonAsciiNamesCountTheirUtf8Bytes) {
    TempProject p;
    p.variables(R"x(<row Enable="Y" Type="UInt8" Name="Zähler"/><row Enable="Y" Type="UInt8" Name="x"/>)x",
                "");
    const Bytes b = p.compile().bank2;
    // Zähler is 7 bytes in UTF-8 because ä takes two (C3 A4), so x's name starts at heap + 8.
    EXPECT_EQ(getU32(b, recordIn(0) + 24), 7u);
    EXPECT_EQ(getU32(b, recordIn(1) + 28), kHeapAddress + 8);
    EXPECT_EQ(b[bankOffset(kHeapAddress + 8)], 'x');
    EXPECT_EQ(slice(b, bankOffset(kHeapAddress), 8), (Bytes{'Z', 0xC3, 0xA4, 'h', 'l', 'e', 'r', 0}));
}

// A hand-edited group file may hold an unnamed row between named ones: the variables' group index
// must still point at the group of the group table, not at the row of the file.
TEST(Bank2, GroupIndexCountsNamedGroupsOnly) {
    TempProject p;
    p.groups(R"x(<row Group_Name="A" Num_Variables="1"/><row Group_Name="" Num_Variables="5"/>
                <row Group_Name="B" Num_Variables="1"/>)x",
             "");
    p.variables(R"x(<row Enable="Y" Type="Bool" Name="x"/><row Enable="Y" Type="Bool" Name="y"/>
                   <row Enable="Y" Type="Bool" Name="z"/>)x",
                "");
    const Bytes b = p.compile().bank2;
    // Only A and B count, and the unnamed row reserves none of its 5 variables. So x goes to A
    // (0), y to B (1) and z to no group.
    EXPECT_EQ(b[kArea + 16552], 2);
    EXPECT_EQ(getU32(b, recordIn(0) + 16), 0u);
    EXPECT_EQ(getU32(b, recordIn(1) + 16), 1u);
    EXPECT_EQ(getU32(b, recordIn(2) + 16), 0xFFFFFFFFu);
}

TEST(Bank2, CanEntryRoundTripsThroughItsBytes) {
    const CanEntry e{0x80000123, 7, 9, 0x2B, 5, {1, 2, 3, 4, 5, N, N, N}};
    Bytes bytes(32, 0);
    // putCanEntry then getCanEntry must give back the same entry, including the top bit of the id
    // and all eight positions.
    putCanEntry(e, bytes);
    EXPECT_EQ(getCanEntry(bytes), e);
}

} // namespace
} // namespace zz::test
