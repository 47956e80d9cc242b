/*
 * Tests inspectBank, which takes raw bank bytes and returns nothing, a Bank1View or a Bank2View,
 * chosen by the byte count. Bad addresses and counts are not failures: they become strings in the
 * view's problems while decoding carries on. sampleBanks compiles one small project whose values
 * the bank 1 and bank 2 tests read back, and the address test corrupts its bank 2 at fixed
 * offsets. describeInitialValue and typeName, which turn stored type codes and value bytes into
 * text, are tested on their own.
 */
#include "image/bank1_layout.h"
#include "image/bank_inspect.h"
#include "image/initial_value.h"
#include "project_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zz::test {
namespace {

// The second receive row is disabled, so only two CAN entries appear; COBID "$123" is read as
// hexadecimal 0x123, and the test expects CAN_BAUDRATE 7 to give 500000 bit/s.
CompiledBanks sampleBanks(const TempProject& p) {
    p.parGen("<EtherCAT_Slave_Name>Hall 4</EtherCAT_Slave_Name><CAN_BAUDRATE>7</CAN_BAUDRATE>");
    p.receive(
        R"x(<row COBID="$123" Dim="2" Byte1="3"/><row Enable="N" COBID="1"/><row COBID="9" Dim="1"/>)x");
    p.groups(R"x(<row Group_Name="G1" Num_Variables="1"/>)x",
             R"x(<row Group_Name="Out" Num_Variables="1"/>)x");
    // The unnamed Bool without InitValue, like Mode, is decoded with an empty name and no initial
    // value.
    p.variables(R"x(<row Enable="Y" Type="Int16" Name="Temp" InitValue="-40"/>
                    <row Enable="Y" Type="String" Length="4" Name="Tag" InitValue="ab"/>
                    <row Enable="Y" Type="Bool" Name=""/>)x",
                R"x(<row Enable="Y" Type="UInt8" Name="Mode"/>)x");
    return p.compile();
}

TEST(Inspect, Bank1ShowsItsNamedFields) {
    TempProject p;
    const CompiledBanks banks = sampleBanks(p);
    const auto view = inspectBank(banks.bank1);
    ASSERT_TRUE(view);
    const auto& v = std::get<Bank1View>(*view);
    EXPECT_EQ(v.canBitRate, 500000u);
    EXPECT_EQ(v.slaveName, "Hall 4");
    EXPECT_EQ(v.formatVersion, "1.003");
    EXPECT_EQ(v.canRuleCount, 2u);
    EXPECT_EQ(v.etherCatAreaAddress, 0x88000u);
    EXPECT_EQ(v.ipAddress, (std::array<std::uint8_t, 4>{192, 168, 0, 10}));
    EXPECT_TRUE(v.problems.empty());

    Bytes damaged = banks.bank1;
    // A single flipped bit still yields a view, with exactly one problem in it.
    damaged[bank1::kIpAddress] ^= 1;
    EXPECT_EQ(std::get<Bank1View>(*inspectBank(damaged)).problems.size(), 1u);
}

TEST(Inspect, Bank2ResolvesNamesInitialValuesAndGroups) {
    TempProject p;
    const auto view = inspectBank(sampleBanks(p).bank2);
    ASSERT_TRUE(view);
    const auto& v = std::get<Bank2View>(*view);
    ASSERT_EQ(v.canEntries.size(), 2u);
    // first is the entry's slot index in the table, second its decoded record.
    EXPECT_EQ(v.canEntries[0].first, 0u);
    EXPECT_EQ(v.canEntries[0].second.identifier, 0x123u);
    EXPECT_EQ(v.canEntries[1].second.identifier, 9u);
    ASSERT_EQ(v.slaveToMaster.size(), 3u);
    EXPECT_EQ(v.slaveToMaster[0].name, "Temp");
    ASSERT_TRUE(v.slaveToMaster[0].initialValue);
    EXPECT_EQ(describeInitialValue(v.slaveToMaster[0].record.dataType, *v.slaveToMaster[0].initialValue),
              "-40");
    EXPECT_EQ(describeInitialValue(v.slaveToMaster[1].record.dataType, *v.slaveToMaster[1].initialValue),
              "ab");
    EXPECT_EQ(v.slaveToMaster[2].name, "");
    EXPECT_FALSE(v.slaveToMaster[2].initialValue);
    ASSERT_EQ(v.masterToSlave.size(), 1u);
    EXPECT_EQ(v.masterToSlave[0].name, "Mode");
    ASSERT_EQ(v.groupsIn.size(), 1u);
    EXPECT_EQ(v.groupsIn[0].name, "G1");
    EXPECT_EQ(v.groupsOut[0].name, "Out");
    EXPECT_EQ(v.nodeAddress, 1u);
    EXPECT_TRUE(v.problems.empty());
}

TEST(Inspect, AddressesOutsideTheBankAreFlaggedNotFollowed) {
    TempProject p;
    Bytes bank2 = sampleBanks(p).bank2;
    // Slave-to-master variable records are 32 bytes each and begin 40 bytes into the block at
    // 0x8000; addresses are stored as bank offsets plus 0x80000, so 0x7FFFF lies just before the
    // bank.
    const std::size_t firstRecord = 0x8000 + 40;
    putU32(bank2, firstRecord + 28, 0x7FFFF); // name before the bank
    putU32(bank2, firstRecord + 32 + 20,
           static_cast<std::uint32_t>(0x80000 + bank2.size() - 2)); // 4 bytes past the end
    // 0x8000 + 16424 holds the name address of slave-to-master group 0, and 64 bytes later that of
    // master-to-slave group 0.
    putU32(bank2, 0x8000 + 16424, 0xFFFFFFFF);                      // group name
    const auto lastByte = static_cast<std::uint32_t>(0x80000 + bank2.size() - 1);
    putU32(bank2, 0x8000 + 16424 + 64, lastByte); // a name with no zero before the end
    // The last byte is not zero, so a name starting there has no terminator inside the bank.
    bank2.back() = 'x';
    const Bank2View v = std::get<Bank2View>(*inspectBank(bank2));
    char last[16];
    // Formats the address as 0x and five uppercase hex digits, the form the messages use.
    std::snprintf(last, sizeof last, "0x%05X", static_cast<unsigned>(lastByte));
    char pastEnd[16];
    std::snprintf(pastEnd, sizeof pastEnd, "0x%05X", static_cast<unsigned>(lastByte - 1));
    EXPECT_EQ(v.problems,
              (std::vector<std::string>{
                  "slave-to-master variable 0 name address 0x7FFFF does not point inside the bank",
                  "slave-to-master variable 1 initial value address " + std::string(pastEnd) +
                      " does not point inside the bank",
                  "slave-to-master group 0 name address 0xFFFFFFFF does not point inside the bank",
                  "master-to-slave group 0 name at " + std::string(last) + " runs past the end of the bank",
              }));
    // Only the initial value address of Tag was broken, so its name still resolves.
    EXPECT_EQ(v.slaveToMaster[1].name, "Tag");
    // The unterminated name is still returned, cut at the end of the bank.
    EXPECT_EQ(v.groupsOut[0].name, "x");

    // The count's low byte is already 3 for the three variables, so the new high byte makes 0x0303
    // = 771; the view stops at 256 records.
    bank2[0x8000 + 29] = 0x03; // a variable count of 0x0303
    const Bank2View tooMany = std::get<Bank2View>(*inspectBank(bank2));
    EXPECT_NE(tooMany.problems.front().find("variable count 771"), std::string::npos);
    EXPECT_EQ(tooMany.slaveToMaster.size(), 256u);
}

TEST(Inspect, FilesOfOtherSizesAreNotBanks) {
    // Only 2048 and 49325 bytes are bank sizes; one byte short, or empty, gives no view.
    EXPECT_FALSE(inspectBank(Bytes(2047, 0)));
    EXPECT_FALSE(inspectBank(Bytes(49324, 0)));
    EXPECT_FALSE(inspectBank(Bytes{}));
    // A bank 2 of zeros points nowhere: every table address is flagged, nothing is read past the end.
    const Bank2View zeros = std::get<Bank2View>(*inspectBank(Bytes(49325, 0)));
    EXPECT_EQ(zeros.problems.size(), 3u);
}

TEST(Inspect, InitialValuesAreDescribedByType) {
    struct Case {
        VariableType type;
        Bytes bytes;
        const char* expected;
    };
    // Values are little-endian: D8 FF is 0xFFD8 = -40, and 00 5E D0 B2 is 0xB2D05E00 = 3000000000.
    // Float32 bytes 3FC00000 make 1.5. A String stops at the zero byte and its 0xE9 comes out as
    // UTF-8 C3 A9, while Array and Unknown bytes are shown as uppercase hex.
    const Case cases[] = {
        {VariableType::Bool, {1}, "1"},
        {VariableType::Int8, {0xFF}, "-1"},
        {VariableType::UInt8, {0xFF}, "255"},
        {VariableType::Int16, {0xD8, 0xFF}, "-40"},
        {VariableType::UInt32, {0x00, 0x5E, 0xD0, 0xB2}, "3000000000"},
        {VariableType::Int32, {0xFE, 0xFF, 0xFF, 0xFF}, "-2"},
        {VariableType::Float32, {0, 0, 0xC0, 0x3F}, "1.5"},
        {VariableType::String, {'A', 0xE9, 0, 'x'}, "A\xC3\xA9"},
        {VariableType::Array, {0x0A, 0xFF}, "0AFF"},
        {VariableType::Unknown, {1, 2}, "0102"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The enum is passed as the raw one-byte code that a bank record stores.
        EXPECT_EQ(describeInitialValue(static_cast<std::uint8_t>(c.type), c.bytes), c.expected);
    }
}

TEST(Inspect, TypeCodesAreNamedAsTheVariableFileWritesThem) {
    EXPECT_EQ(typeName(1), "Bool");
    EXPECT_EQ(typeName(8), "Float32");
    EXPECT_EQ(typeName(10), "Array");
    // Codes 0 and 11, on either side of the named codes tested, are shown as "type" and the
    // number.
    EXPECT_EQ(typeName(0), "type 0");
    EXPECT_EQ(typeName(11), "type 11");
}

} // namespace
} // namespace zz::test
