#include "esi/esi_data.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_types.h"
#include "parameters/par_gen_schema.h"
#include "workspace/project_paths.h"

#include <array>

namespace zz {
namespace {

// The data type and bits of a variable of type `t` (null: outside the table, read as a bit).
EsiType esiType(const VariableTypeInfo* t, std::int32_t length) {
    const std::int64_t n = length;
    switch (t ? t->size : TypeSize::Bit) {
    case TypeSize::Bit:
        return {std::string(kEsiBitType), 1};
    case TypeSize::Fixed:
        return {std::string(t->esiName), 8 * std::int64_t{t->bytes}};
    case TypeSize::Length:
        return {"ARRAY [0.." + std::to_string(n - 1) + "] OF BYTE", 8 * n};
    case TypeSize::LengthPlusOne:
        return {"STRING(" + std::to_string(n) + ")", 8 * (n + 1)};
    }
    return {};
}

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

// The first row without a Name among those taken; 0 when every one has a Name.
struct UnnamedRow {
    Direction direction = Direction::SlaveToMaster;
    int row = 0;
};

// Appends the enabled rows of one direction to `entries`; returns the bytes they take.
std::int64_t readDirection(pugi::xml_node root, Direction d, std::vector<TEtherCAT_Rule>& entries,
                           UnnamedRow& unnamed) {
    ByteCounter counter;
    int rowNumber = 0;
    for (pugi::xml_node node : variableRows(root, d)) {
        ++rowNumber;
        const VariableDeviceRow row = variableDeviceRow(node, d);
        if (!row.taken) continue;
        if (unnamed.row == 0 && trimView(row.name).empty()) unnamed = {d, rowNumber};
        const std::int32_t length = toInt32(row.length, 0);
        const VariableTypeInfo* type = esiVariableType(row.type ? row.type : "");
        EsiType mapped = esiType(type, length);
        // A String carries its terminating byte, as the device's layout gives it Length + 1 bytes.
        const bool isString = type && type->size == TypeSize::LengthPlusOne;
        counter.add(mapped.dataType == kEsiBitType, isString ? std::int64_t{length} + 1 : length);
        entries.push_back({std::move(mapped.dataType), mapped.bitLength, std::string(row.name)});
    }
    return counter.bytes();
}

} // namespace

const VariableTypeInfo* esiVariableType(std::string_view type) {
    static const std::array<std::string, kVariableTypes.size()> upperNames = [] {
        std::array<std::string, kVariableTypes.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = upperAZ(kVariableTypes[i].name);
        return names;
    }();
    const std::string upper = upperAZ(trimView(type));
    for (std::size_t i = 0; i < upperNames.size(); ++i)
        if (upper == upperNames[i]) return &kVariableTypes[i];
    return nullptr;
}

EsiType ESI_Data_Type(std::string_view type, std::int32_t length) {
    return esiType(esiVariableType(type), length);
}

EsiData Read_ESI_Data(const std::filesystem::path& projectFolder, const XmlLoader& load) {
    EsiData data;

    XmlFile parGen;
    load(projectFilePath(projectFolder, kParGenFile), parGen);
    data.parGenStatus = parGen.status;
    const pugi::xml_node par = parGen.root();
    // The revision number is a 32-bit field read from a 64-bit text: its low bits are kept.
    data.revisionNumber =
        static_cast<std::uint32_t>(toInt64(childText(par, par_gen_schema::kRevisionNumber, "0"), 0));
    data.deviceName = childText(par, par_gen_schema::kSlaveName, data.deviceName);
    data.nodeAddress =
        static_cast<std::uint16_t>(toInt32(childText(par, par_gen_schema::kNodeAddress, "1"), 1));

    XmlFile slave;
    load(projectFilePath(projectFolder, kEtherCATSlaveFile), slave);
    data.variablesStatus = slave.status;
    UnnamedRow unnamed;
    data.inputByteCount = readDirection(slave.root(), Direction::SlaveToMaster, data.inputs, unnamed);
    readDirection(slave.root(), Direction::MasterToSlave, data.outputs, unnamed);
    if (unnamed.row != 0)
        data.refusal = unnamedVariableRefusal(projectFolder, unnamed.direction, unnamed.row);
    return data;
}

Message unnamedVariableRefusal(const std::filesystem::path& projectFolder, Direction d, int row) {
    return Message::entry(kEntryEsiNameMissing)
        .then(projectFilePath(projectFolder, kEtherCATSlaveFile).string())
        .then(": ")
        .then(kEntryVariableErrorRow)
        .then(std::to_string(row))
        .then(d == Direction::SlaveToMaster ? kEntrySlaveToMasterNameEmpty : kEntryMasterToSlaveNameEmpty);
}

} // namespace zz
