#pragma once
// The rule table behind every list editor (EtherCAT groups and variables, CAN receive and send rules):
// a grid of R rows by C columns that never changes size while an editor is open, with the row
// operations Delete, Insert, Copy and Paste Row and the Enter-key jump.
//
// Coordinates are the table's own: row 0 is the header row (column titles), column 0 holds the row
// number; data cells are rows 1..R-1, columns 1..C-1. Hidden columns are ordinary columns here (every
// row operation includes them); only the Enter jump skips them.
//
// Two kinds:
//  - check-box table: each cell holds a text or carries a check box (ticked or not), and every cell has a
//    read-only flag;
//  - column table: every cell holds a text; a check-box column shows its cells as check boxes, ticked
//    when the text is "Y" (an unticked one holds "N" or nothing).
//
// Nothing here shows a box: Paste Row first returns what must be shown or asked (planPaste), and the
// caller writes only when allowed (pasteRow). Out-of-range rows and columns are ignored, never trusted.
#include "catalog/entries.h"
#include "common/message.h"
#include "workspace/row_clipboard.h"

#include <optional>
#include <string>
#include <vector>

namespace zz {

enum class RuleTableKind { CheckBox, Column };

struct RuleCell {
    std::string text;
    bool checkBox = false; // check-box table only: the cell carries a check box instead of a text
    bool ticked = false;   // check-box table only: the state of that check box
    bool readOnly = false;
    bool operator==(const RuleCell&) const = default;
};

struct CellPos {
    int row = 0;
    int column = 0;
    bool operator==(const CellPos&) const = default;
};

// A rectangle of table cells, first and last row and column included.
struct CellBlock {
    CellPos first;
    CellPos last;
    bool operator==(const CellBlock&) const = default;
};

// A list cut short: every editor's list ends at its first row whose key cell (CobID, Group Name, Type)
// is blank, so used rows after that row are neither saved nor compiled.
struct ListCut {
    int emptyRow = 0;  // the first row with a blank key
    int rowsBelow = 0; // the rows after it whose key is not blank
    bool operator==(const ListCut&) const = default;
};

// The question OK asks before saving a cut list: the empty row and how many rows below it are lost.
Message listCutQuestion(const ListCut& cut);

// What Paste Row needs before it may write: an error to show (then nothing changes), or a Yes/No
// question to ask first (write only on Yes). Neither: write at once.
struct PastePlan {
    std::optional<Message> error;
    std::optional<Message> question;
};

class RuleTable {
  public:
    // `rows` and `columns` include the header row and the number column; the number column is filled
    // with the row numbers 1..rows-1.
    RuleTable(RuleTableKind kind, int rows, int columns);

    RuleTableKind kind() const { return kind_; }
    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }
    bool contains(CellPos p) const {
        return p.row >= 0 && p.row < rows_ && p.column >= 0 && p.column < columns_;
    }
    bool isDataCell(CellPos p) const { return contains(p) && p.row >= 1 && p.column >= 1; }

    // Direct access; the position must be inside the table (throws std::out_of_range otherwise).
    const RuleCell& cell(int row, int column) const;
    RuleCell& cell(int row, int column);
    const std::string& text(int row, int column) const { return cell(row, column).text; }
    void setText(int row, int column, std::string text) { cell(row, column).text = std::move(text); }
    // The column title (row 0).
    void setHeader(int column, std::string title) { setText(0, column, std::move(title)); }

    // Column table: marks a column whose cells show as check boxes holding "Y" / "N".
    void setCheckBoxColumn(int column, bool on);
    bool isCheckBoxColumn(int column) const;
    // Whether a data cell shows a check box, in either kind.
    bool showsCheckBox(int row, int column) const;
    // The check box's state: the ticked flag (check-box table) or the text "Y" (column table).
    bool isTicked(int row, int column) const;
    // Check-box table: sets the ticked flag; column table: writes "Y" or "N".
    void setTicked(int row, int column, bool ticked);

    void setColumnHidden(int column, bool hidden);
    bool isColumnHidden(int column) const;
    // The first data column that is not hidden; columnCount() when every one is.
    int firstVisibleDataColumn() const;

    // Moves rows r+1..R-1 up by one and clears the last row. `tick` (check-box table only) ticks the
    // column-1 check box of the cleared last row; every cell of that row becomes read-only.
    void deleteRow(int r, bool tick);
    // Moves rows r..R-2 down by one (the last row's content is lost) and clears row r. `tick` ticks the
    // column-1 check box (check-box table) or writes "Y" in column 1 (column table).
    void insertRow(int r, bool tick);
    // Replaces the clipboard with row r and sets this table's copied flag.
    void copyRow(int r, RowClipboard& clipboard);
    // What pasting into row r needs: the error kEntryNothingCopied when this table copied nothing,
    // kEntryBadCopy when the clipboard does not hold one text per data column, the question
    // kEntryRowInUse when row r is in use.
    PastePlan planPaste(int r, const RowClipboard& clipboard) const;
    // Writes the clipboard into row r (read-only flags stay). Does nothing when planPaste reports an error.
    void pasteRow(int r, const RowClipboard& clipboard);
    // Row r holds a text outside the check boxes (check-box table: any non-empty text, blanks count;
    // column table: a text that is not blank, check-box columns left out).
    bool rowInUse(int r) const;

    // Where the list of this table is cut: nullopt when no row with a key follows the first blank key.
    std::optional<ListCut> listCut(int keyColumn) const;

    // Whether the data cells (rows 1.., text, check box, tick and lock) equal those of `other`.
    bool sameData(const RuleTable& other) const;
    // Takes the data cells of `other`, a table of the same size (otherwise nothing changes); the header
    // row, the column flags and the copied flag stay.
    void takeData(const RuleTable& other);

    // The copied flag: set by copyRow; the editor clears it each time it is shown, and an editor with two
    // tables clears the other table's flag when one copies.
    bool copied() const { return copied_; }
    void setCopied(bool on) { copied_ = on; }

    // Where the Enter key moves from `current`: the next visible column of the row, after the last
    // visible column the first visible data column of the next row, and from the last row back to row
    // 1. No move (nullopt) when `current` is not a data cell.
    std::optional<CellPos> enterJump(CellPos current) const;

  private:
    bool validRow(int r) const { return r >= 1 && r < rows_; }
    void copyRowContent(int from, int to);
    void clearRow(int r, bool tick, bool readOnly);

    RuleTableKind kind_;
    int rows_;
    int columns_;
    std::vector<RuleCell> cells_;
    std::vector<bool> checkBoxColumns_;
    std::vector<bool> hiddenColumns_;
    bool copied_ = false;
};

} // namespace zz
