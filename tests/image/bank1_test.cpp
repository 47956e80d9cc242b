/*
 * Checks the bank 1 block of kSize bytes that the compile makes from ParGen.xml, whose last four
 * bytes, at 0x7FC, hold the checksum. It also checks the 28 header bytes that block's values put
 * into bank 2. TempProject builds a project folder holding only the files a test sets, and
 * compile() returns both banks. slice, getU16/getU32 and putU16/putU32 read and write fields low
 * byte first, as the checksum 3602 stored as 12 0E 00 00 shows. Each case starts from a fresh
 * project, so no body leaks into the next case.
 */
#include "image/bank1_layout.h"
#include "image/bank2_layout.h"
#include "image/general_block.h"
#include "project_fixture.h"

#include <numeric>

namespace zz::test {
namespace {

using namespace bank1;

// The block of a project with no files at all, built byte by byte from the layout table.
Bytes presetBlockWithCompileFields() {
    // Starts as kSize zero bytes, so only the writes below are nonzero. The last two values,
    // 0x80000 and 0x88000, are the ones bank2_test uses as the base that bankOffset subtracts and
    // as the EtherCAT area's address.
    Bytes b(kSize, 0);
    auto u32 = [&](std::size_t o, std::uint32_t v) { putU32(b, o, v); };
    u32(0x000, 250000);
    u32(0x004, 250000);
    u32(0x00C, 9600);
    // Three groups of four octets, copied as raw bytes from 0x028 through 0x033.
    const std::uint8_t addresses[] = {192, 168, 2, 205, 255, 255, 255, 0, 255, 255, 255, 255};
    std::copy(std::begin(addresses), std::end(addresses), b.begin() + 0x028);
    putU16(b, 0x034, 10000);
    putU16(b, 0x036, 10001);
    putU16(b, 0x038, 10001);
    std::fill_n(b.begin() + 0x1B4, 8, 8);
    u32(0x0C8, 0x80000);
    u32(0x6F0, 0x88000);
    return b;
}

TEST(Bank1, ProjectWithoutFilesHoldsThePresetsAndChecksum3602) {
    TempProject p;
    const Bytes bank1 = p.compile().bank1;
    Bytes expected = presetBlockWithCompileFields();
    // The sum is taken while the checksum field is still zero. 3602 is 0x0E12, so the
    // little-endian write below gives 12 0E 00 00.
    EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0u), 3602u);
    putU32(expected, 0x7FC, 3602);
    EXPECT_EQ(bank1, expected);
    EXPECT_EQ(slice(bank1, 0x7FC, 4), (Bytes{0x12, 0x0E, 0x00, 0x00}));
}

// 3602 - 3458 = 144, exactly the byte sum of the two addresses at 0x0C8 and 0x6F0: 0x80000
// contributes 0x08, and 0x88000 contributes 0x80 + 0x08.
TEST(Bank1, PresetsAloneAddUpTo3458) {
    GeneralBlock block;
    const auto& bytes = block.seal();
    EXPECT_EQ(bank1Checksum(bytes), 3458u);
}

TEST(Bank1, RootOnlyParGenTakesTheCompilersOwnDefaults) {
    TempProject p;
    p.parGen("");
    const Bytes b = p.compile().bank1;
    EXPECT_EQ(slice(b, kIpAddress, 4), (Bytes{192, 168, 0, 10}));
    EXPECT_EQ(slice(b, kSubnetMask, 4), (Bytes{255, 255, 255, 0}));
    EXPECT_EQ(slice(b, kGateway, 4), (Bytes{255, 255, 255, 255}));
    EXPECT_EQ(getU32(b, kCanBitRate), 1000000u);
    EXPECT_EQ(getU32(b, kCanBitRateCopy), 1000000u);
    EXPECT_EQ(slice(b, kSlaveName, 16),
              (Bytes{'d', 'e', 'v', 'i', 'c', 'e', 'n', 'a', 'm', 'e', '1', 0, 0, 0, 0, 0}));
    EXPECT_EQ(slice(b, kPrimaryDns, 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(slice(b, kSecondaryDns, 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(slice(b, kFormatVersion, 8), (Bytes{'1', '.', '0', '0', '3', 0, 0, 0}));
    EXPECT_EQ(getU16(b, kNetworkFlags), 0u);
    EXPECT_EQ(getU32(b, kChecksum), bank1Checksum(b));
}

// body goes inside ParGen.xml's root element; a null body makes the loop write a 40-character
// device name instead.
struct FieldCase {
    const char* name;
    const char* body;   // ParGen.xml children
    std::size_t offset; // bank 1 offset
    Bytes expected;
};

TEST(Bank1, ReadPassLaysEachElementIntoItsField) {
    const std::string fortyChars(40, 'N');
    // Forty N's are written but only 31 are kept, then zeros fill the rest of the 32-byte field.
    Bytes deviceName(32, 0);
    std::fill_n(deviceName.begin(), 31, 'N');
    const FieldCase cases[] = {
        {"gateway enabled without octets",
         "<Ethernet_EN_GAT>1</Ethernet_EN_GAT>",
         kGateway,
         {192, 168, 0, 1}},
        {"gateway given and enabled",
         "<Ethernet_EN_GAT>1</Ethernet_EN_GAT><Ethernet_GAT1>10</Ethernet_GAT1><Ethernet_GAT4>$FE</"
         "Ethernet_GAT4>",
         kGateway,
         {10, 168, 0, 254}},
        {"gateway given but flag not exactly 1",
         "<Ethernet_EN_GAT> 1</Ethernet_EN_GAT><Ethernet_GAT1>10</Ethernet_GAT1>",
         kGateway,
         {255, 255, 255, 255}},
        {"bit rate index 3",
         "<CAN_BAUDRATE>3</CAN_BAUDRATE>",
         kCanBitRate,
         {0x24, 0xF4, 0, 0, 0x24, 0xF4, 0, 0}},
        {"bit rate index -1",
         "<CAN_BAUDRATE>-1</CAN_BAUDRATE>",
         kCanBitRate,
         {0x40, 0x42, 0x0F, 0, 0x40, 0x42, 0x0F, 0}},
        {"bit rate index 12",
         "<CAN_BAUDRATE>12</CAN_BAUDRATE>",
         kCanBitRate,
         {0x40, 0x42, 0x0F, 0, 0x40, 0x42, 0x0F, 0}},
        {"bit rate text abc",
         "<CAN_BAUDRATE>abc</CAN_BAUDRATE>",
         kCanBitRate,
         {0x40, 0x42, 0x0F, 0, 0x40, 0x42, 0x0F, 0}},
        {"DNS defaults primary", "<Eth_Conn_Enable_DNS>1</Eth_Conn_Enable_DNS>", kPrimaryDns, {8, 8, 8, 8}},
        {"DNS defaults secondary",
         "<Eth_Conn_Enable_DNS>1</Eth_Conn_Enable_DNS>",
         kSecondaryDns,
         {8, 8, 4, 4}},
        {"DNS given",
         "<Eth_Conn_Enable_DNS>1</Eth_Conn_Enable_DNS><Eth_Conn_Primary_DNS2>1</Eth_Conn_Primary_DNS2>",
         kPrimaryDns,
         {8, 1, 8, 8}},
        {"DNS off keeps zero",
         "<Eth_Conn_Enable_DNS>true</Eth_Conn_Enable_DNS><Eth_Conn_Primary_DNS1>9</Eth_Conn_Primary_DNS1>",
         kPrimaryDns,
         {0, 0, 0, 0}},
        {"octet keeps its low 8 bits",
         "<Ethernet_IP1>300</Ethernet_IP1><Ethernet_IP2> 7</Ethernet_IP2>",
         kIpAddress,
         {44, 7, 0, 10}},
        {"octet not a number takes the default",
         "<Ethernet_SM4>x</Ethernet_SM4>",
         kSubnetMask,
         {255, 255, 255, 0}},
        {"DHCP cable", "<Eth_Conn_DHCP_Cable>1</Eth_Conn_DHCP_Cable>", kNetworkFlags, {1, 0}},
        {"DHCP both",
         "<Eth_Conn_DHCP_Cable>1</Eth_Conn_DHCP_Cable><Eth_Conn_DHCP_WiFi>1</Eth_Conn_DHCP_WiFi>",
         kNetworkFlags,
         {3, 0}},
        {"device name cut to 31", nullptr, kDeviceName, deviceName},
        {"empty slave name", "<EtherCAT_Slave_Name/>", kSlaveName, Bytes(16, 0)},
        {"slave name cut to 15",
         "<EtherCAT_Slave_Name>ABCDEFGHIJKLMNOPQRST</EtherCAT_Slave_Name>",
         kSlaveName,
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0}},
        {"non-ASCII slave name keeps low bytes of UTF-16",
         "<EtherCAT_Slave_Name>Z\xC3\xBCr\xE2\x82\xAC</EtherCAT_Slave_Name>",
         kSlaveName,
         {'Z', 0xFC, 'r', 0xAC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Each case compiles its own fresh project, and the stored checksum must match the bytes after
    // every field change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject p;
        p.parGen(c.body ? c.body : "<Eth_Conn_Device_Name>" + fortyChars + "</Eth_Conn_Device_Name>");
        const Bytes b = p.compile().bank1;
        // The slave name keeps at most 15 characters plus a zero. Non-ASCII characters keep only
        // the low byte of their UTF-16 unit, as the last case expects.
        EXPECT_EQ(slice(b, c.offset, c.expected.size()), c.expected);
        EXPECT_EQ(getU32(b, kChecksum), bank1Checksum(b));
    }
}

// eepromConfigBytes fills 14 bytes from pairs of hex digits. A pair that is not hex, such as zz,
// is skipped without using a slot, which is why 03 lands in the third byte. A lone final digit
// becomes its own byte, so 123 gives 0x12 then 0x03. Text beyond 14 bytes is ignored.
TEST(Bank1, EepromConfigurationTakesHexPairsAndNeverMoreThan14Bytes) {
    struct Case {
        const char* text;
        Bytes expected;
    };
    const Case cases[] = {
        {"0102zz03", {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", Bytes(14, 0)},
        {"123", {0x12, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"800F00CC8813ff00000000800000", {0x80, 0x0F, 0, 0xCC, 0x88, 0x13, 0xFF, 0, 0, 0, 0, 0x80, 0, 0}},
        {"0102030405060708090A0B0C0D0E0F10111213", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"\xC3\xA9"
         "01",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto bytes = eepromConfigBytes(c.text);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), c.expected);
    }
}

// Numbers keep their low bits. Revision 4294967297 (2^32 + 1) becomes 1, 3000000000 is kept as
// unsigned, and node address 65537 becomes 1.
TEST(Bank1, ValuesForTheEtherCatHeaderReachBank2) {
    const std::size_t h = kEtherCatAreaOffset;
    struct Case {
        const char* name;
        const char* body;
        Bytes expected; // header bytes 0..27
    };
    // The same 14 bytes the text 800F00CC8813ff00000000800000 gives above; a ParGen.xml without an
    // EEPROM element gets them.
    const Bytes defaultEeprom = {0x80, 0x0F, 0, 0xCC, 0x88, 0x13, 0xFF, 0, 0, 0, 0, 0x80, 0, 0};
    // Header layout: 14 EEPROM bytes, the node address as 16 bits at 14, the clear flag at 16, the
    // address 0x88000 + 16424 at 20 and the revision at 24. Bytes 15 and 17 to 19 stay zero.
    auto header = [&](Bytes eeprom, std::uint16_t node, std::uint8_t clear, std::uint32_t revision) {
        Bytes b = eeprom;
        b.resize(28, 0);
        putU16(b, 14, node);
        b[16] = clear;
        putU32(b, 20, 0x88000 + 16424);
        putU32(b, 24, revision);
        return b;
    };
    const Case cases[] = {
        {"root only", "", header(defaultEeprom, 1, 0, 0)},
        {"revision beyond 32-bit signed",
         "<EtherCAT_Slave_Revision_Number>3000000000</EtherCAT_Slave_Revision_Number>",
         header(defaultEeprom, 1, 0, 3000000000u)},
        {"revision keeps low 32 bits",
         "<EtherCAT_Slave_Revision_Number>4294967297</EtherCAT_Slave_Revision_Number>",
         header(defaultEeprom, 1, 0, 1)},
        {"node address low 16 bits and clear data",
         "<EtherCAT_Slave_Node_Address>65537</EtherCAT_Slave_Node_Address><EtherCAT_Slave_Clear_Data>1</"
         "EtherCAT_Slave_Clear_Data>",
         header(defaultEeprom, 1, 1, 0)},
        {"EEPROM given", "<EtherCAT_Slave_Eeprom_Config>0102zz03</EtherCAT_Slave_Eeprom_Config>",
         header({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProject p;
        p.parGen(c.body);
        EXPECT_EQ(slice(p.compile().bank2, h, 28), c.expected);
    }
    // With no ParGen.xml at all, the EEPROM bytes and the node address are zero rather than the
    // defaults.
    TempProject none;
    EXPECT_EQ(slice(none.compile().bank2, h, 28), header(Bytes(14, 0), 0, 0, 0));
}

} // namespace
} // namespace zz::test
