/*
 * Shows the bus overview's rows as a flat Qt table, one row per identifier. show() swaps in a
 * whole snapshot of rows together with the replay model whose entries name the rules, and data()
 * turns each row into the text of a column. The model pointer is read only in ruleText(), to label
 * the entry a row points at, so rows are kept only while a model comes with them.
 */
#include "simulation/ui/bus_table_model.h"

#include "catalog/entries.h"
#include "common/hex_text.h"
#include "common/ui/qt_text.h"
#include "simulation/replay_text.h"

#include <QBrush>
#include <QColor>

namespace zz {

BusTableModel::BusTableModel(AppContext& ctx, QObject* parent) : QAbstractTableModel(parent), ctx_(ctx) {}

void BusTableModel::show(std::vector<BusIdentifier> rows, const ReplayModel* model) {
    // Rows come and go only at the end of each part, so a reset keeps nothing the user needs.
    beginResetModel();
    // Without a model the Rule column could not label any entry, so rows given with a null model
    // are dropped and the table shows empty.
    rows_ = model ? std::move(rows) : std::vector<BusIdentifier>{};
    model_ = model;
    endResetModel();
}

int BusTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BusTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString BusTableModel::ruleText(const BusIdentifier& row) const {
    const auto label = [&](int entry) {
        return entryLabel(model_->entries()[static_cast<std::size_t>(entry)]);
    };
    // A non-negative entry is the table entry that took the identifier; a negative one means no
    // rule took it, and then otherTypeEntry, when not negative, adds that entry's label after the
    // other-type text.
    if (row.entry >= 0) {
        Message text = label(row.entry);
        if (row.shorterThanDim) text.then(kEntryLiveShorter);
        return ctx_.compose(text);
    }
    Message text = Message::entry(kEntryLiveNoRule);
    if (row.otherTypeEntry >= 0) text.then(kEntryLiveOtherType).then(label(row.otherTypeEntry));
    return ctx_.compose(text);
}

QVariant BusTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const BusIdentifier& row = rows_[static_cast<std::size_t>(index.row())];
    // Rows no rule takes, or flagged shorterThanDim, are drawn in the warning colour in every
    // column, not only the Rule column.
    if (role == Qt::ForegroundRole && (row.entry < 0 || row.shorterThanDim))
        return QBrush(QColor(0xB0, 0x30, 0x00));
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Identifier:
        return qs(canIdentifierHex(row.identifier, row.extended));
    case Count:
        return QString::number(row.count);
    case Rate:
        return qs(rateText(row));
    case Data:
        return qs(dataText(row.last));
    case Rule:
        return ruleText(row);
    default:
        return {};
    }
}

QVariant BusTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static constexpr CatalogEntry titles[] = {kEntryLiveColumnIdentifier, kEntryLiveColumnCount,
                                              kEntryLiveColumnRate, kEntryLiveColumnData,
                                              kEntryLiveColumnRule};
    // The titles are indexed by Column, so a section outside the five columns gets an empty
    // QVariant instead of reading past the array.
    return section >= 0 && section < ColumnCount ? ctx_.tr(titles[section]) : QVariant();
}

} // namespace zz
