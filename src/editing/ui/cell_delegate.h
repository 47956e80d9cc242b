#pragma once
// The delegate behind every cell editor of the rule tables. Enter in an editor stores its text and ends
// the editing at once, once: the toolkit's own delegate does the same through a queued call, which ran
// after the view had already closed the editor for the Enter jump and so reached a view that no longer
// owned it.
#include <QStyledItemDelegate>

namespace zz {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace zz
