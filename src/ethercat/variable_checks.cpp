#include "ethercat/variable_checks.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"
#include "ethercat/variable_grid.h"
#include "ethercat/variable_types.h"

namespace zz {
namespace {

constexpr int kMaxLength = 255;

// The length of a text in the device's characters: one per UTF-16 code unit, as the device stores
// them. A byte that does not start a valid UTF-8 sequence counts as one character.
std::size_t deviceCharacters(std::string_view text) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        if ((lead >> 5) == 0x6)
            len = 2;
        else if ((lead >> 4) == 0xE)
            len = 3;
        else if ((lead >> 3) == 0x1E)
            len = 4;
        bool valid = i + len <= text.size();
        for (std::size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        if (!valid) len = 1;
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

// The first failure of one enabled row: its entry (0 when the row passes) and the failing column.
struct RowFailure {
    int entry = 0;
    int column = 0;
};

RowFailure slaveToMasterFailure(const VariableRow& row) {
    const VariableColumns c = variableColumns(Direction::SlaveToMaster);
    const std::int32_t length = toInt32(row.length, -1);
    const bool lengthInRange = length >= 1 && length <= kMaxLength;
    const VariableType type = variableTypeCode(findVariableType(row.type));
    if (type == VariableType::Array) {
        if (!lengthInRange) return {kEntrySlaveToMasterArrayLengthOutOfRange, c.length};
        const std::size_t characters = deviceCharacters(row.initValue);
        if (characters == 0) return {};
        if (characters % 2 != 0) return {kEntrySlaveToMasterInitValueOddDigits, c.initValue};
        if (characters / 2 > static_cast<std::size_t>(length))
            return {kEntrySlaveToMasterInitValueLongerThanArray, c.initValue};
        if (!CheckArraySting(row.initValue)) return {kEntrySlaveToMasterInitValueNotHexadecimal, c.initValue};
    } else if (type == VariableType::String) {
        if (!lengthInRange) return {kEntrySlaveToMasterStringLengthOutOfRange, c.length};
        if (deviceCharacters(row.initValue) > static_cast<std::size_t>(length))
            return {kEntrySlaveToMasterInitValueLongerThanString, c.initValue};
    }
    return {};
}

RowFailure masterToSlaveFailure(const VariableRow& row) {
    const std::int32_t length = toInt32(row.length, -1);
    const VariableType type = variableTypeCode(findVariableType(row.type));
    if ((type == VariableType::Array || type == VariableType::String) && (length < 1 || length > kMaxLength))
        return {kEntryMasterToSlaveLengthOutOfRange, variableColumns(Direction::MasterToSlave).length};
    return {};
}

} // namespace

bool CheckArraySting(std::string_view text) {
    for (const char c : upperAZ(text))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::optional<CheckFailure> Controllo_dati(const EtherCATVariables& variables) {
    for (const Direction d : kDirections) {
        const VariableTable& table = variables.table(d);
        for (int i = 0, n = variableListLength(table); i < n; ++i) {
            if (!table[i].enabled) continue;
            const RowFailure failure = d == Direction::SlaveToMaster ? slaveToMasterFailure(table[i])
                                                                     : masterToSlaveFailure(table[i]);
            if (failure.entry != 0)
                return CheckFailure(Message::row(kEntryVariableErrorRow, i + 1, failure.entry),
                                    FailurePlace{static_cast<int>(directionIndex(d)), i + 1, failure.column});
        }
    }
    return std::nullopt;
}

} // namespace zz
