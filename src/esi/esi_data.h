#pragma once
// What the slave description is made of, read afresh from the project for every file: the slave's
// identity from ParGen.xml and one process-data entry per enabled variable of EtherCAT_Slave.xml.
#include "common/load_status.h"
#include "common/message.h"
#include "common/xml_access.h"
#include "ethercat/direction.h"
#include "ethercat/variable_types.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

// The data type of a Bool, which a Type outside the table becomes too.
inline constexpr std::string_view kEsiBitType = kVariableTypes[0].esiName;
static_assert(kVariableTypes[0].code == VariableType::Bool);

// One process-data entry.
struct TEtherCAT_Rule {
    std::string DataType;    // the description's data type name, for instance "INT" or "STRING(10)"
    std::int64_t Length = 0; // bits
    std::string Name;
    bool operator==(const TEtherCAT_Rule&) const = default;
};

struct EsiData {
    std::string deviceName = "EtherCAT Slave";
    std::uint32_t revisionNumber = 0;
    std::uint16_t nodeAddress = 1;
    std::vector<TEtherCAT_Rule> outputs; // Master to Slave
    std::vector<TEtherCAT_Rule> inputs;  // Slave to Master
    // Bytes the Slave to Master data takes; it places the outputs' sync manager.
    std::int64_t inputByteCount = 0;
    // How the two project files were found; a damaged file gives the same defaults as a missing one.
    LoadStatus parGenStatus = LoadStatus::Missing;
    LoadStatus variablesStatus = LoadStatus::Missing;
    // Why no file may be written: an enabled variable without a Name would be an entry the master's
    // tool cannot name. The file, then the row's problem as the variable editor words it.
    std::optional<Message> refusal;
};

struct EsiType {
    std::string dataType;
    std::int64_t bitLength = 0;
    bool operator==(const EsiType&) const = default;
};

// A Type text as the description reads it: trimmed and upper-cased, then looked up by name; null for a
// text outside the table, which the description reads as a bit.
const VariableTypeInfo* esiVariableType(std::string_view type);

// The description's data type and bit length of a variable: `type` is its Type text (compared after
// trimming and upper-casing), `length` its Length value (Array bytes, String characters).
EsiType ESI_Data_Type(std::string_view type, std::int32_t length);

// Why no description may be written: the enabled variable of row `row` (counted in its direction's file
// list) has no Name. The file, then the row's problem as the variable editor words it.
Message unnamedVariableRefusal(const std::filesystem::path& projectFolder, Direction d, int row);

// Reads ParGen.xml and EtherCAT_Slave.xml of the project folder; missing files or values take the
// defaults above, and only rows whose Enable is exactly "Y" become entries.
// `load` reads each file (from the disk unless the caller holds the bytes).
EsiData Read_ESI_Data(const std::filesystem::path& projectFolder, const XmlLoader& load = loadXml);

} // namespace zz
