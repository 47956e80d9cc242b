/*
 * Finds where each direction's group list ends and checks the counts its rows claim, returning the
 * first failure with its direction's catalog entries and the grid cell to select.
 */
#include "ethercat/groups.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"
#include "ethercat/group_grid.h"

namespace zz {
namespace {

struct DirectionEntries {
    CatalogEntry rowOutOfRange;
    CatalogEntry totalTooLarge;
};

constexpr DirectionEntries entriesOf(Direction d) {
    return d == Direction::SlaveToMaster ? DirectionEntries{kEntrySlaveToMasterGroupVariablesOutOfRange,
                                                            kEntrySlaveToMasterGroupTotalTooLarge}
                                         : DirectionEntries{kEntryMasterToSlaveGroupVariablesOutOfRange,
                                                            kEntryMasterToSlaveGroupTotalTooLarge};
}

} // namespace

int groupListLength(const GroupTable& table) {
    int n = 0;
    // Trimmed, so a name of only spaces also ends the list.
    while (n < kGroupSlots && !trimView(table[n].name).empty())
        ++n;
    return n;
}

std::optional<CheckFailure> Controllo_dati(const EtherCATGroups& groups) {
    for (const Direction d : kDirections) {
        const GroupTable& table = groups.table(d);
        const DirectionEntries entries = entriesOf(d);
        // The direction's index doubles as the failure's table number, Slave to Master being 0.
        const int list = static_cast<int>(directionIndex(d));
        // 16 rows of at most 256 each cannot overflow.
        int sum = 0;
        for (int i = 0, listed = groupListLength(table); i < listed; ++i) {
            // The -1 fallback makes a blank or non-numeric count fail like "0" or "300"; rows are
            // reported 1-based, matching their grid rows.
            const std::int32_t n = toInt32(table[i].numVariables, -1);
            if (n < 1 || n > kMaxGroupVariables)
                return CheckFailure(Message::row(kEntryGroupErrorRow, i + 1, entries.rowOutOfRange),
                                    FailurePlace{list, i + 1, tableColumn(GroupField::NumVariables)});
            // With counts 200 and 100 both rows pass, and the total of 300 then fails.
            sum += n;
        }
        // The total is the whole list's: its place is the first row's count.
        if (sum > kMaxGroupVariables)
            return CheckFailure(Message::entry(entries.totalTooLarge),
                                FailurePlace{list, 1, tableColumn(GroupField::NumVariables)});
    }
    return std::nullopt;
}

} // namespace zz
