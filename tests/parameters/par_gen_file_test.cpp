/*
 * Tests reading and writing ParGen.xml. loadParGen and loadParGenBuffer report Missing, Loaded or
 * Damaged, and give the ParGen{} defaults when the file is absent or does not parse. saveParGen
 * writes every field in table order followed by a version comment, and reports a failure with a
 * reason. Fixtures supply a hand-edited file and a damaged one, while each test saves into its own
 * temporary folder and reads the bytes back.
 */
#include "common/atomic_file.h"
#include "parameters/par_gen.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

// Fixture files are only read in place; the tests write nothing there.
const fs::path kFixtures = fs::path(ZZ_FIXTURES_DIR) / "parameters";

class ParGenFile : public ::testing::Test {
  protected:
    // Saves into the temporary folder and returns the written bytes. The EXPECTs let a failed save
    // or read go on with an empty string, which then fails the caller's find.
    std::string savedBytes(const ParGen& values) {
        EXPECT_TRUE(saveParGen(values, dir.file("ParGen.xml")).ok);
        std::string bytes;
        EXPECT_TRUE(readWholeFile(dir.file("ParGen.xml"), bytes));
        return bytes;
    }

    test::TempFolder dir;
};

// A missing file and a root-only file both give exactly the defaults, but only the missing one is
// reported as Missing.
TEST_F(ParGenFile, MissingFileAndRootOnlyFileGiveTheEditorDefaults) {
    const LoadedParGen missing = loadParGen(dir.file("ParGen.xml"));
    EXPECT_EQ(missing.status, LoadStatus::Missing);
    EXPECT_EQ(missing.values, ParGen{});
    const LoadedParGen rootOnly = loadParGenBuffer("<Par_Gen/>");
    EXPECT_EQ(rootOnly.status, LoadStatus::Loaded);
    EXPECT_EQ(rootOnly.values, ParGen{});
}

TEST_F(ParGenFile, DefaultsAreSavedAsTheirTextsInTableOrder) {
    // Matched as a substring, so anything before the root element is not checked. Each default is
    // written as text, and the empty device name as a self-closed element.
    const std::string expected = "<Par_Gen>\n"
                                 "  <Eth_Conn_Device_Name />\n"
                                 "  <Eth_Conn_DHCP_Cable>0</Eth_Conn_DHCP_Cable>\n"
                                 "  <Eth_Conn_DHCP_WiFi>0</Eth_Conn_DHCP_WiFi>\n"
                                 "  <Eth_Conn_Enable_DNS>0</Eth_Conn_Enable_DNS>\n"
                                 "  <Eth_Conn_Primary_DNS1>8</Eth_Conn_Primary_DNS1>\n"
                                 "  <Eth_Conn_Primary_DNS2>8</Eth_Conn_Primary_DNS2>\n"
                                 "  <Eth_Conn_Primary_DNS3>8</Eth_Conn_Primary_DNS3>\n"
                                 "  <Eth_Conn_Primary_DNS4>8</Eth_Conn_Primary_DNS4>\n"
                                 "  <Eth_Conn_Secondary_DNS1>8</Eth_Conn_Secondary_DNS1>\n"
                                 "  <Eth_Conn_Secondary_DNS2>8</Eth_Conn_Secondary_DNS2>\n"
                                 "  <Eth_Conn_Secondary_DNS3>4</Eth_Conn_Secondary_DNS3>\n"
                                 "  <Eth_Conn_Secondary_DNS4>4</Eth_Conn_Secondary_DNS4>\n"
                                 "  <EtherCAT_Slave_Revision_Number>0</EtherCAT_Slave_Revision_Number>\n"
                                 "  <EtherCAT_Slave_Name>devicename1</EtherCAT_Slave_Name>\n"
                                 "  <EtherCAT_Slave_Node_Address>1</EtherCAT_Slave_Node_Address>\n"
                                 "  <EtherCAT_Slave_Clear_Data>0</EtherCAT_Slave_Clear_Data>\n"
                                 "  <CAN_BAUDRATE>9</CAN_BAUDRATE>\n"
                                 "  <CAN_ReturnInitValue>0</CAN_ReturnInitValue>\n"
                                 "  <Ethernet_IP1>192</Ethernet_IP1>\n"
                                 "  <Ethernet_IP2>168</Ethernet_IP2>\n"
                                 "  <Ethernet_IP3>0</Ethernet_IP3>\n"
                                 "  <Ethernet_IP4>5</Ethernet_IP4>\n"
                                 "  <Ethernet_SM1>255</Ethernet_SM1>\n"
                                 "  <Ethernet_SM2>255</Ethernet_SM2>\n"
                                 "  <Ethernet_SM3>255</Ethernet_SM3>\n"
                                 "  <Ethernet_SM4>0</Ethernet_SM4>\n"
                                 "  <Ethernet_GAT1>192</Ethernet_GAT1>\n"
                                 "  <Ethernet_GAT2>168</Ethernet_GAT2>\n"
                                 "  <Ethernet_GAT3>0</Ethernet_GAT3>\n"
                                 "  <Ethernet_GAT4>1</Ethernet_GAT4>\n"
                                 "  <Ethernet_EN_GAT>0</Ethernet_EN_GAT>\n"
                                 "</Par_Gen>\n"
                                 "<!--SW_VERSION = 1.003-->\n";
    const std::string bytes = savedBytes(ParGen{});
    EXPECT_NE(bytes.find(expected), std::string::npos) << bytes;
}

// Elements are matched by name whatever their order. A boolean is true only for the exact text
// "1", and texts keep their blanks as written.
TEST_F(ParGenFile, HandEditedFileLoadsByNameAndSavesInTableOrder) {
    const LoadedParGen loaded = loadParGen(kFixtures / "ParGen_hand_edited.xml");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    ParGen expected;
    expected.Eth_Conn_Device_Name = "gateway-hall 3 ";
    expected.Eth_Conn_DHCP_Cable = false; // "true" is not "1"
    expected.Eth_Conn_DHCP_WiFi = false;  // never read
    expected.Eth_Conn_Enable_DNS = true;
    expected.Eth_Conn_Primary_DNS[0] = "1";
    expected.Eth_Conn_Secondary_DNS[3] = "999";
    expected.EtherCAT_Slave_Revision_Number = "4294967295";
    expected.EtherCAT_Slave_Name = " Press 7 ";
    expected.EtherCAT_Slave_Node_Address = "192";
    expected.EtherCAT_Slave_Clear_Data = true;
    expected.CAN_BAUDRATE = 5;
    expected.CAN_ReturnInitValue = false; // " 1" is not "1"
    expected.Ethernet_IP = {" 192", "0x1F", "7", "9"};
    expected.Ethernet_SM[2] = "";
    expected.Ethernet_GAT[3] = "254";
    expected.Ethernet_EN_GAT = true;
    EXPECT_EQ(loaded.values, expected);

    const std::string bytes = savedBytes(loaded.values);
    // An element outside the table is not written back.
    EXPECT_EQ(bytes.find("EtherCAT_Slave_Eeprom_Config"), std::string::npos);
    EXPECT_NE(bytes.find("<Ethernet_IP1> 192</Ethernet_IP1>"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<Eth_Conn_DHCP_WiFi>0</Eth_Conn_DHCP_WiFi>"), std::string::npos);
    EXPECT_NE(bytes.find("<Eth_Conn_DHCP_Cable>0</Eth_Conn_DHCP_Cable>"), std::string::npos);
    // The device name, first in the table, comes before the gateway switch, which is last.
    EXPECT_LT(bytes.find("<Eth_Conn_Device_Name>"), bytes.find("<Ethernet_EN_GAT>"));
    // Reloading the saved file gives the same values, so the round trip loses nothing the table
    // holds.
    EXPECT_EQ(loadParGen(dir.file("ParGen.xml")).values, expected);
}

TEST_F(ParGenFile, BitRateTextsOutsideTheTable) {
    // Texts that do not read as a number give the default index 9; this includes a trailing blank
    // and a number too large. Numbers outside 0 to 9 give -1, while leading blanks and 0x hex are
    // read. Each index is saved back as its plain number, -1 included.
    const std::pair<const char*, int> cases[] = {
        {"abc", 9}, {"", 9},    {"12", -1}, {"-3", -1}, {"10", -1},         {"0", 0},
        {"9", 9},   {"0x3", 3}, {" 4", 4},  {"4 ", 9},  {"99999999999", 9},
    };
    for (const auto& [text, index] : cases) {
        SCOPED_TRACE(text);
        const std::string xml = std::string("<Par_Gen><CAN_BAUDRATE>") + text + "</CAN_BAUDRATE></Par_Gen>";
        const LoadedParGen loaded = loadParGenBuffer(xml);
        EXPECT_EQ(loaded.values.CAN_BAUDRATE, index);
        const std::string saved = "<CAN_BAUDRATE>" + std::to_string(index) + "</CAN_BAUDRATE>";
        EXPECT_NE(savedBytes(loaded.values).find(saved), std::string::npos);
    }
}

TEST_F(ParGenFile, DamagedFileGivesTheDefaultsAndItsStatus) {
    const LoadedParGen loaded = loadParGen(kFixtures / "ParGen_damaged.xml");
    EXPECT_EQ(loaded.status, LoadStatus::Damaged);
    EXPECT_EQ(loaded.values, ParGen{});
}

TEST_F(ParGenFile, SaveIntoAMissingFolderFailsAndSaysWhy) {
    // The missing folder is not created, so the save fails with a non-empty error.
    const SaveResult r = saveParGen(ParGen{}, dir.file("gone") / "ParGen.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(fs::exists(dir.file("gone")));
}

} // namespace
} // namespace zz
