#include "editing/cell_writes.h"

#include "catalog/entries.h"
#include "common/text.h"

#include <algorithm>

namespace zz {
namespace {

std::optional<bool> readTick(std::string_view text) {
    const std::string word = upperAZ(trimView(text));
    if (word == "Y" || word == "1" || word == "TRUE") return true;
    if (word == "N" || word == "0" || word == "FALSE") return false;
    return std::nullopt;
}

// The value `text` gives the cell by its kind, before any lock is looked at.
std::optional<std::string> valueOfKind(const RuleTable& table, CellPos p, std::string_view text,
                                       const ColumnChoices& choices) {
    if (table.showsCheckBox(p.row, p.column)) {
        const auto tick = readTick(text);
        if (!tick) return std::nullopt;
        return *tick ? "Y" : "N";
    }
    const auto column = static_cast<std::size_t>(p.column);
    if (text.empty() || column >= choices.size() || choices[column].empty()) return std::string(text);
    const auto& list = choices[column];
    if (std::find(list.begin(), list.end(), text) == list.end()) return std::nullopt;
    return std::string(text);
}

} // namespace

std::string shownText(const RuleTable& table, CellPos p) {
    if (table.showsCheckBox(p.row, p.column)) return table.isTicked(p.row, p.column) ? "Y" : "N";
    return table.text(p.row, p.column);
}

std::optional<std::string> cellValueFor(const RuleTable& table, CellPos p, std::string_view text,
                                        const ColumnChoices& choices) {
    if (!table.isDataCell(p) || table.isColumnHidden(p.column)) return std::nullopt;
    auto value = valueOfKind(table, p, text, choices);
    if (!value || (table.cell(p.row, p.column).readOnly && *value != shownText(table, p)))
        return std::nullopt;
    return value;
}

CellWriteCount writeCells(RuleTable& table, const std::vector<CellWrite>& writes,
                          const ColumnChoices& choices,
                          const std::function<void(CellPos, const std::string& previous)>& stored) {
    CellWriteCount count;
    for (const CellWrite& w : writes) {
        const auto value = cellValueFor(table, w.at, w.text, choices);
        if (!value) {
            ++count.skipped;
            continue;
        }
        ++count.taken;
        if (*value == shownText(table, w.at)) continue;
        std::string previous = table.text(w.at.row, w.at.column);
        if (table.showsCheckBox(w.at.row, w.at.column))
            table.setTicked(w.at.row, w.at.column, *value == "Y");
        else
            table.setText(w.at.row, w.at.column, *value);
        stored(w.at, previous);
    }
    return count;
}

std::optional<Message> skippedCellsMessage(CatalogEntry doneEntry, const CellWriteCount& count) {
    if (count.skipped == 0) return std::nullopt;
    return Message::entry(doneEntry)
        .then(std::to_string(count.taken))
        .then(kEntryCellsTaken)
        .then(std::to_string(count.skipped))
        .then(kEntryCellsSkipped);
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
