#pragma once
// Writing texts into many cells of a rule table at once: a pasted block, a column filled down. Each
// cell is judged when its turn comes, against the table as it stands then, since what the editor does
// after one cell (a Type that fixes the Length and locks it) can change what a later cell accepts.
//
// A cell takes a text when it is a visible data cell that is not locked and the text suits it: a
// check-box cell takes Y/N, 1/0 or true/false in any case, a drop-down cell one of its choices exactly
// (or nothing, which leaves it blank like an unused row). A cell that already shows the text counts as
// taking it, locked or not. Every other cell, those past the table's edge included, is skipped.
#include "common/message.h"
#include "editing/rule_table.h"
#include "editing/tab_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

struct CellWrite {
    CellPos at;
    std::string text;
    bool operator==(const CellWrite&) const = default;
};

// The choices of each drop-down column, by column; no choices: the column takes any text.
using ColumnChoices = std::vector<std::vector<std::string>>;

struct CellWriteCount {
    int taken = 0;
    int skipped = 0;
    bool operator==(const CellWriteCount&) const = default;
};

// The text the cell shows: a check box as "Y" or "N", any other cell its text.
std::string shownText(const RuleTable& table, CellPos p);

// The text cell `p` stores for `text` (a check box's "Y" or "N"), or nullopt when it cannot take it.
std::optional<std::string> cellValueFor(const RuleTable& table, CellPos p, std::string_view text,
                                        const ColumnChoices& choices);

// Writes each text in turn into `table`; after each write that changed a cell, `stored` runs with the
// cell's place and its text before (the editor's follow-up, which may change the table).
CellWriteCount writeCells(RuleTable& table, const std::vector<CellWrite>& writes,
                          const ColumnChoices& choices,
                          const std::function<void(CellPos, const std::string& previous)>& stored);

// After a paste or fill that skipped cells: `doneEntry` ("Pasted ", "Filled ") with the cells that took
// their text and those skipped; nullopt when none was skipped.
std::optional<Message> skippedCellsMessage(CatalogEntry doneEntry, const CellWriteCount& count);

// The cells a block pasted at `anchor` goes to: block cell (i, j) to table cell (anchor.row + i,
// anchor.column + j), in reading order, whether or not that cell exists.
std::vector<CellWrite> pasteWrites(CellPos anchor, const TextBlock& block);

} // namespace zz
