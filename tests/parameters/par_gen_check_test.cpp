#include "parameters/par_gen_check.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zz {
namespace {

using Edit = std::function<void(ParGen&)>;

struct CheckCase {
    std::string name;
    Edit edit;
    std::optional<int> entry; // nullopt: every check passes
};

// A set in which every conditional check runs, so each row's bounds are seen.
ParGen everyCheckOn() {
    ParGen p;
    p.Eth_Conn_Enable_DNS = true;
    p.Ethernet_EN_GAT = true;
    return p;
}

void expectCase(const CheckCase& c, ParGen base) {
    SCOPED_TRACE(c.name);
    c.edit(base);
    const auto failure = Controllo_Dati(base);
    if (!c.entry) {
        EXPECT_FALSE(failure) << "unexpected entry " << failure->parts().front().entry;
    } else {
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, Message::entry(*c.entry));
    }
}

struct OctetGroup {
    const char* name;
    OctetTexts ParGen::*octets;
    int firstEntry;
};

// Every octet row of the table: both bounds, one past each, and the texts that are not numbers.
TEST(ParGenCheck, EveryOctetRowHasItsBoundsAndEntry) {
    const OctetGroup groups[] = {
        {"primary DNS", &ParGen::Eth_Conn_Primary_DNS, 1563},
        {"secondary DNS", &ParGen::Eth_Conn_Secondary_DNS, 1567},
        {"IP", &ParGen::Ethernet_IP, 720},
        {"mask", &ParGen::Ethernet_SM, 724},
        {"gateway", &ParGen::Ethernet_GAT, 728},
    };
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
                expectCase({name, [&](ParGen& p) { (p.*g.octets)[octet] = text; },
                            valid ? std::nullopt : std::optional<int>(g.firstEntry + octet)},
                           everyCheckOn());
            }
}

TEST(ParGenCheck, SlaveRowsHaveTheirBoundsAndEntries) {
    const std::vector<CheckCase> cases = {
        {"defaults pass", [](ParGen&) {}, std::nullopt},
        {"revision top", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "4294967295"; }, std::nullopt},
        {"revision past top", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "4294967296"; }, 412},
        {"revision in hex", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "0xFFFFFFFF"; }, std::nullopt},
        {"revision negative", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "-1"; }, 412},
        {"revision empty", [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = ""; }, 412},
        {"revision beyond 64 bits",
         [](ParGen& p) { p.EtherCAT_Slave_Revision_Number = "99999999999999999999"; }, 412},
        {"name of blanks", [](ParGen& p) { p.EtherCAT_Slave_Name = "   "; }, 411},
        {"name of control characters", [](ParGen& p) { p.EtherCAT_Slave_Name = "\t\r\n"; }, 411},
        {"name empty", [](ParGen& p) { p.EtherCAT_Slave_Name = ""; }, 411},
        {"name with blanks around", [](ParGen& p) { p.EtherCAT_Slave_Name = " a "; }, std::nullopt},
        {"node 0", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "0"; }, 989},
        {"node 1", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "1"; }, std::nullopt},
        {"node 192", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "192"; }, std::nullopt},
        {"node 193", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = "193"; }, 989},
        {"node empty", [](ParGen& p) { p.EtherCAT_Slave_Node_Address = ""; }, 989},
    };
    for (const auto& c : cases)
        expectCase(c, everyCheckOn());
}

TEST(ParGenCheck, FirstFailureInTableOrderWins) {
    const std::vector<CheckCase> cases = {
        {"primary DNS before IP",
         [](ParGen& p) {
             p.Eth_Conn_Primary_DNS[0] = "999";
             p.Ethernet_IP[0] = "abc";
         },
         1563},
        {"lower octet first",
         [](ParGen& p) {
             p.Eth_Conn_Primary_DNS[3] = "-5";
             p.Eth_Conn_Primary_DNS[2] = "256";
         },
         1565},
        {"secondary DNS before revision",
         [](ParGen& p) {
             p.Eth_Conn_Secondary_DNS[1] = "x";
             p.EtherCAT_Slave_Revision_Number = "";
         },
         1568},
        {"revision before name",
         [](ParGen& p) {
             p.EtherCAT_Slave_Revision_Number = "-1";
             p.EtherCAT_Slave_Name = " ";
         },
         412},
        {"name before node",
         [](ParGen& p) {
             p.EtherCAT_Slave_Name = "";
             p.EtherCAT_Slave_Node_Address = "0";
         },
         411},
        {"node before IP",
         [](ParGen& p) {
             p.EtherCAT_Slave_Node_Address = "193";
             p.Ethernet_IP[0] = "";
         },
         989},
        {"IP before mask",
         [](ParGen& p) {
             p.Ethernet_IP[3] = "256";
             p.Ethernet_SM[0] = "256";
         },
         723},
        {"mask before gateway",
         [](ParGen& p) {
             p.Ethernet_SM[3] = "256";
             p.Ethernet_GAT[0] = "256";
         },
         727},
    };
    for (const auto& c : cases)
        expectCase(c, everyCheckOn());
}

TEST(ParGenCheck, SwitchedOffAddressesAreNotCheckedButDisabledFieldsAre) {
    const std::vector<CheckCase> cases = {
        {"DNS off skips primary",
         [](ParGen& p) {
             p.Eth_Conn_Enable_DNS = false;
             p.Eth_Conn_Primary_DNS[0] = "999";
         },
         std::nullopt},
        {"DNS off skips secondary",
         [](ParGen& p) {
             p.Eth_Conn_Enable_DNS = false;
             p.Eth_Conn_Secondary_DNS[3] = "";
         },
         std::nullopt},
        {"DNS on checks",
         [](ParGen& p) {
             p.Eth_Conn_Enable_DNS = true;
             p.Eth_Conn_Primary_DNS[2] = "256";
         },
         1565},
        {"gateway off skips", [](ParGen& p) { p.Ethernet_GAT[0] = "abc"; }, std::nullopt},
        {"gateway on checks",
         [](ParGen& p) {
             p.Ethernet_EN_GAT = true;
             p.Ethernet_GAT[0] = "abc";
         },
         728},
        {"DHCP does not skip IP",
         [](ParGen& p) {
             p.Eth_Conn_DHCP_Cable = true;
             p.Ethernet_IP[0] = "abc";
         },
         720},
        {"DHCP does not skip mask",
         [](ParGen& p) {
             p.Eth_Conn_DHCP_Cable = true;
             p.Ethernet_SM[1] = "";
         },
         725},
        {"never checked values",
         [](ParGen& p) {
             p.Eth_Conn_Device_Name = "";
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
