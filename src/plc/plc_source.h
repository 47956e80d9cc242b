#pragma once
// What the PLC code is made from: the enabled variables of EtherCAT_Slave.xml, as the slave
// description and the device take them, and the imported messages of CAN_Signals.xml.
#include "canimport/signal_file.h"
#include "common/message.h"
#include "ethercat/direction.h"
#include "ethercat/variable_types.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zz {

struct PlcSourceVariable {
    std::string name;
    const VariableTypeInfo* type =
        nullptr;             // null: a Type outside the table, which the description reads as a bit
    std::int32_t length = 0; // Array bytes, String characters
    Direction direction = Direction::SlaveToMaster;
    std::int32_t position = 0;
    int bit = 0;
    std::string group;
    std::string mnemonic;
};

struct PlcSource {
    std::vector<PlcSourceVariable> variables; // Slave to Master first, each in table order
    CanSignals signals;
    // Why no code may be written: a damaged variable or signals file, or the slave description's own
    // refusal (an enabled variable without a Name), since the code declares what the description names.
    std::optional<Message> refusal;
};

PlcSource readPlcSource(const std::filesystem::path& projectFolder);

} // namespace zz
