#pragma once
// The model of one variable grid: the shared rule-table model, with the layout's columns shaded and
// every cell the user edits (a text committed, an Enable box toggled) reported with its previous text,
// so the editor runs the follow-up that the edited column asks for.
#include "editing/ui/rule_table_model.h"
#include "ethercat/direction.h"

namespace zz {

class VariableGridModel : public RuleTableModel {
    Q_OBJECT
  public:
    VariableGridModel(Direction d, RuleTable table, QObject* parent);
    Direction direction() const { return direction_; }

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  signals:
    // A user edit of table cell (row, column) was stored; `previous` is the cell's text before it.
    void cellEdited(int row, int column, const QString& previous);

  private:
    Direction direction_;
};

} // namespace zz
