#pragma once
// Reading bank files back: every named field of bank 1; the used CAN entries, the EtherCAT header,
// the variables with their names and initial values, and the groups of bank 2. Addresses are
// followed only when they point inside the bank; any that does not is listed as a problem.
#include "image/can_table.h"
#include "image/ethercat_area.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace zz {

struct Bank1View {
    std::uint32_t canBitRate = 0;
    std::uint32_t canBitRateCopy = 0;
    std::array<std::uint8_t, 4> ipAddress{}, subnetMask{}, gateway{}, primaryDns{}, secondaryDns{};
    std::string slaveName;  // device bytes up to the first zero, one character per byte
    std::string deviceName; // the same
    std::string formatVersion;
    std::uint16_t networkFlags = 0;
    std::uint32_t canRuleCount = 0;
    std::uint32_t canTableAddress = 0;
    std::uint32_t etherCatAreaAddress = 0;
    std::uint32_t checksum = 0;
    std::uint32_t computedChecksum = 0;
    std::vector<std::string> problems;
};

struct VariableView {
    VariableRecord record;
    std::string name;                                      // UTF-8 as stored
    std::optional<std::vector<std::uint8_t>> initialValue; // when the record has one inside the bank
};

struct GroupView {
    std::uint32_t address = 0;
    std::string name;
};

struct Bank2View {
    std::vector<std::pair<std::size_t, CanEntry>> canEntries; // index and entry, vacant ones left out
    std::array<std::uint8_t, kEepromConfigSize> eepromConfig{};
    std::uint16_t nodeAddress = 0;
    std::uint8_t clearData = 0;
    std::uint32_t groupNamesAddress = 0;
    std::uint32_t revisionNumber = 0;
    std::uint32_t tableInAddress = 0;
    std::uint32_t tableOutAddress = 0;
    std::vector<VariableView> slaveToMaster, masterToSlave;
    std::vector<GroupView> groupsIn, groupsOut;
    std::vector<std::string> problems;
};

// Bank 1 is exactly 2048 bytes, bank 2 at least 49325; anything else is not a bank file.
using BankView = std::variant<Bank1View, Bank2View>;
std::optional<BankView> inspectBank(std::span<const std::uint8_t> bytes);

// The size of an initial value of the record's type, as the compile stores it.
std::size_t initialValueSize(const VariableRecord& record);
// An initial value in words: the number for the numeric types, the text for String, hexadecimal
// digit pairs for Array and unknown types.
std::string describeInitialValue(std::uint8_t typeCode, std::span<const std::uint8_t> bytes);
// The name of a type code ("Int16"), or "type N" for a code outside the table.
std::string typeName(std::uint8_t typeCode);

} // namespace zz
