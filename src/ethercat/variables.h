#pragma once
// EtherCAT variables: one table of 256 row slots per direction. The list is the slots from the first
// down to the first one whose Type is blank; slots from there on are neither checked, laid out nor
// saved. A disabled row inside the list is saved but takes no room in the layout.
#include "ethercat/direction.h"

#include <string>
#include <string_view>
#include <vector>

namespace zz {

inline constexpr int kVariableSlots = 256;

struct VariableRow {
    // Written out so that a table of empty rows is built field by field, not zero-filled first.
    VariableRow() {} // NOLINT(modernize-use-equals-default)
    bool enabled = true;
    std::string type;
    std::string length;
    std::string name;
    std::string initValue; // Slave to Master only
    std::string position;  // set by the layout, never typed
    std::string startBit;  // set by the layout, never typed
    std::string group;     // set by the group labelling, never typed
    std::string mnemonic;
    bool lengthLocked = false; // the type rule's lock of the Length cell
    bool operator==(const VariableRow&) const = default;
};

// A table of row slots, slot 1 first.
using VariableTable = std::vector<VariableRow>;

struct EtherCATVariables {
    VariableTable slaveToMaster = VariableTable(kVariableSlots);
    VariableTable masterToSlave = VariableTable(kVariableSlots);

    VariableTable& table(Direction d) {
        return d == Direction::SlaveToMaster ? slaveToMaster : masterToSlave;
    }
    const VariableTable& table(Direction d) const {
        return d == Direction::SlaveToMaster ? slaveToMaster : masterToSlave;
    }
};

// Whether a row with this Type ends the list (a blank one does).
bool endsVariableList(std::string_view type);
// How many slots from the first belong to the list (the first blank Type ends it).
int variableListLength(const VariableTable& table);

} // namespace zz
