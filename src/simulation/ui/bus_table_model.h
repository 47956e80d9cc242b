#pragma once
// The bus overview as a table: per identifier seen, its count, rate, last data and the receive rule
// that takes it; the identifiers no rule takes first.
#include "catalog/ui/app_context.h"
#include "simulation/bus_overview.h"

#include <QAbstractTableModel>

namespace zz {

class BusTableModel : public QAbstractTableModel {
  public:
    enum Column { Identifier, Count, Rate, Data, Rule, ColumnCount };

    BusTableModel(AppContext& ctx, QObject* parent);
    // The rows as they are now; none shows an empty table.
    void show(std::vector<BusIdentifier> rows, const ReplayModel* model);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString ruleText(const BusIdentifier& row) const;

    AppContext& ctx_;
    std::vector<BusIdentifier> rows_;
    const ReplayModel* model_ = nullptr;
};

} // namespace zz
