#pragma once
// The rows of one direction of the replay: its variables as the banks hold them, then the imported
// signals they carry, each with its current value, its unit and the log time of its last change. A row
// changed within the last second of the log's time is marked. The Plot column picks rows for the plot;
// a Master-to-Slave variable's value can be typed, which asks the dialog to write it.
#include "ethercat/direction.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

namespace zz {

class Catalog;
class ReplayModel;

class ReplayValuesModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Plot, Name, Type, Value, Unit, ChangedAt, ColumnCount };

    ReplayValuesModel(const Catalog& catalog, Direction direction, QObject* parent);

    // Shows the variables and signals of `model` (none: empty), all unchanged; the rows picked for the
    // plot stay picked when it is the model shown already.
    void show(const ReplayModel* model);
    const ReplayModel* shown() const { return model_; }
    // The row of a variable of this direction, and of a signal (none when it is of the other direction).
    int variableRow(int variable) const { return variable; }
    std::optional<int> signalRow(int signal) const {
        const int row = rowOfSignal_[static_cast<std::size_t>(signal)];
        return row < 0 ? std::nullopt : std::optional<int>(row);
    }
    // The row's value as a number for the plot, none for a text.
    std::optional<double> number(int row) const;
    // The row changed at `timeUs` (log time).
    void noteChange(int row, std::int64_t timeUs);
    // Shows the values as they are at `nowUs`, with `startUs` the log's first time.
    void refresh(std::int64_t nowUs, std::int64_t startUs);
    void retranslate();

    std::vector<int> pickedRows() const;
    void setPicked(int row, bool on);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  Q_SIGNALS:
    void pickChanged();
    // The user typed `text` as the value of Master-to-Slave variable `variable`.
    void valueTyped(int variable, const QString& text);

  private:
    bool isSignal(int row) const { return row >= variableCount_; }
    int signalOf(int row) const { return signals_[static_cast<std::size_t>(row - variableCount_)]; }

    const Catalog& catalog_;
    Direction direction_;
    const ReplayModel* model_ = nullptr;
    int variableCount_ = 0;
    std::vector<int> signals_; // the signals of this direction, in the order of the rows after the variables
    std::vector<int> rowOfSignal_; // by signal: its row, or -1 for a signal of the other direction
    std::vector<std::optional<std::int64_t>> changedUs_;
    std::vector<bool> picked_;
    std::int64_t nowUs_ = 0, startUs_ = 0;
};

} // namespace zz
