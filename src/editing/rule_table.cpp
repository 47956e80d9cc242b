/*
 * Keeps a rule table as one row-major vector of cells, with per-column flags for check boxes and
 * hidden columns. Row 0 holds titles and column 0 row numbers. Row operations touch columns 1 and
 * up only, so numbers stay while contents move. A CheckBox table keeps a tick in each cell's own
 * flag; any other kind keeps it as the text "Y" or "N".
 */
#include "editing/rule_table.h"

#include "catalog/entries.h"
#include "common/text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zz {

// Sizes below 1 become 1; rows 1 and up get their number in column 0.
RuleTable::RuleTable(RuleTableKind kind, int rows, int columns)
    : kind_(kind), rows_(std::max(rows, 1)), columns_(std::max(columns, 1)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)),
      checkBoxColumns_(static_cast<std::size_t>(columns_)),
      hiddenColumns_(static_cast<std::size_t>(columns_)) {
    for (int r = 1; r < rows_; ++r)
        cell(r, 0).text = std::to_string(r);
}

const RuleCell& RuleTable::cell(int row, int column) const {
    // Every access goes through contains, so a cell outside the table throws instead of reading
    // past the vector.
    if (!contains({row, column})) throw std::out_of_range("rule table cell outside the table");
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

RuleCell& RuleTable::cell(int row, int column) {
    return const_cast<RuleCell&>(std::as_const(*this).cell(row, column));
}

void RuleTable::setCheckBoxColumn(int column, bool on) {
    if (column >= 0 && column < columns_) checkBoxColumns_[static_cast<std::size_t>(column)] = on;
}

bool RuleTable::isCheckBoxColumn(int column) const {
    return column >= 0 && column < columns_ && checkBoxColumns_[static_cast<std::size_t>(column)];
}

bool RuleTable::showsCheckBox(int row, int column) const {
    if (!isDataCell({row, column})) return false;
    // A CheckBox table decides per cell, other kinds per column; a non-data cell never shows one.
    return kind_ == RuleTableKind::CheckBox ? cell(row, column).checkBox : isCheckBoxColumn(column);
}

bool RuleTable::isTicked(int row, int column) const {
    const RuleCell& c = cell(row, column);
    return kind_ == RuleTableKind::CheckBox ? c.ticked : c.text == "Y";
}

void RuleTable::setTicked(int row, int column, bool ticked) {
    RuleCell& c = cell(row, column);
    if (kind_ == RuleTableKind::CheckBox)
        c.ticked = ticked;
    else
        c.text = ticked ? "Y" : "N";
}

void RuleTable::setColumnHidden(int column, bool hidden) {
    if (column >= 0 && column < columns_) hiddenColumns_[static_cast<std::size_t>(column)] = hidden;
}

bool RuleTable::isColumnHidden(int column) const {
    return column >= 0 && column < columns_ && hiddenColumns_[static_cast<std::size_t>(column)];
}

int RuleTable::firstVisibleDataColumn() const {
    int first = 1;
    // Gives columns_ when every data column is hidden, which enterJump tests.
    while (first < columns_ && isColumnHidden(first))
        ++first;
    return first;
}

void RuleTable::copyRowContent(int from, int to) {
    for (int c = 1; c < columns_; ++c) {
        const RuleCell& src = cell(from, c);
        RuleCell& dst = cell(to, c);
        // A Column table moves text only; read-only flags stay with the row position.
        if (kind_ == RuleTableKind::Column) {
            dst.text = src.text;
            continue;
        }
        if (src.checkBox)
            dst.ticked = src.ticked;
        else
            dst.text = src.text;
        dst.readOnly = src.readOnly;
    }
}

void RuleTable::clearRow(int r, bool tick, bool readOnly) {
    for (int c = 1; c < columns_; ++c) {
        RuleCell& dst = cell(r, c);
        if (kind_ == RuleTableKind::Column) {
            dst.text.clear();
            continue;
        }
        if (dst.checkBox)
            dst.ticked = tick && c == 1;
        else
            dst.text.clear();
        dst.readOnly = readOnly;
    }
}

void RuleTable::deleteRow(int r, bool tick) {
    if (!validRow(r)) return;
    // Copies top down so each row is read before it is overwritten; the freed last row is cleared
    // read-only.
    for (int i = r; i < rows_ - 1; ++i)
        copyRowContent(i + 1, i);
    clearRow(rows_ - 1, tick, true);
}

void RuleTable::insertRow(int r, bool tick) {
    if (!validRow(r)) return;
    // Copies bottom up for the same reason, dropping the last row; the new row is editable.
    for (int i = rows_ - 2; i >= r; --i)
        copyRowContent(i, i + 1);
    clearRow(r, tick, false);
    // A Column table gets its tick as the text Y, since clearRow only clears its text.
    if (kind_ == RuleTableKind::Column && tick && columns_ > 1) cell(r, 1).text = "Y";
}

void RuleTable::copyRow(int r, RowClipboard& clipboard) {
    if (!validRow(r)) return;
    clipboard.texts.clear();
    clipboard.checkBox.clear();
    for (int c = 1; c < columns_; ++c) {
        const RuleCell& src = cell(r, c);
        const bool box = kind_ == RuleTableKind::CheckBox && src.checkBox;
        clipboard.texts.push_back(box ? (src.ticked ? "Y" : "N") : src.text);
        clipboard.checkBox.push_back(box);
    }
    copied_ = true;
}

bool RuleTable::rowInUse(int r) const {
    if (!validRow(r)) return false;
    for (int c = 1; c < columns_; ++c) {
        const RuleCell& x = cell(r, c);
        // Check-box cells never put a row in use; outside CheckBox tables, blanks-only text does
        // not either.
        if (kind_ == RuleTableKind::CheckBox ? (!x.checkBox && !x.text.empty())
                                             : (!isCheckBoxColumn(c) && !trimView(x.text).empty()))
            return true;
    }
    return false;
}

PastePlan RuleTable::planPaste(int r, const RowClipboard& clipboard) const {
    PastePlan plan;
    // Errors come before the in-use question, so a bad copy is refused without asking.
    if (!copied_)
        plan.error = Message::entry(kEntryNothingCopied);
    else if (clipboard.texts.size() != static_cast<std::size_t>(columns_ - 1))
        plan.error = Message::entry(kEntryBadCopy);
    else if (rowInUse(r))
        plan.question = Message::entry(kEntryRowInUse);
    return plan;
}

void RuleTable::pasteRow(int r, const RowClipboard& clipboard) {
    // Repeats planPaste's checks so an unplanned paste does nothing; asking about a used row is
    // left to the caller.
    if (!validRow(r) || !copied_ || clipboard.texts.size() != static_cast<std::size_t>(columns_ - 1)) return;
    for (int c = 1; c < columns_; ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        RuleCell& dst = cell(r, c);
        const bool box =
            kind_ == RuleTableKind::CheckBox && i < clipboard.checkBox.size() && clipboard.checkBox[i];
        if (box)
            dst.ticked = clipboard.texts[i] == "Y";
        else
            dst.text = clipboard.texts[i];
    }
}

Message listCutQuestion(const ListCut& cut) {
    return Message::entry(kEntryCutRow)
        .then(std::to_string(cut.emptyRow))
        .then(kEntryCutRowsBelow)
        .then(std::to_string(cut.rowsBelow))
        .then(kEntryCutSaveAnyway);
}

std::optional<ListCut> RuleTable::listCut(int keyColumn) const {
    if (keyColumn < 1 || keyColumn >= columns_) return std::nullopt;
    const auto blank = [&](int r) { return trimView(text(r, keyColumn)).empty(); };
    int r = 1;
    // E.g. keys A, B, blank, C, blank give emptyRow 3 and rowsBelow 1.
    while (r < rows_ && !blank(r))
        ++r;
    ListCut cut{r, 0};
    for (++r; r < rows_; ++r)
        if (!blank(r)) ++cut.rowsBelow;
    // No gap, or nothing after it, means no question is needed.
    if (cut.rowsBelow == 0) return std::nullopt;
    return cut;
}

namespace {

// Skips header row 0, so comparing and taking data leave the titles alone.
auto dataBegin(const std::vector<RuleCell>& cells, int columns) {
    return cells.begin() + columns;
}

} // namespace

bool RuleTable::sameData(const RuleTable& other) const {
    return rows_ == other.rows_ && columns_ == other.columns_ &&
           std::equal(dataBegin(cells_, columns_), cells_.end(), dataBegin(other.cells_, columns_));
}

void RuleTable::takeData(const RuleTable& other) {
    if (rows_ != other.rows_ || columns_ != other.columns_) return;
    std::copy(dataBegin(other.cells_, columns_), other.cells_.end(), cells_.begin() + columns_);
}

std::optional<CellPos> RuleTable::enterJump(CellPos current) const {
    if (!isDataCell(current)) return std::nullopt;
    // Goes to the next visible column of the row, else to the first visible data column of the
    // next row, wrapping to row 1 after the last.
    for (int c = current.column + 1; c < columns_; ++c)
        if (!isColumnHidden(c)) return CellPos{current.row, c};
    const int first = firstVisibleDataColumn();
    if (first == columns_) return std::nullopt; // every data column hidden: nowhere to go
    return CellPos{current.row + 1 < rows_ ? current.row + 1 : 1, first};
}

} // namespace zz
