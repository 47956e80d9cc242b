/*
 * Catches Enter in any cell editor, commits its text and closes it at once with SubmitModelCache.
 */
#include "editing/ui/cell_delegate.h"

#include <QKeyEvent>
#include <QWidget>

namespace zz {

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            // Returning true keeps the key from reaching the base filter, so the editor is closed
            // only here.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace zz
