/*
 * Turns the dot key into a focus move to a next field that is shown and enabled; other keys reach
 * QLineEdit.
 */
#include "common/ui/octet_field.h"

#include <QKeyEvent>

namespace zz {

void OctetField::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QStringLiteral(".")) {
        if (next_ && next_->isVisible() && next_->isEnabled()) next_->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zz
