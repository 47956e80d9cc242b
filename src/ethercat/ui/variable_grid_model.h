#pragma once
// The model of one variable grid: the shared rule-table model, with every cell the user edits (a text
// committed, an Enable box toggled) reported with its previous text, so the editor runs the follow-up
// that the edited column asks for.
#include "editing/ui/rule_table_model.h"
#include "ethercat/direction.h"

namespace zz {

class VariableGridModel : public RuleTableModel {
    Q_OBJECT
  public:
    VariableGridModel(Direction d, RuleTable table, QObject* parent);
    Direction direction() const { return direction_; }

  Q_SIGNALS:
    // A user edit of table cell (row, column) was stored; `previous` is the cell's text before it.
    void cellEdited(int row, int column, const QString& previous);

  protected:
    void cellStored(CellPos p, const QString& previous) override;

  private:
    Direction direction_;
};

} // namespace zz
