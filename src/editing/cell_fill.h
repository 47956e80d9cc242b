#pragma once
// Fill Down and Fill Series over a block of cells: each visible data column of the block on its own,
// its top cell giving what the cells below it take. The writes go through writeCells, which skips the
// cells that cannot take their text.
#include "common/message.h"
#include "editing/cell_writes.h"

#include <optional>
#include <vector>

namespace zz {

// Every cell below the top one takes the top cell's text (a check box's "Y" or "N").
std::vector<CellWrite> fillDownWrites(const RuleTable& table, const CellBlock& block);

struct SeriesPlan {
    std::vector<CellWrite> writes;
    std::optional<Message> refusal; // a top cell holds no number: nothing is written
};

// The cells below the top one continue the series of numbers the column starts: by the step from the
// top cell to the second when the second holds a number, by 1 otherwise, each written in the form the
// top cell was typed (decimal, or hexadecimal with its prefix and letter case; leading zeros kept). A series
// that would leave 64 bits ends there.
SeriesPlan fillSeriesWrites(const RuleTable& table, const CellBlock& block);

} // namespace zz
