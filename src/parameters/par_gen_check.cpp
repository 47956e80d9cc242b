#include "parameters/par_gen_check.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "common/int_text.h"
#include "common/text.h"

namespace zz {
namespace {

// A text that is not a number counts as -1, which fails every range below.
constexpr std::int32_t kNotANumber = -1;

bool octetValid(const std::string& text) {
    const std::int32_t v = toInt32(text, kNotANumber);
    return v >= 0 && v <= 255;
}

// The four octets of an address, each with its own entry: firstEntry for octet 1, then one up per octet.
CheckFailure failureAt(CatalogEntry entry, ParGenField field, int octet = 0) {
    return CheckFailure(Message::entry(entry), FailurePlace{0, octet, static_cast<int>(field)});
}

std::optional<CheckFailure> checkOctets(const OctetTexts& octets, CatalogEntry firstEntry,
                                        ParGenField field) {
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const int octet = static_cast<int>(i);
        if (!octetValid(octets[i])) return failureAt(firstEntry + octet, field, octet + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<CheckFailure> Controllo_dati(const ParGen& v) {
    if (v.Eth_Conn_Enable_DNS) {
        if (auto f = checkOctets(v.Eth_Conn_Primary_DNS, kEntryPrimaryDnsFirstOctetOutOfRange,
                                 ParGenField::PrimaryDns))
            return f;
        if (auto f = checkOctets(v.Eth_Conn_Secondary_DNS, kEntrySecondaryDnsFirstOctetOutOfRange,
                                 ParGenField::SecondaryDns))
            return f;
    }
    // The revision number is a full unsigned 32-bit value, so it is read in 64 bits.
    const std::int64_t revision = toInt64(v.EtherCAT_Slave_Revision_Number, kNotANumber);
    if (revision < 0 || revision > 0xFFFFFFFFLL)
        return failureAt(kEntryRevisionNumberOutOfRange, ParGenField::RevisionNumber);
    if (trimView(v.EtherCAT_Slave_Name).empty())
        return failureAt(kEntrySlaveNameEmpty, ParGenField::SlaveName);
    const std::int32_t node = toInt32(v.EtherCAT_Slave_Node_Address, kNotANumber);
    if (node < 1 || node > 192) return failureAt(kEntryNodeAddressOutOfRange, ParGenField::NodeAddress);
    // Address and mask are checked whatever DHCP says: their disabled fields are saved all the same.
    if (auto f = checkOctets(v.Ethernet_IP, kEntryIpAddressFirstOctetOutOfRange, ParGenField::IpAddress))
        return f;
    if (auto f = checkOctets(v.Ethernet_SM, kEntrySubnetMaskFirstOctetOutOfRange, ParGenField::SubnetMask))
        return f;
    if (v.Ethernet_EN_GAT) {
        if (auto f = checkOctets(v.Ethernet_GAT, kEntryGatewayFirstOctetOutOfRange, ParGenField::Gateway))
            return f;
    }
    return std::nullopt;
}

std::optional<Message> checkParGenFile(const std::filesystem::path& path) {
    const LoadedParGen loaded = loadParGen(path);
    if (loaded.status == LoadStatus::Damaged) return damagedFileMessage(path);
    return Controllo_dati(loaded.values);
}

} // namespace zz
