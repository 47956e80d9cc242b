#pragma once
// Writing texts into many cells of a rule table at once: a pasted block, a column filled down. Each
// cell is judged when its turn comes, against the table as it stands then, since what the editor does
// after one cell (a Type that fixes the Length and locks it) can change what a later cell accepts.
//
// A cell takes a text when it is a visible data cell that is not locked and the text suits it: a
// check-box cell takes Y/N, 1/0 or true/false in any case, a drop-down cell the choice the text stands
// for (fitChoice), a byte-position cell an integer or None (positionCellText); both also take nothing,
// which leaves them blank like an unused row. A cell that already shows the
// text counts as taking it, locked or not. Every other cell, those past the table's edge included, is
// skipped, and why is kept for the message that names the first few.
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

// What the cells of a column take.
struct ColumnInput {
    // A drop-down's choices, of which a cell takes the one a text stands for (fitChoice).
    std::vector<std::string> choices;
    // Above 0: a byte-position column of positions 0 to positionLimit - 1 (positionCellText).
    int positionLimit = 0;
};
// By column; a column with neither choices nor a position limit takes any text.
using ColumnChoices = std::vector<ColumnInput>;

// Why a cell did not take a text.
enum class SkipReason { OutsideTable, Hidden, Locked, NotYesNo, NotAChoice, SeveralChoices, NotAPosition };

struct SkippedCell {
    CellPos at;
    SkipReason why = SkipReason::OutsideTable;
    bool operator==(const SkippedCell&) const = default;
};

// What a cell stores for a text, or why it cannot take it.
struct CellValue {
    std::optional<std::string> text; // none: the cell is skipped
    SkipReason why = SkipReason::OutsideTable;
};

struct CellWriteCount {
    // The skipped cells a message names; the rest are only counted.
    static constexpr std::size_t kNamedSkips = 3;

    int taken = 0;
    int skipped = 0;
    std::vector<SkippedCell> firstSkipped; // at most kNamedSkips, in reading order
    bool operator==(const CellWriteCount&) const = default;
};

// The choice a typed or pasted text stands for: the choice equal to it, else the one equal to it in any
// letter case, else the one choice that begins with it in any case ("INT16" and "int1" are Int16, "2.0a"
// is "2.0A (11 bits)"). Blanks around the text do not count. None when no choice fits, or when more than
// one does (`ambiguous`).
struct ChoiceFit {
    std::optional<std::string> choice;
    bool ambiguous = false;
};
ChoiceFit fitChoice(const std::vector<std::string>& choices, std::string_view text);

// The text the cell shows: a check box as "Y" or "N", any other cell its text.
std::string shownText(const RuleTable& table, CellPos p);

// What a byte-position cell stores for a typed or pasted text: "None" for a beginning of it in any case,
// a position below `limit` in decimal (0x10 is 16), any other integer as written, since a number is
// never changed from what was typed (OK's check refuses it, naming the limit); nothing for other text.
// Blanks around the text do not count.
std::optional<std::string> positionCellText(std::string_view text, int limit);

// The text cell `p` stores for `text` (a check box's "Y" or "N"), or why it cannot take it.
CellValue cellValueFor(const RuleTable& table, CellPos p, std::string_view text,
                       const ColumnChoices& choices);

// Writes each text in turn into `table`; after each write that changed a cell, `stored` runs with the
// cell's place and its text before (the editor's follow-up, which may change the table).
CellWriteCount writeCells(RuleTable& table, const std::vector<CellWrite>& writes,
                          const ColumnChoices& choices,
                          const std::function<void(CellPos, const std::string& previous)>& stored);

// After a paste or fill that skipped cells: `doneEntry` ("Pasted ", "Filled ") with the cells that took
// their text and those skipped, the first few named by their column title (the table's header row) and
// row number, each with why; nullopt when none was skipped.
std::optional<Message> skippedCellsMessage(CatalogEntry doneEntry, const CellWriteCount& count,
                                           const RuleTable& table);

// The cells a block pasted at `anchor` goes to: block cell (i, j) to table cell (anchor.row + i,
// anchor.column + j), in reading order, whether or not that cell exists.
std::vector<CellWrite> pasteWrites(CellPos anchor, const TextBlock& block);

} // namespace zz
