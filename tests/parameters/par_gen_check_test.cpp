/*
 * Tests Controllo_dati, which gives no value when every rule passes and otherwise a message for
 * the first failing catalog entry. Each case edits a copy of a base ParGen and expects either
 * nothing or exactly that one entry's message. The tables cover each octet group and slave field
 * at and just past its bounds, the order in which failures win, and which switches turn checks
 * off.
 */
#include "catalog/entries.h"
#include "parameters/par_gen_check.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zz {
namespace {

// Texts are assigned as std::string: GCC 12 at -O2 warns falsely (-Wrestrict) on assigning short literals.
using namespace std::string_literals;

using Edit = std::function<void(ParGen&)>;

// One named edit and the entry it should produce.
struct CheckCase {
    std::string name;
    Edit edit;
    std::optional<CatalogEntry> entry; // nullopt: every check passes
};

// A set in which every conditional check runs, so each row's bounds are seen.
ParGen everyCheckOn() {
    // Turns on DNS and the gateway, the two switches that make their octet checks run.
    ParGen p;
    p.Eth_Conn_Enable_DNS = true;
    p.Ethernet_EN_GAT = true;
    return p;
}

// Takes the base by value, so each case edits its own copy.
void expectCase(const CheckCase& c, ParGen base) {
    SCOPED_TRACE(c.name);
    c.edit(base);
    const auto failure = Controllo_dati(base);
    if (!c.entry) {
        // The streamed text is built only when the expectation fails, that is when failure holds a
        // message, so the dereference runs only then.
        EXPECT_FALSE(failure) << "unexpected entry " << failure->parts().front().entry->number();
    } else {
        ASSERT_TRUE(failure);
        // The whole message must equal the one built from the expected entry.
        EXPECT_EQ(*failure, Message::entry(*c.entry));
    }
}

// One address group: a member pointer to its four octet texts and the entry for its first octet.
// The entries for octets 2 to 4 follow that one, so octet k reports firstEntry + k.
struct OctetGroup {
    const char* name;
    OctetTexts ParGen::*octets;
    CatalogEntry firstEntry;
};

// Every octet row of the table: both bounds, one past each, and the texts that are not numbers.
TEST(ParGenCheck, EveryOctetRowHasItsBoundsAndEntry) {
    const OctetGroup groups[] = {
        {"primary DNS", &ParGen::Eth_Conn_Primary_DNS, kEntryPrimaryDnsFirstOctetOutOfRange},
        {"secondary DNS", &ParGen::Eth_Conn_Secondary_DNS, kEntrySecondaryDnsFirstOctetOutOfRange},
        {"IP", &ParGen::Ethernet_IP, kEntryIpAddressFirstOctetOutOfRange},
        {"mask", &ParGen::Ethernet_SM, kEntrySubnetMaskFirstOctetOutOfRange},
        {"gateway", &ParGen::Ethernet_GAT, kEntryGatewayFirstOctetOutOfRange},
    };
    // true marks a text accepted as an octet. Leading blanks, 0x and $ hex and a plus sign pass;
    // trailing blanks, decimals, 256, 0x100 and the eleven-digit number do not. 5 groups × 4
    // octets × 14 texts give 280 cases.
    const std::pair<const char*, bool> texts[] = {
        {"0", true},    {"255", true},  {"-1", false},  {"256", false},         {"", false},
        {"abc", false}, {" 192", true}, {"0x1F", true}, {"$FF", true},          {"0x100", false},
        {"12 ", false}, {"1.5", false}, {"+7", true},   {"99999999999", false},
    };
    for (const auto& g : groups)
        for (int octet = 0; octet < 4; ++octet)
            for (const auto& [text, valid] : texts) {
                const std::string name =
                    std::string(g.name) + " octet " + std::to_string(octet + 1) + " '" + text + "'";
                expectCase({name, [&](ParGen& p) { (p.*g.octets)[octet] = std::string(text); },
                            valid ? std::nullopt : std::optional<CatalogEntry>(g.firstEntry + octet)},
                           everyCheckOn());
            }
}

TEST(ParGenCheck, SlaveRowsHaveTheirBoundsAndEntries) {
    // Revision takes 0 to 4294967295 in decimal or hex, and node address takes 1 to 192. A name of
    // only blanks or control characters counts as empty, while blanks around a word pass.
    const std::vector<CheckCase> cases = {
        {"defaults pass", [](ParGen&) {}, std::nullopt},
        {"revision top", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "4294967295"s; }, std::nullopt},
        {"revision past top", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "4294967296"s; },
         kEntryRevisionNumberOutOfRange},
        {"revision in hex", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "0xFFFFFFFF"s; },
         std::nullopt},
        {"revision negative", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "-1"s; },
         kEntryRevisionNumberOutOfRange},
        {"revision empty", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = ""s; },
         kEntryRevisionNumberOutOfRange},
        {"revision beyond 64 bits",
         [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "99999999999999999999"s; },
         kEntryRevisionNumberOutOfRange},
        {"name of blanks", [](ParGen& p) { p.EtherCAT_Slave_Name = "   "s; }, kEntrySlaveNameEmpty},
        {"name of control characters", [](ParGen& p) { p.EtherCAT_Slave_Name = "\t\r\n"s; },
         kEntrySlaveNameEmpty},
        {"name empty", [](ParGen& p) { p.EtherCAT_Slave_Name = ""s; }, kEntrySlaveNameEmpty},
        {"name with blanks around", [](ParGen& p) { p.EtherCAT_Slave_Name = " a "s; }, std::nullopt},
        {"node 0", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "0"s; }, kEntryNodeAddressOutOfRange},
        {"node 1", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "1"s; }, std::nullopt},
        {"node 192", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "192"s; }, std::nullopt},
        {"node 193", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "193"s; }, kEntryNodeAddressOutOfRange},
        {"node empty", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = ""s; }, kEntryNodeAddressOutOfRange},
    };
    for (const auto& c : cases)
        expectCase(c, everyCheckOn());
}

TEST(ParGenCheck, FirstFailureInTableOrderWins) {
    // Failures win in the order primary DNS, secondary DNS, revision, name, node, IP, mask,
    // gateway, and within a group the lower octet wins, as the pairs below show.
    const std::vector<CheckCase> cases = {
        {"primary DNS before IP",
         [](ParGen& p) {
             p.Eth_Conn_Primary_DNS[0] = "999"s;
             p.Ethernet_IP[0] = "abc"s;
         },
         kEntryPrimaryDnsFirstOctetOutOfRange},
        {"lower octet first",
         [](ParGen& p) {
             p.Eth_Conn_Primary_DNS[3] = "-5"s;
             // Octet 3 is reported, not octet 4, even though octet 4 was set first.
             p.Eth_Conn_Primary_DNS[2] = "256"s;
         },
         kEntryPrimaryDnsFirstOctetOutOfRange + 2},
        {"secondary DNS before revision",
         [](ParGen& p) {
             p.Eth_Conn_Secondary_DNS[1] = "x"s;
             p.EtherCAT_Slave_Revision_Number = ""s;
         },
         kEntrySecondaryDnsFirstOctetOutOfRange + 1},
        {"revision before name",
         [](ParGen& p) {
             p.EtherCAT_Slave_Revision_Number = "-1"s;
             p.EtherCAT_Slave_Name = " "s;
         },
         kEntryRevisionNumberOutOfRange},
        {"name before node",
         [](ParGen& p) {
             p.EtherCAT_Slave_Name = ""s;
             p.EtherCAT_Slave_Node_Address = "0"s;
         },
         kEntrySlaveNameEmpty},
        {"node before IP",
         [](ParGen& p) {
             p.EtherCAT_Slave_Node_Address = "193"s;
             p.Ethernet_IP[0] = ""s;
         },
         kEntryNodeAddressOutOfRange},
        {"IP before mask",
         [](ParGen& p) {
             p.Ethernet_IP[3] = "256"s;
             p.Ethernet_SM[0] = "256"s;
         },
         kEntryIpAddressFirstOctetOutOfRange + 3},
        {"mask before gateway",
         [](ParGen& p) {
             p.Ethernet_SM[3] = "256"s;
             p.Ethernet_GAT[0] = "256"s;
         },
         kEntrySubnetMaskFirstOctetOutOfRange + 3},
    };
    for (const auto& c : cases)
        expectCase(c, everyCheckOn());
}

TEST(ParGenCheck, SwitchedOffAddressesAreNotCheckedButDisabledFieldsAre) {
    // Starts from ParGen{}, where DNS and gateway are off, so their octets go unchecked. Cable
    // DHCP does not stop the IP and mask checks, and the device name, bit rate and Wi-Fi flag are
    // never checked.
    const std::vector<CheckCase> cases = {
        {"DNS off skips primary",
         [](ParGen& p) {
             p.Eth_Conn_Enable_DNS = false;
             p.Eth_Conn_Primary_DNS[0] = "999"s;
         },
         std::nullopt},
        {"DNS off skips secondary",
         [](ParGen& p) {
             p.Eth_Conn_Enable_DNS = false;
             p.Eth_Conn_Secondary_DNS[3] = ""s;
         },
         std::nullopt},
        {"DNS on checks",
         [](ParGen& p) {
             p.Eth_Conn_Enable_DNS = true;
             p.Eth_Conn_Primary_DNS[2] = "256"s;
         },
         kEntryPrimaryDnsFirstOctetOutOfRange + 2},
        {"gateway off skips", [](ParGen& p) { p.Ethernet_GAT[0] = "abc"s; }, std::nullopt},
        {"gateway on checks",
         [](ParGen& p) {
             p.Ethernet_EN_GAT = true;
             p.Ethernet_GAT[0] = "abc"s;
         },
         kEntryGatewayFirstOctetOutOfRange},
        {"DHCP does not skip IP",
         [](ParGen& p) {
             p.Eth_Conn_DHCP_Cable = true;
             p.Ethernet_IP[0] = "abc"s;
         },
         kEntryIpAddressFirstOctetOutOfRange},
        {"DHCP does not skip mask",
         [](ParGen& p) {
             p.Eth_Conn_DHCP_Cable = true;
             p.Ethernet_SM[1] = ""s;
         },
         kEntrySubnetMaskFirstOctetOutOfRange + 1},
        {"never checked values",
         [](ParGen& p) {
             p.Eth_Conn_Device_Name = ""s;
             // kNoBitRateSelected passes the check, and an empty device name does too.
             p.CAN_BAUDRATE = kNoBitRateSelected;
             p.Eth_Conn_DHCP_WiFi = true;
         },
         std::nullopt},
    };
    for (const auto& c : cases)
        expectCase(c, ParGen{});
}

} // namespace
} // namespace zz
