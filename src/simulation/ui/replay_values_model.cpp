/*
 * Backs the value table of one direction. Rows 0 to variableCount_ - 1 are the model's variables
 * of that direction by index, and the rows after them are its signals in the model's order, mapped
 * both ways by signals_ and rowOfSignal_. show() rebuilds that mapping and the per-row state;
 * noteChange() and refresh() feed the change marks that data() compares with the present. Picks
 * for the plot live in picked_, and a typed Master-to-Slave value is only passed on as valueTyped,
 * never written here.
 */
#include "simulation/ui/replay_values_model.h"

#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "common/ui/qt_text.h"
#include "image/bank_inspect.h"
#include "simulation/replay_model.h"

#include <QColor>

namespace zz {
namespace {

constexpr CatalogEntry kTitles[] = {kEntrySimulateColumnPlot, kEntrySimulateColumnName,
                                    kEntrySimulateColumnType, kEntrySimulateColumnValue,
                                    kEntrySimulateColumnUnit, kEntrySimulateColumnChangedAt};
// headerData reads kTitles by column, so there must be one title for each Column.
static_assert(std::size(kTitles) == ReplayValuesModel::ColumnCount);

// How long a change stays marked, in the log's time.
constexpr std::int64_t kMarkedUs = 1000000;

// Log time in microseconds as seconds with six decimals: 1500000 gives "1.500000".
QString secondsText(std::int64_t us) {
    return QString::number(static_cast<double>(us) / 1e6, 'f', 6);
}

} // namespace

ReplayValuesModel::ReplayValuesModel(const Catalog& catalog, Direction direction, QObject* parent)
    : QAbstractTableModel(parent), catalog_(catalog), direction_(direction) {}

void ReplayValuesModel::show(const ReplayModel* model) {
    // The same model again (the replay back at its start) keeps the rows the user picked for the plot.
    const bool again = model && model == model_;
    beginResetModel();
    model_ = model;
    variableCount_ = model ? static_cast<int>(model->variables(direction_).size()) : 0;
    signals_.clear();
    // Every signal gets a slot, -1 unless it is of this direction: with 3 variables and signals of
    // directions A, B, A, signals 0 and 2 get rows 3 and 4 in the table of A.
    rowOfSignal_.assign(model ? model->signals().size() : 0, -1);
    if (model)
        for (std::size_t s = 0; s < model->signals().size(); ++s)
            if (model->signals()[s].direction == direction_) {
                rowOfSignal_[s] = variableCount_ + static_cast<int>(signals_.size());
                signals_.push_back(static_cast<int>(s));
            }
    const auto rows = static_cast<std::size_t>(variableCount_) + signals_.size();
    // Nothing is marked as changed after a show, not even for the same model.
    changedUs_.assign(rows, std::nullopt);
    // Picks survive only for the same model, whose rows are laid out the same; picked_.size() is
    // also what rowCount() reports.
    if (!again) picked_.assign(rows, false);
    nowUs_ = startUs_ = 0;
    endResetModel();
}

std::optional<double> ReplayValuesModel::number(int row) const {
    if (!model_) return std::nullopt;
    // Signals are read from the model's signal values, variables from its numbers by row, which
    // equals the variable index.
    return isSignal(row) ? model_->signalValue(signalOf(row)) : model_->valueNumber(direction_, row);
}

void ReplayValuesModel::noteChange(int row, std::int64_t timeUs) {
    // row must be a row of the model shown, as variableRow() or signalRow() give it.
    changedUs_[static_cast<std::size_t>(row)] = timeUs;
}

void ReplayValuesModel::refresh(std::int64_t nowUs, std::int64_t startUs) {
    nowUs_ = nowUs;
    startUs_ = startUs;
    // Every column: a row's mark of a recent change colours it whole.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void ReplayValuesModel::retranslate() {
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Only the header and the Type column are asked again: Type holds catalog text for signal
    // rows.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, Type), index(rowCount() - 1, Type));
}

std::vector<int> ReplayValuesModel::pickedRows() const {
    std::vector<int> rows;
    for (std::size_t r = 0; r < picked_.size(); ++r)
        if (picked_[r]) rows.push_back(static_cast<int>(r));
    return rows;
}

void ReplayValuesModel::setPicked(int row, bool on) {
    // Setting a row to the state it has emits nothing, so the plot is not redrawn for no change.
    if (picked_[static_cast<std::size_t>(row)] == on) return;
    picked_[static_cast<std::size_t>(row)] = on;
    Q_EMIT dataChanged(index(row, Plot), index(row, Plot), {Qt::CheckStateRole});
    Q_EMIT pickChanged();
}

int ReplayValuesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(picked_.size());
}

int ReplayValuesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReplayValuesModel::data(const QModelIndex& index, int role) const {
    // With no model shown the table has no rows, and nothing is answered for any role.
    if (!model_ || !index.isValid()) return {};
    const int row = index.row();
    const auto r = static_cast<std::size_t>(row);
    if (role == Qt::CheckStateRole && index.column() == Plot) return picked_[r] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::BackgroundRole) {
        // Marked while the last change is less than kMarkedUs before the present: a change at 2.3
        // s stays marked until the present reaches 3.3 s.
        const bool marked = changedUs_[r] && nowUs_ - *changedUs_[r] < kMarkedUs;
        return marked ? QVariant(QColor(255, 224, 130)) : QVariant();
    }
    // A name elided in its column is read whole in the tooltip.
    if (role == Qt::ToolTipRole) return index.column() == Name ? data(index, Qt::DisplayRole) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    if (isSignal(row)) {
        const ReplaySignal& s = model_->signals()[static_cast<std::size_t>(signalOf(row))];
        switch (index.column()) {
        case Name:
            // The message name before the signal's, since signals are named within their message.
            return qs(s.message + "." + s.name);
        case Type:
            return qs(catalog_.text(kEntrySimulateSignal));
        case Value: {
            const auto v = model_->signalValue(signalOf(row));
            // Up to nine significant digits; a signal not yet decoded shows empty.
            return v ? QString::number(*v, 'g', 9) : QString();
        }
        case Unit:
            return qs(s.unit);
        default:
            break;
        }
    } else {
        const ReplayVariable& v = model_->variables(direction_)[r];
        switch (index.column()) {
        case Name:
            return qs(v.name);
        case Type:
            return qs(typeName(v.typeCode));
        case Value:
            return qs(model_->valueText(direction_, row));
        default:
            break;
        }
    }
    // Shown from the log's start: a change at 5200000 with the start at 5000000 shows 0.200000; a
    // row never changed shows nothing.
    if (index.column() == ChangedAt && changedUs_[r]) return secondsText(*changedUs_[r] - startUs_);
    return {};
}

QVariant ReplayValuesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical) return section + 1;
    return qs(catalog_.text(kTitles[section]));
}

Qt::ItemFlags ReplayValuesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Plot) f |= Qt::ItemIsUserCheckable;
    // Only the Value of a Master-to-Slave variable takes typing; signals and Slave-to-Master
    // values are read from the log.
    if (index.column() == Value && direction_ == Direction::MasterToSlave && !isSignal(index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ReplayValuesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    if (index.column() == Plot && role == Qt::CheckStateRole) {
        // Any state but Checked, partly checked included, unpicks the row.
        setPicked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (index.column() == Value && role == Qt::EditRole && (flags(index) & Qt::ItemIsEditable)) {
        // The row is sent as the variable: editable rows are variables, whose row is their index.
        Q_EMIT valueTyped(index.row(), value.toString());
        return true;
    }
    return false;
}

} // namespace zz
