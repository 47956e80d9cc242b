#pragma once
// EtherCAT process-data groups. A group does not list its variables: it claims a count of consecutive
// enabled variables of its direction, in table order. Each direction has 16 group slots; the list is
// the slots from the first down to the first one whose Group Name is blank.
#include "common/message.h"
#include "ethercat/direction.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zz {

inline constexpr int kGroupSlots = 16;
inline constexpr int kMaxGroupVariables = 256;

// One row of a group table, every field the text as the user typed it.
struct GroupRow {
    std::string name;
    std::string numVariables;
    std::string mnemonic;
    bool operator==(const GroupRow&) const = default;
};

using GroupTable = std::array<GroupRow, kGroupSlots>;

struct EtherCATGroups {
    GroupTable slaveToMaster;
    GroupTable masterToSlave;

    GroupTable& table(Direction d) { return d == Direction::SlaveToMaster ? slaveToMaster : masterToSlave; }
    const GroupTable& table(Direction d) const {
        return d == Direction::SlaveToMaster ? slaveToMaster : masterToSlave;
    }
    bool operator==(const EtherCATGroups&) const = default;
};

// How many slots from the first belong to the list (the first blank Group Name ends it).
int groupListLength(const GroupTable& table);

// The editor's check before saving: every listed row claims 1 to 256 variables and each direction
// claims at most 256 in total; Slave to Master is checked first. The first failure, or nullopt.
std::optional<CheckFailure> Controllo_dati(const EtherCATGroups& groups);

// A group as the variable editor labels with it.
struct TGroup {
    std::string Name;
    std::int32_t Num_Var = 0;
    bool operator==(const TGroup&) const = default;
};

struct GroupArrays {
    std::vector<TGroup> Group_StoM;
    std::vector<TGroup> Group_MtoS;

    std::vector<TGroup>& of(Direction d) { return d == Direction::SlaveToMaster ? Group_StoM : Group_MtoS; }
    const std::vector<TGroup>& of(Direction d) const {
        return d == Direction::SlaveToMaster ? Group_StoM : Group_MtoS;
    }
};

} // namespace zz
