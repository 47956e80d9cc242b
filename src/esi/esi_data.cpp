#include "esi/esi_data.h"

#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "workspace/project_paths.h"

#include <array>

namespace zz {
namespace {

struct FixedType {
    std::string_view type; // upper case
    std::string_view dataType;
    std::int64_t bits;
};
constexpr std::array<FixedType, 8> kFixedTypes = {{
    {"BOOL", kEsiBitType, 1},
    {"INT8", "SINT", 8},
    {"INT16", "INT", 16},
    {"INT32", "DINT", 32},
    {"UINT8", "USINT", 8},
    {"UINT16", "UINT", 16},
    {"UINT32", "UDINT", 32},
    {"FLOAT32", "REAL", 32},
}};

// Counts the bytes of one direction's entries: a run of up to eight bits shares a byte.
class ByteCounter {
  public:
    void add(bool isBit, std::int64_t byteLength) {
        if (isBit) {
            if (!inBitRun_) {
                inBitRun_ = true;
                bits_ = 1;
                ++bytes_;
            } else if (++bits_ > 8) {
                bits_ = 1;
                ++bytes_;
            }
            return;
        }
        inBitRun_ = false;
        bits_ = 0;
        bytes_ += byteLength;
    }
    std::int64_t bytes() const { return bytes_; }

  private:
    bool inBitRun_ = false;
    int bits_ = 0;
    std::int64_t bytes_ = 0;
};

// Appends the enabled rows of one direction to `entries`; returns the bytes they take.
std::int64_t readDirection(pugi::xml_node direction, std::vector<TEtherCAT_Rule>& entries) {
    ByteCounter counter;
    for (pugi::xml_node row : rowsOf(direction)) {
        if (attrText(row, "Enable", "") != "Y") continue;
        const std::int32_t length = toInt32(attrText(row, "Length", ""), 0);
        const std::string type = attrText(row, "Type", "");
        const EsiType mapped = ESI_Data_Type(type, length);
        entries.push_back({mapped.dataType, mapped.bitLength, attrText(row, "Name", "")});
        // A String carries its terminating byte, as the device's layout gives it Length + 1 bytes.
        const bool isString = upperAZ(trimView(type)) == "STRING";
        counter.add(mapped.dataType == kEsiBitType, isString ? std::int64_t{length} + 1 : length);
    }
    return counter.bytes();
}

} // namespace

EsiType ESI_Data_Type(std::string_view type, std::int32_t length) {
    const std::string upper = upperAZ(trimView(type));
    for (const auto& t : kFixedTypes)
        if (upper == t.type) return {std::string(t.dataType), t.bits};
    const std::int64_t n = length;
    if (upper == "ARRAY") return {"ARRAY [0.." + std::to_string(n - 1) + "] OF BYTE", 8 * n};
    if (upper == "STRING") return {"STRING(" + std::to_string(n) + ")", 8 * n + 8};
    return {std::string(kEsiBitType), 1};
}

EsiData Read_ESI_Data(const std::filesystem::path& projectFolder, const XmlLoader& load) {
    const ProjectPaths paths = projectPaths(projectFolder);
    EsiData data;

    XmlFile parGen;
    load(paths.parGen(), parGen);
    data.parGenStatus = parGen.status;
    const pugi::xml_node par = parGen.root();
    // The revision number is a 32-bit field read from a 64-bit text: its low bits are kept.
    data.revisionNumber =
        static_cast<std::uint32_t>(toInt64(childText(par, "EtherCAT_Slave_Revision_Number", "0"), 0));
    data.deviceName = childText(par, "EtherCAT_Slave_Name", data.deviceName);
    data.nodeAddress =
        static_cast<std::uint16_t>(toInt32(childText(par, "EtherCAT_Slave_Node_Address", "1"), 1));

    XmlFile slave;
    load(paths.etherCATSlave(), slave);
    data.variablesStatus = slave.status;
    const pugi::xml_node variables = slave.root().child("EtherCAT_Slave_Variables");
    data.inputByteCount = readDirection(variables.child("EtherCAT_Slave_To_Master"), data.inputs);
    readDirection(variables.child("EtherCAT_Master_To_Slave"), data.outputs);
    return data;
}

} // namespace zz
