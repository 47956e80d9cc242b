#pragma once
// The check-box cells of a table that centres them (the Enable cells of the variable grids): the check
// box drawn in the middle of its cell, toggled by a click on it or by the space key, like any other
// check-box cell of the table.
#include <QStyledItemDelegate>

namespace zz {

class CentredCheckDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  private:
    static QRect checkRect(const QStyleOptionViewItem& option);
};

} // namespace zz
