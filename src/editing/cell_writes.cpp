/*
 * Decides, cell by cell, what each rule-table cell stores for a pasted or filled text, writes it,
 * and words the message about skipped cells. writeCells asks cellValueFor about each write against
 * the table as it stands at that moment. cellValueFor checks place, visibility and lock around
 * valueOfKind, which applies the check-box, position, choice or free-text rule. Skips are counted,
 * and the first few are named by skippedCellsMessage.
 */
#include "editing/cell_writes.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"

#include <algorithm>
#include <limits>

namespace zz {
namespace {

// Trimmed and upper-cased; anything else, the empty text included, gives nullopt.
std::optional<bool> readTick(std::string_view text) {
    const std::string word = upperAZ(trimView(text));
    if (word == "Y" || word == "1" || word == "TRUE") return true;
    if (word == "N" || word == "0" || word == "FALSE") return false;
    return std::nullopt;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && upperAZ(a) == upperAZ(b);
}

// The value `text` gives the cell by its kind, before any lock is looked at.
CellValue valueOfKind(const RuleTable& table, CellPos p, std::string_view text,
                      const ColumnChoices& choices) {
    // A check box stores exactly "Y" or "N", so an empty text is skipped here instead of blanking
    // the cell.
    if (table.showsCheckBox(p.row, p.column)) {
        const auto tick = readTick(text);
        if (!tick) return {std::nullopt, SkipReason::NotYesNo};
        return {*tick ? "Y" : "N"};
    }
    const auto column = static_cast<std::size_t>(p.column);
    // An empty text blanks a choice or position cell; a column past the end of `choices` takes any
    // text.
    if (text.empty() || column >= choices.size()) return {std::string(text)};
    const ColumnInput& input = choices[column];
    // When a column has both, the position limit is used and the choices are ignored.
    if (input.positionLimit > 0) {
        auto position = positionCellText(text, input.positionLimit);
        if (!position) return {std::nullopt, SkipReason::NotAPosition};
        return {std::move(position)};
    }
    if (input.choices.empty()) return {std::string(text)};
    const ChoiceFit fit = fitChoice(input.choices, text);
    if (!fit.choice)
        return {std::nullopt, fit.ambiguous ? SkipReason::SeveralChoices : SkipReason::NotAChoice};
    return {fit.choice};
}

// " (why)" after a skipped cell's name.
CatalogEntry reasonEntry(SkipReason why) {
    switch (why) {
    case SkipReason::OutsideTable:
        return kEntrySkippedOutsideTable;
    case SkipReason::Hidden:
        return kEntrySkippedHidden;
    case SkipReason::Locked:
        return kEntrySkippedLocked;
    case SkipReason::NotYesNo:
        return kEntrySkippedNotYesNo;
    case SkipReason::NotAChoice:
        return kEntrySkippedNotAChoice;
    case SkipReason::SeveralChoices:
        return kEntrySkippedSeveralChoices;
    case SkipReason::NotAPosition:
        return kEntrySkippedNotAPosition;
    }
    // Reached only for a value outside the listed cases.
    return kEntrySkippedOutsideTable;
}

// "Byte1 in row 4 (locked)", or "row 4 (outside the table)" for a cell right of the last column (or in
// a column without a title).
Message skippedCellName(const SkippedCell& cell, const RuleTable& table) {
    // Titled only inside the table and with more than blanks in header row 0; otherwise the cell
    // is named by its row alone.
    const bool titled = cell.at.column >= 0 && cell.at.column < table.columnCount() &&
                        !trimView(table.text(0, cell.at.column)).empty();
    Message name;
    if (titled)
        name.then(table.text(0, cell.at.column)).then(kEntrySkippedInRow);
    else
        name.then(kEntrySkippedRow);
    return name.then(std::to_string(cell.at.row)).then(reasonEntry(cell.why));
}

} // namespace

ChoiceFit fitChoice(const std::vector<std::string>& choices, std::string_view text) {
    const std::string_view wanted = trimView(text);
    // An exact match wins over case-blind ones, so choices "a" and "A" with text "A" give "A", not
    // ambiguous.
    if (std::find(choices.begin(), choices.end(), wanted) != choices.end()) return {std::string(wanted)};
    const auto fitting = [&](auto&& fits) {
        ChoiceFit fit;
        for (const std::string& choice : choices) {
            if (!fits(choice)) continue;
            // A second fitting choice ends the search at once, returning no choice with ambiguous
            // set.
            fit.ambiguous = fit.choice.has_value();
            if (fit.ambiguous) return ChoiceFit{std::nullopt, true};
            fit.choice = choice;
        }
        return fit;
    };
    if (wanted.empty()) return {};
    const ChoiceFit sameCase = fitting([&](const std::string& c) { return sameLetters(c, wanted); });
    if (sameCase.choice || sameCase.ambiguous) return sameCase;
    return fitting([&](const std::string& c) {
        // The choice must be strictly longer, since an equal-length case-blind match was tried
        // already; "int1" against Int16 and Int32 fits Int16 only.
        return c.size() > wanted.size() && sameLetters(std::string_view(c).substr(0, wanted.size()), wanted);
    });
}

std::optional<std::string> positionCellText(std::string_view text, int limit) {
    constexpr std::string_view kNone = "None";
    const std::string_view typed = trimView(text);
    // Any non-empty beginning of None in any case, such as "n" or "NO", stores "None".
    if (!typed.empty() && typed.size() <= kNone.size() && sameLetters(kNone.substr(0, typed.size()), typed))
        return std::string(kNone);
    std::int64_t value = 0;
    // A value from 0 to limit - 1 is rewritten in decimal, so "0x10" with limit 64 stores "16".
    if (readInteger(typed, 0, limit - 1, value)) return std::to_string(value);
    // An integer out of range is kept as typed for a later check to refuse; only non-integers give
    // nothing.
    if (readInteger(typed, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                    value))
        return std::string(typed);
    return std::nullopt;
}

std::string shownText(const RuleTable& table, CellPos p) {
    if (table.showsCheckBox(p.row, p.column)) return table.isTicked(p.row, p.column) ? "Y" : "N";
    return table.text(p.row, p.column);
}

CellValue cellValueFor(const RuleTable& table, CellPos p, std::string_view text,
                       const ColumnChoices& choices) {
    if (!table.isDataCell(p)) return {std::nullopt, SkipReason::OutsideTable};
    if (table.isColumnHidden(p.column)) return {std::nullopt, SkipReason::Hidden};
    CellValue value = valueOfKind(table, p, text, choices);
    // The kind's rule runs first, so a bad text on a locked cell reports the kind's reason. A
    // locked cell still takes a value equal to what it shows.
    if (value.text && table.cell(p.row, p.column).readOnly && *value.text != shownText(table, p))
        return {std::nullopt, SkipReason::Locked};
    return value;
}

CellWriteCount writeCells(RuleTable& table, const std::vector<CellWrite>& writes,
                          const ColumnChoices& choices,
                          const std::function<void(CellPos, const std::string& previous)>& stored) {
    CellWriteCount count;
    for (const CellWrite& w : writes) {
        const CellValue value = cellValueFor(table, w.at, w.text, choices);
        if (!value.text) {
            ++count.skipped;
            // Only the first kNamedSkips skips are kept, in write order; every skip is counted.
            if (count.firstSkipped.size() < CellWriteCount::kNamedSkips)
                count.firstSkipped.push_back({w.at, value.why});
            continue;
        }
        ++count.taken;
        // A cell that already shows the value counts as taken, but it is not written and `stored`
        // does not run.
        if (*value.text == shownText(table, w.at)) continue;
        std::string previous = table.text(w.at.row, w.at.column);
        if (table.showsCheckBox(w.at.row, w.at.column))
            table.setTicked(w.at.row, w.at.column, *value.text == "Y");
        else
            table.setText(w.at.row, w.at.column, *value.text);
        // `stored` may change the table, and later writes are judged against that change.
        stored(w.at, previous);
    }
    return count;
}

std::optional<Message> skippedCellsMessage(CatalogEntry doneEntry, const CellWriteCount& count,
                                           const RuleTable& table) {
    if (count.skipped == 0) return std::nullopt;
    Message message = Message::entry(doneEntry);
    message.count(count.taken, kEntryCellTaken, kEntryCellsTaken)
        .count(count.skipped, kEntryCellSkipped, kEntryCellsSkipped);
    for (std::size_t i = 0; i < count.firstSkipped.size(); ++i)
        message.then(i == 0 ? ": " : ", ").then(skippedCellName(count.firstSkipped[i], table));
    // E.g. 5 skipped with 3 named leaves 2 for the closing count.
    const long long more = count.skipped - static_cast<long long>(count.firstSkipped.size());
    if (more > 0) message.then(kEntrySkippedAnd).count(more, kEntrySkippedOneMore, kEntrySkippedMore);
    return message.then(".");
}

std::vector<CellWrite> pasteWrites(CellPos anchor, const TextBlock& block) {
    std::vector<CellWrite> writes;
    for (std::size_t i = 0; i < block.size(); ++i)
        for (std::size_t j = 0; j < block[i].size(); ++j)
            writes.push_back(
                {{anchor.row + static_cast<int>(i), anchor.column + static_cast<int>(j)}, block[i][j]});
    return writes;
}

} // namespace zz
