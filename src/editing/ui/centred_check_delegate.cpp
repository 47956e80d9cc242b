/*
 * Draws check-box cells with the box centred and handles the clicks and keys that toggle it. paint
 * draws the item without its indicator, then draws the indicator in checkRect. editorEvent
 * hit-tests against the same checkRect, so the clickable area matches what is drawn. A toggle goes
 * through the model's setData on the check-state role.
 */
#include "editing/ui/centred_check_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zz {
namespace {

QStyle* styleOf(const QStyleOptionViewItem& option) {
    // Falls back to the application style when the option carries no widget.
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

QRect CentredCheckDelegate::checkRect(const QStyleOptionViewItem& option) {
    QStyle* style = styleOf(option);
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget);
    // The style's indicator size, centred in the cell's rect and following the layout direction.
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(w, h), option.rect);
}

void CentredCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const bool hasBox = cell.features & QStyleOptionViewItem::HasCheckIndicator;
    // Without the indicator flag the style draws the item without its own box; the box is drawn
    // centred afterwards.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    QStyle* style = styleOf(option);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
    if (!hasBox) return;
    QStyleOptionViewItem box(option);
    box.rect = checkRect(option);
    // The box drops the focus state, and a cell that is not user-checkable draws its box disabled.
    box.state = option.state & ~QStyle::State_HasFocus;
    box.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    if (!(index.flags() & Qt::ItemIsUserCheckable)) box.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

bool CentredCheckDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QVariant state = index.data(Qt::CheckStateRole);
    // Only user-checkable cells that hold a check state react; anything else returns false and
    // gets the normal handling.
    if (!(index.flags() & Qt::ItemIsUserCheckable) || !state.isValid()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Swallowed on the box so a double click does not toggle twice or start an edit.
        return checkRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    case QEvent::MouseButtonRelease:
        // A release toggles only inside the box; elsewhere it passes on, so the view can select or
        // edit the cell.
        if (!checkRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint())) return false;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
        break;
    }
    default:
        return false;
    }
    const bool ticked = state.toInt() == Qt::Checked;
    // Toggles from the current state: a Checked cell becomes Unchecked, and any other state
    // becomes Checked.
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace zz
