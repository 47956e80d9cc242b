/*
 * Checks the variable lists before saving. Controllo_dati walks the enabled rows of each direction
 * in list order and stops at the first row that a per-direction row check rejects. Texts are
 * measured in device characters, so a Length limits what the device stores rather than raw UTF-8
 * bytes. The failure carries the message and the table, row and column to show.
 */
#include "ethercat/variable_checks.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"
#include "ethercat/initial_value_check.h"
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
        // The lead byte picks the sequence length: 110xxxxx means two bytes, 1110xxxx three and
        // 11110xxx four; anything else, ASCII or a stray byte, is one.
        if ((lead >> 5) == 0x6)
            len = 2;
        else if ((lead >> 4) == 0xE)
            len = 3;
        else if ((lead >> 3) == 0x1E)
            len = 4;
        bool valid = i + len <= text.size();
        for (std::size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
        // A truncated sequence or a missing continuation byte falls back to one byte, so the scan
        // always moves on.
        if (!valid) len = 1;
        // Only a four-byte sequence needs a surrogate pair, so it counts two: "A" followed by one
        // four-byte character gives 3.
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

// The first failure of one enabled row: what follows "Error row " and the row number, and the
// failing column.
struct RowFailure {
    Message problem;
    int column = 0;
};

// An enabled variable is an entry of the slave description, which names every entry.
std::optional<RowFailure> nameFailure(const VariableRow& row, Direction d) {
    if (!trimView(row.name).empty()) return std::nullopt;
    const CatalogEntry entry =
        d == Direction::SlaveToMaster ? kEntrySlaveToMasterNameEmpty : kEntryMasterToSlaveNameEmpty;
    return RowFailure{Message::entry(entry), variableColumns(d).name};
}

std::optional<RowFailure> slaveToMasterFailure(const VariableRow& row, char separator) {
    const VariableColumns c = variableColumns(Direction::SlaveToMaster);
    const auto fail = [](CatalogEntry entry, int column) {
        return RowFailure{Message::entry(entry), column};
    };
    // A Length that toInt32 cannot read gets -1 and so is out of range.
    const std::int32_t length = toInt32(row.length, -1);
    const bool lengthInRange = length >= 1 && length <= kMaxLength;
    const VariableType type = variableTypeCode(findVariableType(row.type));
    if (type == VariableType::Array) {
        if (!lengthInRange) return fail(kEntrySlaveToMasterArrayLengthOutOfRange, c.length);
        const std::size_t characters = deviceCharacters(row.initValue);
        // Two hex digits make one byte: with Length 4, an initial value of 8 digits fits, 3 digits
        // is odd and 10 is too long; the odd count is reported before any non-hex digit.
        if (characters != 0) {
            if (characters % 2 != 0) return fail(kEntrySlaveToMasterInitValueOddDigits, c.initValue);
            if (characters / 2 > static_cast<std::size_t>(length))
                return fail(kEntrySlaveToMasterInitValueLongerThanArray, c.initValue);
            if (!CheckArraySting(row.initValue))
                return fail(kEntrySlaveToMasterInitValueNotHexadecimal, c.initValue);
        }
    } else if (type == VariableType::String) {
        if (!lengthInRange) return fail(kEntrySlaveToMasterStringLengthOutOfRange, c.length);
        if (deviceCharacters(row.initValue) > static_cast<std::size_t>(length))
            return fail(kEntrySlaveToMasterInitValueLongerThanString, c.initValue);
    }
    // The Name is checked only after the Length and size checks, so an Array with a bad Length and
    // no Name reports the Length.
    if (auto failure = nameFailure(row, Direction::SlaveToMaster)) return failure;
    if (auto problem = initialValueProblem(type, row.initValue, separator))
        return RowFailure{std::move(*problem), c.initValue};
    return std::nullopt;
}

std::optional<RowFailure> masterToSlaveFailure(const VariableRow& row) {
    const std::int32_t length = toInt32(row.length, -1);
    const VariableType type = variableTypeCode(findVariableType(row.type));
    // Master to Slave rows have no initial value, so only the Length of an Array or String and the
    // Name are checked.
    if ((type == VariableType::Array || type == VariableType::String) && (length < 1 || length > kMaxLength))
        return RowFailure{Message::entry(kEntryMasterToSlaveLengthOutOfRange),
                          variableColumns(Direction::MasterToSlave).length};
    return nameFailure(row, Direction::MasterToSlave);
}

} // namespace

bool CheckArraySting(std::string_view text) {
    for (const char c : upperAZ(text))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::optional<CheckFailure> Controllo_dati(const EtherCATVariables& variables, char decimalSeparator) {
    for (const Direction d : kDirections) {
        const VariableTable& table = variables.table(d);
        // Rows are numbered from 1 in the message and in the place, matching the grid, whose
        // variable rows start at 1.
        for (int i = 0, n = variableListLength(table); i < n; ++i) {
            if (!table[i].enabled) continue;
            auto failure = d == Direction::SlaveToMaster ? slaveToMasterFailure(table[i], decimalSeparator)
                                                         : masterToSlaveFailure(table[i]);
            if (failure)
                return CheckFailure(
                    Message::entry(kEntryVariableErrorRow).then(std::to_string(i + 1)).then(failure->problem),
                    FailurePlace{static_cast<int>(directionIndex(d)), i + 1, failure->column});
        }
    }
    return std::nullopt;
}

} // namespace zz
