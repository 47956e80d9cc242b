#pragma once
// The byte-position cells of the CAN rule tables: a position is typed (in any form of the integer text)
// or stepped with the arrow keys and the mouse wheel, and "None" (also typed, in any letter case) sits
// just below position 0. A list of thousands of positions was no help to pick from, and typing into it
// was not possible. A cell the user leaves alone keeps its text, and an emptied cell stays empty.
#include "editing/ui/cell_delegate.h"

namespace zz {

class PositionDelegate : public CellDelegate {
    Q_OBJECT
  public:
    // Positions run from 0 to limit - 1.
    PositionDelegate(int limit, QObject* parent);
    // Positions run from 0 to limit() - 1.
    int limit() const { return limit_; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  private:
    int limit_;
};

} // namespace zz
